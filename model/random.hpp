#pragma once

#include <cstdint>
#include <random>

namespace lunawa {

// The random source of the emission tick. Random(n) is uniform in [0, n) and 0 for n <= 0.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called at the start of every emission tick.
    virtual void reseed() = 0;
    [[nodiscard]] virtual int random(int n) = 0;

protected:
    RandomSource() = default;
    RandomSource(const RandomSource&) = default;
    RandomSource& operator=(const RandomSource&) = default;
};

// A Mersenne twister whose draws follow from its seed alone.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 1) : engine_(seed) {}
    void reseed() override {}
    [[nodiscard]] int random(int n) override;

protected:
    std::mt19937_64 engine_;
};

// The program's source: re-seeded from the high-resolution clock at every emission tick.
class ClockRandom final : public SeededRandom {
public:
    ClockRandom();
    void reseed() override;
};

} // namespace lunawa
