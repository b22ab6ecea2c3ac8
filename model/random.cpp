#include "model/random.hpp"

#include <chrono>

namespace lunawa {

int SeededRandom::random(int n) {
    if (n <= 0) {
        return 0;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

ClockRandom::ClockRandom() {
    reseed();
}

void ClockRandom::reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(ticks));
}

} // namespace lunawa
