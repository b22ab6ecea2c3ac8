// The lab's plot: the recorded readings as points of Kmax = -e U0 against f, and the straight
// line Kmax = h f - W fitted through them, in the style of the energy plot.

#include "language/numbers.hpp"
#include "panels/panels.hpp"
#include "panels/surface.hpp"

#include <QCoreApplication>
#include <cmath>
#include <cstddef>
#include <vector>

namespace lunawa {

namespace {

// The f axis is the energy plot's, from its first frequency to 9 10^14 Hz; the energy axis runs
// from -0.5 to 2 eV at 80 px per eV, so that every stopping voltage of the slider (-2 to 0.5 V)
// has its place.
constexpr int x0 = 42;
constexpr double firstFrequency = energyFirstFrequency;
constexpr double lastFrequency = 9.0;
constexpr int pxPerFrequency = energyPxPerFrequency;
constexpr int y0 = 185; // Kmax = 0
constexpr int pxPerEnergy = 80;
constexpr double lowestEnergy = -0.5;
constexpr double highestEnergy = 2.0;
constexpr int pointRadius = 4;

double xOf(double f) {
    return x0 + (f - firstFrequency) * pxPerFrequency;
}

double yOf(double kmax) {
    return y0 - kmax * pxPerEnergy;
}

void axes(Surface& s, const QLocale& locale) {
    s.setPenColour(grey);
    s.rectangle(0, 0, fitSize.width(), fitSize.height());
    s.setPenColour(black);
    const int right = Round(xOf(lastFrequency)) + 3;
    s.moveTo(x0, y0);
    s.lineTo(right, y0);
    for (int f = 4; f <= 9; ++f) {
        const int x = Round(xOf(f));
        s.moveTo(x, y0 + 5);
        s.lineTo(x, y0 - 5);
    }
    for (int f = 4; f <= 8; f += 2) { // as the energy plot labels them
        s.textOut(Round(xOf(f)) - 2, y0 + 6, QString::number(f));
    }
    s.moveTo(x0, Round(yOf(lowestEnergy)));
    s.lineTo(x0, Round(yOf(highestEnergy)) - 16);
    for (int j = -1; j <= 4; ++j) { // every 0.5 eV
        if (j == 0) {
            continue;
        }
        const int y = Round(yOf(0.5 * j));
        s.moveTo(x0 - 5, y);
        s.lineTo(x0 + 5, y);
        s.textOut(j < 0 ? 14 : 20, y - 6, fixedNumber(0.5 * j, 1, locale));
    }
    s.textOut(239, y0 - 20, QCoreApplication::translate("Plots", "f [10^14 Hz]"));
    s.textOut(50, 6, QCoreApplication::translate("Plots", "Kmax [eV]"));
}

// The fitted line between the plot's edges: from its left end to its right end, cut where it
// leaves the energy range; nothing where it never enters it.
void fittedLine(Surface& s, const PlanckFit& fit, const QColor& colour) {
    const double slope = fit.slope(); // eV per 10^14 Hz
    const auto kmax = [&fit](double f) { return fit.kineticEnergyAt(f); };
    double from = firstFrequency;
    double to = lastFrequency;
    if (slope != 0.0) {
        // Where the line crosses the lowest and highest energy of the plot.
        const double a = (lowestEnergy + fit.workFunction) / slope;
        const double b = (highestEnergy + fit.workFunction) / slope;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    } else if (kmax(from) < lowestEnergy || kmax(from) > highestEnergy) {
        return;
    }
    if (from >= to) {
        return;
    }
    s.setPenWidth(2);
    s.setPenColour(colour);
    s.moveTo(Round(xOf(from)), Round(yOf(kmax(from))));
    s.lineTo(Round(xOf(to)), Round(yOf(kmax(to))));
    s.setPenWidth(1);
}

} // namespace

void drawFit(QImage& panel, const FitPlot& plot, const QColor& highlight, const QLocale& locale) {
    Surface s(panel, fitSize);
    axes(s, locale);
    if (plot.fit) {
        fittedLine(s, *plot.fit, highlight);
    }
    // The points over the line, each where its reading puts it. A reading outside the plot's
    // ranges is left out here; the table shows it. Readings repeated
    // by a class fall on the same pixel, and each place is drawn once: the dots are opaque, so
    // the picture is the same, and a table of a thousand readings redraws quickly.
    s.setPenColour(red);
    s.setBrushColour(red);
    std::vector<bool> drawn(static_cast<std::size_t>(fitSize.width() * fitSize.height()));
    for (const EnergyPoint& p : plot.points) {
        if (p.frequency < firstFrequency || p.frequency > lastFrequency ||
            p.energy < lowestEnergy || p.energy > highestEnergy) {
            continue;
        }
        const int x = Round(xOf(p.frequency));
        const int y = Round(yOf(p.energy));
        const std::size_t place = static_cast<std::size_t>(y) * fitSize.width() + x;
        if (drawn[place]) {
            continue;
        }
        drawn[place] = true;
        s.ellipse(x - pointRadius, y - pointRadius, x + pointRadius, y + pointRadius);
    }
}

} // namespace lunawa
