#pragma once

// The bytes of the files the user saves out of the program: a table as CSV and a panel as PNG.

#include "model/tables.hpp"

#include <QByteArray>
#include <QImage>

namespace lunawa {

// The table as CSV: UTF-8 with a byte-order mark (so that spreadsheets take it as UTF-8), the
// user's decimal separator, ';' between fields where that is a comma and ',' elsewhere, lines
// ended as RFC 4180 ends them.
[[nodiscard]] QByteArray csvFile(const TextTable& table);

// The picture as PNG, marked with its density, so that a document shows it at the panel's size
// on paper whatever the scale it was drawn at.
[[nodiscard]] QByteArray pngFile(const QImage& picture);

} // namespace lunawa
