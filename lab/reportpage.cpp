/*
 * Lays out a one-page report of a lab's readings from top to bottom on any painter. drawReport
 * keeps a running position, top, which grows by the height each part returns, so the parts have to
 * be drawn in reading order. The plot and the method have sizes known beforehand; the table gets
 * what is left above them, and the two follow directly under it when it turns out shorter. Lengths
 * are given in millimetres and turned into the painter's units by one page::Ruler, so the layout
 * does not depend on the device's resolution.
 */
#include "lab/reportpage.hpp"

#include "lab/cathodetexts.hpp"
#include "lab/datatables.hpp"
#include "lab/labtexts.hpp"
#include "lab/pagetext.hpp"
#include "language/numbers.hpp"
#include "panels/descriptions.hpp"
#include "panels/panels.hpp"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace lunawa {

namespace {

// h as the report compares it, in 10^-34 J s: the value school tables give.
constexpr double acceptedPlanck = 6.626;

// The page's parts, in mm.
constexpr double plotWidth = 95.0;
constexpr double gap = 5.0;
constexpr double widestRow = 6.5;
constexpr double narrowestRow = 4.2;
constexpr double methodHeight = 38.0; // the method's three sentences under their heading
constexpr double tablePoints = 9.5;
constexpr double textPoints = 11.0;

// "Imię i nazwisko: ______  Klasa: ____" with the blanks as lines to write on, and the date at
// the right; the height it took.
double nameLine(QPainter& painter, const QRectF& area, const ReportInput& in,
                const page::Ruler& ruler) {
    const QFont font = page::font(textPoints);
    painter.setFont(font);
    // Measured for the painter's device: metrics for the screen would not match the widths and
    // heights the text has on a printer or in a PDF file.
    const QFontMetricsF metrics(font, painter.device());
    const double baseline = area.top() + metrics.ascent();
    // Writes the caption at left and rules a line from 1.5 mm after it to right, a little below
    // the baseline. The pen's width is in millimetres too, as a width in device units would change
    // with the resolution.
    const auto field = [&](const QString& caption, double left, double right) {
        painter.drawText(QPointF(left, baseline), caption);
        const double from = left + metrics.horizontalAdvance(caption) + ruler.mm(1.5);
        painter.setPen(QPen(Qt::black, ruler.mm(0.25)));
        painter.drawLine(QPointF(from, baseline + ruler.mm(0.8)),
                         QPointF(right, baseline + ruler.mm(0.8)));
    };
    // The blanks take fixed shares of the width. On 180 mm the name's line ends at 99 mm, the
    // class starts at 104.4 mm and ends at 133.2 mm, which leaves 46.8 mm for the date, set
    // against the right edge.
    const double width = area.width();
    field(QCoreApplication::translate("Report", "Imię i nazwisko:"), area.left(),
          area.left() + width * 0.55);
    field(QCoreApplication::translate("Report", "Klasa:"), area.left() + width * 0.58,
          area.left() + width * 0.74);
    const QString date =
        QCoreApplication::translate("Report", "Data: %1").arg(page::date(in.date, in.locale));
    painter.drawText(QPointF(area.right() - metrics.horizontalAdvance(date), baseline), date);
    return metrics.height() + ruler.mm(1);
}

std::vector<std::vector<QString>> tableRows(const Lab& lab, const QLocale& locale) {
    const char point = decimalPointOf(locale);
    std::vector<std::vector<QString>> rows;
    int number = 0;
    for (const Reading& reading : lab.readings()) {
        // A row has six cells: its number from 1, the four fields of the reading and its mark.
        // Their order has to match the header and the six column shares in readingsOnPage.
        std::vector<QString> row{QString::number(++number)};
        for (const std::string& field :
             readingFields(reading, lab.cathode().workFunction(), point)) {
            row.push_back(QString::fromStdString(field));
        }
        row.push_back(markText(lab.stopOffset(reading)));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The table in the room it has: rows as high as fits between the narrowest and the widest,
// and where even the narrowest do not all fit, the first ones with a line saying how many more
// the program's table holds. The height it took.
double readingsOnPage(QPainter& painter, const QRectF& room, const ReportInput& in,
                      const page::Ruler& ruler) {
    std::vector<std::vector<QString>> rows = tableRows(in.lab, in.locale);
    std::vector<QString> header{QCoreApplication::translate("Report", "Nr")};
    for (const QString& name : readingsHeader()) {
        header.push_back(name);
    }
    const auto lines = static_cast<double>(rows.size() + 1);
    // The header counts as a line. In a room 100 mm high, 10 readings would get 9.1 mm each and
    // are held to 6.5 mm; 30 readings would get 3.2 mm and are raised to 4.2 mm, so that they no
    // longer all fit.
    const double rowHeight =
        std::clamp(room.height() / lines, ruler.mm(narrowestRow), ruler.mm(widestRow));
    QString more;
    // The lines that fit, less the header. For the 30 readings above, 100 / 4.2 gives 23 whole
    // lines, so 22 readings fit; one of these gives its place to the note, 21 are shown and the
    // note counts the other 9.
    const auto fitting = static_cast<std::size_t>(room.height() / rowHeight) - 1;
    if (rows.size() > fitting) {
        const std::size_t shown = fitting - 1; // a line for the note
        more = QCoreApplication::translate("Report", "Dalsze pomiary (%1) są w tabeli programu.")
                   .arg(rows.size() - shown);
        rows.resize(shown);
    }
    // The shares of the width add up to 1, with the widest for the mark's words. A column added to
    // the rows needs its share here and its name in the header.
    double height = page::table(painter, room, {0.07, 0.12, 0.17, 0.13, 0.14, 0.37}, header, rows,
                                rowHeight, tablePoints);
    if (!more.isEmpty()) {
        height += page::paragraph(painter, room.adjusted(0, height + ruler.mm(1), 0, 0),
                                  page::font(tablePoints), more) +
                  ruler.mm(1);
    }
    return height;
}

// The fit's plot in `box`, drawn at the density that gives at least reportPlotDpi there.
void plotOnPage(QPainter& painter, const QRectF& box, const ReportInput& in) {
    // The box is measured in inches on paper: 95 mm are 3.74 inches, which need 1122 pixels at 300
    // dpi. Were fitSize 400 wide, that would be 2.8 times its width, rounded up to 3, since
    // rounding down would fall below the promised density.
    const double inches = box.width() / painter.device()->logicalDpiX();
    const int scale = static_cast<int>(std::ceil(reportPlotDpi * inches / fitSize.width()));
    const QImage picture = in.plot(scale);
    // Kept as its pixels are: a PDF writer would otherwise compress it as a photograph, and
    // blur its lines and figures.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(box, picture, QRectF(QPointF(0, 0), QSizeF(picture.size())));
}

QStringList results(const Lab& lab, const QLocale& locale) {
    const std::optional<PlanckFit> fit = lab.fit();
    if (!fit) {
        return {QCoreApplication::translate(
            "Report", "Za mało pomiarów do dopasowania prostej: potrzebne są pomiary przy co "
                      "najmniej dwóch różnych długościach fali.")};
    }
    QString w = QStringLiteral("W = %1").arg(workFunctionText(*fit, locale));
    const Cathode& cathode = lab.cathode();
    // The true work function is printed beside the fitted one only for a cathode that is neither
    // standard nor hidden. Dropping the hidden test would give away on paper what the student is
    // meant to find out.
    if (!cathode.standard() && !cathode.hidden()) {
        w = QCoreApplication::translate("Report", "%1 (katoda: %2)")
                .arg(w, workFunctionValue(cathode.workFunction(), locale));
    }
    // A positive difference gets its plus sign here, so that the direction is plain: a fitted 6.7
    // lies 1.1 % above 6.626 and reads as +1.1.
    const double deviation = planckDeviationPercent(fit->planck);
    QStringList lines{QStringLiteral("h = %1").arg(planckText(*fit, locale)), w,
                      QStringLiteral("f0 = %1").arg(thresholdText(*fit, locale)),
                      QCoreApplication::translate("Report", "h różni się od %1·10^-34 J·s o %2 %.")
                          .arg(fixedNumber(acceptedPlanck, 3, locale),
                               (deviation > 0 ? QStringLiteral("+") : QString()) +
                                   fixedNumber(deviation, 1, locale))};
    // Where the uncertainties come from, as the lab's window says it.
    lines << uncertaintyNote(*fit, locale);
    return lines;
}

} // namespace

// Expects planck in units of 10^-34 J s, as the fit gives it. A value in plain J s would come out
// as about -100 %.
double planckDeviationPercent(double planck) {
    return (planck - acceptedPlanck) / acceptedPlanck * 100.0;
}

void drawReport(QPainter& painter, const QRectF& area, const ReportInput& in) {
    const page::Ruler ruler(painter);
    painter.setPen(Qt::black);
    double top = area.top();
    top += page::paragraph(painter, area, page::font(15, true),
                           QCoreApplication::translate(
                               "Report", "Sprawozdanie: zjawisko fotoelektryczne zewnętrzne")) +
           ruler.mm(4);
    // top is a position on the page while adjusted takes a shift, hence the difference from
    // area.top().
    top += nameLine(painter, area.adjusted(0, top - area.top(), 0, 0), in, ruler) + ruler.mm(3);
    top += page::paragraph(painter, area.adjusted(0, top - area.top(), 0, 0),
                           page::font(textPoints), cathodeCaption(in.lab.cathode(), in.locale)) +
           ruler.mm(3);

    // The table takes the room the plot and the method leave it, and they follow under it.
    const double plotHeight = ruler.mm(plotWidth) * fitSize.height() / fitSize.width();
    // Everything below the table is subtracted from the bottom up: the method with its gap, the
    // plot and the gap above it. With a plot 60 mm high the room ends 38 + 5 + 60 + 5 = 108 mm
    // above the bottom of the area. Changing the height of a lower part without changing this sum
    // would push the method off the sheet or waste room.
    const QRectF room(area.left(), top, area.width(),
                      area.bottom() - ruler.mm(methodHeight + gap) - plotHeight - ruler.mm(gap) -
                          top);
    top += readingsOnPage(painter, room, in, ruler) + ruler.mm(gap);
    const QRectF plot(area.left(), top, ruler.mm(plotWidth), plotHeight);
    plotOnPage(painter, plot, in);
    // The results stand in the column right of the plot. Each paragraph's height moves the top of
    // this rectangle down, so a line that wraps pushes the next ones lower.
    QRectF beside(plot.right() + ruler.mm(gap), plot.top(),
                  area.right() - plot.right() - ruler.mm(gap), plot.height());
    beside.setTop(
        beside.top() +
        page::paragraph(painter, beside, page::font(textPoints, true),
                        QCoreApplication::translate("Report", "Prosta Kmax = h·f − W dopasowana do "
                                                              "pomiarów:")) +
        ruler.mm(2));
    for (const QString& line : results(in.lab, in.locale)) {
        beside.setTop(beside.top() +
                      page::paragraph(painter, beside, page::font(textPoints), line) +
                      ruler.mm(1.5));
    }
    // Placed under the plot, not at the foot of the page, so a short table leaves the empty space
    // at the bottom.
    const QRectF method(area.left(), plot.bottom() + ruler.mm(gap), area.width(),
                        ruler.mm(methodHeight));
    QRectF text = method;
    text.setTop(text.top() +
                page::paragraph(painter, text, page::font(textPoints, true),
                                QCoreApplication::translate("Report", "Metoda")) +
                ruler.mm(1.5));
    page::paragraph(
        painter, text, page::font(10),
        QCoreApplication::translate(
            "Report",
            "Przy kilku długościach fali światła padającego na katodę fotokomórki zmierzono "
            "napięcie hamowania U0, przy którym prąd fotoelektryczny spada do zera. Energia "
            "kinetyczna najszybszych elektronów jest wtedy równa pracy pola: Kmax = e·|U0|, a "
            "według równania Einsteina Kmax = h·f − W. Prosta dopasowana metodą najmniejszych "
            "kwadratów do punktów (f, Kmax) ma nachylenie h i przecina oś energii w −W, a "
            "częstotliwość graniczna f0 = W/h jest tam, gdzie przecina oś częstotliwości."));
}

} // namespace lunawa
