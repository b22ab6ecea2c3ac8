// Build-time tool: renders the window icon and the dialogs' strip from their SVG sources and draws
// the spectrum strip from the model's colour table, so the strip agrees with the beam colours.
//
// genpictures <output folder> <icon.svg> <strip.svg>

#include "barwy.hpp"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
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
// is 380 nm and the last 760 nm.
int columnWavelength(int column) {
    const double span = longestWavelength - shortestWavelength;
    return shortestWavelength + static_cast<int>(std::lround(column * span / (stripWidth - 1)));
}

bool drawSpectrum(const QString& pngPath) {
    lunawa::TablicaBarw table;
    table.barwy();
    QImage image(stripWidth, stripHeight, QImage::Format_RGB32);
    for (int c = 0; c < stripWidth; ++c) {
        const int lambda = columnWavelength(c);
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
        for (int y = 0; y < stripHeight; ++y) {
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
    if (args.size() != 4) {
        fail(QStringLiteral("usage: genpictures <output folder> <icon.svg> <strip.svg>"));
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        fail(QStringLiteral("cannot create %1").arg(out.path()));
        return 1;
    }
    bool ok = drawSpectrum(out.filePath(QStringLiteral("widmo.png")));
    ok = renderSvg(args.at(3), QSize(54, 285), out.filePath(QStringLiteral("pasek.png"))) && ok;
    for (const int size : {32, 48, 64, 128, 256}) {
        ok = renderSvg(args.at(2), QSize(size, size),
                       out.filePath(QStringLiteral("icon-%1.png").arg(size))) &&
             ok;
    }
    return ok ? 0 : 1;
}
