/*
 * Puts a current and the origin of a fit's uncertainties into translated sentences, with numbers
 * written as the given locale writes them. The shown and the spoken current share one number of
 * decimals, so they agree.
 */
#include "lab/labtexts.hpp"

#include "language/numbers.hpp"
#include "model/quantities.hpp"

#include <QCoreApplication>

namespace lunawa {

namespace {

// The table's current column has three decimals.
constexpr int currentDecimals = 3;

} // namespace

QString meterText(double current, const QLocale& locale) {
    return QCoreApplication::translate("LabTexts", "I = %1")
        .arg(fixedNumber(current, currentDecimals, locale));
}

QString meterSpoken(double current, const QLocale& locale) {
    return QCoreApplication::translate("LabTexts", "Natężenie prądu: %1 jednostki umownej")
        .arg(fixedNumber(current, currentDecimals, locale));
}

QString uncertaintyNote(const PlanckFit& fit, const QLocale& locale) {
    // Tested first, since uncertaintySource says something only once there is an uncertainty.
    if (!fit.planckUncertainty) {
        return QCoreApplication::translate("LabTexts",
                                           "Niepewności pojawią się od trzech pomiarów.");
    }
    // A value spread evenly over a width a has the standard deviation a/√12: for 0.1 V about 0.029
    // V. The sentence gives the width and leaves the division written out.
    if (fit.uncertaintySource == UncertaintySource::resolution) {
        return QCoreApplication::translate(
                   "LabTexts",
                   "Niepewności standardowe z rozdzielczości suwaka napięcia (%1 V/√12): "
                   "punkty leżą na prostej dokładniej, niż pozwala ją odczytać.")
            .arg(fixedNumber(voltage(1), 2, locale));
    }
    return QCoreApplication::translate("LabTexts",
                                       "Niepewności standardowe z rozrzutu punktów wokół prostej.");
}

} // namespace lunawa
