#pragma once

// Start of a benchmark program that draws: text needs a GUI application, though no display.

#include "fonts.hpp"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

// Creates the offscreen application with the program's fonts and reads Google Benchmark's
// options. Null when the command line holds an option neither knows. `argc` must outlive the
// application, as main's does.
[[nodiscard]] inline std::unique_ptr<QGuiApplication> startGuiBenchmarks(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    lunawa::registerFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return nullptr;
    }
    return app;
}

// Whether the report is the console's table, Google Benchmark's default. The programs print
// their own summaries only then, so that --benchmark_format=json or csv stays machine-readable.
[[nodiscard]] inline bool consoleReport() {
    return dynamic_cast<benchmark::ConsoleReporter*>(benchmark::CreateDefaultDisplayReporter()) !=
           nullptr;
}
