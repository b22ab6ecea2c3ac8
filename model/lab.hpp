#pragma once

// The lab's series: the cathode it is measured on, the readings a class records, in the order it
// records them, and the line Kmax = h f - W fitted through them. Every change goes through here.

#include "model/planckfit.hpp"
#include "model/readings.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace lunawa {

class Lab {
public:
    [[nodiscard]] const std::vector<Reading>& readings() const { return readings_; }
    [[nodiscard]] const Cathode& cathode() const { return cathode_; }
    // The readings' marks: where each lies against the stopping voltage of this cathode.
    [[nodiscard]] StopOffset stopOffset(const Reading& reading) const {
        return lunawa::stopOffset(reading, cathode_.workFunction());
    }

    void record(const Reading& reading) { readings_.push_back(reading); }
    // Puts `reading` at `index` (at the end where that is past it), as a removed one comes back.
    void insert(std::size_t index, const Reading& reading);
    // Removes the reading at `index`; nothing happens where there is none.
    void remove(std::size_t index);
    // Takes the reading at `index` into the fit or leaves it out; nothing where there is none.
    void setInFit(std::size_t index, bool inFit);
    void clear() { readings_.clear(); }
    // The series of an earlier session, its cathode and its readings, in place of the present one.
    void restore(SavedSeries series) {
        cathode_ = std::move(series.cathode);
        readings_ = std::move(series.readings);
    }
    // The readings belong to their cathode: another one starts a new, empty series.
    void setCathode(Cathode cathode) {
        cathode_ = std::move(cathode);
        readings_.clear();
    }
    // A hidden cathode shown to the class: the same metal, the same series.
    void revealCathode() { cathode_.revealed = true; }
    [[nodiscard]] SavedSeries series() const {
        return {.cathode = cathode_, .readings = readings_};
    }

    // The readings as the fit's plot draws them.
    [[nodiscard]] std::vector<PlotPoint> plotPoints() const {
        return lunawa::plotPoints(readings_, cathode_.workFunction());
    }

    // h and W from every reading in the fit, each voltage uncertain by at least the rounding to one
    // slider step; nothing while the readings do not fix a line.
    [[nodiscard]] std::optional<PlanckFit> fit() const;

private:
    std::vector<Reading> readings_;
    Cathode cathode_;
};

} // namespace lunawa
