#pragma once

// What each panel shows, in words, for a screen reader: a first sentence on what the picture is,
// then what it shows for the present settings. Numbers carry the decimal separator of `locale`
// and nothing else of it, as on the screen.

#include "model/experiment.hpp"
#include "model/planckfit.hpp"

#include <QLocale>
#include <QString>
#include <optional>
#include <span>

namespace lunawa {

// The photocell: whether the lamp shines and with which light, whether electrons leave the
// cathode, and whether they reach the anode or turn back at the present voltage.
QString describeScene(const Experiment& experiment, const QLocale& locale);

// The current-voltage characteristic: the current at the operating point on the plot's scale
// (1 is the saturation at full light), the stopping voltage and the saturation current. A hidden
// cathode's stopping voltage is left for the class to find.
QString describeCharacteristic(const Experiment& experiment, const QLocale& locale);

// The energy plot: Kmax at the present frequency, and the threshold frequency with the work
// function; for a hidden cathode, that its line is not shown instead.
QString describeEnergy(const Experiment& experiment, const QLocale& locale);

// What a screen reader is told once a slider has come to rest, from the settings at the last
// such moment (`before`) to the present ones, beyond what each step said: at a new voltage, that
// the current has just fallen to zero or reached saturation; at a new wavelength, that electrons
// have started or stopped leaving the lit cathode, as the frequency crossed the threshold. Never
// the stopping voltage: that is what the student finds. Empty when nothing of that happened.
QString announceChange(const Experiment& before, const Experiment& after);

// The fit's results as the lab shows them, with the standard uncertainty where there is one:
// "(6,62 ± 0,04)·10^-34 J·s", "(2,14 ± 0,02) eV"; the threshold frequency "5,18·10^14 Hz", or
// a dash for a line that has none.
QString planckText(const PlanckFit& fit, const QLocale& locale);
QString workFunctionText(const PlanckFit& fit, const QLocale& locale);
QString thresholdText(const PlanckFit& fit, const QLocale& locale);

// The lab's plot: how many readings it shows, and the fitted line with h, W and the threshold,
// or what it still needs.
QString describeFit(std::span<const StoppingReading> readings, const std::optional<PlanckFit>& fit,
                    const QLocale& locale);

// What a screen reader says, written to be heard: numbers with the locale's decimal separator
// and "minus" as a word, units as words in the grammatical form their number takes, no symbol.
// A slider's step: "100 procent", "450 nanometrów", and at the voltage the current there, never
// the stopping voltage, which the student finds with it: "minus 0,65 wolta, prąd 0,12",
// "minus 1,20 wolta, prąd równy zeru".
QString spokenIntensity(const Experiment& experiment);
QString spokenWavelength(int nanometres);
QString spokenVoltage(double volts, const QLocale& locale);
QString spokenVoltageStep(const Experiment& experiment, const QLocale& locale);

// A reading recorded, by its number in the series: "Pomiar 3: 400 nanometrów, minus 1,00 wolta".
QString spokenReading(int number, int nanometres, double volts, const QLocale& locale);

// The fit's results: "h równe 6,29 plus minus 0,21 razy 10 do potęgi minus 34 dżula razy
// sekunda", "W równe 1,96 plus minus 0,05 elektronowolta"; the uncertainty where there is one.
QString spokenPlanck(const PlanckFit& fit, const QLocale& locale);
QString spokenWorkFunction(const PlanckFit& fit, const QLocale& locale);
// "Częstotliwość graniczna 5,18 razy 10 do potęgi 14 herca", or that the line has none.
QString spokenThreshold(const PlanckFit& fit, const QLocale& locale);

// A cathode: "cez, praca wyjścia 1,95 elektronowolta"; a hidden one without its work function
// (`workFunction` empty): "nieznana".
QString spokenCathode(const QString& metal, std::optional<double> workFunction,
                      const QLocale& locale);

} // namespace lunawa
