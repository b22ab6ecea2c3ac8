// Every number the program shows, under locales that write numbers in their own ways: only the
// decimal separator may follow the locale; the digits stay 0-9, the minus sign '-', and there is
// no grouping.

#include "language/numbers.hpp"
#include "model/tables.hpp"
#include "panels/surface.hpp"
#include "tests/testmain.hpp"
#include "tests/window.hpp"

#include <QAccessible>

using namespace lunawa;

namespace {

// `text` as a panel writes it with the surface's default font: its opaque box alone, and where
// that box lies from the point given to textOut.
struct Written {
    QImage box;
    QPoint offset;
};

Written written(const QString& text) {
    const QRgb outside = qRgb(255, 0, 255);
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(outside);
    {
        Surface s(image);
        s.textOut(10, 10, text);
    }
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != outside) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return {image.copy(box), box.topLeft() - QPoint(10, 10)};
}

// Whether the panel shows `text` written at `at`.
bool shows(const QImage& panel, QPoint at, const QString& text) {
    const Written w = written(text);
    return !w.box.isNull() && panel.copy(QRect(at + w.offset, w.box.size())) == w.box;
}

} // namespace

class TestLocale : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void numbersShown_data();
    void numbersShown();
    void zeroWithoutSign_data();
    void zeroWithoutSign();
};

void TestLocale::numbersShown_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("point"); // the locale's decimal separator
    const QString comma = QStringLiteral(",");
    const QString dot = QStringLiteral(".");
    const QString arabic = QStringLiteral("\u066b");
    QTest::newRow("pl") << "pl_PL" << comma;
    QTest::newRow("en") << "en_US" << dot;
    QTest::newRow("de") << "de_DE" << comma;
    QTest::newRow("sv: minus U+2212") << "sv_SE" << comma;
    QTest::newRow("fi: minus U+2212") << "fi_FI" << comma;
    QTest::newRow("ar: Arabic-Indic digits") << "ar_EG" << arabic;
    QTest::newRow("fa: Persian digits") << "fa_IR" << arabic;
    QTest::newRow("C") << "C" << dot;
}

// The sliders as a screen reader reads them and the value labels after each slider has moved,
// and the axis values of both plots.
// One rule for every number the program writes, on the panels, the labels and in the tables: a
// value that rounds to zero at its decimals is a zero, without a minus sign; any other keeps its
// sign. Under the user's separator, whatever the locale.
void TestLocale::zeroWithoutSign_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::newRow("pl -0.004") << "pl_PL" << -0.004 << 2 << "0,00";
    QTest::newRow("pl -0.0") << "pl_PL" << -0.0 << 2 << "0,00";
    QTest::newRow("pl -0.0049 to 3") << "pl_PL" << -0.0049 << 3 << "-0,005";
    QTest::newRow("en -0.4 to 0") << "en_US" << -0.4 << 0 << "0";
    QTest::newRow("en -0.6 to 0") << "en_US" << -0.6 << 0 << "-1";
    QTest::newRow("sv -0.001") << "sv_SE" << -0.001 << 1 << "0,0";
    QTest::newRow("sv -0.55") << "sv_SE" << -0.55 << 2 << "-0,55";
    QTest::newRow("ar -0.00001") << "ar_EG" << -0.00001 << 2 << QStringLiteral("0\u066b00");
}

void TestLocale::zeroWithoutSign() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    const QLocale l(locale);
    QCOMPARE(fixedNumber(value, decimals, l), shown);
    // The tables' text, written by the model with the separator as one character, agrees where
    // the separator is one.
    if (l.decimalPoint().size() == 1 && l.decimalPoint().at(0).unicode() < 0x100) {
        QCOMPARE(QString::fromStdString(fixedText(value, decimals, decimalPointOf(l))), shown);
    }
}

void TestLocale::numbersShown() {
    QFETCH(QString, locale);
    QFETCH(QString, point);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(QLocale().decimalPoint(), point); // the table is right about the locale

    test::Window w(4);
    w.run(QStringLiteral("I10 U-11 L451 L450"));

    // What a screen reader reads of each slider: the quantity it sets, with its unit; the units
    // and the captions in the language the test runs in.
    const auto heard = [&w](const char* name) {
        return QAccessible::queryAccessibleInterface(w.slider(name))->text(QAccessible::Value);
    };
    const auto unit = [](const char* source) {
        return QLatin1Char(' ') + QCoreApplication::translate("Units", source);
    };
    QCOMPARE(heard("suwaknatezenie"), "100" + unit("%"));
    QCOMPARE(heard("suwaknapiecie"), "-0" + point + "55" + unit("V"));
    QCOMPARE(heard("suwaklambda"), "450" + unit("nm"));

    const auto caption = [](const char* source, const QString& number) {
        return QCoreApplication::translate("MainWindow", source).arg(number);
    };
    QCOMPARE(w.label("StaticText1"), caption("%1 %", QStringLiteral("100")));
    QCOMPARE(w.label("StaticText5"), caption("%1 V", "-0" + point + "55"));
    QCOMPARE(w.label("StaticText6"), caption("= %1 nm", QStringLiteral("450")));
    QCOMPARE(w.label("StaticText13"), caption("= %1 10^14 Hz", "6" + point + "67"));

    // The kinetic energy's axis: 0.5, 1.0 and 1.5 eV at the left of their ticks.
    const QImage& energy = w.panel("rys3");
    QVERIFY(shows(energy, {22, 159}, "0" + point + "5"));
    QVERIFY(shows(energy, {22, 99}, "1" + point + "0"));
    QVERIFY(shows(energy, {22, 39}, "1" + point + "5"));
    // The voltage axis of the characteristic: whole volts from -2 to 2.
    const QImage& characteristic = w.panel("rys2");
    const std::pair<int, const char*> volts[] = {
        {13, "-2"}, {81, "-1"}, {158, "0"}, {226, "1"}, {294, "2"}};
    for (const auto& [x, text] : volts) {
        QVERIFY2(shows(characteristic, {x, 230}, QString::fromLatin1(text)), text);
    }
}

LUNAWA_TEST_MAIN(TestLocale)
#include "tst_locale.moc"
