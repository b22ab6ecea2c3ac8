#pragma once

// The cathode of the photocell: the metal its electrons leave, with the metal's work function.
// The photocell has always had one of 2.14 eV; a class may take a real metal instead, chosen by
// name, or a metal it is not told, from a short code the teacher hands out.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lunawa {

enum class Metal : std::uint8_t {
    standard, // the photocell's own cathode
    caesium,
    rubidium,
    potassium,
    sodium,
    barium,
    calcium,
    lithium,
    zinc,
};

struct MetalData {
    Metal metal;
    std::string_view symbol; // the chemical symbol; empty for the photocell's own cathode
    std::string_view key;    // how the readings' file names it
    double workFunction;     // eV
};

// Every cathode a class can choose, in the order the choice lists them: the photocell's own
// first, then the metals from the lowest work function up.
[[nodiscard]] std::span<const MetalData> metals();
[[nodiscard]] const MetalData& metalData(Metal metal);
// The decimals a work function is given with: two, or three where the table has them
// (rubidium's 2.261 eV).
[[nodiscard]] int workFunctionDecimals(double workFunction);

struct Cathode {
    Metal metal = Metal::standard;
    // The teacher's code the metal was set from, empty where it was chosen by name. A code's
    // metal is hidden from the class until it is revealed.
    std::string code;
    bool revealed = false;

    [[nodiscard]] bool hidden() const { return !code.empty() && !revealed; }
    [[nodiscard]] bool standard() const { return metal == Metal::standard && code.empty(); }
    [[nodiscard]] double workFunction() const { return metalData(metal).workFunction; }

    friend bool operator==(const Cathode&, const Cathode&) = default;
};

// The teacher's codes. A code is four characters of an alphabet without the look-alikes 0/O,
// 1/I/L ("K7QX"); the last is a check that catches any one character mistyped and any two
// neighbours swapped. A code stands for one of the metals that emit within the wavelength
// slider's range, the same one on every machine and in every language.

// The code as typed, in capitals and without spaces or dashes; nothing when it is not a code.
[[nodiscard]] std::optional<std::string> normalisedCode(std::string_view typed);
// The hidden cathode of a code as typed; nothing when it is not a code.
[[nodiscard]] std::optional<Cathode> cathodeOfCode(std::string_view typed);
// `count` different codes for a class, spread evenly over the metals that codes stand for and
// in an order that does not show which share a metal; the same `seed` gives the same codes.
// At most maxClassCodes.
inline constexpr int maxClassCodes = 10000;
[[nodiscard]] std::vector<std::string> classCodes(int count, std::uint64_t seed);
// The metals codes stand for, every metal of the list whose electrons the shortest wavelength
// of the slider can free.
[[nodiscard]] std::span<const Metal> codedMetals();

} // namespace lunawa
