#pragma once

// The experiment's constants and the quantities derived from its settings. Every function takes
// the slider positions it needs: pI (intensity step), pU (voltage step) and lambda (nm), and
// what depends on the cathode its work function w in eV.

#include <algorithm>
#include <cmath>

namespace lunawa {

struct SliderRange {
    int min;
    int max;
    int start;
};

inline constexpr SliderRange intensityRange{0, 10, 0};       // pI, steps of 10 %
inline constexpr SliderRange voltageRange{-40, 40, 0};       // pU, steps of 0.05 V
inline constexpr SliderRange wavelengthRange{350, 760, 450}; // lambda in nm

inline constexpr double hc = 1239.0;                 // eV nm: photon energy is hc / lambda
inline constexpr double standardWorkFunction = 2.14; // eV, the photocell's own cathode
inline constexpr double frequencyFactor = 3000.0;    // c in units of 10^14 Hz nm
inline constexpr double accelerationFactor = 1.65;   // px/s^2 per voltage step (33 px/s^2 per volt)
inline constexpr double saturationScale = 10.0;

inline constexpr int electrodeDistance = 100; // px between cathode and anode plates
inline constexpr int motionIntervalMs = 40;   // motion step every 40 ms (25 frames a second)
inline constexpr double motionStepSeconds = motionIntervalMs / 1000.0;
inline constexpr int firstEmissionIntervalMs = 100;

// The motion window: an electron is live while -4 <= x <= 104, frozen outside it.
inline constexpr double windowLeft = -4.0;
inline constexpr double windowRight = 104.0;

// Round to the nearest integer, halves to the even neighbour (21.5 -> 22, 64.5 -> 64). Every
// conversion to pixels goes through here; it does not depend on the floating-point rounding mode.
[[nodiscard]] inline int Round(double v) {
    double r = std::floor(v);
    const double frac = v - r;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0)) {
        r += 1.0;
    }
    return static_cast<int>(r);
}

// Photon energy in eV.
[[nodiscard]] inline double photonEnergy(int lambda) {
    return hc / lambda;
}

// Maximal kinetic energy of the photoelectrons in eV; negative below the threshold frequency.
[[nodiscard]] inline double maxKineticEnergy(int lambda, double w) {
    return hc / lambda - w;
}

// The stopping voltage in volts, signed as the electrode voltage U: the retarding voltage at which
// the photocurrent falls to 1 % of saturation, numerically the negative of the maximal kinetic
// energy in eV. Positive below the threshold frequency.
[[nodiscard]] inline double stoppingVoltage(int lambda, double w) {
    return -(hc / lambda - w);
}

// Photoelectrons come out only while the stopping voltage is strictly negative (lambda <= 578 nm
// for the photocell's own cathode).
[[nodiscard]] inline bool emits(int lambda, double w) {
    return stoppingVoltage(lambda, w) < 0.0;
}

// Frequency in units of 10^14 Hz.
[[nodiscard]] inline double frequency(int lambda) {
    return frequencyFactor / lambda;
}

// The threshold frequency in 10^14 Hz, at which the photon energy equals the work function:
// 3000 * 2.14 / 1239 = 5.18 for the photocell's own cathode. Below it no electron leaves.
[[nodiscard]] inline double thresholdFrequency(double w) {
    return frequencyFactor * w / hc;
}

// The maximal kinetic energy in eV against a frequency f in 10^14 Hz, as the energy plot draws
// it: nothing up to the threshold frequency, then the straight line h f - W.
[[nodiscard]] inline double kineticEnergyLine(double f, double w) {
    return std::max(0.0, hc / frequencyFactor * f - w);
}

// Electrode voltage in volts, -2.00 to 2.00.
[[nodiscard]] inline double voltage(int pU) {
    return pU / 20.0;
}

// Acceleration along the tube in px/s^2; positive voltage pulls electrons towards the anode.
[[nodiscard]] inline double acceleration(int pU) {
    return accelerationFactor * pU;
}

// Relative saturation current, 0 to 1.
[[nodiscard]] inline double saturationCurrent(int pI) {
    return pI / saturationScale;
}

// The photocurrent against the electrode voltage u in V for one light, relative to the full
// saturation of pI = 10:
//   I = Imax exp(-B exp(-4.5 u)),  B = 4.605 exp(4.5 U0),
// that is Imax exp(-4.605 exp(-4.5 (u - U0))) with U0 the stopping voltage: nothing far below U0,
// 1 % of saturation at it (e^-4.605), saturation for positive voltages. Zero below the threshold.
class PhotocurrentCurve {
public:
    static constexpr double steepness = 4.5;     // per volt
    static constexpr double levelFactor = 4.605; // e^-4.605: 1 % of saturation at U0

    PhotocurrentCurve(int pI, int lambda, double w)
        : saturation_(saturationCurrent(pI)),
          b_(levelFactor * std::exp(steepness * stoppingVoltage(lambda, w))),
          emits_(emits(lambda, w)) {}

    [[nodiscard]] double at(double u) const {
        return emits_ ? saturation_ * std::exp(-b_ * std::exp(-steepness * u)) : 0.0;
    }

private:
    double saturation_;
    double b_;
    bool emits_;
};

// The milliammeter's reading on the characteristic's scale: the characteristic's current while
// the fastest electrons still reach the anode, and none from the stopping voltage on, where
// every electron is turned back. The characteristic's smooth tail past U0 (1 % of saturation at
// U0 itself) is the curve's rounding-off, not electrons: a student who lowers the voltage until
// the meter shows zero finds the stopping voltage to one slider step.
[[nodiscard]] inline double meterCurrent(int pI, int lambda, double w, double u) {
    // A hair above U0 from rounding the step itself is still U0.
    constexpr double slack = 1e-9;
    return u <= stoppingVoltage(lambda, w) + slack ? 0.0 : PhotocurrentCurve(pI, lambda, w).at(u);
}

// Intensity in percent, as shown to the user.
[[nodiscard]] inline int intensityPercent(int pI) {
    return 10 * pI;
}

// Opacity (0..255) of the lamp and its beam: at most 215, so full light stays a tint.
[[nodiscard]] inline int beamOpacity(int pI) {
    return Round(21.5 * pI);
}

// Upper bound n of the random emission interval (Random(n) + 1 ms); its mean falls from about 2 s
// at 10 % to about 0.1 s at 100 %.
[[nodiscard]] inline int emissionIntervalBound(int pI) {
    return Round(4000.0 / (2 * pI - 1));
}

} // namespace lunawa
