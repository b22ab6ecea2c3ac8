/*
 * Encodes a table as clipboard text or CSV bytes, and a picture as PNG bytes, all in memory.
 */
#include "lab/fileformats.hpp"

#include "language/numbers.hpp"

#include <QBuffer>

namespace lunawa {

namespace {

constexpr double metresPerInch = 0.0254;
constexpr int logicalDpi = 96; // the panels' pixels are pixels at 96 dpi

} // namespace

QString clipboardText(const TextTable& table) {
    return QString::fromStdString(delimitedText(table, '\t', "\n"));
}

QByteArray csvFile(const TextTable& table) {
    // The separator follows decimalPointOf(), not the table, so the table must have been built
    // with that same decimal point.
    const std::string text = delimitedText(table, csvSeparator(decimalPointOf()), "\r\n");
    return QByteArray("\xEF\xBB\xBF") +
           QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray pngFile(const QImage& picture) {
    QImage marked = picture;
    // At a ratio of 1 this is 96 / 0.0254, rounded to 3780; at 2 it is 7559.
    const int dotsPerMetre = qRound(logicalDpi * marked.devicePixelRatio() / metresPerInch);
    marked.setDotsPerMeterX(dotsPerMetre);
    marked.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    marked.save(&buffer, "PNG");
    return bytes;
}

} // namespace lunawa
