#include "lab/cathodetexts.hpp"

#include "language/numbers.hpp"

#include <QCoreApplication>
#include <cmath>

namespace lunawa {

QString metalName(Metal metal) {
    switch (metal) {
    case Metal::standard:
        return QCoreApplication::translate("Cathodes", "standardowa");
    case Metal::caesium:
        return QCoreApplication::translate("Cathodes", "cez");
    case Metal::rubidium:
        return QCoreApplication::translate("Cathodes", "rubid");
    case Metal::potassium:
        return QCoreApplication::translate("Cathodes", "potas");
    case Metal::sodium:
        return QCoreApplication::translate("Cathodes", "sód");
    case Metal::barium:
        return QCoreApplication::translate("Cathodes", "bar");
    case Metal::calcium:
        return QCoreApplication::translate("Cathodes", "wapń");
    case Metal::lithium:
        return QCoreApplication::translate("Cathodes", "lit");
    case Metal::zinc:
        return QCoreApplication::translate("Cathodes", "cynk");
    }
    return {};
}

QString workFunctionValue(double w, const QLocale& locale) {
    // As many decimals as the table has: two, or three where it gives them (rubidium's 2.261).
    const bool hundredths = std::abs(w * 100.0 - std::round(w * 100.0)) < 1e-9;
    return QCoreApplication::translate("Cathodes", "%1 eV")
        .arg(fixedNumber(w, hundredths ? 2 : 3, locale));
}

QString metalChoiceText(Metal metal, const QLocale& locale) {
    const MetalData& data = metalData(metal);
    const QString w = workFunctionValue(data.workFunction, locale);
    if (data.symbol.empty()) {
        return QCoreApplication::translate("Cathodes", "%1, W = %2").arg(metalName(metal), w);
    }
    return QCoreApplication::translate("Cathodes", "%1 (%2), W = %3")
        .arg(metalName(metal),
             QString::fromLatin1(data.symbol.data(), static_cast<qsizetype>(data.symbol.size())),
             w);
}

QString unknownChoiceText() {
    return QCoreApplication::translate("Cathodes", "Nieznana…");
}

QString cathodeText(const Cathode& cathode, const QLocale& locale) {
    const QString code = QString::fromStdString(cathode.code);
    if (cathode.hidden()) {
        return QCoreApplication::translate("Cathodes", "nieznana (%1)").arg(code);
    }
    if (!cathode.code.empty()) {
        return QCoreApplication::translate("Cathodes", "%1, kod %2")
            .arg(metalChoiceText(cathode.metal, locale), code);
    }
    return metalChoiceText(cathode.metal, locale);
}

QString cathodeCaption(const Cathode& cathode, const QLocale& locale) {
    return QCoreApplication::translate("Cathodes", "Katoda: %1").arg(cathodeText(cathode, locale));
}

} // namespace lunawa
