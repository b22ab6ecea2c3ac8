// The design-time pictures the program embeds: the spectrum, the dialogs' strip and the icons.

#include "resources/pictures.hpp"
#include "tests/testmain.hpp"

#include <QImage>
#include <QPixmap>
#include <QSet>

using namespace lunawa;

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void picturesAtScale();
    void densityForRatio_data();
    void densityForRatio();
};

void TestPictures::pictures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("spectrum") << QString(pictures::spectrum) << QSize(140, 16);
    QTest::newRow("strip") << QString(pictures::strip) << QSize(54, 285);
    for (const int size : pictures::windowIconSizes) {
        QTest::addRow("icon %d", size)
            << QStringLiteral(":/pictures/icon-%1.png").arg(size) << QSize(size, size);
    }
}

void TestPictures::pictures() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QPixmap picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    QCOMPARE(picture.size(), size);
    if (path.contains(QLatin1String("icon"))) {
        // The window takes the small sizes only; the large ones go to the icon theme.
        QVERIFY(pictures::windowIcon().availableSizes().contains(size));
    }
}

// At 2 and 3 device pixels per logical pixel the pictures are drawn anew, not blown up: the
// spectrum ends at 380 and 760 nm, shows the 1x colours at the centres of its 3-pixel blocks and
// more colours than the 1x strip; the dialogs' strip and the window icon come n times larger.
void TestPictures::picturesAtScale() {
    const QImage one{QString(pictures::spectrum)};
    QSet<QRgb> oneColours;
    for (int c = 0; c < one.width(); ++c) {
        oneColours.insert(one.pixel(c, 0));
    }
    for (const int n : {2, 3}) {
        const QPixmap strip = pictures::atScale(pictures::spectrum, n);
        QCOMPARE(strip.size(), one.size() * n);
        QCOMPARE(strip.devicePixelRatio(), qreal(n));
        const QImage s = strip.toImage();
        QCOMPARE(s.pixel(0, 0), one.pixel(0, 0));
        QCOMPARE(s.pixel(s.width() - 1, s.height() - 1), one.pixel(139, 15));
        QSet<QRgb> colours;
        for (int c = 0; c < s.width(); ++c) {
            colours.insert(s.pixel(c, 0));
            if (n == 3 && c % 3 == 1) {
                QCOMPARE(s.pixel(c, 0), one.pixel(c / 3, 0));
            }
        }
        QVERIFY2(colours.size() > oneColours.size(), qPrintable(QString::number(n)));

        const QPixmap dialogStrip = pictures::atScale(pictures::strip, n);
        QCOMPARE(dialogStrip.size(), QSize(54, 285) * n);
        QCOMPARE(dialogStrip.devicePixelRatio(), qreal(n));
        QList<QSize> iconSizes;
        for (const int size : pictures::windowIconSizes) {
            iconSizes.append(QSize(size, size) * n);
        }
        QCOMPARE(pictures::windowIcon(n).availableSizes(), iconSizes);
    }
}

void TestPictures::densityForRatio_data() {
    QTest::addColumn<double>("ratio");  // device pixels per logical pixel of the screen
    QTest::addColumn<int>("drawn");     // the density drawn for it: the next whole number
    QTest::addColumn<int>("pictureAt"); // the density of the built pictures it gets, 1 to 3
    QTest::newRow("0.75") << 0.75 << 1 << 1;
    QTest::newRow("1") << 1.0 << 1 << 1;
    QTest::newRow("1 and a rounding error") << 1.0000001 << 1 << 1;
    QTest::newRow("1.25") << 1.25 << 2 << 2;
    QTest::newRow("1.5") << 1.5 << 2 << 2;
    QTest::newRow("1.75") << 1.75 << 2 << 2;
    QTest::newRow("2") << 2.0 << 2 << 2;
    QTest::newRow("2 and a rounding error") << 2.0000001 << 2 << 2;
    QTest::newRow("2.25") << 2.25 << 3 << 3;
    QTest::newRow("2.5") << 2.5 << 3 << 3;
    QTest::newRow("3") << 3.0 << 3 << 3;
    QTest::newRow("3.25") << 3.25 << 4 << 3;
    QTest::newRow("3.5") << 3.5 << 4 << 3;
    QTest::newRow("4.5") << 4.5 << 5 << 3;
}

// A screen between whole densities gets the next density up, scaled down as it is shown, and
// the pictures above the densest built one are that one.
void TestPictures::densityForRatio() {
    QFETCH(double, ratio);
    QFETCH(int, drawn);
    QFETCH(int, pictureAt);
    const int scale = pictures::scaleFor(ratio);
    QCOMPARE(scale, drawn);
    const QPixmap strip = pictures::atScale(pictures::strip, scale);
    QCOMPARE(strip.size(), QSize(54, 285) * pictureAt);
    QCOMPARE(strip.devicePixelRatio(), qreal(pictureAt));
    QCOMPARE(pictures::windowIcon(scale).availableSizes().constLast(), QSize(64, 64) * pictureAt);
}

LUNAWA_TEST_MAIN(TestPictures)

#include "tst_pictures.moc"
