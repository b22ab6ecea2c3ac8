#include "tests/language.hpp"
#include "tests/xvfb.hpp"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

namespace {

// A screen larger than the main window with its frame, so that centring it needs no clamping.
constexpr QSize screenSize{1024, 768}; // the screen ctest asks scripts/with-xvfb.sh for

} // namespace

// The program under a real window manager, which frames each window with a title bar and
// borders: the main window and both dialogs open with their frames centred on the screen.
class TestWindowManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void frameCentred_data();
    void frameCentred();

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
    // The visible window with this title, or an empty string if none shows within `wait` ms.
    [[nodiscard]] QString findWindow(const QString& title, int wait) const;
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

QString TestWindowManager::findWindow(const QString& title, int wait) const {
    const QDeadlineTimer deadline(wait);
    do {
        const QByteArray found =
            run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                 QString::number(program_.processId()), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), exactTitle(title)});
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
    const QPoint centre = QRect(QPoint(0, 0), screenSize).center();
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

QTEST_GUILESS_MAIN(TestWindowManager)

#include "tst_windowmanager.moc"
