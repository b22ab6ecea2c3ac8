#pragma once

// What each panel shows, in words, for a screen reader: a first sentence on what the picture is,
// then what it shows for the present settings. Numbers carry the decimal separator of `locale`
// and nothing else of it, as on the screen.

#include "model/experiment.hpp"

#include <QLocale>
#include <QString>

namespace lunawa {

// The photocell: whether the lamp shines and with which light, whether electrons leave the
// cathode, and whether they reach the anode or turn back at the present voltage.
QString describeScene(const Experiment& experiment, const QLocale& locale);

// The current-voltage characteristic: the current at the operating point on the plot's scale
// (1 is the saturation at full light), the stopping voltage and the saturation current.
QString describeCharacteristic(const Experiment& experiment, const QLocale& locale);

// The energy plot: Kmax at the present frequency, and the threshold frequency.
QString describeEnergy(const Experiment& experiment, const QLocale& locale);

} // namespace lunawa
