#include "tests/language.hpp"
#include "tests/xvfb.hpp"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdlib>
#include <map>
#include <utility>

// The program under a real window manager, which frames each window with a title bar and
// borders: the main window and both dialogs open with their frames centred on the screen, and a
// start at twice the size, as the projector's action starts it, opens the main window and
// "Pomiary" beside it whole on the screen, at the largest scale that fits. Ctest runs it on
// screens of 1024 x 768, 1920 x 1080 and 1280 x 800, each larger than the main window at 1x.
class TestWindowManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void frameCentred_data();
    void frameCentred();
    void projectorFits();

private:
    // Runs an X tool on the test's display and gives what it printed, or a null array on failure.
    [[nodiscard]] QByteArray run(const QString& tool, const QStringList& arguments) const;
    // Presses `key` in the window that has the focus, as the window manager gave it.
    void press(const QString& key) const {
        static_cast<void>(run(QStringLiteral("xdotool"), {QStringLiteral("key"), key}));
    }
    // The title of the window that has the keyboard focus.
    [[nodiscard]] QString focused() const {
        return QString::fromUtf8(
            run(QStringLiteral("xdotool"), {"getwindowfocus", "getwindowname"}).trimmed());
    }
    // Presses Return until the main window has the focus again, that is until the window in front
    // of it has closed; false if it does not within a few seconds.
    [[nodiscard]] bool returnToMainWindow() const;
    // The visible window with this title of `program` (the one started first unless given), or
    // an empty string if none shows within `wait` ms.
    [[nodiscard]] QString findWindow(const QString& title, int wait,
                                     const QProcess* program = nullptr) const;
    // The screen's size, as the X server has it.
    [[nodiscard]] QSize screenSize() const;
    // Starts `program` with QT_SCALE_FACTOR `scale` and its readings in `data`, closes the
    // start-up hint and opens "Pomiary": the main window's and the lab's window ids, empty where
    // one did not show (a failed check says which).
    [[nodiscard]] std::pair<QString, QString> startWithLab(QProcess& program, const QString& scale,
                                                           const QString& data) const;
    // A window's size inside its frame, as xwininfo gives it.
    [[nodiscard]] QSize clientOf(const QString& window) const;
    // The window's frame in screen coordinates as the window manager declares it; empty until it
    // has framed the window.
    [[nodiscard]] QRect frameOf(const QString& window) const;

    QProcess windowManager_;
    QProcess program_;
    QString display_;
};

QByteArray TestWindowManager::run(const QString& tool, const QStringList& arguments) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(env);
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

QSize TestWindowManager::screenSize() const {
    const QString info = QString::fromLatin1(run(QStringLiteral("xwininfo"), {"-root"}));
    const QRegularExpression size(QStringLiteral("-geometry (\\d+)x(\\d+)"));
    const QRegularExpressionMatch m = size.match(info);
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}

QString TestWindowManager::findWindow(const QString& title, int wait,
                                      const QProcess* program) const {
    const QDeadlineTimer deadline(wait);
    do {
        const QByteArray found =
            run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                 QString::number((program != nullptr ? program : &program_)->processId()),
                 QStringLiteral("--onlyvisible"), QStringLiteral("--name"), exactTitle(title)});
        if (!found.trimmed().isEmpty()) {
            return QString::fromLatin1(found.split('\n').first());
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return {};
}

QRect TestWindowManager::frameOf(const QString& window) const {
    const QString info = QString::fromLatin1(run(QStringLiteral("xwininfo"), {"-id", window}));
    const QString extents = QString::fromLatin1(
        run(QStringLiteral("xprop"), {"-id", window, QStringLiteral("_NET_FRAME_EXTENTS")}));
    auto number = [&info](const char* field) {
        const QRegularExpression line(QLatin1String(field) + QStringLiteral(":\\s*(-?\\d+)"));
        return line.match(info).captured(1).toInt();
    };
    // left, right, top, bottom
    const QRegularExpression sides(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch side = sides.match(extents);
    if (!side.hasMatch()) {
        return {};
    }
    const QRect client(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                       number("Width"), number("Height"));
    return client.adjusted(-side.captured(1).toInt(), -side.captured(3).toInt(),
                           side.captured(2).toInt(), side.captured(4).toInt());
}

std::pair<QString, QString> TestWindowManager::startWithLab(QProcess& program, const QString& scale,
                                                            const QString& data) const {
    QProcessEnvironment env = program_.processEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LUNAWA_PROGRAM),
                  lunawa::test::languageArguments(lunawa::test::userLanguage()));
    if (!program.waitForStarted(5000)) {
        return {};
    }
    const QString hintTitle = QCoreApplication::translate("MainWindow", "Informacja");
    const QString hint = findWindow(hintTitle, 20000, &program);
    const QString main = findWindow(QStringLiteral("Lunawa"), 5000, &program);
    if (hint.isEmpty() || main.isEmpty()) {
        return {};
    }
    // Closed by its button's key, then "Pomiary" by its letter.
    const QString labTitle = QCoreApplication::translate("MainWindow", "Pomiary");
    QString lab;
    for (int attempt = 0; attempt < 5 && lab.isEmpty(); ++attempt) {
        // Whether the window manager activated it shows in what follows: the lab's window.
        static_cast<void>(run(QStringLiteral("xdotool"),
                              {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                               findWindow(hintTitle, 0, &program).isEmpty() ? main : hint}));
        press(QStringLiteral("Return"));
        QThread::msleep(300);
        press(QStringLiteral("alt+") +
              lunawa::test::mnemonicLetter(QCoreApplication::translate("MainWindow", "P&omiary")));
        lab = findWindow(labTitle, 2000, &program);
    }
    return {main, lab};
}

QSize TestWindowManager::clientOf(const QString& window) const {
    const QString info = QString::fromLatin1(run(QStringLiteral("xwininfo"), {"-id", window}));
    const auto number = [&info](const char* field) {
        const QRegularExpression line(QLatin1String(field) + QStringLiteral(":\\s*(-?\\d+)"));
        return line.match(info).captured(1).toInt();
    };
    return {number("Width"), number("Height")};
}

bool TestWindowManager::returnToMainWindow() const {
    // A key pressed while the program is still busy may be lost: Return is pressed again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        QThread::msleep(300);
        if (focused() == QLatin1String("Lunawa")) {
            return true;
        }
        press(QStringLiteral("Return"));
    }
    return focused() == QLatin1String("Lunawa");
}

void TestWindowManager::initTestCase() {
    for (const char* tool : {"openbox", "xdotool", "xwininfo", "xprop"}) {
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: run scripts/install-deps.sh")
                                .arg(QString::fromLatin1(tool))));
    }
    display_ = xvfbDisplay();
    QVERIFY(!display_.isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("DISPLAY"), display_);
    windowManager_.setProcessEnvironment(env);
    windowManager_.start(QStringLiteral("openbox"), {});
    QVERIFY2(windowManager_.waitForStarted(5000), "openbox did not start");
    // The window manager owns the screen once it declares what it supports on the root window.
    const QDeadlineTimer managed(10000);
    while (!run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                .contains("window id")) {
        QVERIFY2(!managed.hasExpired(), "openbox did not take the screen");
        QThread::msleep(50);
    }

    // The program in the user's language, and the titles and keys in the same.
    lunawa::useLanguage(*QCoreApplication::instance(), lunawa::test::userLanguage());
    program_.setProcessEnvironment(env);
    program_.start(QStringLiteral(LUNAWA_PROGRAM),
                   lunawa::test::languageArguments(lunawa::test::userLanguage()));
    QVERIFY2(program_.waitForStarted(5000), "the program did not start");
    // The start-up hint takes the keyboard first; its default button closes it.
    QVERIFY2(!findWindow(QCoreApplication::translate("MainWindow", "Informacja"), 20000).isEmpty(),
             "no start-up hint");
    QVERIFY2(returnToMainWindow(), "the hint did not close");
}

void TestWindowManager::cleanupTestCase() {
    for (QProcess* process : {&program_, &windowManager_}) {
        process->terminate();
        process->waitForFinished(5000);
    }
}

void TestWindowManager::frameCentred_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("keys"); // what opens the window from "Pomoc"
    const auto caption = [](const char* source) {
        return QCoreApplication::translate("MainWindow", source);
    };
    const QString help = lunawa::test::mnemonicKey(caption("Po&moc"));
    QTest::newRow("main window") << "Lunawa" << QStringList{};
    QTest::newRow("description")
        << QCoreApplication::translate("DescriptionDialog", "Opis programu")
        << QStringList{help, lunawa::test::mnemonicLetter(caption("&Opis programu"))};
    QTest::newRow("about") << QCoreApplication::translate("AboutDialog", "O programie")
                           << QStringList{help,
                                          lunawa::test::mnemonicLetter(caption("O p&rogramie"))};
}

void TestWindowManager::frameCentred() {
    QFETCH(QString, title);
    QFETCH(QStringList, keys);
    QString window = findWindow(title, 0);
    // A key pressed while the program is still busy may be lost: the menu is tried again.
    for (int attempt = 0; attempt < 3 && window.isEmpty(); ++attempt) {
        for (const QString& key : keys) {
            press(key);
            QThread::msleep(300);
        }
        window = findWindow(title, 5000);
    }
    QVERIFY2(!window.isEmpty(), qPrintable(title + QStringLiteral(" did not open")));

    // The window is framed, and perhaps moved again, shortly after it maps: the frame is read
    // until it sits in the centre or a few seconds have passed.
    const QPoint centre = QRect(QPoint(0, 0), screenSize()).center();
    QRect frame;
    QPoint off;
    auto centred = [&off] { return qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2; };
    const QDeadlineTimer deadline(5000);
    do {
        QThread::msleep(100);
        frame = frameOf(window);
        off = frame.center() - centre;
    } while ((frame.isEmpty() || !centred()) && !deadline.hasExpired());
    QVERIFY2(!frame.isEmpty(), "the window manager declared no frame");
    QVERIFY2(centred(), qPrintable(QStringLiteral("the frame's centre is %1 px right and %2 px low")
                                       .arg(off.x())
                                       .arg(off.y())));

    if (!keys.isEmpty()) {
        // OK has the focus: Return closes the dialog before the next one opens.
        QVERIFY2(returnToMainWindow(), qPrintable(title + QStringLiteral(" did not close")));
    }
}

// The projector's start, QT_SCALE_FACTOR=2, on the screen the test runs on: the largest of 2x,
// 1.5x and 1x at which the main window fits, its frame and "Pomiary" on the screen, title bars
// included; "Pomiary" beside the main window where there is room, else over the scene and clear
// of the characteristic, which stands 314 px right of the client's left edge at 1x.
void TestWindowManager::projectorFits() {
    const QSize screen = screenSize();
    struct Expected {
        double scale;
        bool beside;
    };
    const std::map<std::pair<int, int>, Expected> expected{
        {{1024, 768}, {1.0, false}}, {{1920, 1080}, {1.5, true}}, {{1280, 800}, {1.0, true}}};
    const auto found = expected.find({screen.width(), screen.height()});
    QVERIFY2(found != expected.end(), qPrintable(QStringLiteral("no scale expected for %1 x %2")
                                                     .arg(screen.width())
                                                     .arg(screen.height())));
    const double scale = found->second.scale;
    const bool beside = found->second.beside;
    // Pomiary at 1x first, on the same screen: its whole height, which the projector's scale
    // makes larger by the scale (where the screen has room).
    QSize labAtOne;
    {
        QTemporaryDir data;
        QProcess plain;
        const auto [plainMain, plainLab] = startWithLab(plain, QStringLiteral("1"), data.path());
        QVERIFY2(!plainLab.isEmpty(), "Pomiary did not open at 1x");
        labAtOne = clientOf(plainLab);
        plain.terminate();
        plain.waitForFinished(5000);
    }
    QTemporaryDir data;
    QProcess projector;
    const auto [main, lab] = startWithLab(projector, QStringLiteral("2"), data.path());
    const auto stop = qScopeGuard([&projector] {
        projector.terminate();
        projector.waitForFinished(5000);
    });
    QVERIFY2(!main.isEmpty() && !lab.isEmpty(), "the main window or Pomiary did not open");

    const QRect area(QPoint(0, 0), screen);
    QRect mainFrame;
    QRect labFrame;
    const QDeadlineTimer deadline(5000);
    do {
        QThread::msleep(200);
        mainFrame = frameOf(main);
        labFrame = frameOf(lab);
    } while ((!area.contains(mainFrame) || !area.contains(labFrame) ||
              mainFrame.intersects(labFrame) != !beside) &&
             !deadline.hasExpired());
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1 x %2 at (%3, %4)")
            .arg(r.width())
            .arg(r.height())
            .arg(r.left())
            .arg(r.top());
    };
    QVERIFY2(area.contains(mainFrame), qPrintable(text(mainFrame)));
    QVERIFY2(area.contains(labFrame), qPrintable(text(labFrame)));
    QVERIFY2(mainFrame.intersects(labFrame) != beside,
             qPrintable(text(mainFrame) + QStringLiteral(", ") + text(labFrame)));
    // The scale: the main window's client is 660 px wide at 1x.
    const QString info = QString::fromLatin1(run(QStringLiteral("xwininfo"), {"-id", main}));
    const auto number = [&info](const char* field) {
        const QRegularExpression line(QLatin1String(field) + QStringLiteral(":\\s*(-?\\d+)"));
        return line.match(info).captured(1).toInt();
    };
    QCOMPARE(number("Width"), qRound(660 * scale));
    const int characteristicLeft = number("Absolute upper-left X") + qRound(314 * scale);
    QVERIFY2(
        beside || labFrame.right() < characteristicLeft,
        qPrintable(text(labFrame) +
                   QStringLiteral(" over the characteristic at x = %1").arg(characteristicLeft)));
    // Pomiary as tall as at 1x times the scale, or as the screen lets it be, and never squeezed
    // below what its column needs, where its plot would cover the results.
    const int labHeight = clientOf(lab).height();
    QVERIFY2(std::abs(labHeight - qRound(labAtOne.height() * scale)) <= 2 ||
                 labFrame.bottom() >= screen.height() - 2,
             qPrintable(QStringLiteral("Pomiary is %1 px high, %2 px at 1x")
                            .arg(labHeight)
                            .arg(labAtOne.height())));
}

QTEST_GUILESS_MAIN(TestWindowManager)

#include "tst_windowmanager.moc"
