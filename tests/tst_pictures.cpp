// The design-time pictures the program embeds: the spectrum, the dialogs' strip and the icons.

#include "pictures.hpp"
#include "testmain.hpp"

#include <QPixmap>

using namespace lunawa;

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
};

void TestPictures::pictures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("spectrum") << QString(pictures::widmo) << QSize(140, 16);
    QTest::newRow("strip") << QString(pictures::pasek) << QSize(54, 285);
    for (const int size : {32, 48, 64}) {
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

LUNAWA_TEST_MAIN(TestPictures)

#include "tst_pictures.moc"
