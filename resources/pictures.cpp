#include "pictures.hpp"

namespace lunawa::pictures {

QIcon windowIcon() {
    QIcon icon;
    for (const int size : {32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace lunawa::pictures
