#include "model/cathode.hpp"

#include "model/quantities.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>

namespace lunawa {

namespace {

// Work functions of polycrystalline metals from the table "Electron work function of the
// elements" of the CRC Handbook of Chemistry and Physics (2008 edition); where the table gives
// a range for different surfaces (barium 2.52-2.7, zinc 3.63-4.9) the lowest value. Zinc's is
// above the 3.54 eV of the slider's shortest light, 350 nm: no light of the photocell frees its
// electrons.
constexpr std::array<MetalData, 9> table{{
    {Metal::standard, "", "standard", standardWorkFunction},
    {Metal::caesium, "Cs", "Cs", 1.95},
    {Metal::rubidium, "Rb", "Rb", 2.261},
    {Metal::potassium, "K", "K", 2.29},
    {Metal::sodium, "Na", "Na", 2.36},
    {Metal::barium, "Ba", "Ba", 2.52},
    {Metal::calcium, "Ca", "Ca", 2.87},
    {Metal::lithium, "Li", "Li", 2.93},
    {Metal::zinc, "Zn", "Zn", 3.63},
}};

// What a code stands for. The order is part of every code ever handed out: a metal added to the
// list later goes to the end of the list of choices, never in here.
constexpr std::array<Metal, 7> coded{Metal::caesium, Metal::rubidium, Metal::potassium,
                                     Metal::sodium,  Metal::barium,   Metal::calcium,
                                     Metal::lithium};

// 31 characters, a prime number of them, so that the weighted check below changes with any one
// character and with any two neighbours swapped.
constexpr std::string_view alphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr int base = static_cast<int>(alphabet.size());
constexpr std::size_t codeLength = 4;
// Makes the check of "K7QX" come out right, so that the example in the help texts is a code.
constexpr int checkOffset = 15;

int digit(char c) {
    const auto at = alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int weightedSum(std::string_view code, std::size_t length) {
    int sum = checkOffset;
    for (std::size_t i = 0; i < length; ++i) {
        sum += static_cast<int>(i + 1) * digit(code[i]);
    }
    return sum;
}

// The coded metal of the first three characters: their number, mixed so that neighbouring codes
// do not stand for neighbouring metals.
Metal metalOfDigits(std::string_view code) {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i + 1 < codeLength; ++i) {
        n = n * base + static_cast<std::uint32_t>(digit(code[i]));
    }
    std::uint32_t x = n * 0x9E3779B1U;
    x ^= x >> 16;
    x *= 0x85EBCA6BU;
    x ^= x >> 13;
    return coded[x % coded.size()];
}

} // namespace

std::span<const MetalData> metals() {
    return table;
}

const MetalData& metalData(Metal metal) {
    return table[static_cast<std::size_t>(metal)];
}

std::span<const Metal> codedMetals() {
    return coded;
}

std::optional<std::string> normalisedCode(std::string_view typed) {
    std::string code;
    for (const char c : typed) {
        if (c == ' ' || c == '-' || c == '\t') {
            continue;
        }
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (digit(upper) < 0 || code.size() == codeLength) {
            return std::nullopt;
        }
        code += upper;
    }
    if (code.size() != codeLength || weightedSum(code, codeLength) % base != 0) {
        return std::nullopt;
    }
    return code;
}

std::optional<Cathode> cathodeOfCode(std::string_view typed) {
    auto code = normalisedCode(typed);
    if (!code) {
        return std::nullopt;
    }
    const Metal metal = metalOfDigits(*code);
    return Cathode{.metal = metal, .code = std::move(*code), .revealed = false};
}

std::vector<std::string> classCodes(int count, std::uint64_t seed) {
    count = std::clamp(count, 0, maxClassCodes);
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> character(0, base - 1);
    std::set<std::string> used;
    std::vector<std::string> codes;
    codes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Metal wanted = coded[static_cast<std::size_t>(i) % coded.size()];
        for (;;) {
            std::string code(codeLength, ' ');
            for (std::size_t k = 0; k + 1 < codeLength; ++k) {
                code[k] = alphabet[static_cast<std::size_t>(character(random))];
            }
            // The last character makes the weighted sum a multiple of the base.
            const int rest = weightedSum(code, codeLength - 1) % base;
            const int last = (base - rest) * 8 % base; // 8 = 1 / 4 modulo 31
            code[codeLength - 1] = alphabet[static_cast<std::size_t>(last)];
            if (metalOfDigits(code) == wanted && used.insert(code).second) {
                codes.push_back(std::move(code));
                break;
            }
        }
    }
    std::shuffle(codes.begin(), codes.end(), random);
    return codes;
}

int workFunctionDecimals(double workFunction) {
    const bool hundredths =
        std::abs(workFunction * 100.0 - std::round(workFunction * 100.0)) < 1e-9;
    return hundredths ? 2 : 3;
}

} // namespace lunawa
