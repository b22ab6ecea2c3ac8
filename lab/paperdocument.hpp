#pragma once

// Pages for paper: a document the lab draws page by page on a QPainter, and its way onto an A4
// sheet, in a PDF file or through a printer. The drawing knows only its page's area, in the
// painter's coordinates, and the device's resolution: the same pages go to a PDF writer, a
// printer and the print preview.

#include <QByteArray>
#include <QPageLayout>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;

namespace lunawa {

struct PaperDocument {
    QString title; // the PDF's title and the print job's name
    QString stem;  // the suggested file name, without its ending
    int pages = 1;
    // Page `page` (from 0) drawn in `area`, the sheet within its margins.
    std::function<void(QPainter& painter, const QRectF& area, int page)> draw;
};

// An A4 portrait sheet with margins of 15 mm: wide enough for a cut line's room on every
// school printer.
[[nodiscard]] QPageLayout paperLayout();

// The pages from `first` to `last` (from 0; every page by default) of `document` on `device`,
// which already has its layout. False when the device cannot be painted on (a printer that
// failed to start).
bool paintDocument(QPagedPaintDevice& device, const PaperDocument& document, int first = 0,
                   int last = -1);

// The document as the bytes of a PDF file; nothing where its pages could not be drawn.
[[nodiscard]] std::optional<QByteArray> pdfBytes(const PaperDocument& document);

// Millimetres in the painter's coordinates on its device.
[[nodiscard]] double unitsPerMillimetre(const QPainter& painter);

} // namespace lunawa
