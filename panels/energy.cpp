// The maximum kinetic energy of the photoelectrons against the frequency of the light.

#include "language/numbers.hpp"
#include "model/plotdata.hpp"
#include "panels/panels.hpp"
#include "panels/surface.hpp"

#include <QCoreApplication>
#include <vector>

namespace lunawa {

namespace {

constexpr int x0 = 42;  // the origin; the f axis starts at 3 10^14 Hz
constexpr int y0 = 225; // Kmax = 0
constexpr int axisLength = 255;
constexpr int axisHeight = 216;
constexpr int pxPerFrequency = energyPxPerFrequency;
constexpr int pxPerEnergy = 60 * 2; // per eV

QPoint pixel(const EnergyPoint& p) {
    return {Round((p.frequency - energyFirstFrequency) * pxPerFrequency) + x0,
            y0 - Round(p.energy * pxPerEnergy)};
}

void axes(Surface& s, const QLocale& locale) {
    s.setPenColour(grey);
    s.rectangle(0, 0, energySize.width(), energySize.height());
    s.setPenColour(black);
    s.moveTo(x0, y0);
    s.lineTo(x0 + axisLength, y0);
    for (int i = 1; i <= 5; ++i) {
        const int x = x0 + pxPerFrequency * i;
        s.moveTo(x, y0 + 5);
        s.lineTo(x, y0 - 5);
    }
    for (int j = 1; j <= 3; ++j) { // 4, 6 and 8 10^14 Hz
        s.textOut(82 + 84 * (j - 1), y0 + 6, QString::number(2 * j + 2));
    }
    s.moveTo(x0, y0);
    s.lineTo(x0, y0 - axisHeight);
    for (int j = 1; j <= 3; ++j) { // 0.5, 1.0 and 1.5 eV, 60 px apart
        const int y = y0 - 60 * j;
        s.moveTo(x0 - 5, y);
        s.lineTo(x0 + 5, y);
        s.textOut(22, y - 6, fixedNumber(0.5 * j, 1, locale));
    }
    s.textOut(239, 205, QCoreApplication::translate("Plots", "f [10^14 Hz]"));
    s.textOut(50, 10, QCoreApplication::translate("Plots", "Kmax [eV]"));
}

} // namespace

void drawEnergy(QImage& panel, const EnergyPlot& plot, const QColor& highlight,
                const QLocale& locale) {
    // The present frequency on the line; below the threshold the dot sits on the f axis.
    const QPoint dot = pixel(plot.point);

    // Drawn straight onto the panel: it is repainted whole from its white frame on.
    Surface s(panel, energySize);
    axes(s, locale);

    // The law itself: nothing up to the threshold frequency, then Kmax = 1239 / lambda - W up to
    // 350 nm. For the photocell's own cathode, 2.14 eV, the knee is at 5.18 10^14 Hz (x = 134)
    // and the line ends at (276, 57), 1.40 eV.
    if (!plot.line.empty()) {
        s.setPenWidth(3);
        s.setPenColour(highlight);
        const QPoint first = pixel(plot.line.front());
        s.moveTo(first.x(), first.y());
        for (std::size_t i = 1; i < plot.line.size(); ++i) {
            const QPoint p = pixel(plot.line[i]);
            s.lineTo(p.x(), p.y());
        }
    }

    s.setPenColour(red);
    s.setBrushColour(red);
    s.setPenWidth(1);
    s.ellipse(dot.x() - 5, dot.y() - 5, dot.x() + 5, dot.y() + 5);
}

} // namespace lunawa
