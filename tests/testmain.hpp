#pragma once

// main() for the widget and panel tests: they run without a display, with the program's font
// mapping, in the user's language as the program chooses it.

#include "language/language.hpp"
#include "style/fonts.hpp"

#include <QApplication>
#include <QTest>

// Qt for Windows has the offscreen platform only when built with FreeType; there the tests take
// the minimal one, with the system's fonts.
#ifdef Q_OS_WIN
#define LUNAWA_TEST_PLATFORM "minimal:enable_fonts"
#else
#define LUNAWA_TEST_PLATFORM "offscreen"
#endif

#define LUNAWA_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char* argv[]) {                                                             \
        qputenv("QT_QPA_PLATFORM", LUNAWA_TEST_PLATFORM);                                          \
        QApplication app(argc, argv);                                                              \
        lunawa::registerFonts();                                                                   \
        lunawa::useUserLanguage(app);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
