#pragma once

#include <QApplication>
#include <QString>

namespace lunawa {

// The page around the program in the browser: its language (<html lang>) and its title follow
// the program's, for the browser's tab, its history and a screen reader.
void describePage(const QString& language);

// Mouse events placed where they happen in windows the page draws smaller or larger, and the
// page's lunawaFitToPage(relative), which draws every window again at a new factor and places it
// on the page again when the page's size changes (web/page.js).
void mendMouseOnPage(QApplication& app);

// The controls' accessibility events reach the page only from windows that are on it.
void guardAccessibilityOnPage();

} // namespace lunawa
