// The program as a native Wayland client: under a headless weston that the test starts, at
// scale 1 and at scale 2, with no X server in the program's reach. The program is worked through
// its accessible actions by atspi_actions.py (the headless compositor has no input devices), its
// Wayland protocol log shows its windows, and weston's screenshot shows its pixels.

#include "model/quantities.hpp"
#include "panels/panels.hpp"
#include "tests/language.hpp"
#include "tests/testmain.hpp"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPalette>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace lunawa;

namespace {

// The logical size of weston's output: room for the main window at any place weston puts it.
constexpr QSize outputSize{1200, 800};

// What one run of the program under weston left behind.
struct Session {
    QByteArray log;                    // the program's Wayland protocol log (WAYLAND_DEBUG)
    QImage screenshot;                 // weston's output once the hint has closed
    QHash<QString, QJsonObject> steps; // what atspi_actions.py reported, by step
};

// A toplevel window as the program's requests in the protocol log make it: its title and the
// toplevel it is a child of, an index into the same list or -1.
struct Toplevel {
    QString title;
    qsizetype parent = -1;
};

// Every toplevel the program made, in order. Ids of destroyed objects come back for new ones, so
// each toplevel is followed from its get_toplevel to its destroy. An object is "xdg_toplevel@15"
// in the log of Debian 12's libwayland, "xdg_toplevel#15" in Debian 13's.
QList<Toplevel> toplevels(const QByteArray& log) {
    static const QRegularExpression request(
        QStringLiteral(R"(-> xdg_(?:surface[@#]\d+\.get_toplevel\(new id xdg_toplevel[@#](\d+)\)|)"
                       R"(toplevel[@#](\d+)\.(set_title|set_parent|destroy)\((.*)\)$))"));
    static const QRegularExpression parentId(QStringLiteral(R"(^xdg_toplevel[@#](\d+)$)"));
    QList<Toplevel> result;
    QHash<QString, qsizetype> live; // object id -> index in result
    for (const QByteArray& line : log.split('\n')) {
        const auto m = request.match(QString::fromUtf8(line).trimmed());
        if (!m.hasMatch()) {
            continue;
        }
        if (!m.captured(1).isEmpty()) {
            live.insert(m.captured(1), result.size());
            result.append(Toplevel{});
            continue;
        }
        const qsizetype self = live.value(m.captured(2), -1);
        if (self < 0) {
            continue;
        }
        const QString what = m.captured(3);
        const QString argument = m.captured(4);
        if (what == QLatin1String("destroy")) {
            live.remove(m.captured(2));
        } else if (what == QLatin1String("set_title")) {
            result[self].title = argument.mid(1, argument.size() - 2); // without the quotes
        } else {
            const auto p = parentId.match(argument);
            result[self].parent = p.hasMatch() ? live.value(p.captured(1), -1) : -1;
        }
    }
    return result;
}

// Whether two pixels are the same but for weston's pixman renderer: at scale 2 it scales each
// surface by the output's scale and back, and some channels come out one lower than drawn.
bool samePixel(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

// Where `panel` shows in `screen`, every pixel the same (samePixel); (-1, -1) when nowhere. Both
// in RGB32.
QPoint findPanel(const QImage& screen, const QImage& panel) {
    const auto at = [](const QImage& image, int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    };
    // Most of a panel is white: a candidate place is tried first at some of its other pixels.
    QList<QPoint> probes;
    for (int y = 0; y < panel.height(); y += 7) {
        for (int x = 0; x < panel.width(); x += 5) {
            if (at(panel, x, y) != qRgb(255, 255, 255)) {
                probes.append({x, y});
            }
        }
    }
    const auto matches = [&](int left, int top, const QList<QPoint>& points) {
        return std::all_of(points.cbegin(), points.cend(), [&](QPoint p) {
            return samePixel(at(screen, left + p.x(), top + p.y()), at(panel, p.x(), p.y()));
        });
    };
    QList<QPoint> every;
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x) {
            every.append({x, y});
        }
    }
    for (int y = 0; y + panel.height() <= screen.height(); ++y) {
        for (int x = 0; x + panel.width() <= screen.width(); ++x) {
            if (matches(x, y, probes) && matches(x, y, every)) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nativeWindow_data();
    void nativeWindow();
    void childWindows_data();
    void childWindows();
    void panelsAtOutputDensity_data();
    void panelsAtOutputDensity();
    void endsFromMenu_data();
    void endsFromMenu();

private:
    // Runs the program under a weston of this scale; the reason in `error` when it cannot.
    [[nodiscard]] bool runSession(int scale, Session* session, QString* error) const;

    QHash<int, Session> sessions_; // by scale
};

void TestWayland::initTestCase() {
    for (const char* tool : {"weston", "weston-screenshooter", "dbus-run-session"}) {
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: run scripts/install-deps.sh")
                                .arg(QString::fromLatin1(tool))));
    }
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    QVERIFY2(QFileInfo::exists(plugins + QStringLiteral("/platforms/libqwayland-generic.so")),
             "Qt's Wayland plugin is missing: install qt6-wayland (scripts/install-deps.sh)");
    for (const int scale : {1, 2}) {
        Session session;
        QString error;
        QVERIFY2(runSession(scale, &session, &error),
                 qPrintable(QStringLiteral("at scale %1: %2").arg(scale).arg(error)));
        sessions_.insert(scale, session);
    }
}

bool TestWayland::runSession(int scale, Session* session, QString* error) const {
    QTemporaryDir runtimeDir; // mode 0700, as Wayland wants XDG_RUNTIME_DIR
    QTemporaryDir shots;
    if (!runtimeDir.isValid() || !shots.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Nothing of the desktop the test runs in: no X server, no bus, no other compositor, no
    // settings that change how Qt draws.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
          "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DBUS_SESSION_BUS_ADDRESS",
          "AT_SPI_BUS_ADDRESS", "LANGUAGE", "LC_NUMERIC"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    const QString socket = QStringLiteral("wayland-lunawa");

    // No animations: the desktop's fade-in at start and the zoom of a new window take their time
    // on a busy machine, and a screenshot taken meanwhile shows the panels a shade darker.
    const QString config = runtimeDir.filePath(QStringLiteral("weston.ini"));
    QFile ini(config);
    if (!ini.open(QIODevice::WriteOnly) ||
        ini.write("[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\n"
                  "focus-animation=none\n") < 0) {
        *error = QStringLiteral("cannot write ") + config;
        return false;
    }
    ini.close();
    // --debug lets weston-screenshooter in; --idle-time=0 keeps the output from going blank.
    QProcess weston;
    weston.setProcessEnvironment(env);
    weston.setProcessChannelMode(QProcess::MergedChannels);
    weston.start(QStringLiteral("weston"),
                 {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                  QStringLiteral("--scale=%1").arg(scale),
                  QStringLiteral("--width=%1").arg(outputSize.width()),
                  QStringLiteral("--height=%1").arg(outputSize.height()),
                  QStringLiteral("--socket=") + socket, QStringLiteral("--config=") + config,
                  QStringLiteral("--idle-time=0"), QStringLiteral("--debug")});
    const auto stopWeston = [&weston] {
        weston.terminate();
        if (!weston.waitForFinished(5000)) {
            weston.kill();
            weston.waitForFinished(5000);
        }
    };
    const QString socketPath = runtimeDir.filePath(socket);
    for (int waited = 0; !QFileInfo::exists(socketPath); waited += 50) {
        if (weston.state() == QProcess::NotRunning || waited > 10000) {
            stopWeston();
            *error =
                QStringLiteral("weston did not start: ") + QString::fromLocal8Bit(weston.readAll());
            return false;
        }
        QThread::msleep(50);
    }

    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
    const QString log = shots.filePath(QStringLiteral("protocol.log"));
    QProcess driver;
    driver.setProcessEnvironment(env);
    // The program speaks the test's language, whatever its environment says.
    driver.start(QStringLiteral("dbus-run-session"),
                 QStringList{QStringLiteral("--"), QStringLiteral(LUNAWA_ATSPI_ACTIONS),
                             test::scriptNames(), log, shots.path(),
                             QStringLiteral(LUNAWA_PROGRAM)} +
                     test::languageArguments(test::userLanguage()));
    const bool finished = driver.waitForStarted(5000) && driver.waitForFinished(120000);
    stopWeston();
    if (!finished || driver.exitStatus() != QProcess::NormalExit || driver.exitCode() != 0) {
        *error = QStringLiteral("the session failed (status %1): %2")
                     .arg(driver.exitCode())
                     .arg(QString::fromUtf8(driver.readAllStandardError()));
        return false;
    }
    for (const QByteArray& line : driver.readAllStandardOutput().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (!o.isEmpty()) {
            session->steps.insert(o.value(QLatin1String("step")).toString(), o);
        }
    }
    QFile logFile(log);
    if (!logFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no protocol log");
        return false;
    }
    session->log = logFile.readAll();
    const QString shot =
        session->steps.value(QStringLiteral("screenshot")).value(QLatin1String("file")).toString();
    session->screenshot = QImage(shot).convertToFormat(QImage::Format_RGB32);
    if (session->screenshot.isNull()) {
        *error = QStringLiteral("no screenshot in ") + shot;
        return false;
    }
    return true;
}

void TestWayland::nativeWindow_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
}

// The program's own main window is an xdg toplevel of the compositor, with buffers at the
// output's scale: not an X client shown through XWayland, which DISPLAY, unset, rules out too.
void TestWayland::nativeWindow() {
    QFETCH(int, scale);
    const Session& s = sessions_[scale];
    const QList<Toplevel> windows = toplevels(s.log);
    const auto main = std::count_if(windows.cbegin(), windows.cend(), [](const Toplevel& t) {
        return t.title == QLatin1String("Lunawa") && t.parent < 0;
    });
    QCOMPARE(main, 1);
    static const QRegularExpression bufferScale(QStringLiteral(R"(set_buffer_scale\((\d+)\))"));
    QSet<int> scales;
    QStringList seen;
    for (auto it = bufferScale.globalMatch(QString::fromUtf8(s.log)); it.hasNext();) {
        const QString found = it.next().captured(1);
        scales.insert(found.toInt());
        seen.append(found);
    }
    QVERIFY2(scales.isEmpty() || scales == QSet<int>{scale},
             qPrintable(QStringLiteral("buffer scales: ") + seen.join(u' ')));
    QCOMPARE(scales.contains(2), scale == 2);
}

void TestWayland::childWindows_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("title");
    const std::pair<const char*, const char*> titles[] = {{"MainWindow", "Informacja"},
                                                          {"DescriptionDialog", "Opis programu"},
                                                          {"AboutDialog", "O programie"}};
    for (const int scale : {1, 2}) {
        for (const auto& [context, title] : titles) {
            QTest::addRow("%s at scale %d", title, scale)
                << scale << QCoreApplication::translate(context, title);
        }
    }
}

// The start-up hint and both dialogs are children of the main window (xdg_toplevel.set_parent),
// so that the desktop places them by it and keeps them in front of it.
void TestWayland::childWindows() {
    QFETCH(int, scale);
    QFETCH(QString, title);
    const QList<Toplevel> windows = toplevels(sessions_[scale].log);
    const auto it = std::find_if(windows.cbegin(), windows.cend(),
                                 [&title](const Toplevel& t) { return t.title == title; });
    QVERIFY2(it != windows.cend(), "no such toplevel in the protocol log");
    QVERIFY2(it->parent >= 0, "a toplevel without a parent");
    QCOMPARE(windows.at(it->parent).title, QStringLiteral("Lunawa"));
}

void TestWayland::panelsAtOutputDensity_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("panel");
    for (const int scale : {1, 2}) {
        for (const char* panel : {"rys2", "rys3"}) {
            QTest::addRow("%s at scale %d", panel, scale) << scale << QString::fromUtf8(panel);
        }
    }
}

// On the compositor's output the panels show as the renderers draw them at the output's scale,
// pixel for pixel: at scale 2 drawn at twice the density, not a 1x picture blown up. The start
// settings: intensity 0, wavelength 450 nm, voltage 0; the curve in the palette's highlight.
void TestWayland::panelsAtOutputDensity() {
    QFETCH(int, scale);
    QFETCH(QString, panel);
    const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
    const bool characteristic = panel == QLatin1String("rys2");
    QImage expected = scaledPicture(characteristic ? characteristicSize : energySize, scale);
    if (characteristic) {
        drawCharacteristic(expected, {PhotocurrentCurve(0, 450, standardWorkFunction), 0.0},
                           highlight);
    } else {
        drawEnergy(expected, energyPlot(450, standardWorkFunction), highlight,
                   QLocale(QLocale::Polish, QLocale::Poland));
    }
    expected = expected.convertToFormat(QImage::Format_RGB32);
    const QImage& screen = sessions_[scale].screenshot;
    QCOMPARE(screen.size(), outputSize * scale);
    const QPoint at = findPanel(screen, expected);
    if (at.x() < 0) {
        const QString stem =
            QDir::temp().filePath(QStringLiteral("tst_wayland-%1-%2-").arg(panel).arg(scale));
        screen.save(stem + QStringLiteral("screen.png"));
        expected.save(stem + QStringLiteral("expected.png"));
        QFAIL(qPrintable(QStringLiteral("the panel is not on the screen; see %1*.png").arg(stem)));
    }
}

void TestWayland::endsFromMenu_data() {
    nativeWindow_data();
}

// "Koniec" in the menu ends the program with status 0, after both dialogs have been open.
void TestWayland::endsFromMenu() {
    QFETCH(int, scale);
    const Session& s = sessions_[scale];
    QVERIFY(s.steps.contains(QStringLiteral("about")));
    QCOMPARE(s.steps.value(QStringLiteral("Koniec")).value(QLatin1String("exit")).toInt(-1), 0);
}

LUNAWA_TEST_MAIN(TestWayland)
#include "tst_wayland.moc"
