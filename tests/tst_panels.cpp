#include "surface.hpp"
#include "testmain.hpp"

#include <QFontMetrics>
#include <cstdlib>
#include <set>
#include <utility>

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

} // namespace

class TestPanels : public QObject {
    Q_OBJECT

private slots:
    // The drawing surface on its own.
    void freshSurfaceDefaults();
    void fontSizesInPoints_data();
    void fontSizesInPoints();
    void lineLeavesOutEndPixel_data();
    void lineLeavesOutEndPixel();
    void widePenCentredWithRoundEnds();
    void rectangleCoversBoxExclusive();
    void ellipseSymmetricInBox_data();
    void ellipseSymmetricInBox();
    void dotStampMatchesEllipse();
    void halfCircleArcsSplitTheOutline();
    void polygonFillsByCornersAndClearPenHasNoOutline();
    void textSitsOnBrushBox();
    void blendFollowsFormula_data();
    void blendFollowsFormula();
    void copiesAreClipped();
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
    const int boxHeight = QFontMetrics(s.font()).height();
    QVERIFY(boxHeight >= pixels);
    QCOMPARE(at(s, 0, boxHeight - 1), QColor(Qt::yellow));
    QCOMPARE(at(s, 0, boxHeight), QColor(Qt::white));
}

void TestPanels::lineLeavesOutEndPixel_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("right") << 7 << 0;
    QTest::newRow("left") << -7 << 0;
    QTest::newRow("down") << 0 << 6;
    QTest::newRow("up") << 0 << -6;
    QTest::newRow("diagonal down right") << 5 << 5;
    QTest::newRow("diagonal up left") << -5 << -5;
    QTest::newRow("shallow") << 8 << 3;
    QTest::newRow("steep up right") << 2 << -9;
    QTest::newRow("steep down left") << -3 << 8;
    QTest::newRow("one pixel") << 1 << 0;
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
    Surface picture(3, 2);
    picture.setPenColour(source);
    picture.setBrushColour(source);
    picture.rectangle(0, 0, 3, 2);
    Surface panel(5, 4);
    panel.setPenColour(target);
    panel.setBrushColour(target);
    panel.rectangle(0, 0, 5, 4);
    panel.drawBlended(1, 1, picture, alpha);
    const auto expect = [alpha](int s, int t) { return (s * alpha + t * (255.0 - alpha)) / 255.0; };
    for (const QPoint p : {QPoint(1, 1), QPoint(3, 2)}) {
        const QColor got = at(panel, p.x(), p.y());
        QVERIFY(std::abs(got.red() - expect(source.red(), target.red())) <= 1.0);
        QVERIFY(std::abs(got.green() - expect(source.green(), target.green())) <= 1.0);
        QVERIFY(std::abs(got.blue() - expect(source.blue(), target.blue())) <= 1.0);
    }
    if (alpha == 0) {
        QCOMPARE(at(panel, 2, 2), target);
    }
    if (alpha == 255) {
        QCOMPARE(at(panel, 2, 2), source);
    }
    // Outside the picture the panel is untouched.
    QCOMPARE(at(panel, 0, 0), target);
    QCOMPARE(at(panel, 4, 3), target);
    QCOMPARE(at(panel, 2, 3), target);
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

LUNAWA_TEST_MAIN(TestPanels)

#include "tst_panels.moc"
