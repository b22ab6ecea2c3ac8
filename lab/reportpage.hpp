#pragma once

// The student's report of a series on one A4 page: a line for the name and class, the date, the
// cathode (a hidden one by its code only), the table of readings with its units, the fit's plot,
// h, W and f0 with their uncertainties, h against its accepted value, and the method in three
// sentences.

#include "model/lab.hpp"

#include <QDate>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRectF>
#include <functional>

namespace lunawa {

struct ReportInput {
    const Lab& lab;
    QDate date;
    // The fit's plot as the lab shows it, drawn at `scale` device pixels per pixel.
    std::function<QImage(int scale)> plot;
    QLocale locale = QLocale();
};

// The plot is printed at no less than this density, so that its lines and figures are as sharp
// on paper as the text beside them.
inline constexpr double reportPlotDpi = 300.0;

// The report drawn in `area`, the sheet within its margins.
void drawReport(QPainter& painter, const QRectF& area, const ReportInput& in);

// h's difference from its accepted value 6.626e-34 J s, in per cent of it.
[[nodiscard]] double planckDeviationPercent(double planck);

} // namespace lunawa
