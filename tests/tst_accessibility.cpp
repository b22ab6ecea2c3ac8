// What a screen reader hears, through the real stack: a D-Bus session, the AT-SPI bus, the
// program on a private Xvfb, and an AT-SPI client (atspi_reader.py) that moves through the
// program with the keyboard alone and reads its accessible tree after each step. The program
// runs once in each of its languages, under that language's locale. The lab's window is read by
// another client (atspi_lab.py): its table cell by cell with the columns' headers, and the fit.

#include "lab/datatables.hpp"
#include "lab/labtexts.hpp"
#include "language/language.hpp"
#include "model/cathode.hpp"
#include "model/lab.hpp"
#include "model/readings.hpp"
#include "panels/descriptions.hpp"
#include "tests/language.hpp"
#include "tests/xvfb.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <utility>

namespace {

// The node of a step's tree with this role and name; an empty object when there is none.
QJsonObject node(const QJsonObject& step, const QString& role, const QString& name) {
    // An absent "nodes" key, as in the empty object step() gives for an unknown step, becomes an
    // empty array here, so a step that was never recorded and a node that was not found look the
    // same to the caller.
    const QJsonArray nodes = step.value(QLatin1String("nodes")).toArray();
    // The match is exact on both strings and the first hit in the reader's order wins. Two nodes
    // with the same role and name could not be told apart by this helper.
    for (const auto& n : nodes) {
        QJsonObject o = n.toObject();
        if (o.value(QLatin1String("role")).toString() == role &&
            o.value(QLatin1String("name")).toString() == name) {
            return o;
        }
    }
    return {};
}

// How a slider's present step is heard: with its value, as the value's text, on Qt 6.8 and later;
// as its description before. The other one stays empty, or the step would be heard twice.
QString spokenStep(const QJsonObject& slider) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QLatin1String heardAs("valuetext");
    const QLatin1String silent("description");
#else
    const QLatin1String heardAs("description");
    const QLatin1String silent("valuetext");
#endif
    if (!slider.value(silent).toString().isEmpty()) {
        return QStringLiteral("heard twice, also as the ") + silent + QStringLiteral(": ") +
               slider.value(silent).toString();
    }
    return slider.value(heardAs).toString();
}

// What an AT-SPI client printed, or why it failed: empty when it ran to its end with status 0.
struct ClientRun {
    QByteArray output;
    QString failure;
};

// Runs the client `script` in a D-Bus session of its own, as the clients need, with `names`
// (the JSON object of what it looks for) and the program in `language`. `what` names the client
// in the failure.
ClientRun runClient(const QProcessEnvironment& env, const QString& script, const QString& names,
                    const QString& language, int seconds, const QString& what) {
    QProcess client;
    client.setProcessEnvironment(env);
    client.start(QStringLiteral("dbus-run-session"),
                 QStringList{QStringLiteral("--"), script, names, QStringLiteral(LUNAWA_PROGRAM)} +
                     lunawa::test::languageArguments(language));
    if (!client.waitForStarted(5000)) {
        return {{}, QStringLiteral("dbus-run-session did not start")};
    }
    if (!client.waitForFinished(seconds * 1000)) {
        return {{}, QStringLiteral("%1 did not finish in %2 s").arg(what).arg(seconds)};
    }
    const QByteArray err = client.readAllStandardError();
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        return {{},
                QStringLiteral("%1 failed (status %2): %3")
                    .arg(what)
                    .arg(client.exitCode())
                    .arg(QString::fromUtf8(err))};
    }
    return {client.readAllStandardOutput(), {}};
}

// The user's locale in each of the program's languages, Polish first.
const std::pair<const char*, const char*> sessions[] = {
    {"pl", "pl_PL.UTF-8"}, {"uk", "uk_UA.UTF-8"}, {"en", "en_US.UTF-8"}};

} // namespace

using namespace lunawa;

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
    void settledChangesAnnounced_data();
    void settledChangesAnnounced();
    void translatedNamesHeard_data();
    void translatedNamesHeard();
    void keyboardReachesEveryCommand_data();
    void keyboardReachesEveryCommand();
    void labHeard();

private:
    // A step of the Polish session, or of another language's.
    [[nodiscard]] QJsonObject step(const QString& name) const {
        return step(QStringLiteral("pl"), name);
    }
    [[nodiscard]] QJsonObject step(const QString& language, const QString& name) const {
        // value() returns a default object for an unknown language or step and inserts nothing, so
        // a mistyped step name surfaces as a node or event that was not found, not as an error
        // here.
        return steps_.value(language).value(name);
    }

    QTemporaryDir runtimeDir_;
    QProcessEnvironment env_; // the sessions' environment but for the locale
    // Filled only by initTestCase(). The inner key is the reader's own "step" text, so the step
    // names in the data rows below must match it to the letter.
    QHash<QString, QHash<QString, QJsonObject>> steps_; // by language, then by step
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

    // In Polish the quantities are read with a decimal comma, in Ukrainian too, in English with
    // a point.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                             "LANGUAGE", "LC_NUMERIC", "LC_MESSAGES"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    env_ = env;
    for (const auto& [language, locale] : sessions) {
        // Xlib in the program and xdotool read a title beyond ASCII in the C library's locale.
        QVERIFY2(std::setlocale(LC_ALL, locale) != nullptr,
                 qPrintable(QStringLiteral("the locale %1 is missing: run scripts/install-deps.sh")
                                .arg(QString::fromLatin1(locale))));
        std::setlocale(LC_ALL, "");
        // The names the reader looks for, in the language it starts the program in.
        const test::ScopedLanguage scope(QString::fromLatin1(language));
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        const ClientRun reader =
            runClient(env, QStringLiteral(LUNAWA_ATSPI_READER), test::scriptNames(),
                      QString::fromLatin1(language), 120,
                      QStringLiteral("the AT-SPI session in ") + QString::fromLatin1(language));
        QVERIFY2(reader.failure.isEmpty(), qPrintable(reader.failure));
        for (const QByteArray& line : reader.output.split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            if (!o.isEmpty()) {
                steps_[QString::fromLatin1(language)].insert(
                    o.value(QLatin1String("step")).toString(), o);
            }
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
    // Each slider: its name, its step as it is heard, and the quantity it sets as a number.
    QTest::newRow("intensity at start") << "hint closed"
                                        << "slider"
                                        << "Natężenie światła"
                                        << "0 procent" << 0.0;
    QTest::newRow("voltage at start") << "hint closed"
                                      << "slider"
                                      << "Napięcie"
                                      << "0,00 wolta, prąd równy zeru" << 0.0;
    QTest::newRow("wavelength at start") << "hint closed"
                                         << "slider"
                                         << "Długość fali"
                                         << "450 nanometrów" << 450.0;
    QTest::newRow("intensity, End") << "intensity: End"
                                    << "slider"
                                    << "Natężenie światła"
                                    << "100 procent" << 100.0;
    QTest::newRow("voltage, 11 x Left") << "voltage: Tab, Left x 11"
                                        << "slider"
                                        << "Napięcie"
                                        << "minus 0,55 wolta, prąd 0,03" << -0.55;
    QTest::newRow("wavelength, Home") << "wavelength: Tab, Home"
                                      << "slider"
                                      << "Długość fali"
                                      << "350 nanometrów" << 350.0;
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
    QCOMPARE(role == QLatin1String("slider") ? spokenStep(n)
                                             : n.value(QLatin1String("description")).toString(),
             description);
    if (!qIsNaN(value)) {
        QVERIFY2(qAbs(n.value(QLatin1String("value")).toDouble() - value) < 1e-9,
                 qPrintable(QString::number(n.value(QLatin1String("value")).toDouble())));
        // The slider that the keys moved has the focus.
        if (step != QLatin1String("hint closed")) {
            QVERIFY(n.value(QLatin1String("focused")).toBool());
        }
    }
}

// Each row takes a step in which the keys really change the slider, since a value that stays the
// same gives nothing to announce.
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
    // The energy plot describes only frequency and energy, so neither intensity nor voltage alters
    // its text.
    QTest::newRow("intensity") << "intensity: End" << QStringList{scene, characteristic}
                               << QStringList{energy};
    // The move from -0,55 V to -1,00 V changes both texts: the scene goes from some electrons
    // turning back to all of them, and the current falls from 0,03 to zero.
    QTest::newRow("voltage") << "voltage: Left x 9" << QStringList{scene, characteristic}
                             << QStringList{energy};
    // Going from 350 nm to 760 nm crosses the threshold, which changes all three descriptions, so
    // no panel is left to be quiet.
    QTest::newRow("wavelength") << "wavelength: End" << QStringList{scene, characteristic, energy}
                                << QStringList{};
}

// Gathers the names of whatever announced a new description during the step, then checks that the
// expected panels are among them and the others are not.
void TestAccessibility::panelChangesAnnounced() {
    QFETCH(QString, step);
    QFETCH(QStringList, announced);
    QFETCH(QStringList, quiet);
    QStringList heard;
    const QJsonArray events = this->step(step).value(QLatin1String("events")).toArray();
    for (const auto& e : events) {
        const QJsonObject o = e.toObject();
        // Only the end of the event type is compared. Sliders announce descriptions too and land
        // in the same list, which does no harm because the checks below ask for panels by name.
        if (o.value(QLatin1String("type")).toString().endsWith(QLatin1String("description"))) {
            heard << o.value(QLatin1String("name")).toString();
        }
    }
    // A panel may be heard several times, as a step can consist of several key presses; once is
    // enough.
    for (const QString& panel : announced) {
        QVERIFY2(heard.contains(panel),
                 qPrintable(panel + QStringLiteral(" not in: ") + heard.join(u'|')));
    }
    // Silence proves something only if events were recorded at all. Each row names at least one
    // announced panel, so the loop above has already established that.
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
    // The two Tabs start from the scene, where the previous row's step ended, and pass over the
    // characteristic.
    QTest::newRow("the energy plot two further") << "Tab, Tab to the energy plot"
                                                 << "Energia kinetyczna a częstotliwość";
}

// Collects all nodes that claim the focus instead of asking the expected panel alone.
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
    // Comparing whole lists requires exactly one focused node: the test fails if the focus is
    // lost, and also if the widget left behind is still reported as focused.
    QCOMPARE(withFocus, QStringList{focused});
}

// A move announces the slider's new value and the label's new text. Before Qt 6.8 the step's
// words are announced as a new description; from 6.8 on they go with the value, and a description
// change as well would make the step heard twice.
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
    const QString description = QStringLiteral("accessible-description ") + slider;
    for (const QString& expected : {QStringLiteral("accessible-value ") + slider,
                                    QStringLiteral("accessible-name ") + label}) {
        QVERIFY2(heard.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") +
                                                      QStringList(heard.values()).join(u'|')));
    }
    QVERIFY2(heard.contains(description) == (QT_VERSION < QT_VERSION_CHECK(6, 8, 0)),
             qPrintable(QStringList(heard.values()).join(u'|')));
}

// Built against Qt 6.8 or later, once a slider comes to rest the program announces, politely,
// what the steps together did: one announcement however many steps the keys made, while the
// focus stays on the slider; each step itself is said assertively. The stopping voltage is never
// told, and the intensity alone is not announced.
void TestAccessibility::settledChangesAnnounced_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("intensity") << "pl"
                               << "intensity: End"
                               << "Natężenie światła" << QStringList{};
    QTest::newRow("voltage, 11 steps onto the slope") << "pl"
                                                      << "voltage: Tab, Left x 11"
                                                      << "Napięcie" << QStringList{};
    QTest::newRow("voltage, 9 steps to no current")
        << "pl"
        << "voltage: Left x 9"
        << "Napięcie" << QStringList{QStringLiteral("Prąd spadł do zera.")};
    QTest::newRow("wavelength, to 350 nm") << "pl"
                                           << "wavelength: Tab, Home"
                                           << "Długość fali" << QStringList{};
    QTest::newRow("wavelength, below the threshold")
        << "pl"
        << "wavelength: End"
        << "Długość fali"
        << QStringList{QStringLiteral("Z katody przestały wylatywać elektrony: częstotliwość "
                                      "światła spadła poniżej granicznej.")};
    QTest::newRow("voltage in English")
        << "en"
        << "voltage: Left x 9"
        << "Voltage" << QStringList{QStringLiteral("The current has fallen to zero.")};
}

void TestAccessibility::settledChangesAnnounced() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("announcements came with Qt 6.8; this build has Qt " QT_VERSION_STR);
#endif
    QFETCH(QString, language);
    QFETCH(QString, step);
    QFETCH(QString, slider);
    QFETCH(QStringList, said);
    const QJsonObject s = this->step(language, step);
    QVERIFY2(!s.isEmpty(), qPrintable(QStringLiteral("no step ") + step));
    QStringList heard;
    for (const auto& e : s.value(QLatin1String("events")).toArray()) {
        const QJsonObject o = e.toObject();
        if (o.value(QLatin1String("type")).toString() == QLatin1String("object:announcement") &&
            o.value(QLatin1String("politeness")).toInt() == 1) { // polite
            heard << o.value(QLatin1String("text")).toString();
        }
    }
    QCOMPARE(heard, said);
    // The focus stayed on the slider that the keys moved.
    const QJsonObject n = node(s, QStringLiteral("slider"), slider);
    QVERIFY2(!n.isEmpty(), qPrintable(QStringLiteral("no slider ") + slider));
    QVERIFY(n.value(QLatin1String("focused")).toBool());
}

// One row per session, tagged with the language code.
void TestAccessibility::keyboardReachesEveryCommand_data() {
    QTest::addColumn<QString>("language");
    for (const auto& [language, locale] : sessions) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

// Every menu command has its Alt+letter, in each language; the reader opened both dialogs from
// the keyboard, the description also with F1, and ended the program with the Alt+letter of
// "Koniec".
void TestAccessibility::keyboardReachesEveryCommand() {
    QFETCH(QString, language);
    const auto text = [&language](const char* context, const char* source) {
        return test::programText(language, context, source);
    };
    const QJsonObject start = step(language, QStringLiteral("hint closed"));
    // These captions are keys for the translation lookup, so each ampersand must stand exactly
    // where it does in the program's source text.
    for (const char* caption :
         {"&Pauza", "&Kontynuacja", "Ko&niec", "Po&moc", "&Opis programu", "O p&rogramie"}) {
        const QString shown = text("MainWindow", caption);
        // The ampersand only marks the mnemonic letter and is not part of the name a screen reader
        // gets.
        const QString name = QString(shown).remove(u'&');
        const QJsonObject item = node(start, QStringLiteral("menu item"), name);
        QVERIFY2(!item.isEmpty(), qPrintable(name));
        // The letter after the ampersand is the mnemonic: "Ko&niec" has it at index 2, so index 3
        // gives "Alt+n". The comparison below ignores case, and so accepts "Alt+N".
        const QString keys = QStringLiteral("Alt+") + shown.at(shown.indexOf(u'&') + 1);
        const QJsonArray bindings = item.value(QLatin1String("keys")).toArray();
        // The emptiness test comes first so that first() is not called on an empty array. Only the
        // first binding listed is compared.
        QVERIFY2(!bindings.isEmpty() &&
                     bindings.first().toString().compare(keys, Qt::CaseInsensitive) == 0,
                 qPrintable(name + QStringLiteral(": ") + keys));
    }
    const QString description = text("DescriptionDialog", "Opis programu");
    // The dialog is recognised by its role together with its translated title, so a wrong dialog,
    // or the right one in another language, is not accepted.
    QVERIFY(
        !node(step(language, QStringLiteral("Pomoc, Enter")), QStringLiteral("dialog"), description)
             .isEmpty());
    // F1 opens the description too.
    QVERIFY(!node(step(language, QStringLiteral("F1")), QStringLiteral("dialog"), description)
                 .isEmpty());
    QVERIFY(!node(step(language, QStringLiteral("Pomoc, Down, Enter")), QStringLiteral("dialog"),
                  text("AboutDialog", "O programie"))
                 .isEmpty());
    // Checked separately so that a session which never got as far as quitting is told apart from
    // one that ended with a bad exit code.
    QVERIFY(steps_.value(language).contains(QStringLiteral("Koniec")));
    // The default of -1 keeps a record without an exit code from passing as a successful exit.
    QCOMPARE(step(language, QStringLiteral("Koniec")).value(QLatin1String("exit")).toInt(-1), 0);
}

void TestAccessibility::translatedNamesHeard_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("source");   // the node's name as written, in context MainWindow
    QTest::addColumn<QString>("quantity"); // a slider's step as it is heard
    // The steps in words, units and all, with the locale's decimal separator.
    const QHash<QString, QStringList> heardAs{
        {QStringLiteral("uk"),
         {QStringLiteral("0 відсотків"), QStringLiteral("100 відсотків"),
          QStringLiteral("мінус 0,55 вольта, струм 0,03"), QStringLiteral("350 нанометрів")}},
        {QStringLiteral("en"),
         {QStringLiteral("0 percent"), QStringLiteral("100 percent"),
          QStringLiteral("minus 0.55 volts, current 0.03"), QStringLiteral("350 nanometres")}}};
    for (const auto& session : sessions) {
        const char* language = session.first;
        const QString code = QString::fromLatin1(language);
        if (code == knownLanguages().first()) {
            continue;
        }
        const QStringList heard = heardAs.value(code);
        QVERIFY2(heard.size() == 4, language);
        const auto row = [&](const char* step, const char* role, const char* source,
                             const QString& quantity = {}) {
            QTest::addRow("%s: %s, %s", language, source, step)
                << code << step << role << source << quantity;
        };
        row("hint closed", "slider", "Natężenie światła", heard.at(0));
        row("intensity: End", "slider", "Natężenie światła", heard.at(1));
        row("voltage: Tab, Left x 11", "slider", "Napięcie", heard.at(2));
        row("wavelength: Tab, Home", "slider", "Długość fali", heard.at(3));
        row("hint closed", "filler", "Fotokomórka");
        row("hint closed", "filler", "Charakterystyka prądowo-napięciowa");
        row("hint closed", "filler", "Energia kinetyczna a częstotliwość");
    }
}

// In Ukrainian and English the reader hears the sliders' and the panels' names in that language,
// and a slider's step in words of that language with the locale's decimal separator.
void TestAccessibility::translatedNamesHeard() {
    QFETCH(QString, language);
    QFETCH(QString, step);
    QFETCH(QString, role);
    QFETCH(QString, source);
    QFETCH(QString, quantity);
    const QByteArray sourceText = source.toUtf8();
    const test::Translation translation(QStringLiteral("lunawa"), language);
    QVERIFY2(translation.loaded(), "the translation is not embedded");
    if (!translation.translates("MainWindow", sourceText.constData())) {
        QSKIP(qPrintable(
            QStringLiteral("lunawa_%1.ts has no translation of \"%2\" yet").arg(language, source)));
    }
    const QString name = translation.text("MainWindow", sourceText.constData());
    QVERIFY(name != source);
    const QJsonObject n = node(this->step(language, step), role, name);
    QVERIFY2(!n.isEmpty(),
             qPrintable(QStringLiteral("no %1 \"%2\" after \"%3\"").arg(role, name, step)));
    if (!quantity.isEmpty()) {
        QCOMPARE(spokenStep(n), quantity);
    }
}

// The lab's window as a screen reader reads it, in Polish with a decimal comma: the table of the
// readings kept from an earlier session, each cell with its text and its column's header, and
// the fit's results as labels with their names and texts, the plot with its description.
void TestAccessibility::labHeard() {
    const test::PolishTexts texts; // the texts expected here are the Polish session's
    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    // Five readings near the stopping voltages, and one far from it (marked).
    Lab lab;
    for (const Reading& r : {Reading{380, -22, 10}, Reading{420, -16, 10}, Reading{460, -11, 10},
                             Reading{500, -7, 10}, Reading{540, -3, 10}, Reading{540, 10, 10}}) {
        lab.record(r);
    }
    QVERIFY(QDir().mkpath(dataHome.filePath(QStringLiteral("Lunawa"))));
    QFile file(dataHome.filePath(QStringLiteral("Lunawa/readings.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(savedReadings(lab.readings())));
    file.close();

    QProcessEnvironment env = env_;
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    const QJsonObject names{
        {QStringLiteral("hint"), QStringLiteral("Informacja")},
        {QStringLiteral("lab"), QStringLiteral("Pomiary")},
        {QStringLiteral("lab_key"), test::mnemonicKey(QStringLiteral("P&omiary"))}};
    const ClientRun client =
        runClient(env, QStringLiteral(LUNAWA_ATSPI_LAB),
                  QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact)),
                  QStringLiteral("pl"), 60, QStringLiteral("the AT-SPI lab session"));
    QVERIFY2(client.failure.isEmpty(), qPrintable(client.failure));
    const QJsonObject heard = QJsonDocument::fromJson(client.output.trimmed()).object();

    // The table: its name, one row a reading, the columns' headers, and every cell's text.
    const QJsonArray tables = heard.value(QLatin1String("tables")).toArray();
    QCOMPARE(tables.size(), 1);
    const QJsonObject table = tables.first().toObject();
    QCOMPARE(table.value(QLatin1String("name")).toString(), QStringLiteral("Tabela pomiarów"));
    const QStringList headers{QStringLiteral("λ [nm]"), QStringLiteral("f [10^14 Hz]"),
                              QStringLiteral("U [V]"),  QStringLiteral("I [j.u.]"),
                              QStringLiteral("Uwagi"),  QStringLiteral("w dopasowaniu")};
    QCOMPARE(table.value(QLatin1String("columns")).toInt(), headers.size());
    QCOMPARE(table.value(QLatin1String("rows")).toInt(), 6);
    QStringList heardHeaders;
    for (const auto& h : table.value(QLatin1String("headers")).toArray()) {
        heardHeaders << h.toString();
    }
    QCOMPARE(heardHeaders, headers);
    const QJsonArray cells = table.value(QLatin1String("cells")).toArray();
    for (int row = 0; row < 6; ++row) {
        const Reading& r = lab.readings().at(static_cast<std::size_t>(row));
        const auto fields = readingFields(r, lab.cathode().workFunction(), ',');
        QStringList expected;
        for (const std::string& f : fields) {
            expected << QString::fromStdString(f);
        }
        expected << markText(lab.stopOffset(r)) << QStringLiteral("w dopasowaniu");
        const QJsonArray line = cells.at(row).toArray();
        for (int column = 0; column < headers.size(); ++column) {
            const QJsonObject cell = line.at(column).toObject();
            QCOMPARE(cell.value(QLatin1String("name")).toString(), expected.at(column));
            // Where the cell itself tells its column, it tells the right one.
            if (cell.contains(QLatin1String("headers"))) {
                QCOMPARE(cell.value(QLatin1String("headers")).toArray().first().toString(),
                         headers.at(column));
            }
        }
    }
    // A spot check in figures, independent of the formatting code: the first reading's voltage
    // with a decimal comma, and the last one marked.
    QCOMPARE(cells.at(0).toArray().at(2).toObject().value(QLatin1String("name")).toString(),
             QStringLiteral("-1,10"));
    QVERIFY(
        !cells.at(5).toArray().at(4).toObject().value(QLatin1String("name")).toString().isEmpty());

    // The fit as text: each result a label read as the result in words, described by its
    // caption, and the plot with its description.
    const std::optional<PlanckFit> fit = lab.fit();
    QVERIFY(fit.has_value());
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    const std::vector<std::pair<QString, QString>> results{
        {QStringLiteral("Stała Plancka:"), spokenPlanck(*fit, polish)},
        {QStringLiteral("Praca wyjścia:"), spokenWorkFunction(*fit, polish)},
        {QStringLiteral("Częstotliwość graniczna:"), spokenThreshold(*fit, polish)},
    };
    const QJsonArray labels = heard.value(QLatin1String("labels")).toArray();
    for (const auto& result : results) {
        const QString& caption = result.first;
        const auto found = std::find_if(labels.begin(), labels.end(), [&](const QJsonValue& l) {
            return l.toObject().value(QLatin1String("description")).toString() == caption;
        });
        QVERIFY2(found != labels.end(),
                 qPrintable(QStringLiteral("no label described as \"%1\"").arg(caption)));
        QCOMPARE(found->toObject().value(QLatin1String("name")).toString(), result.second);
    }
    QVERIFY(planckText(*fit, polish).contains(u','));
    // The milliammeter's live reading, heard as a sentence with its unit in words, no "I =":
    // at the start the lamp is off and the meter reads zero.
    const QString meter = meterSpoken(0.0, polish);
    QVERIFY(meter.contains(QStringLiteral("0,000")) && !meter.contains(u'='));
    QVERIFY2(std::any_of(labels.begin(), labels.end(),
                         [&meter](const QJsonValue& l) {
                             return l.toObject().value(QLatin1String("name")).toString() == meter;
                         }),
             qPrintable(QStringLiteral("no label heard as \"%1\"").arg(meter)));
    const QJsonArray images = heard.value(QLatin1String("images")).toArray();
    const auto plot = std::find_if(images.begin(), images.end(), [](const QJsonValue& i) {
        return i.toObject().value(QLatin1String("name")).toString() ==
               QStringLiteral("Wykres dopasowania");
    });
    QVERIFY(plot != images.end());
    QCOMPARE(plot->toObject().value(QLatin1String("description")).toString(),
             describeFit(stoppingReadings(lab.readings()), fit, polish));

    // The cathode's choice: named by its caption, the label it is labelled by, never by the
    // symbols its items show; each metal in its list heard in words.
    const QJsonArray choices = heard.value(QLatin1String("choices")).toArray();
    QCOMPARE(choices.size(), 1);
    const QJsonObject choice = choices.first().toObject();
    QCOMPARE(choice.value(QLatin1String("name")).toString(), QStringLiteral("Katoda:"));
    QCOMPARE(choice.value(QLatin1String("labelled_by")).toArray(),
             QJsonArray{QStringLiteral("Katoda:")});
    QStringList items;
    for (const auto& item : choice.value(QLatin1String("items")).toArray()) {
        items << item.toString();
    }
    QCOMPARE(items.size(), static_cast<qsizetype>(metals().size()) + 1); // and "Nieznana…"
    QCOMPARE(items.first(), QStringLiteral("standardowa, praca wyjścia 2,14 elektronowolta"));
    QCOMPARE(items.at(1), QStringLiteral("cez, praca wyjścia 1,95 elektronowolta"));
    for (const QString& item : items) {
        QVERIFY2(!item.contains(u'=') && !item.contains(QStringLiteral("eV")), qPrintable(item));
    }
}

// The test process shows no windows itself, so it needs only a QCoreApplication and no display of
// its own; the windows belong to the program the reader starts.
QTEST_GUILESS_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
