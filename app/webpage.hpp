#pragma once

#include <QString>

namespace lunawa {

// The page around the program in the browser: its language (<html lang>) and its title follow
// the program's, for the browser's tab, its history and a screen reader.
void describePage(const QString& language);

} // namespace lunawa
