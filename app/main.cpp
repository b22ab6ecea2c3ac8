#include "environment.hpp"
#include "fonts.hpp"
#include "tform1.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (!lunawa::checkDisplay(argc, argv)) {
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunawa"));
    lunawa::registerFonts();
    Tform1 form1;
    return QApplication::exec();
}
