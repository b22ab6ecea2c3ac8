// The photocurrent against the electrode voltage, with the operating point.

#include "panels/panels.hpp"
#include "panels/surface.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace lunawa {

namespace {

constexpr int x0 = 10;  // left end of the U axis, where the curve starts
constexpr int x1 = 20;  // the -2 V tick
constexpr int y0 = 225; // the U axis
constexpr int axisLength = 300;
constexpr int pxPerVolt = 68;
constexpr int axisHeight = 210;
constexpr int tickSpacing = 35;

constexpr double pxPerSaturation = 160; // the full saturation current
constexpr int columns = 320;

void axes(Surface& s) {
    s.setPenColour(grey);
    s.rectangle(0, 0, characteristicSize.width(), characteristicSize.height());
    s.setPenColour(black);
    s.moveTo(x0, y0);
    s.lineTo(x0 + axisLength, y0);
    const auto tick = [&s](int x, int labelX, int volts) {
        s.moveTo(x, y0 + 5);
        s.lineTo(x, y0 - 5);
        s.textOut(labelX, y0 + 5, QString::number(volts));
    };
    for (int i = 0; i <= 1; ++i) { // -2 and -1 V
        const int x = x1 + pxPerVolt * i;
        tick(x, x - 7, i - 2);
    }
    for (int i = 2; i <= 4; ++i) { // 0, 1 and 2 V, four pixels further right
        const int x = x1 + 4 + pxPerVolt * i;
        tick(x, x - 2, i - 2);
    }
    s.textOut(290, 205, QCoreApplication::translate("Plots", "U[V]"));
    const int iAxis = x0 + Round(axisLength * 0.5); // 160: the I axis stands at U = 0
    s.moveTo(iAxis, y0);
    s.lineTo(iAxis, y0 - axisHeight);
    for (int j = 1; j <= 5; ++j) {
        s.moveTo(iAxis - 5, y0 - tickSpacing * j);
        s.lineTo(iAxis + 5, y0 - tickSpacing * j);
    }
    s.textOut(iAxis - 10, y0 - axisHeight, QCoreApplication::translate("Plots", "I"));
    s.setPenColour(black);
}

} // namespace

void drawCharacteristic(QImage& panel, const CharacteristicPlot& plot, const QColor& highlight) {
    // The panel is redrawn whole from its white frame on, so drawing on it directly replaces the
    // picture just as a fresh bitmap copied over it would.
    Surface s(panel, characteristicSize);
    axes(s);

    // Column j stands for u = j / 68 - 2.25 V at x = j + 8, so u maps to x = 68 u + 161.
    std::array<QPoint, columns> curve;
    for (int j = 1; j <= columns; ++j) {
        const double u = static_cast<double>(j) / pxPerVolt - 2.25;
        curve[static_cast<std::size_t>(j - 1)] = {j + 8,
                                                  y0 - Round(pxPerSaturation * plot.curve.at(u))};
    }
    s.setPenWidth(3);
    s.setPenColour(highlight);
    s.moveTo(x0, y0);
    for (const QPoint& p : curve) {
        s.lineTo(p.x(), p.y());
    }

    // The operating point: column 17 at -2 V to 289 at +2 V.
    const int k = std::clamp(Round(pxPerVolt * (plot.voltage + 2.25)), 1, columns);
    const QPoint dot = curve[static_cast<std::size_t>(k - 1)];
    s.setPenColour(red);
    s.setBrushColour(red);
    s.setPenWidth(1);
    s.ellipse(dot.x() - 5, dot.y() - 5, dot.x() + 5, dot.y() + 5);
}

} // namespace lunawa
