#include "panels/surface.hpp"

#include "panels/panels.hpp"
#include "style/fonts.hpp"

#include <QFontMetrics>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace lunawa {

namespace {

QFont dialogFont() {
    return pixelFont(QStringLiteral("Tahoma"), pointsToPixels(8));
}

// Directions from an ellipse's centre, in half pixels with y upwards so that counter-clockwise
// is the positive sense, as the eye sees it.
struct Direction {
    long long x;
    long long y;
};

long long cross(Direction a, Direction b) {
    return a.x * b.y - a.y * b.x;
}

// Whether `p` lies in the sector swept counter-clockwise from `from` to `to`, both rays
// included. Equal rays sweep the whole turn.
bool inSector(Direction from, Direction to, Direction p) {
    const long long turn = cross(from, to);
    if (turn > 0) { // less than half a turn
        return cross(from, p) >= 0 && cross(p, to) >= 0;
    }
    if (turn < 0) { // more than half a turn: all but the open sector from `to` back to `from`
        return !(cross(to, p) > 0 && cross(p, from) > 0);
    }
    if (from.x * to.x + from.y * to.y >= 0) { // the same ray
        return true;
    }
    return cross(from, p) >= 0; // opposite rays: the half plane on the left of `from`
}

} // namespace

QImage scaledPicture(QSize size, int scale) {
    scale = std::max(scale, 1);
    QImage picture(size * scale, QImage::Format_RGB32);
    picture.fill(white);
    picture.setDevicePixelRatio(scale);
    return picture;
}

Surface::Surface(int width, int height, int scale)
    : own_(width * std::max(scale, 1), height * std::max(scale, 1), QImage::Format_RGB32),
      image_(&own_), scale_(std::max(scale, 1)), font_(dialogFont()) {
    own_.fill(white);
    bits_ = reinterpret_cast<QRgb*>(own_.bits());
    stride_ = own_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    width_ = own_.width();
    height_ = own_.height();
}

Surface::Surface(QImage& target, QSize size)
    : image_(&target), scale_(std::max(1, qRound(target.devicePixelRatio()))), font_(dialogFont()) {
    if (size.isValid() && target.size() != size * scale_) {
        target = scaledPicture(size, scale_);
    } else if (!target.isNull() && target.format() != QImage::Format_RGB32) {
        target.convertTo(QImage::Format_RGB32);
    }
    // Text is drawn in device pixels; the picture gets its mark back when the surface goes.
    target.setDevicePixelRatio(1);
    bits_ = reinterpret_cast<QRgb*>(target.bits()); // detaches a shared picture once, here
    stride_ = target.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    width_ = target.width();
    height_ = target.height();
}

Surface::~Surface() {
    painter_.reset();
    if (image_ != &own_) {
        image_->setDevicePixelRatio(scale_);
    }
}

QRgb Surface::pixel(int x, int y) const {
    return (x >= 0 && x < width_ && y >= 0 && y < height_) ? row(y)[x] : 0;
}

void Surface::setFontSize(int points) {
    font_.setPixelSize(pointsToPixels(points));
    if (painter_) {
        painter_->setFont(deviceFont());
    }
}

QFont Surface::deviceFont() const {
    if (scale_ == 1) {
        return font_;
    }
    QFont f = font_;
    f.setPixelSize(font_.pixelSize() * scale_);
    return f;
}

void Surface::setPixel(int x, int y, QRgb colour) {
    if (x >= 0 && x < width_ && y >= 0 && y < height_) {
        row(y)[x] = colour;
    }
}

void Surface::fillSpan(int y, int left, int right, QRgb colour) {
    if (y < 0 || y >= height_) {
        return;
    }
    left = std::max(left, 0);
    right = std::min(right, width_);
    if (left < right) {
        std::fill(row(y) + left, row(y) + right, colour);
    }
}

void Surface::fillBox(int x1, int y1, int x2, int y2, QRgb colour) {
    if (x1 <= 0 && y1 <= 0 && x2 >= width_ && y2 >= height_) {
        image_->fill(colour); // Qt's vectorised fill: clearing a whole panel is the bulk of it
        return;
    }
    for (int y = std::max(y1, 0); y < std::min(y2, height_); ++y) {
        fillSpan(y, x1, x2, colour);
    }
}

// Bresenham's walk from `from` towards `to`, one pixel per step along the longer axis, stopping
// before the end pixel.
void Surface::thinLine(QPoint from, QPoint to, QRgb colour) {
    int x = from.x();
    int y = from.y();
    if (y == to.y()) { // most of a circuit diagram is level or upright
        fillSpan(y, std::min(x, to.x() + 1), std::max(x + 1, to.x()), colour);
        return;
    }
    if (x == to.x()) {
        if (x >= 0 && x < width_) {
            const int top = std::max(std::min(y, to.y() + 1), 0);
            const int bottom = std::min(std::max(y + 1, to.y()), height_);
            for (int row = top; row < bottom; ++row) {
                this->row(row)[x] = colour;
            }
        }
        return;
    }
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    int err = dx + dy;
    while (x != to.x() || y != to.y()) {
        setPixel(x, y, colour);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// A pen of width w covers the pixels whose centres lie within w / 2 of the segment: centred on
// the line, with round ends. An odd width runs through the pixel centres; an even one between
// pixels, its spare half to the right and below. Scaled n times, the segment runs through the
// middle of the n x n blocks of its end pixels (half a device pixel off their centre pixels when
// n is even) and the pen is n w device pixels wide.
QPointF Surface::penCentre(QPoint p) const {
    const double shift = penWidth_ % 2 == 0 ? 0.5 : 0.0;
    const double middle = (scale_ - 1) / 2.0;
    return {scale_ * (p.x() + shift) + middle, scale_ * (p.y() + shift) + middle};
}

// The pixels whose centres lie within width / 2 of the segment between two points given in
// device pixels, pixel centres at whole numbers. The shape is convex, so each row holds one run:
// the union of the runs of the two end discs and of the band along the segment.
void Surface::wideLine(QPointF from, QPointF to, double width) {
    constexpr double slack = 1e-9; // keeps pixels lying exactly on the edge
    const double ax = from.x();
    const double ay = from.y();
    const double vx = to.x() - from.x();
    const double vy = to.y() - from.y();
    const double len2 = vx * vx + vy * vy;
    const double r = width / 2.0;
    const double rLen = r * std::sqrt(len2);
    const double invVx = vx != 0.0 ? 1.0 / vx : 0.0;
    const double invVy = vy != 0.0 ? 1.0 / vy : 0.0;
    const int top = static_cast<int>(std::floor(std::min(ay, ay + vy) - r));
    const int bottom = static_cast<int>(std::ceil(std::max(ay, ay + vy) + r));
    for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y) {
        const double dy = y - ay; // row relative to the start
        double lo = std::numeric_limits<double>::infinity();
        double hi = -lo;
        const auto unite = [&](double a, double b) {
            if (a <= b) {
                lo = std::min(lo, a);
                hi = std::max(hi, b);
            }
        };
        for (const auto& [cx, cy] : {std::pair{0.0, dy}, std::pair{vx, dy - vy}}) { // end discs
            const double h2 = r * r - cy * cy;
            if (h2 >= -slack) {
                const double h = std::sqrt(std::max(h2, 0.0)) + slack;
                unite(cx - h, cx + h);
            }
        }
        if (len2 > 0.0) {
            // Within r of the line: |vx dy - vy x| <= r len; and beside the segment:
            // 0 <= vx x + vy dy <= len2.
            double bandLo = -std::numeric_limits<double>::infinity();
            double bandHi = -bandLo;
            const auto clip = [&](double k, double inverse, double a, double b) { // a <= k x <= b
                if (k == 0.0) {
                    if (a > slack || b < -slack) {
                        bandHi = bandLo - 1.0;
                    }
                    return;
                }
                const double x1 = a * inverse;
                const double x2 = b * inverse;
                bandLo = std::max(bandLo, std::min(x1, x2) - slack);
                bandHi = std::min(bandHi, std::max(x1, x2) + slack);
            };
            clip(vy, invVy, vx * dy - rLen, vx * dy + rLen);
            clip(vx, invVx, -vy * dy, len2 - vy * dy);
            unite(bandLo, bandHi);
        }
        if (lo <= hi) {
            fillSpan(y, static_cast<int>(std::ceil(ax + lo)),
                     static_cast<int>(std::floor(ax + hi)) + 1, pen_);
        }
    }
}

// A 1-px line scaled n times: in each device column (row, for a steep line) the n device pixels
// whose centres lie within n / 2 of the line through the centre pixels of the end pixels' blocks
// (for even n the pixel right of and below the middle), the far side's edge left open; over the
// columns of the blocks the 1-px line covers, its end pixel's left out. Level and upright lines
// cover exactly the blocks of their pixels; slanted ones step device pixel by device pixel, as
// thin as the 1-px line looks.
void Surface::scaledThinLine(QPoint from, QPoint to) {
    const int n = scale_;
    const bool steep = std::abs(to.y() - from.y()) > std::abs(to.x() - from.x());
    // Along the major axis (a) and across it (b), logical.
    const int a1 = steep ? from.y() : from.x();
    const int a2 = steep ? to.y() : to.x();
    const int b1 = steep ? from.x() : from.y();
    const int b2 = steep ? to.x() : to.y();
    if (a1 == a2) {
        return; // a line to its own start draws nothing
    }
    const int middle = n / 2;
    const double slope = static_cast<double>(b2 - b1) / (a2 - a1);
    const int first = n * (a1 < a2 ? a1 : a2 + 1);
    const int last = n * (a1 < a2 ? a2 : a1 + 1); // exclusive
    const int limit = steep ? height_ : width_;
    for (int a = std::max(first, 0); a < std::min(last, limit); ++a) {
        const double centre = n * b1 + middle + (a - (n * a1 + middle)) * slope;
        const int lo = static_cast<int>(std::ceil(centre - n / 2.0));
        const int hi = static_cast<int>(std::ceil(centre + n / 2.0)); // exclusive
        if (steep) {
            fillSpan(a, lo, hi, pen_);
        } else {
            for (int b = std::max(lo, 0); b < std::min(hi, height_); ++b) {
                row(b)[a] = pen_;
            }
        }
    }
}

void Surface::penLine(QPoint from, QPoint to) {
    if (penStyle_ == PenStyle::Clear) {
        return;
    }
    if (penWidth_ > 1) {
        wideLine(penCentre(from), penCentre(to), scale_ * penWidth_);
    } else if (scale_ > 1) {
        scaledThinLine(from, to);
    } else {
        thinLine(from, to, pen_);
    }
}

void Surface::penDot(int x, int y) {
    if (penWidth_ == 1) {
        setPixel(x, y, pen_);
    } else {
        wideLine(penCentre({x, y}), penCentre({x, y}), penWidth_);
    }
}

void Surface::lineTo(int x, int y) {
    penLine(current_, {x, y});
    current_ = {x, y};
}

void Surface::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const int n = scale_;
    fillBox(n * x1, n * y1, n * x2, n * y2, brush_);
    if (penStyle_ == PenStyle::Clear) {
        return;
    }
    if (penWidth_ == 1) { // the blocks of the box's edge pixels
        fillBox(n * x1, n * y1, n * x2, n * (y1 + 1), pen_);
        fillBox(n * x1, n * (y2 - 1), n * x2, n * y2, pen_);
        fillBox(n * x1, n * (y1 + 1), n * (x1 + 1), n * (y2 - 1), pen_);
        fillBox(n * (x2 - 1), n * (y1 + 1), n * x2, n * (y2 - 1), pen_);
        return;
    }
    const QPoint corners[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}};
    for (int i = 0; i < 4; ++i) {
        penLine(corners[i], corners[(i + 1) % 4]);
    }
}

// Calls keep(i, j) for every pixel of the ellipse's rim in a w x h box at (x1, y1) and plots the
// pen there when it returns true. The rim is the ellipse's pixels with a neighbour above, below,
// left or right outside it: a thin, 8-connected outline.
template <typename Keep> void Surface::ellipseOutline(int x1, int y1, int w, int h, Keep keep) {
    if (scale_ > 1) {
        scaledOutline(x1, y1, w, h, keep);
        return;
    }
    Span above{};
    Span here = ellipseRow(0, w, h);
    for (int j = 0; j < h; ++j) {
        const Span below = j + 1 < h ? ellipseRow(j + 1, w, h) : Span{};
        // The inner pixels have all four neighbours in the ellipse; the rim is the rest.
        const int innerLeft = std::max({here.left + 1, above.left, below.left});
        const int innerRight = std::min({here.right - 1, above.right, below.right});
        const auto plot = [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                if (keep(i, j)) {
                    penDot(x1 + i, y1 + j);
                }
            }
        };
        if (innerLeft >= innerRight) {
            plot(here.left, here.right);
        } else {
            plot(here.left, innerLeft);
            plot(innerRight, here.right);
        }
        above = here;
        here = below;
    }
}

// Scaled n times, the rim is the ring between the ellipse in the n-times box and the one in that
// box shrunk by n device pixels on every side: n device pixels thick along the axes, as the 1-px
// rim is one pixel thick. A wider pen widens the ring by n device pixels for each further pixel,
// half of it outwards. Calls keep(i, j) with the device pixel relative to the scaled box.
template <typename Keep> void Surface::scaledOutline(int x1, int y1, int w, int h, Keep keep) {
    const int n = scale_;
    const int grow = n * (penWidth_ - 1) / 2;
    const int outerW = n * w + 2 * grow;
    const int outerH = n * h + 2 * grow;
    const int inset = n + 2 * grow; // from the outer box to the inner one, on each side
    const int innerW = outerW - 2 * inset;
    const int innerH = outerH - 2 * inset;
    const int left = n * x1 - grow;
    const int top = n * y1 - grow;
    for (int j = 0; j < outerH; ++j) {
        const Span outer = ellipseRow(j, outerW, outerH);
        const int ij = j - inset;
        Span inner{};
        if (innerW > 0 && innerH > 0 && ij >= 0 && ij < innerH) {
            inner = ellipseRow(ij, innerW, innerH);
            inner = {inner.left + inset, inner.right + inset};
        }
        for (int i = outer.left; i < outer.right; ++i) {
            if (!inner.contains(i) && keep(i - grow, j - grow)) {
                setPixel(left + i, top + j, pen_);
            }
        }
    }
}

void Surface::ellipse(int x1, int y1, int x2, int y2) {
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w <= 0 || h <= 0) {
        return;
    }
    const int n = scale_;
    for (int j = 0; j < n * h; ++j) {
        const Span s = ellipseRow(j, n * w, n * h);
        fillSpan(n * y1 + j, n * x1 + s.left, n * x1 + s.right, brush_);
    }
    if (penStyle_ == PenStyle::Solid) {
        ellipseOutline(x1, y1, w, h, [](int, int) { return true; });
    }
}

void Surface::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w <= 0 || h <= 0 || penStyle_ == PenStyle::Clear) {
        return;
    }
    // Twice the offsets from the box's centre keep everything in integers; scaling the box
    // leaves the rays' directions as they are.
    const Direction from{2LL * x3 - x1 - x2, -(2LL * y3 - y1 - y2)};
    const Direction to{2LL * x4 - x1 - x2, -(2LL * y4 - y1 - y2)};
    const long long sw = static_cast<long long>(scale_) * w;
    const long long sh = static_cast<long long>(scale_) * h;
    ellipseOutline(x1, y1, w, h, [&](int i, int j) {
        return inSector(from, to, {2LL * i + 1 - sw, -(2LL * j + 1 - sh)}); // the pixel's centre
    });
}

void Surface::polygon(std::span<const QPoint> points) {
    const auto n = points.size();
    if (n < 2) {
        return;
    }
    // Scaled n times the corners move to the corners of their blocks.
    QVarLengthArray<QPoint, 16> scaled;
    for (const QPoint& p : points) {
        scaled.append(p * scale_);
    }
    const auto [lo, hi] = std::minmax_element(scaled.begin(), scaled.end(),
                                              [](QPoint a, QPoint b) { return a.y() < b.y(); });
    QVarLengthArray<double, 16> crossings;
    for (int y = std::max(lo->y(), 0); y < std::min(hi->y(), height_); ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const QPoint a = scaled[static_cast<qsizetype>(i)];
            const QPoint b = scaled[static_cast<qsizetype>((i + 1) % n)];
            if ((a.y() <= y && y < b.y()) || (b.y() <= y && y < a.y())) {
                crossings.append(a.x() + static_cast<double>(y - a.y()) * (b.x() - a.x()) /
                                             (b.y() - a.y()));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (qsizetype k = 0; k + 1 < crossings.size(); k += 2) {
            fillSpan(y, static_cast<int>(std::ceil(crossings[k])),
                     static_cast<int>(std::ceil(crossings[k + 1])), brush_);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        penLine(points[i], points[(i + 1) % n]);
    }
}

QPainter& Surface::painter() {
    if (!painter_) {
        painter_.emplace(image_);
        painter_->setFont(deviceFont());
        painter_->setPen(QColor(black)); // the window-text colour; no panel changes it
        bits_ = reinterpret_cast<QRgb*>(image_->bits());
    }
    return *painter_;
}

// Scaled n times, the box is the blocks of the logical box and the glyphs of the n-times font
// stand on the scaled baseline.
void Surface::textOut(int x, int y, const QString& text) {
    QPainter& p = painter();
    const QFontMetrics metrics = scale_ == 1 ? p.fontMetrics() : QFontMetrics(font_, image_);
    const int n = scale_;
    fillBox(n * x, n * y, n * (x + metrics.horizontalAdvance(text)), n * (y + metrics.height()),
            brush_);
    p.drawText(QPoint(n * x, n * (y + metrics.ascent())), text);
}

void Surface::draw(int x, int y, const Surface& bitmap) {
    copyRect(QRect(x, y, bitmap.width(), bitmap.height()), bitmap, bitmap.rect());
}

void Surface::drawBlended(int x, int y, const Surface& bitmap, int alpha) {
    alpha = std::clamp(alpha, 0, 255);
    if (alpha == 0) {
        return;
    }
    if (alpha == 255) {
        draw(x, y, bitmap);
        return;
    }
    x *= scale_;
    y *= scale_;
    const QRect area = QRect(x, y, bitmap.width_, bitmap.height_) & QRect(0, 0, width_, height_);
    const auto mix = [alpha](int s, int t) { return (s * alpha + t * (255 - alpha) + 127) / 255; };
    const auto blendPixel = [&mix](QRgb s, QRgb& t) {
        if (s != t) { // equal colours blend to themselves
            t = qRgb(mix(qRed(s), qRed(t)), mix(qGreen(s), qGreen(t)), mix(qBlue(s), qBlue(t)));
        }
    };
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        const QRgb* src = bitmap.row(ty - y) - x;
        QRgb* dst = row(ty);
        int tx = area.left();
        // Most of a picture usually matches what lies under it; skip such pixels four at a time.
        for (; tx + 4 <= area.right() + 1; tx += 4) {
            std::uint64_t s[2];
            std::uint64_t t[2];
            std::memcpy(s, src + tx, sizeof s);
            std::memcpy(t, dst + tx, sizeof t);
            if (((s[0] ^ t[0]) | (s[1] ^ t[1])) != 0) {
                for (int k = tx; k < tx + 4; ++k) {
                    blendPixel(src[k], dst[k]);
                }
            }
        }
        for (; tx <= area.right(); ++tx) {
            blendPixel(src[tx], dst[tx]);
        }
    }
}

void Surface::copyRect(const QRect& dest, const Surface& source, const QRect& from) {
    const int n = scale_;
    copyDevice(QRect(dest.topLeft() * n, dest.size() * n), source,
               QRect(from.topLeft() * n, from.size() * n));
}

void Surface::copyDevice(const QRect& dest, const Surface& source, const QRect& from) {
    if (dest.isEmpty() || from.isEmpty()) {
        return;
    }
    const QRect area = dest & QRect(0, 0, width_, height_);
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        const int sy = from.top() + (ty - dest.top()) * from.height() / dest.height();
        if (sy < 0 || sy >= source.height_) {
            continue;
        }
        const QRgb* src = source.row(sy);
        QRgb* dst = row(ty);
        if (from.width() == dest.width()) {
            const int shift = from.left() - dest.left();
            const int left = std::max(area.left(), -shift);
            const int right = std::min(area.right() + 1, source.width_ - shift);
            if (left < right) {
                std::memmove(dst + left, src + left + shift,
                             static_cast<std::size_t>(right - left) * sizeof(QRgb));
            }
            continue;
        }
        for (int tx = area.left(); tx <= area.right(); ++tx) {
            const int sx = from.left() + (tx - dest.left()) * from.width() / dest.width();
            if (sx >= 0 && sx < source.width_) {
                dst[tx] = src[sx];
            }
        }
    }
}

void Surface::stamp(const Stamp& shape, int x, int y, QRgb colour) {
    if (scale_ > 1) {
        const QSize size(shape.width * scale_, shape.height * scale_);
        if (size != scaledStampSize_) {
            scaledStampSize_ = size;
            scaledStamp_.resize(static_cast<std::size_t>(size.height()));
            for (int j = 0; j < size.height(); ++j) {
                scaledStamp_[static_cast<std::size_t>(j)] =
                    ellipseRow(j, size.width(), size.height());
            }
        }
        x *= scale_;
        y *= scale_;
        for (int j = 0; j < size.height(); ++j) {
            const Span s = scaledStamp_[static_cast<std::size_t>(j)];
            fillSpan(y + j, x + s.left, x + s.right, colour);
        }
        return;
    }
    if (x >= 0 && y >= 0 && x + shape.width <= width_ && y + shape.height <= height_) {
        for (int j = 0; j < shape.height; ++j) { // wholly inside: no clipping per row
            const Span s = shape.rows[static_cast<std::size_t>(j)];
            QRgb* r = row(y + j) + x;
            std::fill(r + s.left, r + s.right, colour);
        }
        return;
    }
    for (int j = 0; j < shape.height; ++j) {
        const Span s = shape.rows[static_cast<std::size_t>(j)];
        fillSpan(y + j, x + s.left, x + s.right, colour);
    }
}

} // namespace lunawa
