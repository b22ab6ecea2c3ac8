#include "environment.hpp"

#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace lunawa;

namespace {

// What a test case puts in a variable: nothing, a server that is not there, or a live one.
enum class Server { Unset, Dead, Live };

// An X display number nobody serves on a test machine.
constexpr auto deadX11Display = ":9876";

} // namespace

Q_DECLARE_METATYPE(Server)

// The start-up display check: which settings it accepts, what it says otherwise, and the program
// itself leaving with status 1 and one line instead of aborting.
class TestEnvironment : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void missingDisplay_data();
    void missingDisplay();
    void platformArgumentOverridesEnvironment();
    void programWithoutDisplay_data();
    void programWithoutDisplay();
    void programStaysUpOnLiveDisplay();

private:
    [[nodiscard]] DisplaySettings settings(const QString& platform, Server x11,
                                           Server wayland) const;
    [[nodiscard]] QProcessEnvironment programEnvironment(const DisplaySettings& s) const;

    QProcess xvfb_;
    QString x11Display_;
    QTemporaryDir runtimeDir_;
    QLocalServer compositor_;
};

void TestEnvironment::initTestCase() {
    // Xvfb writes its display number to the given descriptor once it accepts clients; without
    // -noreset it resets whenever its last client leaves and refuses connections meanwhile.
    xvfb_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                 QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                 QStringLiteral("0"), QStringLiteral("800x600x24")});
    QVERIFY2(xvfb_.waitForStarted(5000), "Xvfb is missing: run scripts/install-deps.sh");
    while (!xvfb_.canReadLine()) {
        QVERIFY2(xvfb_.waitForReadyRead(10000), "Xvfb did not report its display");
    }
    x11Display_ = QLatin1Char(':') + QString::fromLatin1(xvfb_.readLine().trimmed());
    // A listening socket is all a Wayland client sees of its compositor before it talks.
    QVERIFY(runtimeDir_.isValid());
    QVERIFY(compositor_.listen(runtimeDir_.filePath(QStringLiteral("wayland-test"))));
}

void TestEnvironment::cleanupTestCase() {
    xvfb_.terminate();
    xvfb_.waitForFinished(5000);
}

DisplaySettings TestEnvironment::settings(const QString& platform, Server x11,
                                          Server wayland) const {
    DisplaySettings s;
    s.platform = platform.toStdString();
    s.runtimeDir = runtimeDir_.path().toStdString();
    if (x11 != Server::Unset) {
        s.x11Display = x11 == Server::Live ? x11Display_.toStdString() : deadX11Display;
    }
    if (wayland != Server::Unset) {
        s.waylandDisplay = wayland == Server::Live ? "wayland-test" : "wayland-gone";
    }
    return s;
}

void TestEnvironment::missingDisplay_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<Server>("x11");
    QTest::addColumn<Server>("wayland");
    QTest::addColumn<QString>("missing"); // what the message names; empty: no message

    const auto none = QString();
    const auto unset = QStringLiteral("(nie ustawiono zmiennej DISPLAY ani WAYLAND_DISPLAY)");
    const auto deadX = QStringLiteral("(serwer X DISPLAY=:9876 nie odpowiada)");
    const auto deadW =
        QStringLiteral("(serwer Wayland WAYLAND_DISPLAY=wayland-gone nie odpowiada)");
    QTest::newRow("nothing set") << "" << Server::Unset << Server::Unset << unset;
    QTest::newRow("X answers") << "" << Server::Live << Server::Unset << none;
    QTest::newRow("Wayland answers") << "" << Server::Unset << Server::Live << none;
    QTest::newRow("X silent") << "" << Server::Dead << Server::Unset << deadX;
    QTest::newRow("Wayland silent") << "" << Server::Unset << Server::Dead << deadW;
    QTest::newRow("X silent, Wayland answers") << "" << Server::Dead << Server::Live << none;
    QTest::newRow("both silent")
        << "" << Server::Dead << Server::Dead
        << "(serwer X DISPLAY=:9876 ani serwer Wayland WAYLAND_DISPLAY=wayland-gone nie odpowiada)";
    QTest::newRow("xcb ignores Wayland")
        << "xcb" << Server::Unset << Server::Live << "(nie ustawiono zmiennej DISPLAY)";
    QTest::newRow("wayland ignores X")
        << "wayland" << Server::Live << Server::Unset << "(nie ustawiono zmiennej WAYLAND_DISPLAY)";
    QTest::newRow("xcb with options") << "xcb:nograb" << Server::Live << Server::Unset << none;
    QTest::newRow("fallback list") << "wayland-egl;xcb" << Server::Live << Server::Dead << none;
    QTest::newRow("offscreen") << "offscreen" << Server::Unset << Server::Unset << none;
    QTest::newRow("minimal") << "minimal" << Server::Dead << Server::Unset << none;
    QTest::newRow("list ending in offscreen")
        << "xcb;offscreen" << Server::Unset << Server::Unset << none;
}

void TestEnvironment::missingDisplay() {
    QFETCH(QString, platform);
    QFETCH(Server, x11);
    QFETCH(Server, wayland);
    QFETCH(QString, missing);

    const auto message =
        QString::fromStdString(missingDisplayMessage(settings(platform, x11, wayland)));
    if (missing.isEmpty()) {
        QCOMPARE(message, QString());
        return;
    }
    QCOMPARE(message, QStringLiteral("lunawa: brak ekranu ") + missing +
                          QStringLiteral(" — uruchom program w sesji graficznej lub z "
                                         "QT_QPA_PLATFORM=offscreen"));
}

void TestEnvironment::platformArgumentOverridesEnvironment() {
    qputenv("QT_QPA_PLATFORM", "xcb");
    const char* const withArgument[] = {"lunawa", "-platform", "offscreen"};
    QCOMPARE(displaySettings(3, withArgument).platform, std::string("offscreen"));
    const char* const withDoubleDash[] = {"lunawa", "--platform", "minimal"};
    QCOMPARE(displaySettings(3, withDoubleDash).platform, std::string("minimal"));
    const char* const dangling[] = {"lunawa", "-platform"};
    QCOMPARE(displaySettings(2, dangling).platform, std::string("xcb"));
    qunsetenv("QT_QPA_PLATFORM");
    const char* const plain[] = {"lunawa"};
    QCOMPARE(displaySettings(1, plain).platform, std::string());
}

QProcessEnvironment TestEnvironment::programEnvironment(const DisplaySettings& s) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const std::pair<const char*, const std::string*> variables[] = {
        {"QT_QPA_PLATFORM", &s.platform},
        {"DISPLAY", &s.x11Display},
        {"WAYLAND_DISPLAY", &s.waylandDisplay},
        {"XDG_RUNTIME_DIR", &s.runtimeDir}};
    for (const auto& [name, value] : variables) {
        env.remove(QString::fromLatin1(name));
        if (!value->empty()) {
            env.insert(QString::fromLatin1(name), QString::fromStdString(*value));
        }
    }
    env.remove(QStringLiteral("WAYLAND_SOCKET"));
    return env;
}

void TestEnvironment::programWithoutDisplay_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<Server>("x11");
    QTest::addColumn<Server>("wayland");
    QTest::addColumn<QString>("missing");

    QTest::newRow("nothing set") << "" << Server::Unset << Server::Unset << "DISPLAY";
    QTest::newRow("X silent") << "" << Server::Dead << Server::Unset << "DISPLAY=:9876";
    QTest::newRow("xcb asked, X silent")
        << "xcb" << Server::Dead << Server::Live << "DISPLAY=:9876";
}

void TestEnvironment::programWithoutDisplay() {
    QFETCH(QString, platform);
    QFETCH(Server, x11);
    QFETCH(Server, wayland);
    QFETCH(QString, missing);

    QProcess program;
    program.setProcessEnvironment(programEnvironment(settings(platform, x11, wayland)));
    program.start(QStringLiteral(LUNAWA_PROGRAM), {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort, no core dump
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(err.endsWith(QLatin1Char('\n')) && err.count(QLatin1Char('\n')) == 1, qPrintable(err));
    QVERIFY2(err.startsWith(QStringLiteral("lunawa: brak ekranu")), qPrintable(err));
    QVERIFY2(err.contains(missing), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("QT_QPA_PLATFORM=offscreen")), qPrintable(err));
}

void TestEnvironment::programStaysUpOnLiveDisplay() {
    QProcess program;
    program.setProcessEnvironment(
        programEnvironment(settings(QString(), Server::Live, Server::Unset)));
    program.start(QStringLiteral(LUNAWA_PROGRAM), {});
    QVERIFY(program.waitForStarted(5000));
    const bool stayedUp = !program.waitForFinished(3000);
    QVERIFY2(stayedUp, program.readAllStandardError().constData());
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestEnvironment)
#include "tst_environment.moc"
