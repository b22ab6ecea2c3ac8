#include "model/readings.hpp"

#include "model/quantities.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lunawa {

namespace {

constexpr std::string_view fileHeader = "lunawa-readings 1";

bool inRange(int value, const SliderRange& range) {
    return value >= range.min && value <= range.max;
}

} // namespace

double Reading::frequency() const {
    return lunawa::frequency(wavelength);
}

double Reading::voltage() const {
    return lunawa::voltage(voltageStep);
}

double Reading::photocurrent(double w) const {
    return meterCurrent(intensityStep, wavelength, w, voltage());
}

StopOffset stopOffset(const Reading& reading, double w) {
    if (!emits(reading.wavelength, w)) {
        return StopOffset::noEmission;
    }
    const double steps = (reading.voltage() - stoppingVoltage(reading.wavelength, w)) / voltage(1);
    // A hair over one step from rounding the step itself is still one step.
    constexpr double slack = 1e-9;
    if (steps < -1.0 - slack) {
        return StopOffset::raiseVoltage;
    }
    if (steps > 1.0 + slack) {
        return StopOffset::lowerVoltage;
    }
    return StopOffset::atStop;
}

std::vector<StoppingReading> stoppingReadings(const std::vector<Reading>& readings) {
    std::vector<StoppingReading> points;
    points.reserve(readings.size());
    for (const Reading& r : readings) {
        if (r.inFit) {
            points.push_back({r.frequency(), r.voltage()});
        }
    }
    return points;
}

std::vector<PlotPoint> plotPoints(const std::vector<Reading>& readings, double w) {
    std::vector<PlotPoint> points;
    points.reserve(readings.size());
    for (const Reading& r : readings) {
        points.push_back({.at = {r.frequency(), r.voltage()},
                          .marked = stopOffset(r, w) != StopOffset::atStop,
                          .inFit = r.inFit});
    }
    return points;
}

std::array<std::string, 4> readingFields(const Reading& reading, double w, char decimalPoint) {
    return {std::to_string(reading.wavelength), fixedText(reading.frequency(), 2, decimalPoint),
            fixedText(reading.voltage(), 2, decimalPoint),
            fixedText(reading.photocurrent(w), 3, decimalPoint)};
}

namespace {

constexpr std::string_view seriesHeader = "lunawa-readings 2";
// As the series' format, with readings that may be left out of the fit: " out" after their
// settings.
constexpr std::string_view choiceHeader = "lunawa-readings 3";
constexpr std::string_view outWord = " out";
constexpr std::string_view cathodeWord = "cathode ";
constexpr std::string_view codeWord = "code ";
constexpr std::string_view revealedWord = " revealed";

// "cathode K", "cathode code K7QX", "cathode code K7QX revealed".
std::string cathodeLine(const Cathode& cathode) {
    std::string line(cathodeWord);
    if (cathode.code.empty()) {
        line += metalData(cathode.metal).key;
    } else {
        line += std::string(codeWord) + cathode.code;
        if (cathode.revealed) {
            line += revealedWord;
        }
    }
    return line;
}

std::optional<Cathode> parseCathodeLine(std::string_view line) {
    if (!line.starts_with(cathodeWord)) {
        return std::nullopt;
    }
    line.remove_prefix(cathodeWord.size());
    if (line.starts_with(codeWord)) {
        line.remove_prefix(codeWord.size());
        const bool revealed = line.ends_with(revealedWord);
        if (revealed) {
            line.remove_suffix(revealedWord.size());
        }
        auto cathode = cathodeOfCode(line);
        // Only the code as it was written: the file is not a place for typing.
        if (!cathode || cathode->code != line) {
            return std::nullopt;
        }
        cathode->revealed = revealed;
        return cathode;
    }
    for (const MetalData& metal : metals()) {
        if (line == metal.key) {
            return Cathode{.metal = metal.metal, .code = {}, .revealed = false};
        }
    }
    return std::nullopt;
}

// The reading lines from `start` to the end of `text`; `choices` where a line may say that its
// reading is out of the fit.
std::optional<std::vector<Reading>> parseReadingLines(std::string_view text, std::size_t start,
                                                      bool choices) {
    std::vector<Reading> readings;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const bool out = choices && line.ends_with(outWord);
        if (out) {
            line.remove_suffix(outWord.size());
        }
        std::array<int, 3> numbers{};
        const char* p = line.data();
        const char* const last = line.data() + line.size();
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (i > 0) {
                if (p == last || *p != ' ') {
                    return std::nullopt;
                }
                ++p;
            }
            const auto [next, error] = std::from_chars(p, last, numbers[i]);
            if (error != std::errc{}) {
                return std::nullopt;
            }
            p = next;
        }
        const Reading r{numbers[0], numbers[1], numbers[2], !out};
        if (p != last || !inRange(r.wavelength, wavelengthRange) ||
            !inRange(r.voltageStep, voltageRange) || !inRange(r.intensityStep, intensityRange)) {
            return std::nullopt;
        }
        readings.push_back(r);
    }
    return readings;
}

void appendReadingLines(std::string& text, const std::vector<Reading>& readings) {
    for (const Reading& r : readings) {
        text += std::to_string(r.wavelength) + ' ' + std::to_string(r.voltageStep) + ' ' +
                std::to_string(r.intensityStep);
        if (!r.inFit) {
            text += outWord;
        }
        text += '\n';
    }
}

} // namespace

std::string savedSeries(const SavedSeries& series) {
    // The oldest format that holds the series, which the most earlier versions read: the first
    // for the photocell's own cathode, the second for another, the third once a reading is out
    // of the fit.
    const bool choices = std::any_of(series.readings.begin(), series.readings.end(),
                                     [](const Reading& r) { return !r.inFit; });
    const bool standard = series.cathode.standard() && !choices;
    std::string text(choices ? choiceHeader : standard ? fileHeader : seriesHeader);
    text += '\n';
    if (!standard) {
        text += cathodeLine(series.cathode) + '\n';
    }
    appendReadingLines(text, series.readings);
    return text;
}

std::optional<SavedSeries> parseSavedSeries(std::string_view text) {
    // A whole file ends with its last line's break; one cut short by a crash does not.
    if (!text.ends_with('\n')) {
        return std::nullopt;
    }
    const std::size_t headerEnd = text.find('\n');
    const std::string_view header = text.substr(0, headerEnd);
    SavedSeries series;
    std::size_t start = headerEnd + 1;
    const bool choices = header == choiceHeader;
    if (header == seriesHeader || choices) {
        const std::size_t lineEnd = text.find('\n', start);
        if (lineEnd == std::string_view::npos) {
            return std::nullopt;
        }
        auto cathode = parseCathodeLine(text.substr(start, lineEnd - start));
        if (!cathode) {
            return std::nullopt;
        }
        series.cathode = std::move(*cathode);
        start = lineEnd + 1;
    } else if (header != fileHeader) {
        return std::nullopt;
    }
    auto readings = parseReadingLines(text, start, choices);
    if (!readings) {
        return std::nullopt;
    }
    series.readings = std::move(*readings);
    return series;
}

std::string savedReadings(const std::vector<Reading>& readings) {
    SavedSeries series;
    series.readings = readings;
    return savedSeries(series);
}

std::optional<std::vector<Reading>> parseSavedReadings(std::string_view text) {
    auto series = parseSavedSeries(text);
    if (!series) {
        return std::nullopt;
    }
    return std::move(series->readings);
}

} // namespace lunawa
