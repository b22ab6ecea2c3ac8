#include "lab/codesheets.hpp"

#include "lab/cathodetexts.hpp"
#include "lab/pagetext.hpp"

#include <QCoreApplication>
#include <QPen>
#include <algorithm>
#include <random>

namespace lunawa {

namespace {

// Slips of 60 x 33 mm, three across and eight down an A4 sheet within its margins.
constexpr int slipColumns = 3;
constexpr int slipRows = 8;
constexpr int slipsPerPage = slipColumns * slipRows;
constexpr double slipHeight = 33.0; // mm
// The key: two tables side by side of 38 rows of 6 mm under the title.
constexpr int keyRowsPerColumn = 38;
constexpr int keyColumns = 2;
constexpr int keyPerPage = keyRowsPerColumn * keyColumns;
constexpr double keyRow = 6.0;    // mm
constexpr double keyTitle = 18.0; // mm

int pagesFor(int count, int perPage) {
    return std::max(1, (count + perPage - 1) / perPage);
}

QString pageOf(int page, int pages) {
    return QCoreApplication::translate("CodeSheets", "strona %1 z %2").arg(page + 1).arg(pages);
}

} // namespace

std::vector<std::string> freshClassCodes(int count) {
    std::random_device entropy;
    const std::uint64_t seed = (std::uint64_t{entropy()} << 32U) ^ entropy();
    return classCodes(count, seed);
}

std::vector<CodeKeyEntry> codeKey(const std::vector<std::string>& codes) {
    std::vector<CodeKeyEntry> key;
    for (const std::string& code : codes) {
        if (const std::optional<Cathode> cathode = cathodeOfCode(code)) {
            key.push_back({code, cathode->metal});
        }
    }
    std::sort(key.begin(), key.end(),
              [](const CodeKeyEntry& a, const CodeKeyEntry& b) { return a.code < b.code; });
    return key;
}

QString keyLine(const CodeKeyEntry& entry, const QLocale& locale) {
    return QStringLiteral("%1: %2").arg(QString::fromStdString(entry.code),
                                        metalChoiceText(entry.metal, locale));
}

int slipPages(int count) {
    return pagesFor(count, slipsPerPage);
}

int keyPages(int count) {
    return pagesFor(count, keyPerPage);
}

void drawSlips(QPainter& painter, const QRectF& area, const std::vector<std::string>& codes,
               int page) {
    const page::Ruler ruler(painter);
    const double width = area.width() / slipColumns;
    const double height = ruler.mm(slipHeight);
    QPen cut(Qt::gray, ruler.mm(0.2), Qt::DashLine);
    const auto first = static_cast<std::size_t>(page) * slipsPerPage;
    const std::size_t last = std::min(codes.size(), first + slipsPerPage);
    for (std::size_t i = first; i < last; ++i) {
        const auto at = static_cast<int>(i - first);
        const int column = at % slipColumns;
        const int row = at / slipColumns; // the slips fill the sheet row by row
        const QRectF slip(area.left() + column * width, area.top() + row * height, width, height);
        painter.setPen(cut);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(slip);
        painter.setPen(Qt::black);
        const QRectF inside = slip.adjusted(ruler.mm(3), ruler.mm(2.5), -ruler.mm(3), -ruler.mm(2));
        painter.setFont(page::font(8));
        painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop,
                         QCoreApplication::translate("CodeSheets", "Lunawa: kod katody"));
        painter.setFont(page::font(22, true));
        painter.drawText(inside, Qt::AlignCenter, QString::fromStdString(codes[i]));
        painter.setFont(page::font(7));
        painter.drawText(inside, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                         QCoreApplication::translate("CodeSheets", "„Pomiary” → Katoda → %1")
                             .arg(unknownChoiceText()));
    }
    painter.setFont(page::font(8));
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignRight | Qt::AlignBottom,
                     pageOf(page, slipPages(static_cast<int>(codes.size()))));
}

void drawKey(QPainter& painter, const QRectF& area, const std::vector<CodeKeyEntry>& key, int page,
             const QDate& date, const QLocale& locale) {
    const page::Ruler ruler(painter);
    painter.setPen(Qt::black);
    const double title = page::paragraph(
        painter, area, page::font(14, true),
        QCoreApplication::translate("CodeSheets", "Klucz kodów katod: tylko dla nauczyciela"));
    page::paragraph(painter, area.adjusted(0, title + ruler.mm(1), 0, 0), page::font(10),
                    QCoreApplication::translate("CodeSheets", "%1 · kodów: %2 · %3")
                        .arg(page::date(date, locale))
                        .arg(key.size())
                        .arg(pageOf(page, keyPages(static_cast<int>(key.size())))));
    const double gap = ruler.mm(6);
    const double width = (area.width() - gap * (keyColumns - 1)) / keyColumns;
    const std::vector<QString> header{QCoreApplication::translate("CodeSheets", "Kod"),
                                      QCoreApplication::translate("CodeSheets", "Metal"),
                                      QCoreApplication::translate("CodeSheets", "W")};
    const auto first = static_cast<std::size_t>(page) * keyPerPage;
    for (int column = 0; column < keyColumns; ++column) {
        const std::size_t from = first + static_cast<std::size_t>(column) * keyRowsPerColumn;
        if (from >= key.size()) {
            break;
        }
        const std::size_t to = std::min(key.size(), from + keyRowsPerColumn);
        std::vector<std::vector<QString>> rows;
        for (std::size_t i = from; i < to; ++i) {
            const MetalData& data = metalData(key[i].metal);
            rows.push_back({QString::fromStdString(key[i].code),
                            QStringLiteral("%1 (%2)").arg(
                                metalName(data.metal),
                                QString::fromLatin1(data.symbol.data(),
                                                    static_cast<qsizetype>(data.symbol.size()))),
                            workFunctionValue(data.workFunction, locale)});
        }
        const QRectF box(area.left() + column * (width + gap), area.top() + ruler.mm(keyTitle),
                         width, area.height() - ruler.mm(keyTitle));
        page::table(painter, box, {0.25, 0.45, 0.30}, header, rows, ruler.mm(keyRow), 10);
    }
}

} // namespace lunawa
