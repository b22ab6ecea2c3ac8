#include "environment.hpp"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    if (!lunawa::checkDisplay(argc, argv)) {
        return 1;
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Lunawa"));
    window.setFixedSize(660, 565);
    window.show();
    return QApplication::exec();
}
