#pragma once

// The colour of light of each wavelength, 350 to 760 nm, as a table filled once at start-up.

#include <array>
#include <cstdint>

namespace lunawa {

struct Rgb {
    int r;
    int g;
    int b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    // 24-bit value with red in the low byte.
    [[nodiscard]] std::uint32_t value() const {
        return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8U |
               static_cast<std::uint32_t>(b) << 16U;
    }
};

class SpectrumColours {
public:
    static constexpr int size = 400;

    // Fills the red, green and blue columns from piecewise-linear rules over the index.
    SpectrumColours();

    // Index of a wavelength: 1 is 380 nm, 381 is 760 nm; all ultraviolet below 380 nm is 0.
    [[nodiscard]] static int index(int lambda) { return lambda >= 380 ? lambda - 379 : 0; }
    [[nodiscard]] Rgb row(int i) const { return {red_[i], green_[i], blue_[i]}; }
    [[nodiscard]] Rgb colour(int lambda) const { return row(index(lambda)); }

private:
    std::array<int, size> red_{};
    std::array<int, size> green_{};
    std::array<int, size> blue_{};
};

} // namespace lunawa
