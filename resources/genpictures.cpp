// Build-time tool: renders the window icon and the dialogs' strip from their SVG sources and draws
// the spectrum strip from the model's colour table, so the strip agrees with the beam colours.
// The strips also come at 2 and 3 device pixels per logical pixel (name@2x.png, name@3x.png),
// for screens of higher density.
//
// genpictures <output folder> <icon.svg> <strip.svg>

#include "model/colourtable.hpp"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace {

constexpr int stripWidth = 140;
constexpr int stripHeight = 16;
constexpr int shortestWavelength = 380; // nm, the left edge of the strip
constexpr int longestWavelength = 760;  // nm, the right edge
// Below this wavelength the eye's sensitivity falls steeply, so the violet end darkens towards
// half brightness at 380 nm instead of ending in a bright violet.
constexpr int violetFadeEnd = 410;
constexpr double violetFadeFloor = 0.5;

bool fail(const QString& message) {
    QTextStream(stderr) << "genpictures: " << message << '\n';
    return false;
}

bool renderSvg(const QString& svgPath, const QSize& size, const QString& pngPath) {
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        return fail(QStringLiteral("cannot read %1").arg(svgPath));
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    if (!image.save(pngPath, "PNG")) {
        return fail(QStringLiteral("cannot write %1").arg(pngPath));
    }
    return true;
}

// Column c of the strip shows the wavelength 380 + c * 380 / 139 nm, rounded, so the first column
// is 380 nm and the last 760 nm. At n device pixels per logical pixel, device column d lies at
// (d + 1/2) / n - 1/2 logical columns, and the wavelength is kept between the ends.
int columnWavelength(int column, int scale) {
    const double span = longestWavelength - shortestWavelength;
    const double at = (column + 0.5) / scale - 0.5;
    const auto lambda =
        shortestWavelength + static_cast<int>(std::lround(at * span / (stripWidth - 1)));
    return std::clamp(lambda, shortestWavelength, longestWavelength);
}

bool drawSpectrum(const QString& pngPath, int scale) {
    lunawa::SpectrumColours table;

    QImage image(stripWidth * scale, stripHeight * scale, QImage::Format_RGB32);
    for (int c = 0; c < image.width(); ++c) {
        const int lambda = columnWavelength(c, scale);
        const lunawa::Rgb rgb = table.colour(lambda);
        double gain = 1.0;
        if (lambda < violetFadeEnd) {
            gain = violetFadeFloor + (1.0 - violetFadeFloor) * (lambda - shortestWavelength) /
                                         (violetFadeEnd - shortestWavelength);
        }
        const auto scaled = [gain](int channel) {
            return static_cast<int>(std::lround(channel * gain));
        };
        const QRgb pixel = qRgb(scaled(rgb.r), scaled(rgb.g), scaled(rgb.b));
        for (int y = 0; y < image.height(); ++y) {
            image.setPixel(c, y, pixel);
        }
    }
    if (!image.save(pngPath, "PNG")) {
        return fail(QStringLiteral("cannot write %1").arg(pngPath));
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Raster painting and the SVG renderer need no application object: the pictures hold no text.
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args.append(QString::fromLocal8Bit(argv[i]));
    }
    if (args.size() < 4) {
        fail(QStringLiteral("usage: genpictures <output folder> <icon.svg> <strip.svg> <size>..."));
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        fail(QStringLiteral("cannot create %1").arg(out.path()));
        return 1;
    }
    bool ok = true;
    for (const int scale : {1, 2, 3}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        ok = drawSpectrum(out.filePath(QStringLiteral("spectrum%1.png").arg(suffix)), scale) && ok;
        ok = renderSvg(args.at(3), QSize(54, 285) * scale,
                       out.filePath(QStringLiteral("strip%1.png").arg(suffix))) &&
             ok;
    }
    // The icon in every size asked for: the window's at 1, 2 and 3 times, and the theme's.
    for (const QString& arg : args.mid(4)) {
        const int size = arg.toInt();
        if (size <= 0) {
            fail(QStringLiteral("not an icon size: %1").arg(arg));
            return 2;
        }
        ok = renderSvg(args.at(2), QSize(size, size),
                       out.filePath(QStringLiteral("icon-%1.png").arg(size))) &&
             ok;
    }
    return ok ? 0 : 1;
}
