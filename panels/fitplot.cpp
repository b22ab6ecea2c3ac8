// The lab's plot: the recorded readings as points of Kmax = -e U0 against f, and the straight
// line Kmax = h f - W fitted through them, in the style of the energy plot. Its axes fit the
// readings, on round ticks: a series of one cathode lies in a strip of f some 2 10^14 Hz wide.

#include "language/numbers.hpp"
#include "panels/panels.hpp"
#include "panels/surface.hpp"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace lunawa {

namespace {

// The frame the points lie in, in px: the captions stand outside it, "Kmax [eV]" above and
// "f [10^14 Hz]" under the f axis's numbers, so that no point covers one.
constexpr int left = 46;
constexpr int right = 326;
constexpr int top = 24;
constexpr int bottom = 214;
constexpr int pointRadius = 4;
constexpr int tick = 4; // px of a tick on each side of its axis
// At most so many intervals between ticks; with no readings the axes of the energy plot.
constexpr int frequencyTicks = 6;
constexpr int energyTicks = 5;
constexpr Axis emptyFrequencies{.first = 3.0, .last = 9.0, .step = 1.0};
constexpr Axis emptyEnergies{.first = -0.5, .last = 2.0, .step = 0.5};

struct Scale {
    Axis f;
    Axis k;

    [[nodiscard]] double x(double frequency) const {
        return left + (frequency - f.first) / (f.last - f.first) * (right - left);
    }
    [[nodiscard]] double y(double kmax) const {
        return bottom - (kmax - k.first) / (k.last - k.first) * (bottom - top);
    }
};

Scale scaleFor(std::span<const FitPoint> points) {
    if (points.empty()) {
        return {.f = emptyFrequencies, .k = emptyEnergies};
    }
    double fLow = points.front().frequency;
    double fHigh = fLow;
    double kLow = points.front().energy;
    double kHigh = kLow;
    for (const FitPoint& p : points) {
        fLow = std::min(fLow, p.frequency);
        fHigh = std::max(fHigh, p.frequency);
        kLow = std::min(kLow, p.energy);
        kHigh = std::max(kHigh, p.energy);
    }
    // A lone reading, or readings at one light, amid 0.5 10^14 Hz and 0.25 eV.
    return {.f = roundAxis(fLow, fHigh, 0.5, frequencyTicks),
            .k = roundAxis(kLow, kHigh, 0.25, energyTicks)};
}

// The ticks of an axis, from its first to its last.
std::vector<double> ticks(const Axis& axis) {
    std::vector<double> values;
    const auto count = static_cast<int>(std::lround((axis.last - axis.first) / axis.step));
    for (int i = 0; i <= count; ++i) {
        values.push_back(axis.first + i * axis.step);
    }
    return values;
}

void axes(Surface& s, const Scale& scale, const QLocale& locale) {
    s.setPenColour(grey);
    s.rectangle(0, 0, fitSize.width(), fitSize.height());
    const QFontMetrics metrics(s.font());
    // Kmax = 0, where the fitted line meets the threshold frequency, as a grey line where the
    // energy axis has it.
    if (scale.k.first < 0.0 && scale.k.last > 0.0) {
        const int y = Round(scale.y(0.0));
        s.moveTo(left + 1, y);
        s.lineTo(right, y);
    }
    s.setPenColour(black);
    s.moveTo(left, bottom);
    s.lineTo(right + 1, bottom);
    s.moveTo(left, bottom);
    s.lineTo(left, top - 1);
    for (const double f : ticks(scale.f)) {
        const int x = Round(scale.x(f));
        s.moveTo(x, bottom - tick);
        s.lineTo(x, bottom + tick + 1);
        const QString number = fixedNumber(f, scale.f.decimals(), locale);
        s.textOut(x - metrics.horizontalAdvance(number) / 2, bottom + tick + 2, number);
    }
    for (const double k : ticks(scale.k)) {
        const int y = Round(scale.y(k));
        s.moveTo(left - tick, y);
        s.lineTo(left + tick + 1, y);
        const QString number = fixedNumber(k, scale.k.decimals(), locale);
        s.textOut(left - tick - 3 - metrics.horizontalAdvance(number), y - metrics.height() / 2,
                  number);
    }
    const QString fCaption = QCoreApplication::translate("Plots", "f [10^14 Hz]");
    s.textOut(right - metrics.horizontalAdvance(fCaption), fitSize.height() - 4 - metrics.height(),
              fCaption);
    s.textOut(left - 6, top - 4 - metrics.height(),
              QCoreApplication::translate("Plots", "Kmax [eV]"));
}

// The fitted line across the frame, cut where it leaves the energy range; nothing where it
// never enters it.
void fittedLine(Surface& s, const Scale& scale, const PlanckFit& fit, const QColor& colour) {
    const double slope = fit.slope(); // eV per 10^14 Hz
    const auto kmax = [&fit](double f) { return fit.kineticEnergyAt(f); };
    double from = scale.f.first;
    double to = scale.f.last;
    if (slope != 0.0) {
        // Where the line crosses the lowest and highest energy of the plot.
        const double a = (scale.k.first + fit.workFunction) / slope;
        const double b = (scale.k.last + fit.workFunction) / slope;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    } else if (kmax(from) < scale.k.first || kmax(from) > scale.k.last) {
        return;
    }
    if (from >= to) {
        return;
    }
    s.setPenWidth(2);
    s.setPenColour(colour);
    s.moveTo(Round(scale.x(from)), Round(scale.y(kmax(from))));
    s.lineTo(Round(scale.x(to)), Round(scale.y(kmax(to))));
    s.setPenWidth(1);
}

} // namespace

void drawFit(QImage& panel, const FitPlot& plot, const QColor& highlight, const QLocale& locale) {
    Surface s(panel, fitSize);
    const Scale scale = scaleFor(plot.points);
    axes(s, scale, locale);
    if (plot.fit) {
        fittedLine(s, scale, *plot.fit, highlight);
    }
    // The points over the line, each where its reading puts it. Red
    // where it counts in the fit, grey where the student left it out; a ring where it is marked
    // as off its stopping voltage, a dot where it is at it. Readings repeated by a class fall
    // on the same pixel, and each place and kind is drawn once: the picture is the same, and a
    // table of a thousand readings redraws quickly. The rings after the dots, so that a dot
    // never hides one.
    std::vector<unsigned char> drawn(static_cast<std::size_t>(fitSize.width() * fitSize.height()));
    for (const bool rings : {false, true}) {
        for (const FitPoint& p : plot.points) {
            if (p.marked != rings) {
                continue;
            }
            const int x = Round(scale.x(p.frequency));
            const int y = Round(scale.y(p.energy));
            const auto kind = static_cast<unsigned char>(1U << (2 * int(p.inFit) + int(rings)));
            const std::size_t place = static_cast<std::size_t>(y) * fitSize.width() + x;
            if ((drawn[place] & kind) != 0) {
                continue;
            }
            drawn[place] |= kind;
            const QRgb colour = p.inFit ? red : grey;
            s.setPenColour(colour);
            s.setBrushColour(rings ? white : colour);
            s.ellipse(x - pointRadius, y - pointRadius, x + pointRadius, y + pointRadius);
        }
    }
}

} // namespace lunawa
