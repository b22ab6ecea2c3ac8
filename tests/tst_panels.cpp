#include "model/cathode.hpp"
#include "model/quantities.hpp"
#include "panels/descriptions.hpp"
#include "panels/panels.hpp"
#include "panels/surface.hpp"
#include "tests/language.hpp"
#include "tests/testmain.hpp"

#include <QFontMetrics>
#include <QLine>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>
#include <vector>

using namespace lunawa;

namespace {

QColor at(const Surface& s, int x, int y) {
    return QColor::fromRgb(s.pixel(x, y));
}

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of `s` in the given colour.
PixelSet pixelsOf(const Surface& s, QRgb colour) {
    PixelSet found;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.pixel(x, y) == colour) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

bool isInk(QRgb c) {
    return qGray(c) < 128;
}

int inkIn(const Surface& s, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            n += isInk(s.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

QColor at(const QImage& image, int x, int y) {
    return QColor::fromRgb(image.pixel(x, y));
}

// Rows of `r` holding any ink: a "-" fills one or two, a "+" five or more, nothing none.
int inkRows(const QImage& image, const QRect& r) {
    int rows = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        bool ink = false;
        for (int x = r.left(); x <= r.right(); ++x) {
            ink = ink || isInk(image.pixel(x, y));
        }
        rows += ink ? 1 : 0;
    }
    return rows;
}

enum class Mark { None, Minus, Plus };

Mark markIn(const QImage& image, const QRect& r) {
    const int rows = inkRows(image, r);
    return rows == 0 ? Mark::None : rows <= 2 ? Mark::Minus : rows >= 5 ? Mark::Plus : Mark::None;
}

QColor blend(const QColor& over, const QColor& under, int alpha) {
    const auto mix = [alpha](int s, int t) { return (s * alpha + t * (255 - alpha) + 127) / 255; };
    return {mix(over.red(), under.red()), mix(over.green(), under.green()),
            mix(over.blue(), under.blue())};
}

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
           std::abs(a.blue() - b.blue()) <= 1;
}

Electron electronAt(double x, double y) {
    return {x, y, 20.0, 0.0};
}

// A selection colour as a desktop theme might have it.
constexpr QRgb highlight = qRgb(48, 140, 198);
QColor highlighted() {
    return QColor::fromRgb(highlight);
}

// Where a red disc 10 px across in the box (x - 5, y - 5) to (x + 5, y + 5) is not: empty if
// it is there.
QString redDotMismatch(const QImage& p, QPoint dot) {
    const QRgb red = qRgb(255, 0, 0);
    const struct {
        int dx, dy;
        bool inside;
    } probes[] = {{0, 0, true},   {-5, 0, true}, {4, 0, true},   {0, -5, true}, {0, 4, true},
                  {-6, 0, false}, {5, 0, false}, {0, -6, false}, {0, 5, false}, {-5, -5, false}};
    for (const auto& probe : probes) {
        const QPoint at = dot + QPoint(probe.dx, probe.dy);
        if ((p.pixel(at) == red) != probe.inside) {
            return QStringLiteral("(%1, %2) is %3red")
                .arg(at.x())
                .arg(at.y())
                .arg(probe.inside ? QStringLiteral("not ") : QString());
        }
    }
    return {};
}

// Pixels of the highlight colour above row `y`.
int highlightAbove(const QImage& image, int y) {
    int n = 0;
    for (int row = 0; row < y; ++row) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, row) == highlight ? 1 : 0;
        }
    }
    return n;
}

// The picture of one pixel for each n x n block of `drawn`, taken from the block's centre (for
// even n the pixel right and below of it): a picture drawn at n x, read as the 1x probes read.
QImage blockCentres(const QImage& drawn, int n) {
    if (n == 1) {
        return drawn;
    }
    QImage one(drawn.size() / n, QImage::Format_RGB32);
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            one.setPixel(x, y, drawn.pixel(n * x + n / 2, n * y + n / 2));
        }
    }
    return one;
}

// Where the box of `text` with its top-left corner at `at` in `panel` (a picture drawn at n x and
// read by its block centres) differs from the same text drawn alone on white in the surface's font
// (its default one when `points` is 0) at the same scale: empty if nowhere.
QString textMismatch(const QImage& panel, int n, QPoint at, const QString& text, int points = 0) {
    Surface probe(1, 1);
    if (points != 0) {
        probe.setFontSize(points);
    }
    const QFontMetrics metrics(probe.font());
    Surface alone(metrics.horizontalAdvance(text), metrics.height(), n);
    if (points != 0) {
        alone.setFontSize(points);
    }
    alone.textOut(0, 0, text);
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (panel.pixel(at + QPoint(x, y)) != alone.pixel(n * x + n / 2, n * y + n / 2)) {
                return QStringLiteral("\"%1\" differs at (%2, %3)")
                    .arg(text)
                    .arg(at.x() + x)
                    .arg(at.y() + y);
            }
        }
    }
    return {};
}

// The device pixels per logical pixel that the panel tests draw every case at: the scale is the
// first column of their tables and ends each row's name.
constexpr int scales[] = {1, 2, 3};

void addScaleColumn() {
    QTest::addColumn<int>("scale");
}

QTestData& scaledRow(int scale, const QByteArray& name) {
    return QTest::addRow("%s @ %dx", name.constData(), scale) << scale;
}

// A cathode as the tables name it: empty for the photocell's own, a metal's key for a metal
// chosen by name, a teacher's code for a hidden one, and the code with " revealed" once shown.
std::optional<Cathode> cathodeNamed(const QString& name) {
    if (name.isEmpty()) {
        return Cathode{};
    }
    for (const MetalData& m : metals()) {
        if (name == QLatin1String(m.key.data(), qsizetype(m.key.size()))) {
            return Cathode{.metal = m.metal, .code = {}, .revealed = false};
        }
    }
    const QStringList words = name.split(u' ');
    auto cathode = cathodeOfCode(words.front().toStdString());
    if (cathode && words.size() == 2 && words.back() == QLatin1String("revealed")) {
        cathode->revealed = true;
    }
    return cathode;
}

} // namespace

class TestPanels : public QObject {
    Q_OBJECT

private:
    // The panels as the probes read them: drawn at `scale` and handed over as the centres of their
    // blocks, so that every probe written for the 1x picture checks the scaled one too.
    QImage scene(int scale, int pI, int pU, int lambda,
                 const std::vector<Electron>& electrons = {}) const {
        QImage panel = scaledPicture(sceneSize, scale);
        drawScene(panel, {electrons, pI, pU, lambda, &colours_});
        return blockCentres(panel, scale);
    }
    static QImage characteristic(int scale, int pI, int lambda, double voltage,
                                 double w = standardWorkFunction) {
        QImage drawn = scaledPicture(characteristicSize, scale);
        drawCharacteristic(drawn, {PhotocurrentCurve(pI, lambda, w), voltage}, highlighted());
        return blockCentres(drawn, scale);
    }
    static QImage energy(int scale, int lambda, const QLocale& locale = QLocale::c(),
                         double w = standardWorkFunction, bool lineShown = true) {
        QImage drawn = scaledPicture(energySize, scale);
        drawEnergy(drawn, energyPlot(lambda, w, lineShown), highlighted(), locale);
        return blockCentres(drawn, scale);
    }

    SpectrumColours colours_;

private slots:
    // The drawing surface on its own.
    void freshSurfaceDefaults();
    void fontSizesInPoints_data();
    void fontSizesInPoints();
    void lineLeavesOutEndPixel_data();
    void lineLeavesOutEndPixel();
    void widePenCentredWithRoundEnds();
    void widePenCoversPixelsWithinHalfWidth_data();
    void widePenCoversPixelsWithinHalfWidth();
    void rectangleCoversBoxExclusive();
    void ellipseRowsHoldPixelCentresInside();
    void ellipseSymmetricInBox_data();
    void ellipseSymmetricInBox();
    void dotStampMatchesEllipse();
    void halfCircleArcsSplitTheOutline();
    void polygonFillsByCornersAndClearPenHasNoOutline();
    void textSitsOnBrushBox();
    void blendFollowsFormula_data();
    void blendFollowsFormula();
    void copiesAreClipped();

    // The scene.
    void scenePolarity_data();
    void scenePolarity();
    void sceneBeam_data();
    void sceneBeam();
    void sceneElectronsBehindPlates_data();
    void sceneElectronsBehindPlates();
    void sceneElectronsAtTheStripEnds_data();
    void sceneElectronsAtTheStripEnds();
    void sceneElectronOutsideBeamAtEveryIntensity_data();
    void sceneElectronOutsideBeamAtEveryIntensity();
    void sceneMetersAndLabels_data();
    void sceneMetersAndLabels();
    void sceneDotsAreEllipses();
    void sceneRepaintsWholePanel();
    void sceneMotionFrameMatchesWholeDrawing_data();
    void sceneMotionFrameMatchesWholeDrawing();

    // The current-voltage characteristic.
    void characteristicOperatingPoint_data();
    void characteristicOperatingPoint();
    void characteristicCurve_data();
    void characteristicCurve();
    void characteristicAxes_data();
    void characteristicAxes();

    // Kinetic energy against frequency.
    void energyDot_data();
    void energyDot();
    void energyLineIsFixed_data();
    void energyLineIsFixed();
    void energyLineCorner_data();
    void energyLineCorner();
    void energyTexts_data();
    void energyTexts();
    void energyLineOfTheCathode_data();
    void energyLineOfTheCathode();
    void energyPointWithoutTheLine_data();
    void energyPointWithoutTheLine();
    void fitPointsClearOfCaptions_data();
    void fitPointsClearOfCaptions();

    // Drawn at n device pixels per logical pixel.
    void scaledLineIsNPixelsWide_data();
    void scaledLineIsNPixelsWide();
    void scaledPanelsAreNotBlownUp_data();
    void scaledPanelsAreNotBlownUp();

    // The panels in words.
    void descriptions_data();
    void descriptions();
    void announcements_data();
    void announcements();
    void spokenTexts_data();
    void spokenTexts();

    // The lab's plot against the physics.
    void fitPlotPoints_data();
    void fitPlotPoints();
    void fitPlotLine_data();
    void fitPlotLine();
};

void TestPanels::freshSurfaceDefaults() {
    Surface s(6, 5);
    QCOMPARE(pixelsOf(s, white).size(), std::size_t{30});
    QCOMPARE(s.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(s.font().pixelSize(), 11);
    s.rectangle(0, 0, 6, 5); // black outline of width 1 on a white fill
    QCOMPARE(pixelsOf(s, black).size(), std::size_t{2 * 6 + 2 * 3});
    QCOMPARE(at(s, 1, 1), QColor(Qt::white));
    QCOMPARE(at(s, 4, 3), QColor(Qt::white));
}

void TestPanels::fontSizesInPoints_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("8 pt") << 8 << 11;
    QTest::newRow("10 pt") << 10 << 13;
    QTest::newRow("11 pt") << 11 << 15;
    QTest::newRow("12 pt") << 12 << 16;
}

void TestPanels::fontSizesInPoints() {
    QFETCH(int, points);
    QFETCH(int, pixels);
    Surface s(40, 40);
    s.setFontSize(points);
    QCOMPARE(s.font().pixelSize(), pixels);
    QCOMPARE(s.font().family(), QStringLiteral("Tahoma"));
    // The text box is one line of that font high.
    s.setBrushColour(Qt::yellow);
    s.textOut(0, 0, QStringLiteral("-"));
    // A line of Tahoma is about its pixel size high: its ascent and descent make 0.97 em,
    // which FreeType rounds up to 11 px at 8 pt and DirectWrite down to 10.
    const int boxHeight = QFontMetrics(s.font()).height();
    QVERIFY(boxHeight >= pixels - 1);
    QCOMPARE(at(s, 0, boxHeight - 1), QColor(Qt::yellow));
    QCOMPARE(at(s, 0, boxHeight), QColor(Qt::white));
}

namespace {

// Thin lines from (10, 10) of a 21 x 21 surface in every direction.
const struct {
    const char* name;
    int dx, dy;
} lineSteps[] = {{"right", 7, 0},
                 {"left", -7, 0},
                 {"down", 0, 6},
                 {"up", 0, -6},
                 {"diagonal down right", 5, 5},
                 {"diagonal up left", -5, -5},
                 {"shallow", 8, 3},
                 {"steep up right", 2, -9},
                 {"steep down left", -3, 8},
                 {"one pixel", 1, 0}};

} // namespace

void TestPanels::lineLeavesOutEndPixel_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    for (const auto& step : lineSteps) {
        QTest::newRow(step.name) << step.dx << step.dy;
    }
}

void TestPanels::lineLeavesOutEndPixel() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    Surface s(21, 21);
    s.moveTo(10, 10);
    s.lineTo(10 + dx, 10 + dy);
    const PixelSet line = pixelsOf(s, black);
    QVERIFY(line.count({10, 10}));
    QVERIFY(!line.count({10 + dx, 10 + dy}));
    // One pixel for every step along the longer axis, each within the line's box.
    QCOMPARE(line.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy))));
    for (const auto& [x, y] : line) {
        QVERIFY(std::abs(x - 10) <= std::abs(dx) && (x - 10) * dx >= 0);
        QVERIFY(std::abs(y - 10) <= std::abs(dy) && (y - 10) * dy >= 0);
    }
    // The end point is the new current point: the next line starts by drawing it.
    s.lineTo(10, 10);
    QVERIFY(at(s, 10 + dx, 10 + dy) == QColor(Qt::black));
}

void TestPanels::widePenCentredWithRoundEnds() {
    Surface s(40, 30);
    s.setPenWidth(7);
    s.moveTo(10, 15);
    s.lineTo(25, 15);
    // Centred: seven rows, three on each side of the line.
    for (int y = 12; y <= 18; ++y) {
        QCOMPARE(at(s, 18, y), QColor(Qt::black));
    }
    QCOMPARE(at(s, 18, 11), QColor(Qt::white));
    QCOMPARE(at(s, 18, 19), QColor(Qt::white));
    // Round ends reach three pixels past both end points on the axis but leave the corners.
    QCOMPARE(at(s, 7, 15), QColor(Qt::black));
    QCOMPARE(at(s, 28, 15), QColor(Qt::black));
    QCOMPARE(at(s, 6, 15), QColor(Qt::white));
    QCOMPARE(at(s, 29, 15), QColor(Qt::white));
    QCOMPARE(at(s, 7, 12), QColor(Qt::white));
    QCOMPARE(at(s, 28, 18), QColor(Qt::white));
    QCOMPARE(at(s, 10, 12), QColor(Qt::black));

    // Width 3, as the electrodes are drawn: the column and one pixel on each side.
    Surface e(10, 20);
    e.setPenWidth(3);
    e.moveTo(5, 5);
    e.lineTo(5, 15);
    QCOMPARE(at(e, 4, 10), QColor(Qt::black));
    QCOMPARE(at(e, 6, 10), QColor(Qt::black));
    QCOMPARE(at(e, 3, 10), QColor(Qt::white));
    QCOMPARE(at(e, 7, 10), QColor(Qt::white));
}

void TestPanels::widePenCoversPixelsWithinHalfWidth_data() {
    QTest::addColumn<QLine>("segment");
    QTest::addColumn<int>("width");
    const QLine segments[] = {{10, 10, 30, 10}, {30, 12, 8, 12}, {15, 5, 15, 33}, {20, 30, 20, 6},
                              {5, 5, 30, 30},   {31, 4, 6, 29},  {8, 20, 33, 11}, {12, 33, 18, 3},
                              {20, 20, 20, 20}, {3, 18, 36, 19}, {0, -3, 25, 12}};
    for (const int width : {2, 3, 4, 5, 7}) {
        for (const QLine& l : segments) {
            QTest::addRow("(%d, %d)-(%d, %d) w %d", l.x1(), l.y1(), l.x2(), l.y2(), width)
                << l << width;
        }
    }
}

// Exactly the pixels whose centres lie within width / 2 of the segment (for even widths the
// segment runs half a pixel right and down, between pixel centres), clipped at the edges.
void TestPanels::widePenCoversPixelsWithinHalfWidth() {
    QFETCH(QLine, segment);
    QFETCH(int, width);
    Surface s(40, 40);
    s.setPenWidth(width);
    s.moveTo(segment.x1(), segment.y1());
    s.lineTo(segment.x2(), segment.y2());
    const double shift = width % 2 == 0 ? 0.5 : 0.0;
    const double ax = segment.x1() + shift;
    const double ay = segment.y1() + shift;
    const double vx = segment.dx();
    const double vy = segment.dy();
    const double len2 = vx * vx + vy * vy;
    PixelSet want;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const double t =
                len2 > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / len2, 0.0, 1.0) : 0.0;
            const double ex = x - ax - t * vx;
            const double ey = y - ay - t * vy;
            if (ex * ex + ey * ey <= width * width / 4.0 + 1e-9) {
                want.insert({x, y});
            }
        }
    }
    QCOMPARE(pixelsOf(s, black), want);
}

void TestPanels::rectangleCoversBoxExclusive() {
    Surface s(12, 12);
    s.setPenColour(Qt::red);
    s.setBrushColour(Qt::blue);
    s.rectangle(2, 3, 7, 9);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool inBox = x >= 2 && x < 7 && y >= 3 && y < 9;
            const bool rim = inBox && (x == 2 || x == 6 || y == 3 || y == 8);
            const QColor want = rim ? Qt::red : inBox ? Qt::blue : Qt::white;
            QVERIFY2(at(s, x, y) == want, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

// Row by row, an ellipse holds exactly the pixels whose centres lie inside it or on it, both when
// worked out at compile time (the dot stamp) and at run time.
void TestPanels::ellipseRowsHoldPixelCentresInside() {
    for (int w = 1; w <= 60; ++w) {
        for (int h = 1; h <= 60; h += (h < 12 ? 1 : 7)) {
            for (int j = 0; j < h; ++j) {
                int left = w;
                int right = 0;
                for (int i = 0; i < w; ++i) {
                    const double dx = (i + 0.5 - w / 2.0) / (w / 2.0);
                    const double dy = (j + 0.5 - h / 2.0) / (h / 2.0);
                    if (dx * dx + dy * dy <= 1.0 + 1e-12) {
                        left = std::min(left, i);
                        right = std::max(right, i + 1);
                    }
                }
                const Span row = ellipseRow(j, w, h);
                QVERIFY2(left >= right ? row.left >= row.right
                                       : row.left == left && row.right == right,
                         qPrintable(QStringLiteral("%1 x %2 row %3").arg(w).arg(h).arg(j)));
            }
        }
    }
    constexpr Stamp dot = ellipseStamp(6, 5);
    for (int j = 0; j < 5; ++j) {
        QCOMPARE(dot.rows[std::size_t(j)].left, ellipseRow(j, 6, 5).left);
        QCOMPARE(dot.rows[std::size_t(j)].right, ellipseRow(j, 6, 5).right);
    }
}

void TestPanels::ellipseSymmetricInBox_data() {
    QTest::addColumn<QRect>("box");
    QTest::newRow("dot 4") << QRect(3, 2, 4, 4);
    QTest::newRow("red dot 10") << QRect(1, 1, 10, 10);
    QTest::newRow("meter 30") << QRect(5, 4, 30, 30);
    QTest::newRow("wide odd 15 x 9") << QRect(2, 6, 15, 9);
}

void TestPanels::ellipseSymmetricInBox() {
    QFETCH(QRect, box);
    Surface s(40, 40);
    s.setBrushColour(Qt::yellow);
    s.ellipse(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    const PixelSet rim = pixelsOf(s, black);
    PixelSet shape = rim;
    shape.merge(pixelsOf(s, qRgb(255, 255, 0)));
    int left = 99, right = -1, top = 99, bottom = -1;
    for (const auto& [x, y] : shape) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        // Mirror images across both centre lines belong to the same pixel class.
        const int mx = box.left() + box.right() - x;
        const int my = box.top() + box.bottom() - y;
        QCOMPARE(rim.count({mx, y}), rim.count({x, y}));
        QCOMPARE(rim.count({x, my}), rim.count({x, y}));
        QVERIFY(shape.count({mx, my}));
    }
    QCOMPARE(QRect(QPoint(left, top), QPoint(right, bottom)), box);
    // The rim is closed: every filled pixel's four neighbours are in the shape.
    for (const auto& p : pixelsOf(s, qRgb(255, 255, 0))) {
        for (const auto& [ox, oy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            QVERIFY(shape.count({p.first + ox, p.second + oy}));
        }
    }
}

void TestPanels::dotStampMatchesEllipse() {
    constexpr Stamp dot = ellipseStamp(4, 4);
    for (const QPoint at : {QPoint(5, 5), QPoint(-2, 3), QPoint(7, -1), QPoint(9, 8)}) {
        Surface byEllipse(12, 11);
        byEllipse.setPenColour(Qt::blue);
        byEllipse.setBrushColour(Qt::blue);
        byEllipse.ellipse(at.x(), at.y(), at.x() + 4, at.y() + 4);
        Surface byStamp(12, 11);
        byStamp.stamp(dot, at.x(), at.y(), blue);
        QCOMPARE(byStamp.image(), byEllipse.image());
    }
    // The four-pixel dot: a 2-pixel cap on a 4 x 2 middle.
    Surface one(4, 4);
    one.stamp(dot, 0, 0, blue);
    QCOMPARE(pixelsOf(one, blue), (PixelSet{{1, 0},
                                            {2, 0},
                                            {0, 1},
                                            {1, 1},
                                            {2, 1},
                                            {3, 1},
                                            {0, 2},
                                            {1, 2},
                                            {2, 2},
                                            {3, 2},
                                            {1, 3},
                                            {2, 3}}));
}

// The tube's ends: a circle of radius 25 around (65, 95) split at the vertical through its centre.
void TestPanels::halfCircleArcsSplitTheOutline() {
    Surface left(200, 130);
    left.arc(40, 70, 90, 120, 65, 70, 65, 120);
    Surface right(200, 130);
    right.arc(40, 70, 90, 120, 65, 120, 65, 70);
    Surface whole(200, 130);
    whole.ellipse(40, 70, 90, 120);
    const PixelSet l = pixelsOf(left, black);
    const PixelSet r = pixelsOf(right, black);
    QVERIFY(!l.empty() && !r.empty());
    for (const auto& p : l) {
        QVERIFY(p.first <= 64);
    }
    for (const auto& p : r) {
        QVERIFY(p.first >= 65);
    }
    PixelSet both = l;
    both.merge(PixelSet(r));
    QCOMPARE(both, pixelsOf(whole, black));
    // It reaches the box's edges: the top and bottom rows, the leftmost and rightmost columns.
    QVERIFY(l.count({64, 70}) && l.count({64, 119}) && l.count({40, 95}));
    QVERIFY(r.count({65, 70}) && r.count({65, 119}) && r.count({89, 95}));
    // The same rays the other way round give the other half; a quarter stays within its quadrant.
    Surface quarter(200, 130);
    quarter.arc(40, 70, 90, 120, 90, 95, 65, 70);
    for (const auto& [x, y] : pixelsOf(quarter, black)) {
        QVERIFY(x >= 65 && y <= 95);
    }
}

// The beam: a triangle through (0, 60), (0, 90), (65, 10).
void TestPanels::polygonFillsByCornersAndClearPenHasNoOutline() {
    const QPoint beam[] = {{0, 60}, {0, 90}, {65, 10}, {0, 60}};
    Surface clear(100, 90);
    clear.setBrushColour(Qt::green);
    clear.setPenStyle(PenStyle::Clear);
    clear.polygon(beam);
    QVERIFY(pixelsOf(clear, black).empty());
    const QColor green(Qt::green);
    QCOMPARE(at(clear, 0, 60), green);
    QCOMPARE(at(clear, 24, 60), green); // the lower edge crosses row 60 at x = 24.375
    QCOMPARE(at(clear, 25, 60), QColor(Qt::white));
    QCOMPARE(at(clear, 0, 89), green); // and row 89 at x = 0.81
    QCOMPARE(at(clear, 1, 89), QColor(Qt::white));
    QCOMPARE(at(clear, 30, 40), green);
    QCOMPARE(at(clear, 5, 40), QColor(Qt::white));  // above the upper edge
    QCOMPARE(at(clear, 65, 10), QColor(Qt::white)); // the apex is a point, not a pixel

    Surface outlined(100, 90);
    outlined.setBrushColour(Qt::green);
    outlined.polygon(beam);
    QCOMPARE(at(outlined, 65, 10), QColor(Qt::black));
    QCOMPARE(at(outlined, 0, 90), QColor(Qt::black));
    QCOMPARE(at(outlined, 30, 40), green);
}

void TestPanels::textSitsOnBrushBox() {
    Surface s(60, 40);
    s.setBrushColour(Qt::gray);
    s.rectangle(0, 0, 60, 40);
    s.setBrushColour(Qt::yellow);
    s.setFontSize(11);
    const QString text = QStringLiteral("mA");
    s.textOut(10, 8, text);
    const QFontMetrics m(s.font());
    const QRect box(10, 8, m.horizontalAdvance(text), m.height());
    QVERIFY(inkIn(s, box) > 5);
    // The box's corners below the glyphs are brush coloured, everything just outside untouched.
    QCOMPARE(at(s, box.left(), box.bottom()), QColor(Qt::yellow));
    QCOMPARE(at(s, box.right(), box.bottom()), QColor(Qt::yellow));
    const QColor gray = QColor::fromRgb(QColor(Qt::gray).rgb());
    QCOMPARE(at(s, box.left() - 1, box.top() + 2), gray);
    QCOMPARE(at(s, box.right() + 1, box.top() + 2), gray);
    QCOMPARE(at(s, box.left() + 2, box.top() - 1), gray);
    QCOMPARE(at(s, box.left() + 2, box.bottom() + 1), gray);
    QCOMPARE(inkIn(s, QRect(0, 0, 60, 40)), inkIn(s, box) + 2 * 60 + 2 * 38);
}

void TestPanels::blendFollowsFormula_data() {
    QTest::addColumn<QColor>("source");
    QTest::addColumn<QColor>("target");
    QTest::addColumn<int>("alpha");
    const QColor beam450(0, 150, 255);
    QTest::newRow("opacity 0 keeps the target") << beam450 << QColor(Qt::white) << 0;
    QTest::newRow("opacity 255 copies") << beam450 << QColor(Qt::white) << 255;
    QTest::newRow("full light over white") << beam450 << QColor(Qt::white) << 215;
    QTest::newRow("full light over an electron") << beam450 << QColor(Qt::blue) << 215;
    QTest::newRow("dim ultraviolet over white") << QColor(64, 64, 64) << QColor(Qt::white) << 22;
    QTest::newRow("odd channels") << QColor(201, 17, 99) << QColor(3, 250, 128) << 129;
    QTest::newRow("half") << QColor(255, 0, 1) << QColor(0, 255, 2) << 128;
    QTest::newRow("faint") << QColor(129, 0, 0) << QColor(37, 180, 77) << 1;
}

void TestPanels::blendFollowsFormula() {
    QFETCH(QColor, source);
    QFETCH(QColor, target);
    QFETCH(int, alpha);
    // Seven pixels wide, so that runs of four and the tail both come into play; one pixel already
    // has the target's colour.
    Surface picture(7, 2);
    picture.setPenColour(source);
    picture.setBrushColour(source);
    picture.rectangle(0, 0, 7, 2);
    picture.setPenColour(target);
    picture.moveTo(2, 0);
    picture.lineTo(3, 0);
    Surface panel(9, 4);
    panel.setPenColour(target);
    panel.setBrushColour(target);
    panel.rectangle(0, 0, 9, 4);
    panel.drawBlended(1, 1, picture, alpha);
    const auto expect = [alpha](int s, int t) { return (s * alpha + t * (255.0 - alpha)) / 255.0; };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 9; ++x) {
            const QColor got = at(panel, x, y);
            if (!picture.rect().contains(x - 1, y - 1)) {
                QCOMPARE(got, target); // outside the picture the panel is untouched
                continue;
            }
            const QColor s = at(picture, x - 1, y - 1);
            QVERIFY(std::abs(got.red() - expect(s.red(), target.red())) <= 1.0);
            QVERIFY(std::abs(got.green() - expect(s.green(), target.green())) <= 1.0);
            QVERIFY(std::abs(got.blue() - expect(s.blue(), target.blue())) <= 1.0);
            if (alpha == 0 || s == target) {
                QCOMPARE(got, target);
            }
            if (alpha == 255) {
                QCOMPARE(got, s);
            }
        }
    }
}

void TestPanels::copiesAreClipped() {
    Surface strip(10, 3);
    strip.setBrushColour(Qt::blue);
    strip.setPenColour(Qt::red);
    strip.rectangle(0, 0, 10, 3);
    // Into the bottom rows of a taller picture, as the scene copies its electron strip.
    Surface lamp(10, 9);
    lamp.copyRect(QRect(0, 6, 10, 3), strip, strip.rect());
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 10; ++x) {
            QCOMPARE(lamp.pixel(x, y), y < 6 ? white : strip.pixel(x, y - 6));
        }
    }
    // Plain draws hanging over every edge.
    Surface panel(8, 5);
    panel.draw(-4, -1, strip);
    panel.draw(5, 3, strip);
    QCOMPARE(at(panel, 0, 0), QColor(Qt::blue)); // strip (4, 1)
    QCOMPARE(at(panel, 5, 0), QColor(Qt::red));  // strip (9, 1), its right rim
    QCOMPARE(at(panel, 6, 0), QColor(Qt::white));
    QCOMPARE(at(panel, 0, 2), QColor(Qt::white));
    QCOMPARE(at(panel, 5, 3), QColor(Qt::red));  // strip (0, 0)
    QCOMPARE(at(panel, 7, 4), QColor(Qt::blue)); // strip (2, 1)
    // A blend hanging over the top right corner: only the strip's bottom row lands, red over white.
    panel.drawBlended(6, -2, strip, 100);
    QCOMPARE(at(panel, 6, 0), QColor(255, 155, 155));
    QCOMPARE(at(panel, 7, 0), QColor(255, 155, 155));
    QCOMPARE(at(panel, 7, 1), QColor(Qt::white));
}

// Plate and electrode colours, the labels that mark the poles, and the potentiometer's tap.
void TestPanels::scenePolarity_data() {
    addScaleColumn();
    QTest::addColumn<int>("pU");
    QTest::addColumn<QColor>("negativeSide"); // the cathode's colour: the source's left plate
    QTest::addColumn<QColor>("positiveSide");
    QTest::addColumn<int>("leftMark");  // Mark beside the cathode and the source's left plate
    QTest::addColumn<int>("rightMark"); // beside the anode and the source's right plate
    QTest::addColumn<int>("tapX");
    const QColor g = QColor::fromRgb(grey);
    const QColor r(Qt::red);
    const QColor b(Qt::blue);
    const int none = int(Mark::None);
    const int plus = int(Mark::Plus);
    const int minus = int(Mark::Minus);
    for (const int scale : scales) {
        scaledRow(scale, "0 V") << 0 << g << g << none << none << 100;
        scaledRow(scale, "-2 V") << -40 << r << b << plus << minus << 140;
        scaledRow(scale, "+2 V") << 40 << b << r << minus << plus << 140;
        scaledRow(scale, "-0.05 V") << -1 << r << b << plus << minus << 101;
        scaledRow(scale, "+0.75 V") << 15 << b << r << minus << plus << 115;
    }
}

void TestPanels::scenePolarity() {
    QFETCH(int, scale);
    QFETCH(int, pU);
    QFETCH(QColor, negativeSide);
    QFETCH(QColor, positiveSide);
    QFETCH(int, leftMark);
    QFETCH(int, rightMark);
    QFETCH(int, tapX);
    const QImage p = scene(scale, 0, pU, 450);
    QCOMPARE(at(p, 132, 285), negativeSide); // source plates
    QCOMPARE(at(p, 152, 285), positiveSide);
    QCOMPARE(at(p, 65, 85), negativeSide); // cathode and anode, 3 px wide
    QCOMPARE(at(p, 64, 100), negativeSide);
    QCOMPARE(at(p, 66, 100), negativeSide);
    QCOMPARE(at(p, 165, 85), positiveSide);
    QCOMPARE(at(p, 164, 100), positiveSide);
    QCOMPARE(at(p, 166, 100), positiveSide);
    QCOMPARE(int(markIn(p, QRect(115, 288, 10, 18))), leftMark);
    QCOMPARE(int(markIn(p, QRect(160, 288, 10, 18))), rightMark);
    QCOMPARE(int(markIn(p, QRect(53, 97, 10, 15))), leftMark);
    QCOMPARE(int(markIn(p, QRect(170, 97, 9, 15))), rightMark);
    // "K" and "A" only without voltage.
    QCOMPARE(inkRows(p, QRect(57, 122, 9, 13)) > 5, pU == 0);
    QCOMPARE(inkRows(p, QRect(167, 120, 9, 13)) > 5, pU == 0);
    // The tap: a wire down from y = 190 to the potentiometer at x = 100 + |pU|.
    for (int y = 191; y < 212; ++y) {
        QCOMPARE(at(p, tapX, y), QColor(Qt::black));
    }
    for (const int x : {100, 115, 140}) {
        if (x != tapX) {
            QCOMPARE(at(p, x, 200), QColor(Qt::white));
        }
    }
    QCOMPARE(at(p, tapX - 5, 213), QColor(Qt::black)); // the arrow head's arms
    QCOMPARE(at(p, tapX + 5, 213), QColor(Qt::black));
}

// The lamp and its beam fade in with the intensity; the tube stays drawn over them.
void TestPanels::sceneBeam_data() {
    addScaleColumn();
    QTest::addColumn<int>("lambda");
    QTest::addColumn<int>("pI");
    QTest::addColumn<QColor>("c"); // the colour of the light
    QTest::addColumn<int>("alpha");
    for (const int scale : scales) {
        scaledRow(scale, "450 nm, full light") << 450 << 10 << QColor(0, 150, 255) << 215;
        scaledRow(scale, "450 nm, dark") << 450 << 0 << QColor(0, 150, 255) << 0;
        scaledRow(scale, "450 nm, 50 %") << 450 << 5 << QColor(0, 150, 255) << 108;
        scaledRow(scale, "ultraviolet 350 nm") << 350 << 10 << QColor(64, 64, 64) << 215;
        scaledRow(scale, "ultraviolet 379 nm, 10 %") << 379 << 1 << QColor(64, 64, 64) << 22;
        scaledRow(scale, "red 700 nm") << 700 << 7 << QColor(249, 0, 0) << 150;
    }
}

void TestPanels::sceneBeam() {
    QFETCH(int, scale);
    QFETCH(int, lambda);
    QFETCH(int, pI);
    QFETCH(QColor, c);
    QFETCH(int, alpha);
    // One electron inside the beam's wedge over the strip, at strip (10, 5), panel (75, 85).
    const QImage p = scene(scale, pI, 0, lambda, {electronAt(10.0, 5.0)});
    const QColor overWhite = blend(c, Qt::white, alpha);
    QVERIFY2(near(at(p, 95, 60), overWhite), qPrintable(at(p, 95, 60).name())); // beam
    // The lamp's four rays through (67, 8) of its picture, at (65, 20) on the panel, and a
    // pixel between them.
    for (const QPoint ray : {QPoint(67, 4), QPoint(63, 8), QPoint(64, 5), QPoint(70, 5)}) {
        const QPoint on = ray + QPoint(65, 20);
        QVERIFY2(near(at(p, on.x(), on.y()), overWhite), qPrintable(at(p, on.x(), on.y()).name()));
    }
    QCOMPARE(at(p, 130, 24), QColor(Qt::white));
    QVERIFY(near(at(p, 75, 85), blend(c, Qt::blue, alpha))); // electron under the beam
    QCOMPARE(at(p, 85, 95), QColor(Qt::white));              // the strip outside the beam
    QCOMPARE(at(p, 100, 40), QColor(Qt::white));             // lamp picture's white
    QCOMPARE(at(p, 80, 70), QColor(Qt::black));              // tube's top line over the beam
    QCOMPARE(at(p, 65, 82), QColor::fromRgb(grey));          // cathode line over the beam
}

// The 3-px electrode lines cover the strip's first and last columns.
void TestPanels::sceneElectronsBehindPlates_data() {
    addScaleColumn();
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("visible");
    for (const int scale : scales) {
        scaledRow(scale, "x = -1, behind the cathode") << -1.0 << false;
        scaledRow(scale, "x = 101, behind the anode") << 101.0 << false;
        scaledRow(scale, "x = -3, live outside") << -3.0 << false;
        scaledRow(scale, "x = 103, live outside") << 103.0 << false;
        scaledRow(scale, "frozen beyond the anode") << 150.0 << false;
        scaledRow(scale, "frozen behind the cathode") << -40.0 << false;
        scaledRow(scale, "x = 1") << 1.0 << true;
        scaledRow(scale, "x = 99") << 99.0 << true;
        scaledRow(scale, "x = 50") << 50.0 << true;
    }
}

// What an electron adds to the scene is exactly its dot, clipped to the strip's columns 2 to 98
// that the electrode lines leave: blue, or the beam's tint over blue inside the beam.
void TestPanels::sceneElectronsBehindPlates() {
    QFETCH(int, scale);
    QFETCH(double, x);
    QFETCH(bool, visible);
    // The dot on its own at the scale of the pictures, read as scene() reads them.
    Surface strip(100, 30, scale);
    strip.setPenColour(Qt::blue);
    strip.setBrushColour(Qt::blue);
    strip.ellipse(Round(x - 2), Round(15.0 - 2), Round(x + 2), Round(15.0 + 2));
    const QImage alone = blockCentres(strip.image(), scale);
    PixelSet dot;
    for (int j = 0; j < alone.height(); ++j) {
        for (int i = 2; i <= 98; ++i) {
            if (alone.pixel(i, j) == blue) {
                dot.insert({65 + i, 80 + j});
            }
        }
    }
    QCOMPARE(dot.empty(), !visible);
    for (const int pI : {0, 10}) {
        const QImage without = scene(scale, pI, 0, 450);
        const QImage with = scene(scale, pI, 0, 450, {electronAt(x, 15.0)});
        PixelSet changed;
        for (int py = 0; py < with.height(); ++py) {
            for (int px = 0; px < with.width(); ++px) {
                if (with.pixel(px, py) != without.pixel(px, py)) {
                    changed.insert({px, py});
                    QVERIFY(pI != 0 || with.pixel(px, py) == blue);
                }
            }
        }
        QCOMPARE(changed, dot);
    }
}

// The last positions at each end of the strip where a dot still shows, worked out by hand: the dot
// of an electron at x spans the strip's columns Round(x - 2) to Round(x - 2) + 3 (halves to the
// even neighbour), its edge columns only in its middle two rows 14 and 15 (y = 15), and of those
// the electrode lines leave columns 2 to 98, panel x 67 to 163. Read at their block centres, the
// 2x pictures show the dot's left column in row 13 too. Without light every such pixel is blue.
void TestPanels::sceneElectronsAtTheStripEnds_data() {
    addScaleColumn();
    QTest::addColumn<double>("x");
    QTest::addColumn<QList<QPoint>>("dot"); // what the electron adds to the panel
    const QList<QPoint> none;
    const QList<QPoint> leftColumn = {{163, 94}, {163, 95}};
    const QList<QPoint> leftColumnAt2x = {{163, 93}, {163, 94}, {163, 95}};
    const QList<QPoint> rightColumn = {{67, 94}, {67, 95}};
    for (const int scale : scales) {
        const auto row = [scale](const char* name, double x) -> QTestData& {
            return scaledRow(scale, name) << x;
        };
        const auto ifAt2x = [scale](const QList<QPoint>& at2x, const QList<QPoint>& otherwise) {
            return scale == 2 ? at2x : otherwise;
        };
        // The anode's side: columns 97 and 98 show, then 98 alone up to x = 100.5.
        row("x = 99.4, two columns", 99.4)
            << ifAt2x({{162, 93}, {162, 94}, {162, 95}, {163, 93}, {163, 94}, {163, 95}, {163, 96}},
                      {{162, 94}, {162, 95}, {163, 93}, {163, 94}, {163, 95}, {163, 96}});
        row("x = 99.5, 97.5 rounds to 98", 99.5) << ifAt2x(leftColumnAt2x, leftColumn);
        row("x = 100, at the anode", 100.0) << ifAt2x(leftColumnAt2x, leftColumn);
        row("x = 100.5, 98.5 rounds to 98", 100.5) << ifAt2x(leftColumnAt2x, leftColumn);
        row("x = 100.6, behind the anode", 100.6) << none;
        row("x = 101.5, box ends at the strip's edge", 101.5) << none;
        row("x = 102, past the strip", 102.0) << none;
        row("x = 104, last live position", 104.0) << none;
        row("x = 104.5, frozen", 104.5) << none;
        // The cathode's side: the dot's right column reaches column 2 from x = 0.6 on.
        row("x = 1.5, -0.5 rounds to 0", 1.5)
            << QList<QPoint>{{67, 93}, {67, 94}, {67, 95}, {67, 96}, {68, 94}, {68, 95}};
        row("x = 0.6, -1.4 rounds to -1", 0.6) << rightColumn;
        row("x = 0.5, -1.5 rounds to -2", 0.5) << none;
        row("x = -1.5, box ends at the strip's edge", -1.5) << none;
    }
}

void TestPanels::sceneElectronsAtTheStripEnds() {
    QFETCH(int, scale);
    QFETCH(double, x);
    QFETCH(QList<QPoint>, dot);
    const QImage without = scene(scale, 0, 0, 450);
    const QImage with = scene(scale, 0, 0, 450, {electronAt(x, 15.0)});
    PixelSet changed;
    for (int py = 0; py < with.height(); ++py) {
        for (int px = 0; px < with.width(); ++px) {
            if (with.pixel(px, py) != without.pixel(px, py)) {
                changed.insert({px, py});
                QCOMPARE(with.pixel(px, py), blue);
            }
        }
    }
    PixelSet want;
    for (const QPoint& p : dot) {
        want.insert({p.x(), p.y()});
    }
    QCOMPARE(changed, want);
}

// The lamp picture carries a copy of the strip, which its blend lays over the strip itself: an
// electron outside the beam looks the same at every intensity, full blue.
void TestPanels::sceneElectronOutsideBeamAtEveryIntensity_data() {
    addScaleColumn();
    for (const int scale : scales) {
        scaledRow(scale, "x = 50");
    }
}

void TestPanels::sceneElectronOutsideBeamAtEveryIntensity() {
    QFETCH(int, scale);
    const std::vector<Electron> one = {electronAt(50.0, 15.0)}; // panel (115, 95)
    const QRect dot(111, 91, 8, 8);
    const QImage dark = scene(scale, 0, 0, 450, one);
    QCOMPARE(at(dark, 115, 95), QColor(Qt::blue));
    for (int pI = 1; pI <= 10; ++pI) {
        QCOMPARE(scene(scale, pI, 0, 450, one).copy(dot), dark.copy(dot));
    }
}

// The voltmeter and the milliammeter, circles 30 px across on their wires, and the scene's
// labels, each as the text drawn alone in its size: "V" in 11 pt, "mA" in 10 pt, and without
// voltage "K" and "A" in 11 pt.
void TestPanels::sceneMetersAndLabels_data() {
    addScaleColumn();
    QTest::addColumn<int>("pU");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("points");
    for (const int scale : scales) {
        for (const int pU : {0, -7, 40}) {
            const QByteArray voltage = QByteArray::number(pU);
            scaledRow(scale, "V, pU " + voltage) << pU << "V" << QPoint(141, 146) << 11;
            scaledRow(scale, "mA, pU " + voltage) << pU << "mA" << QPoint(215, 86) << 10;
        }
        scaledRow(scale, "K") << 0 << "K" << QPoint(57, 122) << 11;
        scaledRow(scale, "A") << 0 << "A" << QPoint(167, 120) << 11;
    }
}

void TestPanels::sceneMetersAndLabels() {
    QFETCH(int, scale);
    QFETCH(int, pU);
    QFETCH(QString, text);
    QFETCH(QPoint, place);
    QFETCH(int, points);
    const QImage p = scene(scale, 5, pU, 450);
    // The meters' unit letters in the language the test runs in ("В" and "мА" in Ukrainian).
    const QString mismatch = textMismatch(
        p, scale, place, QCoreApplication::translate("Plots", text.toUtf8().constData()), points);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The meters' rims at their four extremes, white inside, and the wires that meet them.
    for (const QPoint centre : {QPoint(145, 155), QPoint(225, 95)}) {
        for (const QPoint rim : {QPoint(-15, 0), QPoint(14, 0), QPoint(0, -15), QPoint(0, 14)}) {
            QCOMPARE(at(p, centre.x() + rim.x(), centre.y() + rim.y()), QColor(Qt::black));
        }
        QCOMPARE(at(p, centre.x() - 13, centre.y()), QColor(Qt::white));
        QCOMPARE(at(p, centre.x() + 12, centre.y()), QColor(Qt::white));
        QCOMPARE(at(p, centre.x() - 16, centre.y()), QColor(Qt::black));
        QCOMPARE(at(p, centre.x() + 15, centre.y()), QColor(Qt::black));
    }
}

// The dots are the pixels Ellipse(Round(x - 2), Round(y - 2), Round(x + 2), Round(y + 2)) fills,
// also where rounding halves and where the strip's edges cut them.
void TestPanels::sceneDotsAreEllipses() {
    const std::vector<Electron> electrons = {
        electronAt(2.5, 2.5),   electronAt(3.5, 3.5),   electronAt(20.49, 10.51),
        electronAt(40.5, 0.5),  electronAt(60.2, 29.7), electronAt(70.0, -1.4),
        electronAt(80.0, 31.4), electronAt(96.5, 15.0), electronAt(33.3, 33.0)};
    Surface strip(100, 30);
    strip.setPenColour(Qt::blue);
    strip.setBrushColour(Qt::blue);
    for (const Electron& e : electrons) {
        strip.ellipse(Round(e.x - 2), Round(e.y - 2), Round(e.x + 2), Round(e.y + 2));
    }
    const QImage p = scene(1, 0, 0, 450, electrons);
    // Columns 2 to 97 of the strip: the electrode lines cover the rest.
    for (int y = 0; y < 30; ++y) {
        for (int x = 2; x < 98; ++x) {
            QVERIFY2(p.pixel(65 + x, 80 + y) == strip.pixel(x, y),
                     qPrintable(QStringLiteral("strip (%1, %2)").arg(x).arg(y)));
        }
    }
    QVERIFY(pixelsOf(strip, blue).size() > 60);
}

void TestPanels::sceneRepaintsWholePanel() {
    QImage panel(10, 10, QImage::Format_ARGB32); // wrong size and format: replaced
    panel.fill(Qt::red);
    const std::vector<Electron> some = {electronAt(30.0, 10.0), electronAt(60.0, 20.0)};
    drawScene(panel, {some, 10, 40, 500, &colours_});
    QCOMPARE(panel.size(), sceneSize);
    drawScene(panel, {{}, 3, -7, 620, &colours_});
    QCOMPARE(panel, scene(1, 3, -7, 620));
    // Without a colour table the renderer fills its own.
    QImage own;
    drawScene(own, {some, 6, 0, 560, nullptr});
    QCOMPARE(own, scene(1, 6, 0, 560, some));
}

// A frame of the animation redraws only what moves, over the last picture of the same voltage
// whatever its light and electrons, yet leaves the panel as the whole drawing would; every pixel
// that differs from the last picture lies inside the rectangle it returns.
void TestPanels::sceneMotionFrameMatchesWholeDrawing_data() {
    addScaleColumn();
    QTest::addColumn<int>("pI");
    QTest::addColumn<int>("pU");
    QTest::addColumn<int>("lambda");
    for (const int scale : scales) {
        scaledRow(scale, "light off, no voltage") << 0 << 0 << 450;
        scaledRow(scale, "full light, retarding") << 10 << -40 << 450;
        scaledRow(scale, "half light, accelerating") << 5 << 40 << 520;
        scaledRow(scale, "grey beam under 380 nm") << 7 << -13 << 350;
        scaledRow(scale, "red light, small voltage") << 3 << 1 << 700;
    }
}

void TestPanels::sceneMotionFrameMatchesWholeDrawing() {
    QFETCH(int, scale);
    QFETCH(int, pI);
    QFETCH(int, pU);
    QFETCH(int, lambda);
    const QRect changed(65, 20, 100, 90); // the lamp's box: all that a frame may change
    QCOMPARE(sceneMotionArea, changed);
    // Dots under the electrodes and half out of the strip, before and after a step.
    const std::vector<Electron> before = {electronAt(-1.0, 15.0), electronAt(50.0, 0.5),
                                          electronAt(99.5, 28.0)};
    const std::vector<Electron> after = {electronAt(1.5, 15.0), electronAt(52.0, 1.0),
                                         electronAt(101.0, 29.5), electronAt(20.0, 12.0)};
    // At 1x the last picture starts out null, as the panel's does before its first paint.
    QImage last = scale == 1 ? QImage() : scaledPicture(sceneSize, scale);
    drawScene(last, {before, 10, pU, 600, &colours_});
    QImage panel = last;
    drawSceneMotion(panel, {after, pI, pU, lambda, &colours_});
    QImage whole = scale == 1 ? QImage() : scaledPicture(sceneSize, scale);
    drawScene(whole, {after, pI, pU, lambda, &colours_});
    QCOMPARE(panel.size(), sceneSize * scale);
    QCOMPARE(panel.devicePixelRatio(), qreal(scale));
    QCOMPARE(panel, whole);
    const QRect device(changed.topLeft() * scale, changed.size() * scale);
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x) {
            QVERIFY2(device.contains(x, y) || panel.pixel(x, y) == last.pixel(x, y),
                     qPrintable(QStringLiteral("(%1, %2) changed").arg(x).arg(y)));
        }
    }
}

void TestPanels::characteristicOperatingPoint_data() {
    addScaleColumn();
    QTest::addColumn<int>("lambda");
    QTest::addColumn<int>("pI");
    QTest::addColumn<double>("volts");
    QTest::addColumn<QPoint>("dot");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<double>("stopping");
    for (const int scale : scales) {
        const auto row = [scale](const char* name) -> QTestData& { return scaledRow(scale, name); };
        // I = 0.5 exp(-4.605 exp(-2.76)) = 0.374 at 0 V: 60 px up.
        row("450 nm, 50 %, 0 V") << 450 << 5 << 0.0 << QPoint(161, 165) << false << -0.6133;
        row("450 nm, 50 %, -2 V") << 450 << 5 << -2.0 << QPoint(25, 225) << false << -0.6133;
        row("450 nm, 50 %, +2 V") << 450 << 5 << 2.0 << QPoint(297, 145) << false << -0.6133;
        row("450 nm, 100 %, +2 V") << 450 << 10 << 2.0 << QPoint(297, 65) << false << -0.6133;
        // Just above the threshold: 1 % of saturation at the stopping voltage of -0.0036 V.
        row("578 nm, 100 %, 0 V") << 578 << 10 << 0.0 << QPoint(161, 223) << false << -0.0036;
        row("579 nm, 100 %, +1 V") << 579 << 10 << 1.0 << QPoint(229, 225) << true << 0.0001;
        row("760 nm, 0 %, -1 V") << 760 << 0 << -1.0 << QPoint(93, 225) << true << 0.5097;
        row("450 nm, dark, 0 V") << 450 << 0 << 0.0 << QPoint(161, 225) << false << -0.6133;
    }
}

void TestPanels::characteristicOperatingPoint() {
    QFETCH(int, scale);
    QFETCH(int, lambda);
    QFETCH(int, pI);
    QFETCH(double, volts);
    QFETCH(QPoint, dot);
    QFETCH(bool, stop);
    QFETCH(double, stopping);
    const QImage p = characteristic(scale, pI, lambda, volts);
    QCOMPARE(p.size(), characteristicSize);
    // The curve is flat where the model says no electron comes out.
    QCOMPARE(!emits(lambda, standardWorkFunction), stop);
    QVERIFY(std::abs(stoppingVoltage(lambda, standardWorkFunction) - stopping) < 1e-4);
    const QString mismatch = redDotMismatch(p, dot);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPanels::characteristicCurve_data() {
    addScaleColumn();
    QTest::addColumn<int>("lambda");
    QTest::addColumn<int>("pI");
    QTest::addColumn<double>("w");
    QTest::addColumn<bool>("flat");
    const double own = standardWorkFunction;
    for (const int scale : scales) {
        scaledRow(scale, "579 nm: below the threshold") << 579 << 10 << own << true;
        scaledRow(scale, "760 nm") << 760 << 10 << own << true;
        scaledRow(scale, "dark at 450 nm") << 450 << 0 << own << true;
        scaledRow(scale, "350 nm, full light") << 350 << 10 << own << false;
        scaledRow(scale, "450 nm, full light") << 450 << 10 << own << false;
        // Lithium's threshold is 422 nm: no current at 450 nm whatever the voltage.
        scaledRow(scale, "450 nm on lithium, 2.93 eV") << 450 << 10 << 2.93 << true;
    }
}

// The curve, 3 px wide, runs from x = 9 to 328 and flattens 160 px up at full saturation.
void TestPanels::characteristicCurve() {
    QFETCH(int, scale);
    QFETCH(int, lambda);
    QFETCH(int, pI);
    QFETCH(double, w);
    QFETCH(bool, flat);
    const QImage p = characteristic(scale, pI, lambda, -2.0, w);
    for (const int x : {9, 40, 250, 328}) {
        const int y = flat || x < 100 ? 225 : 65;
        QCOMPARE(at(p, x, y), highlighted());
        QCOMPARE(at(p, x, y - 1), highlighted());
        QCOMPARE(at(p, x, y + 1), highlighted());
        QVERIFY(at(p, x, y - 2) != highlight);
        QVERIFY(at(p, x, y + 2) != highlight);
    }
    QVERIFY(at(p, 7, 225) != highlight);
    QVERIFY(at(p, 330, flat ? 225 : 65) != highlight);
    QCOMPARE(highlightAbove(p, 224) == 0, flat);
    if (!flat) {
        // It climbs through every row in between, left of the I axis at short wavelengths.
        for (int y = 70; y < 220; y += 10) {
            int n = 0;
            for (int x = 9; x <= 328; ++x) {
                n += p.pixel(x, y) == highlight ? 1 : 0;
            }
            QVERIFY2(n >= 3, qPrintable(QString::number(y)));
        }
    }
}

void TestPanels::characteristicAxes_data() {
    addScaleColumn();
    for (const int scale : scales) {
        scaledRow(scale, "dark, 0.5 V");
    }
}

void TestPanels::characteristicAxes() {
    QFETCH(int, scale);
    const QImage p = characteristic(scale, 0, 450, 0.5); // the dot at x = 195, clear of the ticks
    const QColor black(Qt::black);
    QCOMPARE(at(p, 0, 100), QColor::fromRgb(grey)); // frame
    QCOMPARE(at(p, 339, 259), QColor::fromRgb(grey));
    QCOMPARE(at(p, 1, 1), QColor(Qt::white));
    // Ticks of -2 and -1 V at 20 and 88, of 0, 1 and 2 V at 160, 228 and 296.
    for (const int x : {20, 88, 160, 228, 296}) {
        QCOMPARE(at(p, x, 229), black);
        QCOMPARE(at(p, x, 221), black);
        QVERIFY(at(p, x, 219) != black || x == 160);
    }
    QCOMPARE(at(p, 160, 16), black); // the I axis up to y = 15, its ticks every 35 px
    for (const int y : {190, 155, 120, 85, 50}) {
        QCOMPARE(at(p, 155, y), black);
        QCOMPARE(at(p, 164, y), black);
        QCOMPARE(at(p, 165, y), QColor(Qt::white));
    }
    // The labels, each as the text drawn alone in the surface's font, the axis captions in the
    // language the test runs in.
    const struct {
        const char* text;
        QPoint place;
    } labels[] = {{"-2", {13, 230}}, {"-1", {81, 230}},    {"0", {158, 230}}, {"1", {226, 230}},
                  {"2", {294, 230}}, {"U[V]", {290, 205}}, {"I", {150, 15}}};
    for (const auto& label : labels) {
        const QString mismatch =
            textMismatch(p, scale, label.place, QCoreApplication::translate("Plots", label.text));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

void TestPanels::energyDot_data() {
    addScaleColumn();
    QTest::addColumn<int>("lambda");
    QTest::addColumn<QPoint>("dot");
    for (const int scale : scales) {
        scaledRow(scale, "350 nm, the line's upper end") << 350 << QPoint(276, 57);
        scaledRow(scale, "450 nm") << 450 << QPoint(196, 151);
        scaledRow(scale, "480 nm, 136.5 rounds to even") << 480 << QPoint(178, 172);
        scaledRow(scale, "500 nm") << 500 << QPoint(168, 184);
        scaledRow(scale, "578 nm, the knee") << 578 << QPoint(134, 225);
        scaledRow(scale, "579 nm, the knee") << 579 << QPoint(134, 225);
        scaledRow(scale, "760 nm, on the axis") << 760 << QPoint(82, 225);
        // Where the dot leaves the f axis, worked out by hand: x = 42 + Round(42 (3000 / lambda
        // - 3)) and n = Round(120 (1239 / lambda - 2.14)) px above the axis at y = 225, or on it
        // while n < 0.
        scaledRow(scale, "575 nm, 1.77 px up") << 575 << QPoint(135, 223);
        scaledRow(scale, "576 nm, 1.33 px up") << 576 << QPoint(135, 224);
        scaledRow(scale, "577 nm, 0.88 px up") << 577 << QPoint(134, 224);
        scaledRow(scale, "580 nm, 0.46 px down") << 580 << QPoint(133, 225);
        scaledRow(scale, "581 nm, 0.90 px down") << 581 << QPoint(133, 225);
        scaledRow(scale, "600 nm, 9 px down") << 600 << QPoint(126, 225);
    }
}

void TestPanels::energyDot() {
    QFETCH(int, scale);
    QFETCH(int, lambda);
    QFETCH(QPoint, dot);
    const QImage p = energy(scale, lambda);
    QCOMPARE(p.size(), energySize);
    const QString mismatch = redDotMismatch(p, dot);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Axes and the theoretical line do not depend on the wavelength; only the dot moves.
void TestPanels::energyLineIsFixed_data() {
    addScaleColumn();
    for (const int scale : scales) {
        scaledRow(scale, "350 nm against 760 nm");
    }
}

void TestPanels::energyLineIsFixed() {
    QFETCH(int, scale);
    const QImage uv = energy(scale, 350);
    const QImage red = energy(scale, 760);
    for (int y = 0; y < energySize.height(); ++y) {
        for (int x = 0; x < energySize.width(); ++x) {
            const bool inDot =
                QRect(271, 52, 10, 10).contains(x, y) || QRect(77, 220, 10, 10).contains(x, y);
            QVERIFY(inDot || uv.pixel(x, y) == red.pixel(x, y));
        }
    }
    // Flat up to x = 134, then straight to (276, 57).
    for (const QPoint on : {QPoint(43, 225), QPoint(134, 225), QPoint(205, 141), QPoint(240, 99)}) {
        QCOMPARE(at(uv, on.x(), on.y()), highlighted());
    }
    QVERIFY(at(uv, 205, 137) != highlighted());
    QVERIFY(at(uv, 140, 222) != highlighted());
    const QColor black(Qt::black);
    for (const int x : {84, 126, 168, 210, 252}) { // f ticks every 42 px
        QCOMPARE(at(uv, x, 229), black);
    }
    for (const int y : {165, 105, 45}) { // Kmax ticks every 60 px
        QCOMPARE(at(uv, 37, y), black);
    }
    QCOMPARE(at(uv, 42, 10), black); // the Kmax axis up to y = 9
    QCOMPARE(at(uv, 296, 225), black);
    QCOMPARE(at(uv, 297, 225), QColor(Qt::white));
}

// The 3-px line's ends on the f axis, worked out by hand: the pixels whose centres lie within 1.5
// px of the flat part from (42, 225) to (134, 225) or of the slope from there to (276, 57), each
// probe at least 0.35 px clear of that bound so that the 2x pictures' off-centre reading agrees.
void TestPanels::energyLineCorner_data() {
    addScaleColumn();
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QColor>("colour");
    const QColor line = highlighted();
    const QColor axis(Qt::black);
    const QColor none(Qt::white);
    for (const int scale : scales) {
        const auto row = [scale](const char* name, QPoint probe, const QColor& colour) {
            scaledRow(scale, name) << probe << colour;
        };
        row("round end left of the origin, 1 px", {41, 225}, line);
        row("past the round end, 2 px", {40, 225}, none);
        row("flat part's lower edge, 1 px", {100, 226}, line);
        row("below the flat part, 2 px", {100, 227}, none);
        row("corner, 1 px below", {134, 226}, line);
        row("corner, 1 px above", {134, 224}, line);
        row("corner, 2 px above: 1.0 px from the slope", {134, 223}, line);
        row("left of the slope, 2.05 px off", {133, 223}, none);
        row("left of the slope, 2.7 px off", {133, 222}, none);
        row("right of the corner, 0.76 px off", {135, 225}, line);
        row("on the slope, 0.23 px off", {136, 223}, line);
        row("axis right of the corner, 2.29 px off", {137, 225}, axis);
        row("right of the slope, 2.53 px off", {139, 223}, none);
    }
}

void TestPanels::energyLineCorner() {
    QFETCH(int, scale);
    QFETCH(QPoint, probe);
    QFETCH(QColor, colour);
    // The dot at 350 nm lies far from the corner.
    QCOMPARE(at(energy(scale, 350), probe.x(), probe.y()), colour);
}

// Every text of the panel as the text drawn alone in the surface's font, the axis captions in the
// language the test runs in; the energy values with the decimal separator of the locale.
void TestPanels::energyTexts_data() {
    addScaleColumn();
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("place");
    for (const int scale : scales) {
        const auto row = [scale](const char* locale, const char* text, QPoint place) {
            scaledRow(scale, QByteArray(locale) + ' ' + text) << locale << text << place;
        };
        for (const char* locale : {"C", "pl_PL"}) {
            row(locale, "4", {82, 231});
            row(locale, "6", {166, 231});
            row(locale, "8", {250, 231});
            row(locale, "f [10^14 Hz]", {239, 205});
            row(locale, "Kmax [eV]", {50, 10});
        }
        row("C", "0.5", {22, 159});
        row("C", "1.0", {22, 99});
        row("C", "1.5", {22, 39});
        row("pl_PL", "0,5", {22, 159});
        row("pl_PL", "1,0", {22, 99});
        row("pl_PL", "1,5", {22, 39});
    }
}

void TestPanels::energyTexts() {
    QFETCH(int, scale);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QPoint, place);
    const QImage p = energy(scale, 450, QLocale(locale));
    const QString mismatch = textMismatch(
        p, scale, place, QCoreApplication::translate("Plots", text.toUtf8().constData()));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The line of other cathodes, with the point at 760 nm on the f axis at (82, 225), clear of it.
// Worked out by hand: the knee at x = 42 + Round(42 (3000 W / 1239 - 3)), the end at 350 nm at
// (276, 225 - Round(120 (3.54 - W))); pixels of the line are within 0.3 px of it, pixels off it
// 3.8 px or more.
void TestPanels::energyLineOfTheCathode_data() {
    addScaleColumn();
    QTest::addColumn<double>("w");
    QTest::addColumn<QList<QPoint>>("on");
    QTest::addColumn<QList<QPoint>>("off");
    for (const int scale : scales) {
        // Knee at (114, 225), end at (276, 34).
        scaledRow(scale, "caesium, 1.95 eV")
            << 1.95 << QList<QPoint>{{99, 225}, {114, 225}, {142, 192}, {153, 179}}
            << QList<QPoint>{{120, 225}, {153, 173}, {134, 225}};
        // Knee at (214, 225), end at (276, 152).
        scaledRow(scale, "lithium, 2.93 eV")
            << 2.93 << QList<QPoint>{{199, 225}, {214, 225}, {231, 205}, {248, 185}}
            << QList<QPoint>{{220, 225}, {231, 199}, {205, 141}};
        // No knee on the plot: flat along the f axis to 350 nm's frequency at x = 276.
        scaledRow(scale, "zinc, 3.63 eV")
            << 3.63 << QList<QPoint>{{100, 225}, {250, 225}, {274, 225}}
            << QList<QPoint>{{250, 220}, {205, 141}, {240, 99}};
    }
}

void TestPanels::energyLineOfTheCathode() {
    QFETCH(int, scale);
    QFETCH(double, w);
    QFETCH(QList<QPoint>, on);
    QFETCH(QList<QPoint>, off);
    const QImage p = energy(scale, 760, QLocale::c(), w);
    for (const QPoint& q : on) {
        QVERIFY2(p.pixel(q) == highlight,
                 qPrintable(QStringLiteral("(%1, %2) is off the line").arg(q.x()).arg(q.y())));
    }
    for (const QPoint& q : off) {
        QVERIFY2(p.pixel(q) != highlight,
                 qPrintable(QStringLiteral("(%1, %2) is on the line").arg(q.x()).arg(q.y())));
    }
    const QString mismatch = redDotMismatch(p, {82, 225});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// A hidden cathode's plot: the axes and the point, at Kmax = 1239 / 450 - W above the f axis,
// and no line.
void TestPanels::energyPointWithoutTheLine_data() {
    addScaleColumn();
    QTest::addColumn<double>("w");
    QTest::addColumn<QPoint>("dot");
    for (const int scale : scales) {
        scaledRow(scale, "2.14 eV: 0.613 eV, 74 px up") << 2.14 << QPoint(196, 151);
        scaledRow(scale, "caesium: 0.803 eV, 96 px up") << 1.95 << QPoint(196, 129);
    }
}

void TestPanels::energyPointWithoutTheLine() {
    QFETCH(int, scale);
    QFETCH(double, w);
    QFETCH(QPoint, dot);
    const QImage p = energy(scale, 450, QLocale::c(), w, false);
    QCOMPARE(highlightAbove(p, p.height()), 0);
    const QString mismatch = redDotMismatch(p, dot);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(at(p, 296, 225), QColor(Qt::black)); // the f axis to its end
    QCOMPARE(at(p, 42, 10), QColor(Qt::black));   // the Kmax axis
}

// The lab's plot fits its axes to the readings wherever they lie: every point inside the frame
// the axes draw, and no caption or number inside that frame, so that no point covers a
// caption. Readings as a class takes them (f in 10^14 Hz, Kmax in eV).
void TestPanels::fitPointsClearOfCaptions_data() {
    QTest::addColumn<QList<QPointF>>("points");
    QTest::newRow("calcium") << QList<QPointF>{{8.57, 0.7}, {8.11, 0.5}, {7.69, 0.2}, {7.32, 0.05}};
    QTest::newRow("caesium, wide") << QList<QPointF>{{8.57, 1.6}, {7.0, 0.95}, {4.8, 0.05}};
    QTest::newRow("one reading") << QList<QPointF>{{6.67, 0.6}};
    QTest::newRow("one light") << QList<QPointF>{{6.0, 0.3}, {6.0, 0.35}, {6.0, 0.25}};
    QTest::newRow("off the line, below zero")
        << QList<QPointF>{{5.0, -0.5}, {8.57, 2.0}, {3.95, 0.0}};
}

void TestPanels::fitPointsClearOfCaptions() {
    QFETCH(QList<QPointF>, points);
    FitPlot plot;
    for (const QPointF& p : points) {
        plot.points.push_back(
            {.frequency = p.x(), .energy = p.y(), .marked = false, .inFit = true});
    }
    QImage panel;
    drawFit(panel, plot, Qt::blue, QLocale::c());
    Surface s(panel);
    // The axes: the row and the column with the most black pixels.
    std::vector<int> rows(static_cast<std::size_t>(s.height()));
    std::vector<int> columns(static_cast<std::size_t>(s.width()));
    for (const auto& [x, y] : pixelsOf(s, black)) {
        ++rows.at(static_cast<std::size_t>(y));
        ++columns.at(static_cast<std::size_t>(x));
    }
    const int axisY = static_cast<int>(std::max_element(rows.begin(), rows.end()) - rows.begin());
    const int axisX =
        static_cast<int>(std::max_element(columns.begin(), columns.end()) - columns.begin());
    // The Kmax axis's top: up its column from the f axis while the line goes on, whatever
    // caption stands above it.
    int top = axisY;
    while (top > 0 && s.pixel(axisX, top - 1) == black) {
        --top;
    }
    const PixelSet red = pixelsOf(s, lunawa::red);
    QVERIFY(red.size() >= 20); // a dot at least, however many fall together
    for (const auto& [x, y] : red) {
        QVERIFY2(x > axisX && y < axisY && y > top,
                 qPrintable(QStringLiteral("a point at (%1, %2)").arg(x).arg(y)));
    }
    // Inside the frame only the white ground, the points and the grey line of Kmax = 0: text,
    // smoothed or not, has other shades.
    constexpr int tickClear = 6; // px past the ticks
    for (int y = top + 1; y < axisY - tickClear; ++y) {
        for (int x = axisX + tickClear; x < s.width() - 1; ++x) {
            const QRgb pixel = s.pixel(x, y);
            QVERIFY2(pixel == white || pixel == lunawa::red || pixel == grey,
                     qPrintable(QStringLiteral("text at (%1, %2) inside the frame").arg(x).arg(y)));
        }
    }
}

// A 1-px line drawn n times larger: n device pixels across in every column (row, when steep) of
// the blocks the 1x line covers, the end pixel's block left out.
void TestPanels::scaledLineIsNPixelsWide_data() {
    addScaleColumn();
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    for (const int scale : {2, 3}) {
        for (const auto& step : lineSteps) {
            scaledRow(scale, step.name) << step.dx << step.dy;
        }
    }
}

void TestPanels::scaledLineIsNPixelsWide() {
    QFETCH(int, scale);
    QFETCH(int, dx);
    QFETCH(int, dy);
    const int n = scale;
    Surface s(21, 21, n);
    QCOMPARE(s.image().size(), QSize(21 * n, 21 * n));
    s.moveTo(10, 10);
    s.lineTo(10 + dx, 10 + dy);
    const bool steep = std::abs(dy) > std::abs(dx);
    const int major = steep ? dy : dx;
    const int from = n * (major > 0 ? 10 : 10 + major + 1);
    const int to = n * (major > 0 ? 10 + major : 11);
    for (int a = 0; a < 21 * n; ++a) {
        int across = 0;
        for (int b = 0; b < 21 * n; ++b) {
            across += (steep ? s.pixel(b, a) : s.pixel(a, b)) == black ? 1 : 0;
        }
        QCOMPARE(across, a >= from && a < to ? n : 0);
    }
    // The centre of the start's block is covered, the end's is not.
    QCOMPARE(s.pixel(10 * n + n / 2, 10 * n + n / 2), black);
    QCOMPARE(s.pixel((10 + dx) * n + n / 2, (10 + dy) * n + n / 2), white);
}

// Drawn at n x, a slanted line, the edge of a circle and a glyph step by single device pixels: some
// of their n x n blocks hold two colours, as no blown-up 1x picture would.
void TestPanels::scaledPanelsAreNotBlownUp_data() {
    addScaleColumn();
    QTest::addColumn<int>("panel"); // 1 scene, 3 energy
    QTest::addColumn<QRect>("area");
    for (const int scale : {2, 3}) {
        scaledRow(scale, "lamp's slanted rays") << 1 << QRect(128, 24, 9, 9);
        scaledRow(scale, "tap's arrow arms") << 1 << QRect(115, 212, 11, 13); // at 20 px
        scaledRow(scale, "voltmeter's circle") << 1 << QRect(130, 140, 30, 30);
        scaledRow(scale, "milliammeter's text") << 1 << QRect(215, 86, 20, 15);
        scaledRow(scale, "energy line, 3 px wide") << 3 << QRect(150, 80, 100, 120);
        scaledRow(scale, "energy axis label") << 3 << QRect(239, 205, 70, 15);
    }
}

void TestPanels::scaledPanelsAreNotBlownUp() {
    QFETCH(int, scale);
    QFETCH(int, panel);
    QFETCH(QRect, area);
    const int n = scale;
    QImage p = scaledPicture(panel == 1 ? sceneSize : energySize, n);
    if (panel == 1) {
        lunawa::drawScene(p, {{}, 10, 20, 450, &colours_});
    } else {
        lunawa::drawEnergy(p, energyPlot(450, standardWorkFunction), highlight, QLocale::c());
    }
    QCOMPARE(p.devicePixelRatio(), qreal(n));
    int mixed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb first = p.pixel(n * x, n * y);
            bool uniform = true;
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    uniform = uniform && p.pixel(n * x + i, n * y + j) == first;
                }
            }
            mixed += uniform ? 0 : 1;
        }
    }
    QVERIFY(mixed > 0);
}

// What a screen reader hears of each panel: the picture's first sentence, then the present state,
// with the locale's decimal separator and nothing else of it (Swedish has its own minus sign).
// At 450 nm the stopping voltage is -0.6133 V and Kmax 0.6133 eV; 578 nm is the last wavelength
// that emits, 579 nm (5.1813·10^14 Hz) lies just below the threshold of 5.1816·10^14 Hz.
void TestPanels::descriptions_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QList<int>>("settings"); // pI, pU, lambda
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("state");   // what follows the first sentence
    QTest::addColumn<QString>("cathode"); // as cathodeNamed() takes it
    const auto row = [](const char* name, const char* panel, const QList<int>& settings,
                        const char* locale, const QString& state, const char* cathode = "") {
        QTest::newRow(name) << panel << settings << locale << state << cathode;
    };
    const QString lampOn =
        QStringLiteral("Lampa świeci z natężeniem 100 %, długość fali 450 nm. Z katody "
                       "wylatują elektrony. Przy napięciu ");
    row("scene: dark", "scene", {0, 0, 450}, "pl_PL",
        "Lampa nie świeci. Z katody nie wylatują elektrony.");
    row("scene: all reach the anode", "scene", {10, 0, 450}, "pl_PL",
        lampOn + QStringLiteral("0,00 V wszystkie docierają do anody."));
    row("scene: the fastest reach it", "scene", {10, -12, 450}, "pl_PL",
        lampOn + QStringLiteral("-0,60 V część zawraca, najszybsze docierają do anody."));
    row("scene: all turned back", "scene", {10, -13, 450}, "C",
        lampOn + QStringLiteral("-0.65 V wszystkie zawracają przed anodą."));
    row("scene: last wavelength that emits", "scene", {3, 40, 578}, "pl_PL",
        "Lampa świeci z natężeniem 30 %, długość fali 578 nm. Z katody wylatują elektrony. "
        "Przy napięciu 2,00 V wszystkie docierają do anody.");
    row("scene: below the threshold", "scene", {3, 40, 579}, "pl_PL",
        "Lampa świeci z natężeniem 30 %, długość fali 579 nm. Z katody nie wylatują elektrony: "
        "częstotliwość światła jest mniejsza od granicznej.");

    const QString fullLight =
        QStringLiteral(" Prąd nasycenia: 1,00 (1 to nasycenie przy natężeniu 100 %).");
    row("characteristic: no current at -1 V", "characteristic", {10, -20, 450}, "pl_PL",
        QStringLiteral("Przy napięciu -1,00 V prąd jest równy zeru. Napięcie hamowania: -0,61 V, "
                       "przy nim prąd spada do 1 % nasycenia.") +
            fullLight);
    row("characteristic: on the slope at 0 V", "characteristic", {10, 0, 450}, "pl_PL",
        QStringLiteral("Przy napięciu 0,00 V prąd wynosi 0,75. Napięcie hamowania: -0,61 V, przy "
                       "nim prąd spada do 1 % nasycenia.") +
            fullLight);
    row("characteristic: half light, saturated", "characteristic", {5, 40, 350}, "sv_SE",
        "Przy napięciu 2,00 V prąd wynosi 0,50. Napięcie hamowania: -1,40 V, przy nim prąd "
        "spada do 1 % nasycenia. Prąd nasycenia: 0,50 (1 to nasycenie przy natężeniu 100 %).");
    row("characteristic: dark", "characteristic", {0, 40, 450}, "C",
        "Przy napięciu 2.00 V prąd jest równy zeru. Napięcie hamowania: -0.61 V, przy nim prąd "
        "spada do 1 % nasycenia. Prąd nasycenia: 0.00 (1 to nasycenie przy natężeniu 100 %).");
    row("characteristic: below the threshold", "characteristic", {10, 40, 579}, "pl_PL",
        "Przy napięciu 2,00 V prąd jest równy zeru. Poniżej częstotliwości granicznej prąd nie "
        "płynie przy żadnym napięciu. Prąd nasycenia: 0,00 (1 to nasycenie przy natężeniu "
        "100 %).");

    const QString threshold =
        QStringLiteral(" Częstotliwość graniczna: 5,18·10^14 Hz, poniżej niej żaden "
                       "elektron nie wychodzi z katody (praca wyjścia 2,14 eV).");
    row("energy: 450 nm", "energy", {0, 0, 450}, "pl_PL",
        QStringLiteral("Przy częstotliwości 6,67·10^14 Hz Kmax = 0,61 eV.") + threshold);
    row("energy: 350 nm", "energy", {10, -40, 350}, "pl_PL",
        QStringLiteral("Przy częstotliwości 8,57·10^14 Hz Kmax = 1,40 eV.") + threshold);
    row("energy: below the threshold", "energy", {10, 0, 579}, "pl_PL",
        QStringLiteral("Przy częstotliwości 5,18·10^14 Hz elektrony nie wychodzą z katody, "
                       "Kmax = 0 eV.") +
            threshold);
    row("energy: red light, C locale", "energy", {10, 0, 760}, "C",
        "Przy częstotliwości 3.95·10^14 Hz elektrony nie wychodzą z katody, Kmax = 0 eV. "
        "Częstotliwość graniczna: 5.18·10^14 Hz, poniżej niej żaden elektron nie wychodzi z "
        "katody (praca wyjścia 2.14 eV).");

    // Other cathodes. K7QX is a code for sodium, 2.36 eV: at 450 nm U0 = -0.39 V, and
    // I = exp(-4.605 exp(-4.5 0.3933)) = 0.46 at 0 V; its threshold is 5.71·10^14 Hz (524 nm).
    // A hidden cathode's stopping voltage, threshold and work function are what the class
    // measures: none is told until it is revealed.
    row("characteristic: hidden cathode", "characteristic", {10, 0, 450}, "pl_PL",
        QStringLiteral("Przy napięciu 0,00 V prąd wynosi 0,46.") + fullLight, "K7QX");
    row("characteristic: revealed cathode", "characteristic", {10, 0, 450}, "pl_PL",
        QStringLiteral("Przy napięciu 0,00 V prąd wynosi 0,46. Napięcie hamowania: -0,39 V, przy "
                       "nim prąd spada do 1 % nasycenia.") +
            fullLight,
        "K7QX revealed");
    // Lithium's threshold is 422 nm.
    row("characteristic: 450 nm on lithium", "characteristic", {10, 40, 450}, "pl_PL",
        "Przy napięciu 2,00 V prąd jest równy zeru. Poniżej częstotliwości granicznej prąd nie "
        "płynie przy żadnym napięciu. Prąd nasycenia: 0,00 (1 to nasycenie przy natężeniu "
        "100 %).",
        "Li");
    row("energy: caesium", "energy", {0, 0, 450}, "pl_PL",
        "Przy częstotliwości 6,67·10^14 Hz Kmax = 0,80 eV. Częstotliwość graniczna: "
        "4,72·10^14 Hz, poniżej niej żaden elektron nie wychodzi z katody (praca wyjścia "
        "1,95 eV).",
        "Cs");
    row("energy: hidden cathode", "energy", {10, 0, 579}, "pl_PL",
        "Przy częstotliwości 5,18·10^14 Hz elektrony nie wychodzą z katody, Kmax = 0 eV. Katoda "
        "jest nieznana, więc wykres nie pokazuje prostej.",
        "K7QX");
    row("energy: revealed cathode", "energy", {10, 0, 579}, "pl_PL",
        "Przy częstotliwości 5,18·10^14 Hz elektrony nie wychodzą z katody, Kmax = 0 eV. "
        "Częstotliwość graniczna: 5,71·10^14 Hz, poniżej niej żaden elektron nie wychodzi z "
        "katody (praca wyjścia 2,36 eV).",
        "K7QX revealed");
}

void TestPanels::descriptions() {
    QFETCH(QString, panel);
    QFETCH(QList<int>, settings);
    QFETCH(QString, locale);
    QFETCH(QString, state);
    QFETCH(QString, cathode);
    const test::PolishTexts polish; // the wording as written, the numbers as the locale writes them
    const std::optional<Cathode> on = cathodeNamed(cathode);
    QVERIFY(on.has_value());
    Experiment e;
    e.setCathode(*on);
    e.setIntensityStep(settings.at(0));
    e.setVoltageStep(settings.at(1));
    e.setWavelength(settings.at(2));
    const QLocale l(locale);
    // Each panel's first sentence says what the picture is, whatever it shows now.
    const struct {
        const char* panel;
        QString (*describe)(const Experiment&, const QLocale&);
        const char* first;
    } panels[] = {
        {"scene", describeScene,
         "Lampa oświetla katodę K, elektrony lecą do anody A; obwód z potencjometrem, "
         "woltomierzem i miliamperomierzem. "},
        {"characteristic", describeCharacteristic,
         "Fotoprąd I w funkcji napięcia U; czerwony punkt to bieżące napięcie. "},
        {"energy", describeEnergy,
         "Maksymalna energia kinetyczna fotoelektronów w funkcji częstotliwości światła; "
         "czerwony punkt to bieżąca częstotliwość. "},
    };
    const auto* p = std::find_if(std::begin(panels), std::end(panels), [&panel](const auto& q) {
        return panel == QLatin1String(q.panel);
    });
    QVERIFY(p != std::end(panels));
    QCOMPARE(p->describe(e, l), QString::fromUtf8(p->first) + state);
}

// What a screen reader is told when a slider comes to rest, from the settings at the last rest
// to the present ones: the voltage and the wavelength speak, the intensity alone does not.
void TestPanels::announcements_data() {
    QTest::addColumn<QList<int>>("before"); // pI, pU, lambda
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("cathode"); // as cathodeNamed() takes it, before and after
    const auto row = [](const char* name, const QList<int>& before, const QList<int>& after,
                        const QString& said, const char* cathode = "") {
        QTest::newRow(name) << before << after << said << cathode;
    };
    // Each step said the current; what is left is what the steps together did to it.
    row("voltage onto the slope", {10, 0, 450}, {10, -11, 450}, "");
    row("voltage to zero current", {10, -11, 450}, {10, -20, 450}, "Prąd spadł do zera.");
    row("voltage, zero before and after", {10, -20, 450}, {10, -24, 450}, "");
    row("voltage to saturation", {10, 0, 450}, {10, 40, 450}, "Prąd osiągnął nasycenie.");
    row("voltage, saturated before and after", {5, 40, 350}, {5, 30, 350}, "");
    row("voltage with the lamp off", {0, 0, 450}, {0, -10, 450}, "");
    // The stopping voltage is never told: the student finds it.
    row("wavelength, emitting on both sides", {10, 0, 450}, {10, 0, 350}, "");
    row("wavelength below the threshold", {10, 0, 450}, {10, 0, 579},
        "Z katody przestały wylatywać elektrony: częstotliwość światła spadła poniżej "
        "granicznej.");
    row("wavelength above the threshold", {10, 0, 760}, {10, 0, 560},
        "Z katody zaczęły wylatywać elektrony: częstotliwość światła przekroczyła graniczną.");
    row("threshold crossed in the dark", {0, 0, 450}, {0, 0, 760}, "");
    row("wavelength below the threshold on both sides", {10, 0, 700}, {10, 0, 760}, "");
    row("intensity alone", {0, 0, 450}, {10, 0, 450}, "");
    row("nothing", {10, -11, 450}, {10, -11, 450}, "");
    row("wavelength and voltage", {10, 0, 450}, {10, -20, 350}, "");
    // K7QX: sodium, threshold 524 nm.
    row("wavelength above the threshold, hidden cathode", {10, 0, 760}, {10, 0, 450},
        "Z katody zaczęły wylatywać elektrony: częstotliwość światła przekroczyła graniczną.",
        "K7QX");
    // Caesium still emits at 620 nm, where the photocell's own cathode does not.
    row("wavelength, caesium", {10, 0, 579}, {10, 0, 620}, "", "Cs");
}

void TestPanels::announcements() {
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(QString, said);
    QFETCH(QString, cathode);
    const test::PolishTexts polish;
    const std::optional<Cathode> on = cathodeNamed(cathode);
    QVERIFY(on.has_value());
    const auto experiment = [&on](const QList<int>& settings) {
        Experiment e;
        e.setCathode(*on);
        e.setIntensityStep(settings.at(0));
        e.setVoltageStep(settings.at(1));
        e.setWavelength(settings.at(2));
        return e;
    };
    QCOMPARE(announceChange(experiment(before), experiment(after)), said);
}

// What a screen reader says, in each language: units as words in the form their number takes,
// "minus" as a word, the locale's decimal separator, and no symbol at all.
void TestPanels::spokenTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("pl")
        << "pl"
        << "pl_PL"
        << QStringList{"minus 0,65 wolta, prąd 0,32",
                       "minus 1,20 wolta, prąd równy zeru",
                       "2,00 wolta, prąd 0,60",
                       "350 nanometrów",
                       "352 nanometry",
                       "361 nanometrów",
                       "412 nanometrów",
                       "60 procent",
                       "Pomiar 3: 400 nanometrów, minus 1,00 wolta",
                       QStringLiteral("h równe 6,29 plus minus 0,21 razy 10 do potęgi minus 34 ") +
                           QStringLiteral("dżula razy sekunda"),
                       "W równe 1,96 plus minus 0,05 elektronowolta",
                       "h równe 6,63 razy 10 do potęgi minus 34 dżula razy sekunda",
                       "W równe 2,10 elektronowolta",
                       "Częstotliwość graniczna 3,12 razy 10 do potęgi 14 herca",
                       "metal, praca wyjścia 2,261 elektronowolta",
                       "nieznana"};
    QTest::newRow("uk")
        << "uk"
        << "uk_UA"
        << QStringList{
               "мінус 0,65 вольта, струм 0,32",
               "мінус 1,20 вольта, струм дорівнює нулю",
               "2,00 вольта, струм 0,60",
               "350 нанометрів",
               "352 нанометри",
               "361 нанометр",
               "412 нанометрів",
               "60 відсотків",
               "Вимірювання 3: 400 нанометрів, мінус 1,00 вольта",
               QStringLiteral("h дорівнює 6,29 плюс-мінус 0,21 помножити на 10 у степені ") +
                   QStringLiteral("мінус 34 джоуль-секунди"),
               "W дорівнює 1,96 плюс-мінус 0,05 електронвольта",
               QStringLiteral("h дорівнює 6,63 помножити на 10 у степені мінус 34 ") +
                   QStringLiteral("джоуль-секунди"),
               "W дорівнює 2,10 електронвольта",
               "Гранична частота 3,12 помножити на 10 у степені 14 герца",
               "metal, робота виходу 2,261 електронвольта",
               "невідомий"};
    QTest::newRow("en")
        << "en"
        << "en_US"
        << QStringList{
               "minus 0.65 volts, current 0.32",
               "minus 1.20 volts, current zero",
               "2.00 volts, current 0.60",
               "350 nanometres",
               "352 nanometres",
               "361 nanometres",
               "412 nanometres",
               "60 percent",
               "Measurement 3: 400 nanometres, minus 1.00 volts",
               QStringLiteral("h equals 6.29 plus or minus 0.21 times 10 to the power of ") +
                   QStringLiteral("minus 34 joule seconds"),
               "W equals 1.96 plus or minus 0.05 electronvolts",
               QStringLiteral("h equals 6.63 times 10 to the power of minus 34 joule ") +
                   QStringLiteral("seconds"),
               "W equals 2.10 electronvolts",
               QStringLiteral("Threshold frequency 3.12 times 10 to the power of 14 ") +
                   QStringLiteral("hertz"),
               "metal, work function 2.261 electronvolts",
               "unknown"};
}

void TestPanels::spokenTexts() {
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QStringList, said);
    const test::ScopedLanguage scope(language);
    const QLocale l(locale);
    const auto at = [](int pI, int pU, int lambda) {
        Experiment e;
        e.setIntensityStep(pI);
        e.setVoltageStep(pU);
        e.setWavelength(lambda);
        return e;
    };
    const PlanckFit three{6.29, 1.96, std::nullopt, 0.21, 0.05};
    const PlanckFit two{6.6278, 2.1, 3.1234, std::nullopt, std::nullopt};
    const QStringList spoken{spokenVoltageStep(at(10, -13, 400), l),
                             spokenVoltageStep(at(10, -24, 450), l),
                             spokenVoltageStep(at(6, 40, 450), l),
                             spokenWavelength(350),
                             spokenWavelength(352),
                             spokenWavelength(361),
                             spokenWavelength(412),
                             spokenIntensity(at(6, 0, 450)),
                             spokenReading(3, 400, -1.0, l),
                             spokenPlanck(three, l),
                             spokenWorkFunction(three, l),
                             spokenPlanck(two, l),
                             spokenWorkFunction(two, l),
                             spokenThreshold(two, l),
                             spokenCathode(QStringLiteral("metal"), 2.261, l),
                             spokenCathode(QStringLiteral("metal"), std::nullopt, l)};
    QCOMPARE(spoken, said);
    // A hyphen inside a word ("плюс-мінус") is spelling, not a sign.
    static const QRegularExpression symbol(
        QStringLiteral("[\\^·±()\\[\\]%=/]|(?<!\\p{L})-|-(?!\\p{L})|\\b(nm|V|eV|J|Hz)\\b"));
    for (const QString& text : spoken) {
        QVERIFY2(!symbol.match(text).hasMatch(), qPrintable(text));
    }
}

// The lab's plot's frame, in px: the f axis along y = 214 from x = 46 to 326, the Kmax axis up
// x = 46 to y = 24, each axis's first and last ticks at its ends. The ticks cross their axis by
// 4 px each side.
constexpr int fitLeft = 46;
constexpr int fitRight = 326;
constexpr int fitTop = 24;
constexpr int fitBottom = 214;

// Pixels round halves to the even neighbour.
int pixelOf(double v) {
    const double r = std::floor(v);
    const double frac = v - r;
    return static_cast<int>(frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0) ? r + 1 : r);
}

// The plot's axes as its tick marks give them: the ticks found in the picture, with the values
// an axis from `first` to `last` a tick every `step` writes on them, and the pixels of any f
// and Kmax worked out from its first and last ticks. `mismatch` says where the ticks are not
// as such an axis, in the frame, draws them; empty if they are.
struct FitAxes {
    double fFirst = 0, fLast = 0, kFirst = 0, kLast = 0;
    int xFirst = 0, xLast = 0, yFirst = 0, yLast = 0;
    QString mismatch;

    [[nodiscard]] double x(double f) const {
        return xFirst + (f - fFirst) / (fLast - fFirst) * (xLast - xFirst);
    }
    [[nodiscard]] double y(double kmax) const {
        return yFirst + (kmax - kFirst) / (kLast - kFirst) * (yLast - yFirst);
    }
};

// An axis written as {first, last, step}.
using AxisTicks = QList<double>;

// Readings as (f in 10^14 Hz, U in V), each unmarked and in the fit.
std::vector<PlotPoint> unmarkedPoints(const QList<QPointF>& readings) {
    std::vector<PlotPoint> points;
    for (const QPointF& r : readings) {
        points.push_back({.at = {r.x(), r.y()}, .marked = false, .inFit = true});
    }
    return points;
}

FitAxes fitAxesOf(const QImage& p, const AxisTicks& f, const AxisTicks& k) {
    const QRgb ink = qRgb(0, 0, 0);
    FitAxes axes{.fFirst = f[0], .fLast = f[1], .kFirst = k[0], .kLast = k[1], .mismatch = {}};
    // A tick is black over the 4 px outside its axis, below the f axis or left of the Kmax
    // axis, where nothing else is black: the numbers stand further out, the points and the
    // line inside the frame.
    const std::array out{1, 2, 3, 4};
    QList<int> columns;
    for (int x = 0; x < p.width(); ++x) {
        if (std::all_of(out.begin(), out.end(),
                        [&](int d) { return p.pixel(x, fitBottom + d) == ink; })) {
            columns.push_back(x);
        }
    }
    QList<int> rows;
    for (int y = p.height() - 1; y >= 0; --y) {
        if (std::all_of(out.begin(), out.end(),
                        [&](int d) { return p.pixel(fitLeft - d, y) == ink; })) {
            rows.push_back(y);
        }
    }
    // Each tick at its value's pixel to within the rounding: a tick half way between two
    // pixels may take either.
    const auto ticksAt = [](const QList<int>& found, const AxisTicks& a, int from, int to) {
        const int n = static_cast<int>(std::lround((a[1] - a[0]) / a[2]));
        if (found.size() != n + 1) {
            return false;
        }
        for (int i = 0; i <= n; ++i) {
            if (std::abs(found[i] - (from + double(i) / n * (to - from))) > 0.5 + 1e-9) {
                return false;
            }
        }
        return true;
    };
    const auto text = [](const QList<int>& at) {
        QStringList s;
        for (const int v : at) {
            s << QString::number(v);
        }
        return s.join(QLatin1Char(' '));
    };
    if (!ticksAt(columns, f, fitLeft, fitRight)) {
        axes.mismatch = QStringLiteral("ticks of f at x = %1, not those of %2 to %3 by %4")
                            .arg(text(columns))
                            .arg(f[0])
                            .arg(f[1])
                            .arg(f[2]);
        return axes;
    }
    if (!ticksAt(rows, k, fitBottom, fitTop)) {
        axes.mismatch = QStringLiteral("ticks of Kmax at y = %1, not those of %2 to %3 by %4")
                            .arg(text(rows))
                            .arg(k[0])
                            .arg(k[1])
                            .arg(k[2]);
        return axes;
    }
    axes.xFirst = columns.front();
    axes.xLast = columns.back();
    axes.yFirst = rows.front();
    axes.yLast = rows.back();
    return axes;
}

// The red pixels of the plot, each reading's dot centred where its f and Kmax = -U put it on
// the axes its ticks mark: 8 px across, from 4 px left of and above its centre to 3 px right of
// and below it. The axes fit the readings on round ticks, whichever the readings are, so every
// reading has its dot: past the stopping voltage too (U > 0, Kmax below zero). The slider's
// ends: 350 nm is 8.57 10^14 Hz, 760 nm 3.95 10^14 Hz; -2 V is Kmax = 2 eV, +0.5 V -0.5 eV.
void TestPanels::fitPlotPoints_data() {
    QTest::addColumn<QList<QPointF>>("readings"); // f in 10^14 Hz, U in V
    QTest::addColumn<AxisTicks>("fAxis");
    QTest::addColumn<AxisTicks>("kAxis");
    const double f350 = 3000.0 / 350;
    const double f760 = 3000.0 / 760;
    QTest::newRow("the slider's corners")
        << QList<QPointF>{{f350, -2.0}, {f760, 0.5}, {f350, 0.5}, {f760, -2.0}}
        << AxisTicks{3, 9, 1} << AxisTicks{-1, 3, 1};
    QTest::newRow("inside") << QList<QPointF>{{6.0, -0.65}, {5.0, -0.2}, {7.5, -1.05}}
                            << AxisTicks{4, 8, 1} << AxisTicks{0, 1.5, 0.5};
    QTest::newRow("past the stopping voltage")
        << QList<QPointF>{{6.0, 0.5}, {7.0, 0.6}, {5.5, 0.0}} << AxisTicks{5, 7.5, 0.5}
        << AxisTicks{-0.8, 0.2, 0.2};
    QTest::newRow("one reading") << QList<QPointF>{{6.6, -0.6}} << AxisTicks{6.3, 6.9, 0.1}
                                 << AxisTicks{0.4, 0.8, 0.1};
}

void TestPanels::fitPlotPoints() {
    QFETCH(QList<QPointF>, readings);
    QFETCH(AxisTicks, fAxis);
    QFETCH(AxisTicks, kAxis);
    const std::vector<PlotPoint> points = unmarkedPoints(readings);
    QImage plot = scaledPicture(fitSize, 1);
    drawFit(plot, fitPlot(points, std::nullopt), highlighted(), QLocale::c());
    const FitAxes axes = fitAxesOf(plot, fAxis, kAxis);
    QVERIFY2(axes.mismatch.isEmpty(), qPrintable(axes.mismatch));
    QList<QPoint> centres;
    for (const QPointF& r : readings) {
        centres.push_back({pixelOf(axes.x(r.x())), pixelOf(axes.y(-r.y()))});
    }
    PixelSet expected;
    for (const QPoint& c : centres) {
        for (int y = c.y() - 4; y <= c.y() + 3; ++y) {
            for (int x = c.x() - 4; x <= c.x() + 3; ++x) {
                // The disc's corners are white; the 8 x 8 box holds it.
                expected.insert({x, y});
            }
        }
    }
    PixelSet found;
    for (int y = 0; y < plot.height(); ++y) {
        for (int x = 0; x < plot.width(); ++x) {
            if (plot.pixel(x, y) == red) {
                found.insert({x, y});
            }
        }
    }
    for (const auto& [x, y] : found) {
        QVERIFY2(expected.contains({x, y}),
                 qPrintable(QStringLiteral("red at (%1, %2), outside every dot").arg(x).arg(y)));
    }
    for (const QPoint& c : centres) {
        for (const QPoint d : {QPoint(0, 0), QPoint(-4, 0), QPoint(3, 0), QPoint(0, -4),
                               QPoint(0, 3), QPoint(-1, -1)}) {
            QVERIFY2(found.contains({c.x() + d.x(), c.y() + d.y()}),
                     qPrintable(QStringLiteral("the dot at (%1, %2) lacks (%3, %4)")
                                    .arg(c.x())
                                    .arg(c.y())
                                    .arg(c.x() + d.x())
                                    .arg(c.y() + d.y())));
        }
    }
}

// The fitted line, 2 px wide in the curves' colour, on Kmax = h f - W on the axes its ticks
// mark: a line at the height y of the plot inks the rows y and y + 1, so in every column it
// crosses, its pixels' rows less half a pixel lie within 2.5 px of that line's height there (its
// ends are whole pixels, its round ends reach 3.5 px about them), and nowhere else. It runs from
// where it enters the frame, at the f axis's first tick or where Kmax is the energy axis's
// first, to where it leaves, at the last tick of either. With no readings the axes run from 3 to
// 9 10^14 Hz and from -0.5 to 2 eV; readings on the line give axes of their own, which cut the
// line at both energies. The slope is h in eV per 10^14 Hz, 6.62607015e-34 J s x 1e14 Hz /
// 1.602176634e-19 J.
void TestPanels::fitPlotLine_data() {
    QTest::addColumn<double>("planck"); // 10^-34 J s
    QTest::addColumn<double>("workFunction");
    QTest::addColumn<QList<QPointF>>("readings"); // f in 10^14 Hz, U in V
    QTest::addColumn<AxisTicks>("fAxis");
    QTest::addColumn<AxisTicks>("kAxis");
    const AxisTicks fEmpty{3, 9, 1};
    const AxisTicks kEmpty{-0.5, 2, 0.5};
    QTest::newRow("the photocell's own")
        << 6.62607015 << 2.14 << QList<QPointF>{} << fEmpty << kEmpty;
    QTest::newRow("caesium") << 6.62607015 << 1.95 << QList<QPointF>{} << fEmpty << kEmpty;
    QTest::newRow("lithium") << 6.62607015 << 2.93 << QList<QPointF>{} << fEmpty << kEmpty;
    QTest::newRow("zinc") << 6.62607015 << 3.63 << QList<QPointF>{} << fEmpty << kEmpty;
    // From the left edge, out at the top.
    QTest::newRow("a steep fit") << 8.0 << 1.0 << QList<QPointF>{} << fEmpty << kEmpty;
    // Kmax at 5 10^14 Hz is -0.07 eV, at 9 1.58 eV: in at the bottom, out at the top.
    QTest::newRow("the photocell's own, on its readings")
        << 6.62607015 << 2.14 << QList<QPointF>{{8.5, -1.4}, {7.5, -0.95}, {6.0, -0.35}}
        << AxisTicks{5, 9, 1} << AxisTicks{0, 1.5, 0.5};
    // Kmax 0.15 eV at 5.4 10^14 Hz: in at the left edge, out at the top at 6.11 10^14 Hz.
    QTest::newRow("a steep fit, on its readings")
        << 8.0 << 2.55 << QList<QPointF>{{5.5, -0.2}, {6.0, -0.45}} << AxisTicks{5.4, 6.2, 0.2}
        << AxisTicks{0.1, 0.5, 0.1};
}

void TestPanels::fitPlotLine() {
    QFETCH(double, planck);
    QFETCH(double, workFunction);
    QFETCH(QList<QPointF>, readings);
    QFETCH(AxisTicks, fAxis);
    QFETCH(AxisTicks, kAxis);
    const std::vector<PlotPoint> points = unmarkedPoints(readings);
    QImage plot = scaledPicture(fitSize, 1);
    drawFit(plot, fitPlot(points, PlanckFit{planck, workFunction, {}, {}, {}}), highlighted(),
            QLocale::c());
    const FitAxes axes = fitAxesOf(plot, fAxis, kAxis);
    QVERIFY2(axes.mismatch.isEmpty(), qPrintable(axes.mismatch));
    const double slope = planck * 1e-34 * 1e14 / 1.602176634e-19; // eV per 10^14 Hz
    // f at the pixel x, and the line's height there.
    const auto fAt = [&](double x) {
        return axes.fFirst +
               (x - axes.xFirst) / (axes.xLast - axes.xFirst) * (axes.fLast - axes.fFirst);
    };
    const auto lineY = [&](double x) { return axes.y(slope * fAt(x) - workFunction); };
    const double left = std::max(axes.x(axes.fFirst), axes.x((workFunction + axes.kFirst) / slope));
    const double right = std::min(axes.x(axes.fLast), axes.x((workFunction + axes.kLast) / slope));
    QVERIFY(right - left > 20); // the rows' lines cross the frame
    const auto nearEnd = [&](int x, int y) {
        for (const double end : {left, right}) {
            if (std::hypot(x - end, y - 0.5 - lineY(end)) <= 3.5) {
                return true;
            }
        }
        return false;
    };
    for (int x = 0; x < plot.width(); ++x) {
        std::vector<int> rows;
        bool dot = false; // a reading's dot, over the line, may hide it in this column
        for (int y = 0; y < plot.height(); ++y) {
            if (plot.pixel(x, y) == highlight) {
                rows.push_back(y);
            }
            dot = dot || plot.pixel(x, y) == red;
        }
        if (x >= left + 2 && x <= right - 2 && !dot) {
            QVERIFY2(!rows.empty(), qPrintable(QStringLiteral("no line in column %1").arg(x)));
        }
        for (const int y : rows) {
            QVERIFY2(std::abs(y - 0.5 - lineY(x)) <= 2.5 || nearEnd(x, y),
                     qPrintable(QStringLiteral("(%1, %2) is off the line from x = %3 to %4, at "
                                               "y = %5 there")
                                    .arg(x)
                                    .arg(y)
                                    .arg(left)
                                    .arg(right)
                                    .arg(lineY(x))));
            QVERIFY2(x >= left - 2 && x <= right + 2,
                     qPrintable(QStringLiteral("the line in column %1, beyond its ends at %2 and "
                                               "%3")
                                    .arg(x)
                                    .arg(left)
                                    .arg(right)));
        }
    }
}

LUNAWA_TEST_MAIN(TestPanels)

#include "tst_panels.moc"
