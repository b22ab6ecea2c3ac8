#pragma once

// The readings a class records in the measurement lab. A reading keeps the three slider settings
// of its moment; every figure shown or exported follows from them and the series' cathode
// through the model, so a saved reading is three whole numbers and cannot disagree with itself.

#include "model/cathode.hpp"
#include "model/planckfit.hpp"
#include "model/tables.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lunawa {

struct Reading {
    int wavelength;    // nm
    int voltageStep;   // pU, steps of 0.05 V
    int intensityStep; // pI, steps of 10 %
    // The student's choice: the reading counts in the fit of h and W. One taken by mistake
    // stays in the table, and in its file, but leaves the line.
    bool inFit = true;

    [[nodiscard]] double frequency() const; // 10^14 Hz
    [[nodiscard]] double voltage() const;   // V
    // The milliammeter's reading at the reading's voltage from a cathode of work function w
    // (eV); 1 is full saturation.
    [[nodiscard]] double photocurrent(double w) const;

    friend bool operator==(const Reading&, const Reading&) = default;
};

// Where a reading's voltage lies against the stopping voltage of its light. Within one slider
// step it is taken as the stopping voltage; otherwise the student should move the voltage up
// (towards the anode's side) or down. Below the threshold there is no stopping voltage at all.
// `w` is the cathode's work function in eV.
enum class StopOffset { atStop, raiseVoltage, lowerVoltage, noEmission };
[[nodiscard]] StopOffset stopOffset(const Reading& reading, double w);

// The readings as the fit of h and W takes them: every one left in the fit, as the student
// recorded it.
[[nodiscard]] std::vector<StoppingReading> stoppingReadings(const std::vector<Reading>& readings);

// A reading as the fit's plot draws it: where it lies, whether it is marked as off its stopping
// voltage, and whether it counts in the fit.
struct PlotPoint {
    StoppingReading at;
    bool marked = false;
    bool inFit = true;
};
// Every reading of the series, on a cathode of work function w (eV).
[[nodiscard]] std::vector<PlotPoint> plotPoints(const std::vector<Reading>& readings, double w);

// The four figures of a reading as the table shows them: wavelength in nm, frequency in 10^14 Hz
// (2 decimals), voltage in V (2 decimals), photocurrent from a cathode of work function w
// (3 decimals), with `decimalPoint`.
[[nodiscard]] std::array<std::string, 4> readingFields(const Reading& reading, double w,
                                                       char decimalPoint);

// The file the series is kept in between sessions, and reading it back: nothing unless the
// whole text is a file of this format with every setting in its slider's range and a cathode
// the program knows. A series of the photocell's own cathode is kept as the program kept it
// before there were others; a hidden cathode is kept as its code, never as its metal.
struct SavedSeries {
    Cathode cathode;
    std::vector<Reading> readings;

    friend bool operator==(const SavedSeries&, const SavedSeries&) = default;
};
[[nodiscard]] std::string savedSeries(const SavedSeries& series);
[[nodiscard]] std::optional<SavedSeries> parseSavedSeries(std::string_view text);
// The same for a series of the photocell's own cathode, and the readings alone of any series.
[[nodiscard]] std::string savedReadings(const std::vector<Reading>& readings);
[[nodiscard]] std::optional<std::vector<Reading>> parseSavedReadings(std::string_view text);

} // namespace lunawa
