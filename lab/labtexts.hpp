#pragma once

// The lab in words: the milliammeter's live reading, as shown and as heard, and where
// the fit's uncertainties come from, for the lab's window and the report.

#include "model/planckfit.hpp"

#include <QLocale>
#include <QString>

namespace lunawa {

// The reading as the table records it, on the characteristic's scale: "I = 0,012".
[[nodiscard]] QString meterText(double current, const QLocale& locale = QLocale());
// The same for a screen reader, with its unit in words.
[[nodiscard]] QString meterSpoken(double current, const QLocale& locale = QLocale());

// The sentence under the results: what the standard uncertainties come from, the scatter of the
// points about the line or the resolution of the voltage slider, or that they come from three
// readings on.
[[nodiscard]] QString uncertaintyNote(const PlanckFit& fit, const QLocale& locale = QLocale());

} // namespace lunawa
