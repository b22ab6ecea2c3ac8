#pragma once

// main() for the widget and panel tests: they run offscreen, with the program's font mapping.

#include "fonts.hpp"

#include <QApplication>
#include <QTest>

#define LUNAWA_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char* argv[]) {                                                             \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication app(argc, argv);                                                              \
        lunawa::registerFonts();                                                                   \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
