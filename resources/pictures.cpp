#include "pictures.hpp"

namespace lunawa::pictures {

QIcon windowIcon() {
    QIcon icon;
    // Every size here is decoded at start-up and handed to the window system with the window;
    // the larger ones serve launchers, which take them from the installed icon theme instead.
    for (const int size : {32, 48, 64}) {
        icon.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace lunawa::pictures
