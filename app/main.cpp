#include "fonts.hpp"
#include "tform1.hpp"

#include <QApplication>

#ifdef LUNAWA_DISPLAY_CHECK
#include "environment.hpp"
#endif

int main(int argc, char* argv[]) {
#ifdef LUNAWA_DISPLAY_CHECK
    if (!lunawa::checkDisplay(argc, argv)) {
        return 1;
    }
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunawa"));
    lunawa::registerFonts();
    Tform1 form1;
    return QApplication::exec();
}
