// What a screen reader hears, through the real stack: a D-Bus session, the AT-SPI bus, the
// program on a private Xvfb, and an AT-SPI client (atspi_reader.py) that moves through the
// program with the keyboard alone and reads its accessible tree after each step.

#include "tests/xvfb.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The node of a step's tree with this role and name; an empty object when there is none.
QJsonObject node(const QJsonObject& step, const QString& role, const QString& name) {
    const QJsonArray nodes = step.value(QLatin1String("nodes")).toArray();
    for (const auto& n : nodes) {
        QJsonObject o = n.toObject();
        if (o.value(QLatin1String("role")).toString() == role &&
            o.value(QLatin1String("name")).toString() == name) {
            return o;
        }
    }
    return {};
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void heard_data();
    void heard();
    void changesAnnounced_data();
    void changesAnnounced();
    void keyboardReachesEveryCommand();

private:
    [[nodiscard]] QJsonObject step(const QString& name) const { return steps_.value(name); }

    QTemporaryDir runtimeDir_;
    QHash<QString, QJsonObject> steps_;
};

void TestAccessibility::initTestCase() {
    for (const char* tool : {"dbus-run-session", "xdotool"}) {
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: run scripts/install-deps.sh")
                                .arg(QString::fromLatin1(tool))));
    }
    const QString display = xvfbDisplay();
    QVERIFY(!display.isEmpty());
    QVERIFY(runtimeDir_.isValid());

    // The user's locale is Polish: the quantities are read with a decimal comma.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                             "LANGUAGE", "LC_NUMERIC"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
    QProcess reader;
    reader.setProcessEnvironment(env);
    reader.start(QStringLiteral("dbus-run-session"),
                 {QStringLiteral("--"), QStringLiteral(LUNAWA_ATSPI_READER),
                  QStringLiteral(LUNAWA_PROGRAM)});
    QVERIFY2(reader.waitForStarted(5000), "dbus-run-session did not start");
    QVERIFY2(reader.waitForFinished(120000), "the AT-SPI reader did not finish in 2 minutes");
    const QByteArray err = reader.readAllStandardError();
    QVERIFY2(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0,
             qPrintable(QStringLiteral("the AT-SPI session failed (status %1): %2")
                            .arg(reader.exitCode())
                            .arg(QString::fromUtf8(err))));
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (!o.isEmpty()) {
            steps_.insert(o.value(QLatin1String("step")).toString(), o);
        }
    }
}

void TestAccessibility::heard_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<double>("value"); // NaN: the node has no value

    const double none = qQNaN();
    // Each slider: its name, the quantity it sets as text with its unit, and as a number.
    QTest::newRow("intensity at start") << "hint closed"
                                        << "slider"
                                        << "Natężenie światła"
                                        << "0 %" << 0.0;
    QTest::newRow("voltage at start") << "hint closed"
                                      << "slider"
                                      << "Napięcie"
                                      << "0,00 V" << 0.0;
    QTest::newRow("wavelength at start") << "hint closed"
                                         << "slider"
                                         << "Długość fali"
                                         << "450 nm" << 450.0;
    QTest::newRow("intensity, End") << "intensity: End"
                                    << "slider"
                                    << "Natężenie światła"
                                    << "100 %" << 100.0;
    QTest::newRow("voltage, 11 x Left") << "voltage: Tab, Left x 11"
                                        << "slider"
                                        << "Napięcie"
                                        << "-0,55 V" << -0.55;
    QTest::newRow("wavelength, Home") << "wavelength: Tab, Home"
                                      << "slider"
                                      << "Długość fali"
                                      << "350 nm" << 350.0;
    // Each value label: the value it shows, and what that value is.
    QTest::newRow("intensity label") << "intensity: End"
                                     << "label"
                                     << "100 %"
                                     << "Natężenie światła" << none;
    QTest::newRow("voltage label") << "voltage: Tab, Left x 11"
                                   << "label"
                                   << "-0,55 V"
                                   << "Napięcie" << none;
    QTest::newRow("wavelength label") << "wavelength: Tab, Home"
                                      << "label"
                                      << "= 350 nm"
                                      << "Długość fali" << none;
    QTest::newRow("frequency label") << "wavelength: Tab, Home"
                                     << "label"
                                     << "= 8,57 10^14 Hz"
                                     << "Częstotliwość" << none;
    // The panels keep their names and descriptions.
    QTest::newRow("scene") << "wavelength: Tab, Home"
                           << "filler"
                           << "Fotokomórka"
                           << "Lampa oświetla katodę K, elektrony lecą do anody A; obwód z "
                              "potencjometrem, woltomierzem i miliamperomierzem."
                           << none;
    QTest::newRow("characteristic")
        << "wavelength: Tab, Home"
        << "filler"
        << "Charakterystyka prądowo-napięciowa"
        << "Fotoprąd I w funkcji napięcia U; czerwony punkt to bieżące napięcie." << none;
    QTest::newRow("energy") << "wavelength: Tab, Home"
                            << "filler"
                            << "Energia kinetyczna a częstotliwość"
                            << "Maksymalna energia kinetyczna fotoelektronów w funkcji "
                               "częstotliwości światła; czerwony punkt to bieżąca częstotliwość."
                            << none;
}

void TestAccessibility::heard() {
    QFETCH(QString, step);
    QFETCH(QString, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(double, value);
    const QJsonObject n = node(this->step(step), role, name);
    QVERIFY2(!n.isEmpty(),
             qPrintable(QStringLiteral("no %1 \"%2\" after \"%3\"").arg(role, name, step)));
    QCOMPARE(n.value(QLatin1String("description")).toString(), description);
    if (!qIsNaN(value)) {
        QVERIFY2(qAbs(n.value(QLatin1String("value")).toDouble() - value) < 1e-9,
                 qPrintable(QString::number(n.value(QLatin1String("value")).toDouble())));
        // The slider that the keys moved has the focus.
        if (step != QLatin1String("hint closed")) {
            QVERIFY(n.value(QLatin1String("focused")).toBool());
        }
    }
}

void TestAccessibility::changesAnnounced_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("label"); // the value label's new text
    QTest::newRow("intensity") << "intensity: End"
                               << "Natężenie światła"
                               << "100 %";
    QTest::newRow("voltage") << "voltage: Tab, Left x 11"
                             << "Napięcie"
                             << "-0,55 V";
    QTest::newRow("wavelength") << "wavelength: Tab, Home"
                                << "Długość fali"
                                << "= 350 nm";
}

// A move announces the slider's new value and its text, and the label's new text.
void TestAccessibility::changesAnnounced() {
    QFETCH(QString, step);
    QFETCH(QString, slider);
    QFETCH(QString, label);
    QSet<QString> heard;
    const QJsonArray events = this->step(step).value(QLatin1String("events")).toArray();
    for (const auto& e : events) {
        const QJsonObject o = e.toObject();
        heard << o.value(QLatin1String("type")).toString().section(u':', 2) + QLatin1Char(' ') +
                     o.value(QLatin1String("name")).toString();
    }
    for (const QString& expected : {QStringLiteral("accessible-value ") + slider,
                                    QStringLiteral("accessible-description ") + slider,
                                    QStringLiteral("accessible-name ") + label}) {
        QVERIFY2(heard.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") +
                                                      QStringList(heard.values()).join(u'|')));
    }
}

// Every menu command has its Alt+letter; the reader opened both dialogs from the keyboard and
// ended the program with Alt+N.
void TestAccessibility::keyboardReachesEveryCommand() {
    const QJsonObject start = step(QStringLiteral("hint closed"));
    const std::pair<const char*, const char*> commands[] = {
        {"Pauza", "Alt+P"}, {"Kontynuacja", "Alt+K"},   {"Koniec", "Alt+N"},
        {"Pomoc", "Alt+M"}, {"Opis programu", "Alt+O"}, {"O programie", "Alt+R"}};
    for (const auto& [name, keys] : commands) {
        const QJsonObject item = node(start, QStringLiteral("menu item"), QString::fromUtf8(name));
        QVERIFY2(!item.isEmpty(), name);
        const QJsonArray bindings = item.value(QLatin1String("keys")).toArray();
        QVERIFY2(!bindings.isEmpty() && bindings.first().toString().compare(
                                            QLatin1String(keys), Qt::CaseInsensitive) == 0,
                 name);
    }
    QVERIFY(!node(step(QStringLiteral("Alt+M, Enter")), QStringLiteral("dialog"),
                  QStringLiteral("Opis programu"))
                 .isEmpty());
    QVERIFY(!node(step(QStringLiteral("Alt+M, Down, Enter")), QStringLiteral("dialog"),
                  QStringLiteral("O programie"))
                 .isEmpty());
    QVERIFY(steps_.contains(QStringLiteral("Alt+N")));
    QCOMPARE(step(QStringLiteral("Alt+N")).value(QLatin1String("exit")).toInt(-1), 0);
}

QTEST_GUILESS_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
