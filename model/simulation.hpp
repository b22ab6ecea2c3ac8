#pragma once

// The running experiment's shared values and its electron population.

#include "quantities.hpp"
#include "random.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace lunawa {

// One electron: position along the tube x (0 at the cathode, 100 at the anode) and height y in
// the strip between the plates, both in px; speed at emission vx in px/s; time since emission t
// in s.
struct czastka {
    double x;
    double y;
    double vx;
    double t;
};

[[nodiscard]] inline bool isFrozen(const czastka& c) {
    return c.x > windowRight || c.x < windowLeft;
}

class Symulacja {
public:
    // Values the handlers and panels share.
    double uhamowania = 0.0; // stopping value in V, set when the characteristic is drawn
    double napiecie = 0.0;   // electrode voltage U in V
    int odleglosc = electrodeDistance;
    double dt = motionIntervalMs / 1000.0; // s per motion step

    // Inputs of the two list operations.
    double nowyx = 0.0;
    double nowyy = 0.0;
    double nowyvx = 0.0;
    int indeks = -1;

    // Empties the list and resets the shared values to their start.
    void inicjalizacja();

    [[nodiscard]] std::span<const czastka> czastki() const { return czastki_; }
    [[nodiscard]] std::size_t frozenCount() const { return frozen_; }
    // Electrons the list has room for without growing.
    [[nodiscard]] std::size_t capacity() const { return czastki_.capacity(); }

    // Appends an electron at (nowyx, nowyy) with speed nowyvx and t = 0.
    void elektron();
    // Removes the electron at indeks, keeping the order of the rest; nothing when out of range.
    void usuwanie();
    // One motion step under the voltage step pU: every live electron advances by dt along
    // x = a t^2 / 2 + vx t, recomputed from the closed form so a new voltage bends the whole path.
    void ruch(int pU);
    // Removes every frozen electron in one pass, keeping the order of the survivors. Costs
    // nothing when no electron has left the window since the last sweep. Gives back the room of
    // a long list once most of it is gone, such as the backlog of a long pause.
    void sweep();
    // The emission tick: re-seed, sweep, append one electron at the cathode with a random height
    // and a speed drawn from the maximal kinetic energy. Returns the next interval in ms.
    // Only called while lambda is above the threshold frequency.
    [[nodiscard]] int emisja(int lambda, int pI, RandomSource& random);

private:
    std::vector<czastka> czastki_;
    std::size_t frozen_ = 0; // frozen electrons still in the list
};

} // namespace lunawa
