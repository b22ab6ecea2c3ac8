#include "model/planckfit.hpp"

#include <algorithm>
#include <cmath>

namespace lunawa {

std::optional<PlanckFit> fitPlanck(std::span<const StoppingReading> readings,
                                   double voltageResolution) {
    const auto n = static_cast<double>(readings.size());
    if (readings.size() < 2) {
        return std::nullopt;
    }
    // Kmax in eV is numerically -U0 in V.
    double meanF = 0.0;
    double meanK = 0.0;
    for (const StoppingReading& r : readings) {
        meanF += r.frequency;
        meanK -= r.voltage;
    }
    meanF /= n;
    meanK /= n;
    double sff = 0.0;
    double sfk = 0.0;
    for (const StoppingReading& r : readings) {
        sff += (r.frequency - meanF) * (r.frequency - meanF);
        sfk += (r.frequency - meanF) * (-r.voltage - meanK);
    }
    if (sff <= 0.0) {
        return std::nullopt;
    }
    const double slope = sfk / sff; // eV per 10^14 Hz
    const double intercept = meanK - slope * meanF;

    PlanckFit fit{.planck = slope * planckPerEnergySlope,
                  .workFunction = -intercept,
                  .thresholdFrequency = std::nullopt,
                  .planckUncertainty = std::nullopt,
                  .workFunctionUncertainty = std::nullopt,
                  .uncertaintySource = UncertaintySource::scatter};
    if (slope > 0.0) {
        fit.thresholdFrequency = -intercept / slope;
    }
    if (readings.size() >= 3) {
        double squares = 0.0;
        for (const StoppingReading& r : readings) {
            const double residual = -r.voltage - (intercept + slope * r.frequency);
            squares += residual * residual;
        }
        const double spread = std::sqrt(squares / (n - 2.0));
        const double rounding = voltageResolution / std::sqrt(12.0);
        if (rounding > spread) {
            fit.uncertaintySource = UncertaintySource::resolution;
        }
        const double scatter = std::max(spread, rounding);
        fit.planckUncertainty = scatter / std::sqrt(sff) * planckPerEnergySlope;
        fit.workFunctionUncertainty = scatter * std::sqrt(1.0 / n + meanF * meanF / sff);
    }
    return fit;
}

} // namespace lunawa
