#include "language/numbers.hpp"

#include "model/tables.hpp"

namespace lunawa {

QString fixedNumber(double value, int decimals, const QLocale& locale) {
    // The model's text, with its one rule for a zero (no minus sign on -0.001 at two decimals),
    // and only the separator made the user's. QLocale would also bring its own minus sign (U+2212
    // in Swedish and Finnish), its digits (Arabic-Indic in Arabic and Persian) and its grouping.
    QString text = QString::fromStdString(fixedText(value, decimals, '.'));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        text.replace(point, 1, locale.decimalPoint());
    }
    return text;
}

char decimalPointOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x100) {
        return point.at(0).toLatin1();
    }
    return '.';
}

} // namespace lunawa
