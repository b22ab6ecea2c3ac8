#pragma once

// The tables the user takes out of the program, for the clipboard and for files: a header line
// with the units in the user's language, then the numbers with the user's decimal separator.

#include "model/experiment.hpp"
#include "model/lab.hpp"
#include "model/tables.hpp"

#include <QString>

namespace lunawa {

// What a reading's mark says: which way the voltage should go to the stopping voltage, or
// nothing where the reading is at it.
[[nodiscard]] QString markText(StopOffset offset);
// Why, in a sentence, for a tooltip; nothing where the reading is at the stopping voltage.
[[nodiscard]] QString markExplanation(StopOffset offset);

// The lab's readings as the table shows them: wavelength, frequency, voltage, current and mark.
[[nodiscard]] TextTable readingsTable(const Lab& lab, char decimalPoint);
// The header of that table, the column names of the lab's table view too.
[[nodiscard]] std::vector<QString> readingsHeader();

// The characteristic at the present light at every voltage step, with the operating point.
[[nodiscard]] TextTable characteristicTable(const Experiment& experiment, char decimalPoint);
// The energy line over the plot's range, with the present frequency's point.
[[nodiscard]] TextTable energyTable(const Experiment& experiment, char decimalPoint);

} // namespace lunawa
