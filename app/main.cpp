#include "app/language.hpp"
#include "app/mainwindow.hpp"
#include "style/fonts.hpp"

#include <QApplication>

#ifdef LUNAWA_DISPLAY_CHECK
#include "app/environment.hpp"
#endif

int main(int argc, char* argv[]) {
#ifdef LUNAWA_DISPLAY_CHECK
    if (!lunawa::checkDisplay(argc, argv)) {
        return 1;
    }
#endif
    QApplication app(argc, argv);
#ifdef LUNAWA_DISPLAY_CHECK
    lunawa::watchUntilShown();
#endif
    QApplication::setApplicationName(QStringLiteral("Lunawa"));
    lunawa::registerFonts();
    lunawa::useUserLanguage(app);
    MainWindow form1;
    return QApplication::exec();
}
