#include "app/mainwindow.hpp"
#include "app/projector.hpp"
#include "lab/teachercommands.hpp"
#include "language/language.hpp"
#include "style/fonts.hpp"

#include <QApplication>
#include <QStandardPaths>
#include <vector>

#ifdef LUNAWA_DISPLAY_CHECK
#include "app/environment.hpp"
#endif
#ifdef Q_OS_WASM
#include "app/webpage.hpp"
#endif

int main(int argc, char* argv[]) {
#ifndef Q_OS_WASM
    // The teacher's commands need no display. A page has no command line to give them on.
    if (const std::optional<int> status = lunawa::runTeacherCommand(argc, argv)) {
        return *status;
    }
#endif
#ifdef LUNAWA_DISPLAY_CHECK
    if (!lunawa::checkDisplay(argc, argv)) {
        return 1;
    }
#endif
    // The arguments as given, for a start again at another scale: Qt takes its own out of argv.
    std::vector<char*> arguments(argv, argv + argc + 1);
    QApplication app(argc, argv);
#ifdef LUNAWA_DISPLAY_CHECK
    lunawa::watchUntilShown();
#endif
    lunawa::startAtFittingScale(arguments.data());
    QApplication::setApplicationName(QStringLiteral("Lunawa"));
    lunawa::registerFonts();
    [[maybe_unused]] const QString language = lunawa::useUserLanguage(app);
#ifdef Q_OS_WASM
    lunawa::describePage(language);
    lunawa::mendMouseOnPage(app);
    lunawa::guardAccessibilityOnPage();
#endif
    // The lab's readings, kept in the user's data folder (~/.local/share/Lunawa on Linux,
    // %APPDATA%\Lunawa on Windows, the browser's storage for the page: web/page.js).
    MainWindow form1({}, nullptr,
                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                         QStringLiteral("/readings.txt"));
    return QApplication::exec();
}
