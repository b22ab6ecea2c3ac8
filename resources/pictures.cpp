#include "resources/pictures.hpp"

#include <algorithm>
#include <cmath>

namespace lunawa::pictures {

int scaleFor(double devicePixelRatio) {
    // A hair above a whole ratio counts as that ratio.
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatio - 1e-6)));
}

QPixmap atScale(QLatin1StringView picture, int scale) {
    scale = std::clamp(scale, 1, 3);
    if (scale == 1) {
        return QPixmap(picture);
    }
    QString path(picture);
    path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
    QPixmap pixmap(path);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QIcon windowIcon(int scale) {
    scale = std::clamp(scale, 1, 3);
    QIcon icon;
    // Every size here is decoded at start-up and handed to the window system with the window;
    // the larger ones serve launchers, which take them from the installed icon theme instead.
    for (const int size : windowIconSizes) {
        const int pixels = size * scale;
        icon.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(pixels), QSize(pixels, pixels));
    }
    return icon;
}

} // namespace lunawa::pictures
