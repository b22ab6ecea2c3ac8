#include "model/lab.hpp"

#include "model/quantities.hpp"

#include <algorithm>
#include <iterator>

namespace lunawa {

void Lab::remove(std::size_t index) {
    if (index < readings_.size()) {
        readings_.erase(std::next(readings_.begin(), static_cast<std::ptrdiff_t>(index)));
    }
}

void Lab::insert(std::size_t index, const Reading& reading) {
    readings_.insert(std::next(readings_.begin(),
                               static_cast<std::ptrdiff_t>(std::min(index, readings_.size()))),
                     reading);
}

void Lab::setInFit(std::size_t index, bool inFit) {
    if (index < readings_.size()) {
        readings_[index].inFit = inFit;
    }
}

std::optional<PlanckFit> Lab::fit() const {
    return fitPlanck(stoppingReadings(readings_), voltage(1));
}

} // namespace lunawa
