#pragma once

// An aliased raster canvas of our own over a 32-bit QImage: a pen, a brush and a font, and the
// shape primitives the panels are drawn with. Shapes, lines and bitmap transfers are worked out
// pixel by pixel here, so that every panel comes out the same on every machine; only text goes
// through QPainter. Coordinates are pixels, origin at the top left, y downwards.
//
// A surface draws at an integer scale n, the device pixels per logical pixel: callers give
// logical coordinates, pen widths and font sizes, and the geometry is worked out at n times the
// resolution (an n x n block of device pixels for each logical pixel, a 1-px line n device pixels
// wide, text at n times its pixel size), so that a screen of high density gets sharp lines and
// glyphs rather than a blown-up picture. At n = 1 device and logical pixels are the same.

#include "model/colourtable.hpp"
#include "style/colours.hpp"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace lunawa {

[[nodiscard]] inline constexpr QRgb toQRgb(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

enum class PenStyle { Solid, Clear };

// A run of pixel columns [left, right).
struct Span {
    int left = 0;
    int right = 0;
    [[nodiscard]] constexpr bool contains(int i) const { return i >= left && i < right; }
};

// The columns that row j covers of the ellipse inscribed in a w x h box, relative to the box: the
// pixels whose centres lie inside the ellipse or on it. Symmetric about the box's centre lines.
[[nodiscard]] constexpr Span ellipseRow(int j, int w, int h) {
    const long long ww = w;
    const long long hh = h;
    const long long dy = 2LL * j + 1 - hh;
    const long long limit = ww * ww * hh * hh - dy * dy * ww * ww;
    int first = 0;
    if (!std::is_constant_evaluated() && limit >= 0) {
        // Start just left of the edge the square root gives; the exact test below settles it.
        const double halfWidth = std::sqrt(static_cast<double>(limit)) / static_cast<double>(hh);
        first = std::max(0, static_cast<int>((ww - halfWidth - 1) / 2) - 1);
    }
    for (int i = first; 2 * i + 1 <= w; ++i) {
        const long long dx = 2LL * i + 1 - ww;
        if (dx * dx * hh * hh <= limit) {
            return {i, w - i};
        }
    }
    return {};
}

// A small filled ellipse worked out once: the pixels Ellipse on a width x height box covers
// when pen and brush share one colour.
struct Stamp {
    static constexpr int maxHeight = 8;
    int width = 0;
    int height = 0;
    std::array<Span, maxHeight> rows{};
};

[[nodiscard]] constexpr Stamp ellipseStamp(int width, int height) {
    Stamp s;
    s.width = width;
    s.height = height < Stamp::maxHeight ? height : Stamp::maxHeight;
    for (int j = 0; j < s.height; ++j) {
        s.rows[static_cast<std::size_t>(j)] = ellipseRow(j, width, height);
    }
    return s;
}

class Surface {
public:
    // A new off-screen bitmap of width x height logical pixels at `scale`, all white.
    Surface(int width, int height, int scale = 1);
    // Draws on `target`, which the caller keeps between calls, at the scale its device pixel
    // ratio marks (rounded; 1 for a null picture): converted to 32-bit RGB first if it is in
    // another format, or replaced by a new white picture of that scale if `size` (logical) is
    // given and differs.
    explicit Surface(QImage& target, QSize size = {});
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    Surface(Surface&&) = delete;
    Surface& operator=(Surface&&) = delete;

    // The size in logical pixels.
    [[nodiscard]] int width() const { return width_ / scale_; }
    [[nodiscard]] int height() const { return height_ / scale_; }
    [[nodiscard]] QRect rect() const { return {0, 0, width(), height()}; }
    [[nodiscard]] int scale() const { return scale_; }
    [[nodiscard]] const QImage& image() const { return *image_; }
    // A device pixel; black outside the picture.
    [[nodiscard]] QRgb pixel(int x, int y) const;

    void setPenColour(const QColor& colour) { pen_ = colour.rgb(); }
    void setPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    void setPenStyle(PenStyle style) { penStyle_ = style; }
    void setBrushColour(const QColor& colour) { brush_ = colour.rgb(); }
    // Font size in points at 96 dpi: 8, 10, 11 and 12 pt are 11, 13, 15 and 16 px high.
    void setFontSize(int points);
    [[nodiscard]] const QFont& font() const { return font_; }

    // Shapes on a bounding box (x1, y1, x2, y2), exclusive at the right and bottom: filled with
    // the brush, outlined with the pen.
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    // The outline of the ellipse in the box, counter-clockwise from the ray towards (x3, y3) to
    // the ray towards (x4, y4), both taken from the box's centre.
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Lines from the current point; each leaves out its end pixel and makes it the current point.
    void moveTo(int x, int y) { current_ = {x, y}; }
    void lineTo(int x, int y);
    // Filled with the brush, outlined with the pen unless the pen is clear. A pixel is inside when
    // its top-left corner is, edges on the left and top included.
    void polygon(std::span<const QPoint> points);
    // Text with its top-left corner at (x, y) on an opaque box of the brush colour.
    void textOut(int x, int y, const QString& text);

    // Bitmap transfers, clipped to both surfaces; both must have the same scale.
    void draw(int x, int y, const Surface& bitmap);
    // Each channel becomes bitmap * alpha / 255 + target * (255 - alpha) / 255, rounded to the
    // nearest value: 0 leaves the target unchanged, 255 is a plain copy.
    void drawBlended(int x, int y, const Surface& bitmap, int alpha);
    // Copies `from` of `source` onto `dest`, scaling to the nearest pixel when the sizes differ.
    void copyRect(const QRect& dest, const Surface& source, const QRect& from);
    // Writes `shape` in one colour with its box at (x, y), clipped; for many identical small dots.
    // Above scale 1 the ellipse is worked out again in the scaled box, once per surface.
    void stamp(const Stamp& shape, int x, int y, QRgb colour);

private:
    [[nodiscard]] QRgb* row(int y) { return bits_ + static_cast<qsizetype>(y) * stride_; }
    [[nodiscard]] const QRgb* row(int y) const {
        return bits_ + static_cast<qsizetype>(y) * stride_;
    }
    void setPixel(int x, int y, QRgb colour);
    void fillSpan(int y, int left, int right, QRgb colour);
    void fillBox(int x1, int y1, int x2, int y2, QRgb colour);
    void thinLine(QPoint from, QPoint to, QRgb colour);
    void scaledThinLine(QPoint from, QPoint to);
    void wideLine(QPointF from, QPointF to, double width);
    [[nodiscard]] QPointF penCentre(QPoint p) const;
    void penLine(QPoint from, QPoint to);
    void penDot(int x, int y);
    template <typename Keep> void ellipseOutline(int x1, int y1, int w, int h, Keep keep);
    template <typename Keep> void scaledOutline(int x1, int y1, int w, int h, Keep keep);
    void copyDevice(const QRect& dest, const Surface& source, const QRect& from);
    [[nodiscard]] QFont deviceFont() const;
    QPainter& painter();

    QImage own_;
    QImage* image_;
    QRgb* bits_ = nullptr;
    qsizetype stride_ = 0; // pixels per scan line
    int scale_ = 1;        // device pixels per logical pixel
    int width_ = 0;        // in device pixels
    int height_ = 0;
    QRgb pen_ = black;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QRgb brush_ = white;
    QFont font_;
    QPoint current_{0, 0};
    std::vector<Span> scaledStamp_; // the last stamp's rows at scale_
    QSize scaledStampSize_;
    std::optional<QPainter> painter_; // begun at the first text, ended before the image goes
};

} // namespace lunawa
