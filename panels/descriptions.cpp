#include "panels/descriptions.hpp"

#include "language/numbers.hpp"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

namespace lunawa {

namespace {

QString volts(double u, const QLocale& locale) {
    return fixedNumber(u, 2, locale) + QCoreApplication::translate("Descriptions", " V");
}

// A frequency in 10^14 Hz as the frequency label writes it, with a multiplication dot.
QString hertz(double f, const QLocale& locale) {
    return fixedNumber(f, 2, locale) + QCoreApplication::translate("Descriptions", "·10^14 Hz");
}

// The current as the characteristic shows it, in hundredths of the saturation at full light.
long hundredths(double current) {
    return std::lround(current * 100.0);
}

// The current at the operating point, "Przy napięciu -0,55 V prąd wynosi 0,42."
QString currentAt(const Experiment& experiment, const QLocale& locale) {
    const QString at = QCoreApplication::translate("Descriptions", " Przy napięciu %1 ")
                           .arg(volts(experiment.voltage(), locale));
    // Zero as the plot shows it: less than half of a hundredth of the full saturation.
    if (hundredths(experiment.photocurrent()) == 0) {
        return at + QCoreApplication::translate("Descriptions", "prąd jest równy zeru.");
    }
    return at + QCoreApplication::translate("Descriptions", "prąd wynosi %1.")
                    .arg(fixedNumber(experiment.photocurrent(), 2, locale));
}

} // namespace

QString describeScene(const Experiment& experiment, const QLocale& locale) {
    QString text = QCoreApplication::translate(
        "Descriptions", "Lampa oświetla katodę K, elektrony lecą do anody A; obwód z "
                        "potencjometrem, woltomierzem i miliamperomierzem.");
    if (experiment.intensityStep() == 0) {
        return text + QCoreApplication::translate(
                          "Descriptions", " Lampa nie świeci. Z katody nie wylatują elektrony.");
    }
    text += QCoreApplication::translate("Descriptions",
                                        " Lampa świeci z natężeniem %1 %, długość fali %2 nm.")
                .arg(experiment.intensityPercent())
                .arg(experiment.wavelength());
    if (!experiment.emits()) {
        return text + QCoreApplication::translate(
                          "Descriptions", " Z katody nie wylatują elektrony: częstotliwość światła "
                                          "jest mniejsza od granicznej.");
    }
    text += QCoreApplication::translate("Descriptions", " Z katody wylatują elektrony.");
    // Against the field an electron needs a kinetic energy of -eU to reach the anode; the
    // fastest have Kmax = -e U0, so below the stopping voltage U0 none arrives.
    const double u = experiment.voltage();
    const QString at =
        QCoreApplication::translate("Descriptions", " Przy napięciu %1 ").arg(volts(u, locale));
    if (u >= 0.0) {
        return text + at +
               QCoreApplication::translate("Descriptions", "wszystkie docierają do anody.");
    }
    if (u > experiment.stoppingVoltage()) {
        return text + at +
               QCoreApplication::translate("Descriptions",
                                           "część zawraca, najszybsze docierają do anody.");
    }
    return text + at +
           QCoreApplication::translate("Descriptions", "wszystkie zawracają przed anodą.");
}

QString describeCharacteristic(const Experiment& experiment, const QLocale& locale) {
    QString text = QCoreApplication::translate(
        "Descriptions", "Fotoprąd I w funkcji napięcia U; czerwony punkt to bieżące napięcie.");
    text += currentAt(experiment, locale);
    if (experiment.emits()) {
        // A hidden cathode's stopping voltage is what the class measures: it is not told.
        if (!experiment.cathode().hidden()) {
            text += QCoreApplication::translate(
                        "Descriptions",
                        " Napięcie hamowania: %1, przy nim prąd spada do 1 % nasycenia.")
                        .arg(volts(experiment.stoppingVoltage(), locale));
        }
    } else {
        text += QCoreApplication::translate(
            "Descriptions", " Poniżej częstotliwości granicznej prąd nie płynie przy żadnym "
                            "napięciu.");
    }
    return text + QCoreApplication::translate(
                      "Descriptions", " Prąd nasycenia: %1 (1 to nasycenie przy natężeniu 100 %).")
                      .arg(fixedNumber(experiment.saturationCurrent(), 2, locale));
}

QString describeEnergy(const Experiment& experiment, const QLocale& locale) {
    QString text = QCoreApplication::translate(
        "Descriptions", "Maksymalna energia kinetyczna fotoelektronów w funkcji "
                        "częstotliwości światła; czerwony punkt to bieżąca "
                        "częstotliwość.");
    const QString at = QCoreApplication::translate("Descriptions", " Przy częstotliwości %1 ")
                           .arg(hertz(experiment.frequency(), locale));
    if (experiment.emits()) {
        text += at + QCoreApplication::translate("Descriptions", "Kmax = %1 eV.")
                         .arg(fixedNumber(experiment.maxKineticEnergy(), 2, locale));
    } else {
        text += at + QCoreApplication::translate("Descriptions",
                                                 "elektrony nie wychodzą z katody, Kmax = 0 eV.");
    }
    if (experiment.cathode().hidden()) {
        return text +
               QCoreApplication::translate(
                   "Descriptions", " Katoda jest nieznana, więc wykres nie pokazuje prostej.");
    }
    return text + QCoreApplication::translate(
                      "Descriptions",
                      " Częstotliwość graniczna: %1, poniżej niej żaden elektron nie "
                      "wychodzi z katody (praca wyjścia %2 eV).")
                      .arg(hertz(experiment.thresholdFrequency(), locale),
                           fixedNumber(experiment.workFunction(), 2, locale));
}

QString announceChange(const Experiment& before, const Experiment& after, const QLocale& locale) {
    QStringList said;
    if (after.wavelength() != before.wavelength()) {
        // With the lamp off no electron leaves the cathode on either side of the threshold.
        if (after.emits() != before.emits() && after.intensityStep() > 0) {
            said << (after.emits()
                         ? QCoreApplication::translate(
                               "Descriptions",
                               "Z katody zaczęły wylatywać elektrony: częstotliwość "
                               "światła przekroczyła graniczną.")
                         : QCoreApplication::translate(
                               "Descriptions", "Z katody przestały wylatywać elektrony: "
                                               "częstotliwość światła spadła poniżej granicznej."));
        }
        if (after.emits() && !after.cathode().hidden()) {
            said << QCoreApplication::translate("Descriptions", "Napięcie hamowania: %1.")
                        .arg(volts(after.stoppingVoltage(), locale));
        }
    }
    if (after.voltageStep() != before.voltageStep()) {
        said << currentAt(after, locale).trimmed();
        const long now = hundredths(after.photocurrent());
        const long then = hundredths(before.photocurrent());
        const long full = hundredths(after.saturationCurrent());
        if (now == 0 && then != 0) {
            said << QCoreApplication::translate("Descriptions", "Prąd spadł do zera.");
        } else if (full > 0 && now == full && then != hundredths(before.saturationCurrent())) {
            said << QCoreApplication::translate("Descriptions", "Prąd osiągnął nasycenie.");
        }
    }
    return said.join(u' ');
}

namespace {

// A value with its uncertainty, both to two decimals: "6,62 ± 0,04", or the value alone.
QString withUncertainty(double value, const std::optional<double>& sigma, const QLocale& locale) {
    if (!sigma) {
        return fixedNumber(value, 2, locale);
    }
    return QStringLiteral("(%1 ± %2)")
        .arg(fixedNumber(value, 2, locale), fixedNumber(*sigma, 2, locale));
}

} // namespace

QString planckText(const PlanckFit& fit, const QLocale& locale) {
    return withUncertainty(fit.planck, fit.planckUncertainty, locale) +
           QCoreApplication::translate("Descriptions", "·10^-34 J·s");
}

QString workFunctionText(const PlanckFit& fit, const QLocale& locale) {
    return withUncertainty(fit.workFunction, fit.workFunctionUncertainty, locale) +
           QCoreApplication::translate("Descriptions", " eV");
}

QString thresholdText(const PlanckFit& fit, const QLocale& locale) {
    return fit.thresholdFrequency ? hertz(*fit.thresholdFrequency, locale) : QStringLiteral("—");
}

QString describeFit(std::span<const StoppingReading> readings, const std::optional<PlanckFit>& fit,
                    const QLocale& locale) {
    QString text = QCoreApplication::translate(
        "Descriptions", "Energia kinetyczna Kmax = -eU w funkcji częstotliwości dla zapisanych "
                        "pomiarów, z prostą dopasowaną do punktów.");
    text +=
        QCoreApplication::translate("Descriptions", " Liczba pomiarów: %1.").arg(readings.size());
    if (!fit) {
        return text + QCoreApplication::translate("Descriptions",
                                                  " Prosta wymaga pomiarów przy co najmniej dwóch "
                                                  "różnych długościach fali.");
    }
    return text + QCoreApplication::translate(
                      "Descriptions",
                      " Prosta: stała Plancka h = %1, praca wyjścia W = %2, częstotliwość "
                      "graniczna %3.")
                      .arg(planckText(*fit, locale), workFunctionText(*fit, locale),
                           thresholdText(*fit, locale));
}

} // namespace lunawa
