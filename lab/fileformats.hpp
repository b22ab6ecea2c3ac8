#pragma once

// What the user takes out of the program: a table as text for the clipboard and as a CSV file,
// and a panel as a PNG file.

#include "model/tables.hpp"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lunawa {

// The table as tab-separated lines, as a spreadsheet pastes them into its cells.
[[nodiscard]] QString clipboardText(const TextTable& table);

// The table as CSV: UTF-8 with a byte-order mark (so that spreadsheets take it as UTF-8), the
// user's decimal separator, ';' between fields where that is a comma and ',' elsewhere, lines
// ended as RFC 4180 ends them.
[[nodiscard]] QByteArray csvFile(const TextTable& table);

// The picture as PNG, marked with its density, so that a document shows it at the panel's size
// on paper whatever the scale it was drawn at.
[[nodiscard]] QByteArray pngFile(const QImage& picture);

} // namespace lunawa
