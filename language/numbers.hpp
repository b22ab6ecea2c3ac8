#pragma once

// Numbers as the program shows them: the digits 0-9, a leading '-' when negative and no
// grouping, whatever the locale; only the decimal separator is the user's (a comma in Poland).

#include <QLocale>
#include <QString>

namespace lunawa {

// `value` in fixed notation with `decimals` decimals ("-0,55" under Polish, "-0.55" under C); a
// value that rounds to zero is "0,00", with no minus sign.
QString fixedNumber(double value, int decimals, const QLocale& locale = QLocale());

// The decimal separator of `locale` as one character for tables of text; '.' where the locale's
// is not a single Latin-1 character.
char decimalPointOf(const QLocale& locale = QLocale());

} // namespace lunawa
