/*
 * Sets the font, date form, paragraphs and tables of printed pages. Heights are returned in the
 * painter's units, so a caller can place the next item below; the painter keeps the font and pen
 * set here.
 */
#include "lab/pagetext.hpp"

#include "lab/paperdocument.hpp"

#include <QPen>

namespace lunawa::page {

QFont font(double points, bool bold) {
    // Arial where it is installed, and a font of the same metrics where it is not
    // (registerFonts); the PDF embeds the glyphs it uses either way.
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QString date(const QDate& day, const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Checked first, because replacing "yy" inside "yyyy" would double it to eight letters. A
    // format "d.MM.yy" becomes "d.MM.yyyy".
    if (!format.contains(QStringLiteral("yyyy"))) {
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    return locale.toString(day, format);
}

Ruler::Ruler(const QPainter& painter) : unitsPerMm_(unitsPerMillimetre(painter)) {}

double paragraph(QPainter& painter, const QRectF& area, const QFont& font, const QString& text) {
    painter.setFont(font);
    // Measured with the same font and flags as the drawing below, or the height would not match
    // the text.
    const QRectF taken =
        painter.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return taken.height();
}

double table(QPainter& painter, const QRectF& area, const std::vector<double>& widths,
             const std::vector<QString>& header, const std::vector<std::vector<QString>>& rows,
             double rowHeight, double points) {
    const Ruler ruler(painter);
    painter.setPen(QPen(Qt::black, ruler.mm(0.2)));
    const double pad = ruler.mm(1.5);
    const auto line = [&](const std::vector<QString>& cells, double top, bool bold) {
        painter.setFont(font(points, bold));
        double left = area.left();
        // The widths set the number of columns: a short row gets empty framed cells, and cells
        // beyond the widths are not drawn.
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QRectF cell(left, top, widths[c] * area.width(), rowHeight);
            painter.drawRect(cell);
            if (c < cells.size()) {
                painter.drawText(cell.adjusted(pad, 0, -pad, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                 cells[c]);
            }
            left = cell.right();
        }
    };
    double top = area.top();
    line(header, top, true);
    for (const std::vector<QString>& row : rows) {
        top += rowHeight;
        line(row, top, false);
    }
    // `top` is still the last row's upper edge, so one more height is added: a header and two rows
    // of 10 give 30.
    return top + rowHeight - area.top();
}

} // namespace lunawa::page
