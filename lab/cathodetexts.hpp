#pragma once

// The cathode in words, in the user's language, with the user's decimal separator. A hidden
// cathode is named by its code alone: neither its metal nor its work function is in any text.

#include "model/cathode.hpp"

#include <QLocale>
#include <QString>

namespace lunawa {

// The metal's name, "potas"; the photocell's own cathode is "standardowa".
[[nodiscard]] QString metalName(Metal metal);

// A cathode of the list as the choice shows it: "potas (K), W = 2,29 eV", the photocell's own
// "standardowa, W = 2,14 eV".
[[nodiscard]] QString metalChoiceText(Metal metal, const QLocale& locale = QLocale());

// The choice that asks for a teacher's code: "Nieznana…".
[[nodiscard]] QString unknownChoiceText();

// The series' cathode: as the choice shows it, "nieznana (K7QX)" while hidden, and once shown
// the metal with its code.
[[nodiscard]] QString cathodeText(const Cathode& cathode, const QLocale& locale = QLocale());

// "Katoda: …", the line that says which cathode a table of readings was taken on.
[[nodiscard]] QString cathodeCaption(const Cathode& cathode, const QLocale& locale = QLocale());

// A work function as the table of metals gives it, "2,29 eV", "2,261 eV".
[[nodiscard]] QString workFunctionValue(double w, const QLocale& locale = QLocale());

} // namespace lunawa
