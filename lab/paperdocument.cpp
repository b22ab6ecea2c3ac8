#include "lab/paperdocument.hpp"

#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>

namespace lunawa {

namespace {

constexpr double marginMillimetres = 15.0;
constexpr double millimetresPerInch = 25.4;
// Fine enough that a hairline of the drawing and the positions of its text lie where they are
// meant to on any printer.
constexpr int pdfResolution = 1200; // dpi

} // namespace

QPageLayout paperLayout() {
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres),
            QPageLayout::Millimeter};
}

double unitsPerMillimetre(const QPainter& painter) {
    return painter.device()->logicalDpiX() / millimetresPerInch;
}

bool paintDocument(QPagedPaintDevice& device, const PaperDocument& document, int first, int last) {
    if (last < 0 || last >= document.pages) {
        last = document.pages - 1;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The device's own size is the sheet within its margins, in its own units.
    const QRectF area(0, 0, device.width(), device.height());
    for (int page = first; page <= last; ++page) {
        if (page > first && !device.newPage()) {
            return false;
        }
        painter.save();
        document.draw(painter, area, page);
        painter.restore();
    }
    return painter.end();
}

std::optional<QByteArray> pdfBytes(const PaperDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(pdfResolution);
        pdf.setPageLayout(paperLayout());
        pdf.setTitle(document.title);
        pdf.setCreator(QStringLiteral("Lunawa"));
        if (!paintDocument(pdf, document)) {
            return std::nullopt;
        }
    } // the writer finishes the file as it goes
    return bytes;
}

} // namespace lunawa
