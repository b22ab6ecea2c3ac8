#include "model/plotdata.hpp"

#include "model/quantities.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace lunawa {

NumberTable characteristicData(int pI, int lambda, int pU, double w) {
    NumberTable table{.decimals = {2, 3, 3}, .rows = {}};
    const PhotocurrentCurve curve(pI, lambda, w);
    for (int step = voltageRange.min; step <= voltageRange.max; ++step) {
        const double current = curve.at(voltage(step));
        table.rows.push_back(
            {voltage(step), current, step == pU ? std::optional(current) : std::nullopt});
    }
    return table;
}

std::vector<EnergyPoint> energyLine(double w) {
    // The last point from the light itself, as the plot's dot at 350 nm is placed.
    const EnergyPoint last{frequency(wavelengthRange.min),
                           std::max(0.0, maxKineticEnergy(wavelengthRange.min, w))};
    std::vector<EnergyPoint> line{
        {energyFirstFrequency, kineticEnergyLine(energyFirstFrequency, w)}};
    if (const double f0 = thresholdFrequency(w); f0 > energyFirstFrequency && f0 < last.frequency) {
        line.push_back({f0, 0.0});
    }
    line.push_back(last);
    return line;
}

NumberTable energyData(int lambda, double w, bool withLine) {
    // Frequencies in hundredths of 10^14 Hz, the table's precision, so that the present
    // frequency falls on a row of the grid where it shows as the same number. The grid's rows
    // stand at their round frequencies; the threshold, the end at the shortest wavelength and
    // the present light at their exact ones, so that they lie on the line as drawn.
    const auto hundredths = [](double f) { return static_cast<int>(std::lround(f * 100.0)); };
    const double last = frequency(wavelengthRange.min);
    const double present = frequency(lambda);
    std::map<int, double> rows;
    if (withLine) {
        for (int f = 300; f <= hundredths(last); f += 10) {
            rows.emplace(f, f / 100.0);
        }
        for (const EnergyPoint& corner : energyLine(w)) {
            rows.insert_or_assign(hundredths(corner.frequency), corner.frequency);
        }
    }
    rows.insert_or_assign(hundredths(present), present);
    NumberTable table{.decimals = {2, 3, 3}, .rows = {}};
    for (const auto& [key, f] : rows) {
        const double kmax = kineticEnergyLine(f, w);
        table.rows.push_back(
            {f, kmax, key == hundredths(present) ? std::optional(kmax) : std::nullopt});
    }
    return table;
}

SceneInput sceneInput(const Experiment& experiment, std::span<const Electron> electrons,
                      const SpectrumColours* colours) {
    return {electrons, experiment.intensityStep(), experiment.voltageStep(),
            experiment.wavelength(), colours};
}

CharacteristicPlot characteristicPlot(const Experiment& experiment) {
    return {PhotocurrentCurve(experiment.intensityStep(), experiment.wavelength(),
                              experiment.workFunction()),
            experiment.voltage()};
}

EnergyPlot energyPlot(int lambda, double w, bool lineShown) {
    return {{frequency(lambda), std::max(0.0, maxKineticEnergy(lambda, w))},
            lineShown ? energyLine(w) : std::vector<EnergyPoint>{}};
}

EnergyPlot energyPlot(const Experiment& experiment) {
    return energyPlot(experiment.wavelength(), experiment.workFunction(),
                      !experiment.cathode().hidden());
}

FitPlot fitPlot(std::span<const PlotPoint> readings, const std::optional<PlanckFit>& fit) {
    FitPlot plot{{}, fit};
    plot.points.reserve(readings.size());
    for (const PlotPoint& r : readings) {
        // The fastest electrons just fail to reach the anode at U0: Kmax = -e U0, in eV -U0 in V.
        plot.points.push_back({r.at.frequency, -r.at.voltage, r.marked, r.inFit});
    }
    return plot;
}

Axis roundAxis(double low, double high, double minSpan, int maxTicks) {
    if (high - low < minSpan) {
        const double middle = (low + high) / 2;
        low = middle - minSpan / 2;
        high = middle + minSpan / 2;
    }
    // A twentieth of the span each side, so that a point's dot stays inside the frame.
    const double margin = (high - low) / 20;
    low -= margin;
    high += margin;
    double power = std::pow(10.0, std::floor(std::log10((high - low) / maxTicks)));
    for (;; power *= 10) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            const double step = mantissa * power;
            // Ticks at whole multiples of the step, found to a hair of rounding.
            const double first = std::floor(low / step + 1e-9) * step;
            const double last = std::ceil(high / step - 1e-9) * step;
            if ((last - first) / step <= maxTicks + 1e-9) {
                return {.first = first, .last = last, .step = step};
            }
        }
    }
}

int Axis::decimals() const {
    return std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
}

} // namespace lunawa
