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
    void panelChangesAnnounced_data();
    void panelChangesAnnounced();
    void panelsInTabOrder_data();
    void panelsInTabOrder();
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
    // Each panel: its name, and in its description what the picture is and what it shows for
    // the settings the keys made, with a decimal comma.
    const auto panel = [](const char* row, const char* step, const char* name,
                          const QString& state) {
        const QString first = QString::fromUtf8(name) == QStringLiteral("Fotokomórka")
                                  ? QStringLiteral("Lampa oświetla katodę K, elektrony lecą do "
                                                   "anody A; obwód z potencjometrem, "
                                                   "woltomierzem i miliamperomierzem.")
                              : QString::fromUtf8(name).startsWith(QStringLiteral("Charakt"))
                                  ? QStringLiteral("Fotoprąd I w funkcji napięcia U; czerwony "
                                                   "punkt to bieżące napięcie.")
                                  : QStringLiteral("Maksymalna energia kinetyczna fotoelektronów "
                                                   "w funkcji częstotliwości światła; czerwony "
                                                   "punkt to bieżąca częstotliwość.");
        QTest::newRow(row) << step << "filler" << QString::fromUtf8(name)
                           << first + QLatin1Char(' ') + state << qQNaN();
    };
    const char* scene = "Fotokomórka";
    const char* characteristic = "Charakterystyka prądowo-napięciowa";
    const char* energy = "Energia kinetyczna a częstotliwość";
    const QString threshold =
        QStringLiteral(" Częstotliwość graniczna: 5,18·10^14 Hz, poniżej niej żaden "
                       "elektron nie wychodzi z katody (praca wyjścia 2,14 eV).");
    const QString stopping450 =
        QStringLiteral(" Napięcie hamowania: -0,61 V, przy nim prąd spada do 1 % nasycenia.");
    const QString fullLight =
        QStringLiteral(" Prąd nasycenia: 1,00 (1 to nasycenie przy natężeniu 100 %).");
    panel("scene at start", "hint closed", scene,
          "Lampa nie świeci. Z katody nie wylatują elektrony.");
    panel("characteristic at start", "hint closed", characteristic,
          QStringLiteral("Przy napięciu 0,00 V prąd jest równy zeru.") + stopping450 +
              QStringLiteral(" Prąd nasycenia: 0,00 (1 to nasycenie przy natężeniu 100 %)."));
    panel("energy at start", "hint closed", energy,
          QStringLiteral("Przy częstotliwości 6,67·10^14 Hz Kmax = 0,61 eV.") + threshold);
    panel("scene, light on", "intensity: End", scene,
          "Lampa świeci z natężeniem 100 %, długość fali 450 nm. Z katody wylatują elektrony. "
          "Przy napięciu 0,00 V wszystkie docierają do anody.");
    panel("characteristic, light on", "intensity: End", characteristic,
          QStringLiteral("Przy napięciu 0,00 V prąd wynosi 0,75.") + stopping450 + fullLight);
    panel("scene, -0.55 V", "voltage: Tab, Left x 11", scene,
          "Lampa świeci z natężeniem 100 %, długość fali 450 nm. Z katody wylatują elektrony. "
          "Przy napięciu -0,55 V część zawraca, najszybsze docierają do anody.");
    panel("characteristic, -0.55 V", "voltage: Tab, Left x 11", characteristic,
          QStringLiteral("Przy napięciu -0,55 V prąd wynosi 0,03.") + stopping450 + fullLight);
    panel("scene, -1 V", "voltage: Left x 9", scene,
          "Lampa świeci z natężeniem 100 %, długość fali 450 nm. Z katody wylatują elektrony. "
          "Przy napięciu -1,00 V wszystkie zawracają przed anodą.");
    // Beyond the stopping voltage: no current, and the stopping voltage as the plot shows it.
    panel("characteristic, -1 V", "voltage: Left x 9", characteristic,
          QStringLiteral("Przy napięciu -1,00 V prąd jest równy zeru.") + stopping450 + fullLight);
    panel("characteristic, 350 nm", "wavelength: Tab, Home", characteristic,
          QStringLiteral("Przy napięciu -1,00 V prąd wynosi 0,47. Napięcie hamowania: -1,40 V, "
                         "przy nim prąd spada do 1 % nasycenia.") +
              fullLight);
    panel("energy above the threshold", "wavelength: Tab, Home", energy,
          QStringLiteral("Przy częstotliwości 8,57·10^14 Hz Kmax = 1,40 eV.") + threshold);
    panel("scene below the threshold", "wavelength: End", scene,
          "Lampa świeci z natężeniem 100 %, długość fali 760 nm. Z katody nie wylatują "
          "elektrony: częstotliwość światła jest mniejsza od granicznej.");
    panel("characteristic below the threshold", "wavelength: End", characteristic,
          "Przy napięciu -1,00 V prąd jest równy zeru. Poniżej częstotliwości granicznej prąd nie "
          "płynie przy żadnym napięciu. Prąd nasycenia: 0,00 (1 to nasycenie przy natężeniu "
          "100 %).");
    panel("energy below the threshold", "wavelength: End", energy,
          QStringLiteral("Przy częstotliwości 3,95·10^14 Hz elektrony nie wychodzą z katody, "
                         "Kmax = 0 eV.") +
              threshold);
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

// A setting's change is announced on each panel whose description it changes, so that a screen
// reader that watches a focused panel reads the new description.
void TestAccessibility::panelChangesAnnounced_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<QStringList>("quiet"); // their descriptions stay: nothing to read again
    const QString scene = QStringLiteral("Fotokomórka");
    const QString characteristic = QStringLiteral("Charakterystyka prądowo-napięciowa");
    const QString energy = QStringLiteral("Energia kinetyczna a częstotliwość");
    QTest::newRow("intensity") << "intensity: End" << QStringList{scene, characteristic}
                               << QStringList{energy};
    QTest::newRow("voltage") << "voltage: Left x 9" << QStringList{scene, characteristic}
                             << QStringList{energy};
    QTest::newRow("wavelength") << "wavelength: End" << QStringList{scene, characteristic, energy}
                                << QStringList{};
}

void TestAccessibility::panelChangesAnnounced() {
    QFETCH(QString, step);
    QFETCH(QStringList, announced);
    QFETCH(QStringList, quiet);
    QStringList heard;
    const QJsonArray events = this->step(step).value(QLatin1String("events")).toArray();
    for (const auto& e : events) {
        const QJsonObject o = e.toObject();
        if (o.value(QLatin1String("type")).toString().endsWith(QLatin1String("description"))) {
            heard << o.value(QLatin1String("name")).toString();
        }
    }
    for (const QString& panel : announced) {
        QVERIFY2(heard.contains(panel),
                 qPrintable(panel + QStringLiteral(" not in: ") + heard.join(u'|')));
    }
    for (const QString& panel : quiet) {
        QVERIFY2(!heard.contains(panel), qPrintable(panel + QStringLiteral(" announced")));
    }
}

// Tab goes from the last slider to the three panels; the one with the focus is read as focused.
void TestAccessibility::panelsInTabOrder_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("focused");
    QTest::newRow("the scene after the wavelength") << "Tab to the scene"
                                                    << "Fotokomórka";
    QTest::newRow("the energy plot two further") << "Tab, Tab to the energy plot"
                                                 << "Energia kinetyczna a częstotliwość";
}

void TestAccessibility::panelsInTabOrder() {
    QFETCH(QString, step);
    QFETCH(QString, focused);
    QStringList withFocus;
    const QJsonArray nodes = this->step(step).value(QLatin1String("nodes")).toArray();
    for (const auto& n : nodes) {
        const QJsonObject o = n.toObject();
        if (o.value(QLatin1String("focused")).toBool()) {
            withFocus << o.value(QLatin1String("name")).toString();
        }
    }
    QCOMPARE(withFocus, QStringList{focused});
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

// Every menu command has its Alt+letter; the reader opened both dialogs from the keyboard, the
// description also with F1, and ended the program with Alt+N.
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
    // F1 opens the description too.
    QVERIFY(
        !node(step(QStringLiteral("F1")), QStringLiteral("dialog"), QStringLiteral("Opis programu"))
             .isEmpty());
    QVERIFY(!node(step(QStringLiteral("Alt+M, Down, Enter")), QStringLiteral("dialog"),
                  QStringLiteral("O programie"))
                 .isEmpty());
    QVERIFY(steps_.contains(QStringLiteral("Alt+N")));
    QCOMPARE(step(QStringLiteral("Alt+N")).value(QLatin1String("exit")).toInt(-1), 0);
}

QTEST_GUILESS_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
