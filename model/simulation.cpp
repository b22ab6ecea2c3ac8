#include "simulation.hpp"

#include <algorithm>
#include <cmath>

namespace lunawa {

void Symulacja::inicjalizacja() {
    indeks = -1;
    odleglosc = electrodeDistance;
    uhamowania = 0.0;
    dt = motionIntervalMs / 1000.0;
    czastki_.clear();
    frozen_ = 0;
}

void Symulacja::elektron() {
    const czastka c{nowyx, nowyy, nowyvx, 0.0};
    czastki_.push_back(c);
    if (isFrozen(c)) {
        ++frozen_;
    }
}

void Symulacja::usuwanie() {
    if (indeks < 0 || static_cast<std::size_t>(indeks) >= czastki_.size()) {
        return;
    }
    const auto it = czastki_.begin() + indeks;
    if (isFrozen(*it)) {
        --frozen_;
    }
    czastki_.erase(it);
}

void Symulacja::ruch(int pU) {
    const double a = acceleration(pU);
    for (czastka& c : czastki_) {
        if (isFrozen(c)) {
            continue;
        }
        c.t += dt;
        c.x = 0.5 * a * c.t * c.t + c.vx * c.t;
        if (isFrozen(c)) {
            ++frozen_;
        }
    }
}

void Symulacja::sweep() {
    if (frozen_ == 0) {
        return;
    }
    std::erase_if(czastki_, isFrozen);
    frozen_ = 0;
    // Once a long list, such as the backlog of a long pause, is nearly all gone, the rest moves
    // to a block of its own size and the big one goes back to the system. Waiting for a
    // sixteenth keeps the copy small; growing by doubling from there keeps appends cheap. Lists
    // of normal use, a few hundred electrons at most, keep their room.
    constexpr std::size_t keptRoom = 4096;
    if (czastki_.capacity() > keptRoom && czastki_.size() < czastki_.capacity() / 16) {
        czastki_.shrink_to_fit();
    }
}

int Symulacja::emisja(int lambda, int pI, RandomSource& random) {
    random.reseed();
    sweep();
    nowyx = 0.0;
    const double b = std::sqrt(maxKineticEnergy(lambda));
    nowyy = random.random(24) + 3;
    nowyvx = random.random(Round(70.0 * b)) + 10.0 * b;
    elektron();
    return random.random(emissionIntervalBound(pI)) + 1;
}

} // namespace lunawa
