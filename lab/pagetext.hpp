#pragma once

// What the pages of the lab's paper share: their font, sizes in points and lengths in
// millimetres on any device, and the table they draw their rows of text in.

#include <QDate>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

namespace lunawa::page {

// The font of every page, at `points`.
[[nodiscard]] QFont font(double points, bool bold = false);

// Lengths on the page of `painter`: millimetres in its coordinates.
class Ruler {
public:
    explicit Ruler(const QPainter& painter);
    [[nodiscard]] double mm(double millimetres) const { return millimetres * unitsPerMm_; }

private:
    double unitsPerMm_;
};

// A date as the locale writes it in short, with the year in full ("3.01.2027", "1/3/2027"): a
// sheet is kept for years.
[[nodiscard]] QString date(const QDate& day, const QLocale& locale);

// A line of text in `font` at the top of `area`, left-aligned and wrapped to its width; the
// height it took.
double paragraph(QPainter& painter, const QRectF& area, const QFont& font, const QString& text);

// A table of text: its header in bold, a frame round each cell, columns as wide as `widths`
// (fractions of the table's width), rows of `rowHeight`. The height it took.
double table(QPainter& painter, const QRectF& area, const std::vector<double>& widths,
             const std::vector<QString>& header, const std::vector<std::vector<QString>>& rows,
             double rowHeight, double points);

} // namespace lunawa::page
