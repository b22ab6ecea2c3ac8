// The main window under abuse: a seeded monkey that drives it and its lab with random events and
// checks its state after every one, a day of emission with motion paused, and the outside world
// failing.

#include "app/mainwindow.hpp"
#include "tests/linkcatcher.hpp"
#include "tests/monkey.hpp"
#include "tests/testmain.hpp"

#include <QAction>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSlider>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <span>
#include <tuple>
#include <vector>

using namespace lunawa;
using namespace lunawa::monkey;

namespace {

// The day-long pause: 24 h of emission at full intensity, one tick every 100 ms on average.
constexpr int ticksPerDay = 864'000;

} // namespace

class TestRobustness : public QObject {
    Q_OBJECT

private slots:
    void monkey_data();
    void monkey();
    void monkeyReportsShortestFailingList();
    void shrinkFindsOneMinimalList();
    void dayLongPause();
    void linkWithoutBrowser_data();
    void linkWithoutBrowser();
};

void TestRobustness::monkey_data() {
    QTest::addColumn<quint64>("seed");
    for (const quint64 seed : {1ULL, 20'240'901ULL, 0xC0FFEEULL}) {
        QTest::addRow("seed %llu", seed) << seed;
    }
}

void TestRobustness::monkey() {
    QFETCH(quint64, seed);
    const MonkeyRun run = runMonkey(seed, 100'000, false);
    if (run.failure) {
        const Reproduction r = minimise(seed, false, run, std::chrono::seconds(120));
        QFAIL(qPrintable(r.report));
    }
    // The run reached every corner it is meant to: each slider moved by keys and by drags,
    // electrons piled up while motion was paused, left at both ends and were swept.
    const Coverage& c = run.coverage;
    qInfo("moves by key %d/%d/%d, by drag or setting %d/%d/%d; %d emission ticks, %d while paused; "
          "swept %d at the anode, %d at the cathode; %d dialogs; longest list %zu",
          c.keyMoves[0], c.keyMoves[1], c.keyMoves[2], c.dragMoves[0], c.dragMoves[1],
          c.dragMoves[2], c.emissionTicks, c.ticksWhilePaused, c.sweptAtAnode, c.sweptAtCathode,
          c.dialogs, c.longestList);
    qInfo("lab: %d recorded, %d removed, %d cleared, %d kept on no, %d reopened, at most %zu; "
          "%d undone, %d redone, %d fit ticks, %d help pages, %d wrong codes; "
          "%d reports and %d keys of codes previewed",
          c.recorded, c.removed, c.cleared, c.keptOnNo, c.labReopened, c.mostReadings, c.undone,
          c.redone, c.fitTicks, c.helpPages, c.wrongCodes, c.reports, c.codeSheets);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(c.keyMoves.at(i) > 100);
        QVERIFY(c.dragMoves.at(i) > 100);
    }
    QVERIFY(c.ticksWhilePaused > 100);
    QVERIFY(c.sweptAtAnode > 100);
    QVERIFY(c.sweptAtCathode > 100);
    QVERIFY(c.dialogs > 0);
    // The lab's window was driven too: readings recorded, removed and cleared, a clear refused,
    // the window closed and opened again, with a long table on the way.
    QVERIFY(c.recorded > 100);
    QVERIFY(c.removed > 10);
    QVERIFY(c.cleared > 0);
    QVERIFY(c.keptOnNo > 0);
    QVERIFY(c.labReopened > 0);
    QVERIFY(c.mostReadings > 30);
    // And its history: changes undone and redone, readings ticked out of the fit and back.
    QVERIFY(c.undone > 10);
    QVERIFY(c.redone > 0);
    QVERIFY(c.fitTicks > 0);
    QVERIFY(c.helpPages > 0);
    QVERIFY(c.wrongCodes > 0);
    QVERIFY(c.reports > 0);
    QVERIFY(c.codeSheets > 0);
    // Cathodes were changed under the light, stopping and starting its electrons, and a change
    // was refused where it would have thrown readings away.
    qInfo("cathodes: %d changed, %d stopped the emission, %d started it, %d refused", c.cathodes,
          c.cathodeStopped, c.cathodeStarted, c.cathodeKeptOnNo);
    QVERIFY(c.cathodes > 20);
    QVERIFY(c.cathodeStopped > 0);
    QVERIFY(c.cathodeStarted > 0);
    QVERIFY(c.cathodeKeptOnNo > 0);
}

// With a fault planted in the wiring ("Kontynuacja" leaves emission off), the monkey
// fails and boils the run down to the two events that show it: light on, then "Kontynuacja".
void TestRobustness::monkeyReportsShortestFailingList() {
    const std::uint64_t seed = 5;
    const MonkeyRun run = runMonkey(seed, 100'000, true);
    QVERIFY(run.failure.has_value());
    QCOMPARE(run.failure->invariant, QStringLiteral("timers"));
    const Reproduction r = minimise(seed, true, run, std::chrono::seconds(60));
    QVERIFY2(r.events.size() == 2, qPrintable(r.report));
    QVERIFY2(r.events[1].kind == Kind::Resume, qPrintable(r.report));
    QVERIFY2(r.report.contains(QStringLiteral("Kontynuacja")), qPrintable(r.report));
    QVERIFY(replay(seed, true, r.events).has_value());
    QVERIFY(!replay(seed, true, {r.events[1]}).has_value());
    QVERIFY(!replay(seed, true, {r.events[0]}).has_value());
}

// The shrinking itself, on a fault that needs three scattered items in order.
void TestRobustness::shrinkFindsOneMinimalList() {
    std::vector<int> items(1000);
    std::iota(items.begin(), items.end(), 0);
    int replays = 0;
    const std::function<std::optional<std::size_t>(const std::vector<int>&)> failsAt =
        [&replays](const std::vector<int>& list) -> std::optional<std::size_t> {
        ++replays;
        std::size_t found = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == std::array{17, 503, 777}.at(found) && ++found == 3) {
                return i;
            }
        }
        return std::nullopt;
    };
    QCOMPARE(shrink(items, failsAt, QDeadlineTimer(std::chrono::seconds(10))),
             (std::vector<int>{17, 503, 777}));
    QVERIFY2(replays < 200, qPrintable(QString::number(replays)));
    // Out of time it still returns a list that fails.
    const auto cut = shrink(items, failsAt, QDeadlineTimer(0));
    QVERIFY(failsAt(cut).has_value());
}

// A day with motion paused and emission on at full intensity, then "Kontynuacja": every electron
// of the backlog leaves the tube and is swept, while emission goes on. The criterion: by the
// first emission tick after the slowest electron of the backlog can have left, no electron
// emitted before the resume is left in the list, and the list is back to its usual size.
void TestRobustness::dayLongPause() {
    Window w(3, Ticks::Held);
    w.slider(Window::intensity)->setValue(10);
    w.trigger("Pauza1");
    // Moving the wavelength starts emission again but not motion.
    w.slider(Window::wavelength)->setValue(451);
    w.slider(Window::wavelength)->setValue(450);
    QVERIFY(!w.motionTimer()->isActive());
    QVERIFY(w.emissionTimer()->isActive());

    // How long the day takes is bench_longrun's to measure.
    for (int i = 0; i < ticksPerDay; ++i) {
        w.form.emitElectron();
    }
    QCOMPARE(w.electrons().size(), std::size_t{ticksPerDay});
    QCOMPARE(w.form.photoelectrons().frozenCount(), std::size_t{0});
    QVERIFY(std::all_of(w.electrons().begin(), w.electrons().end(),
                        [](const Electron& c) { return c.x == 0.0 && c.t == 0.0; }));

    w.trigger("Kontynuacja1");
    QVERIFY(w.motionTimer()->isActive());
    QVERIFY(w.emissionTimer()->isActive());

    // The slowest electron at 450 nm starts with 10 sqrt(1239/450 - 2.14) px/s and, at U = 0,
    // passes x = 104 after 104 px at that speed; the next emission tick comes at most 211 ms
    // and one motion step later.
    const double slowest = 10.0 * std::sqrt(1239.0 / 450 - 2.14);
    const int deadlineMs = static_cast<int>(1000.0 * 104.0 / slowest) + 40 + 211;
    // Electrons emitted before the resume stay in front of the others: the list keeps order.
    std::size_t backlog = ticksPerDay;
    int nowMs = 0;
    int nextMotion = 40;
    int nextEmission = w.emissionTimer()->interval();
    while (backlog > 0 && nowMs <= deadlineMs) {
        if (nextMotion <= nextEmission) {
            nowMs = nextMotion;
            w.form.advanceElectrons();
            nextMotion += 40;
            continue;
        }
        nowMs = nextEmission;
        const auto list = w.electrons();
        const auto front = list.first(backlog);
        const auto leaving =
            static_cast<std::size_t>(std::count_if(front.begin(), front.end(), frozen));
        const auto swept =
            static_cast<std::size_t>(std::count_if(list.begin(), list.end(), frozen));
        const std::size_t size = list.size();
        w.form.emitElectron();
        QCOMPARE(w.electrons().size(), size - swept + 1);
        QCOMPARE(w.form.photoelectrons().frozenCount(), std::size_t{0});
        backlog -= leaving;
        nextEmission = nowMs + w.emissionTimer()->interval();
    }
    qInfo("backlog swept %d ms after the resume (bound %d ms)", nowMs, deadlineMs);
    QCOMPARE(backlog, std::size_t{0});
    const std::size_t size = w.electrons().size();
    QVERIFY2(size < 200, qPrintable(QString::number(size)));
    // The room of the day's list is given back with it.
    const std::size_t room = w.form.photoelectrons().capacity();
    QVERIFY2(room <= std::max<std::size_t>(4096, 4 * size), qPrintable(QString::number(room)));
}

void TestRobustness::linkWithoutBrowser_data() {
    QTest::addColumn<bool>("handlerInstalled");
    // Nothing on the system opens web pages: the request fails in the platform.
    QTest::newRow("no handler") << false;
    // Something takes the request and never shows a browser.
    QTest::newRow("handler opens nothing") << true;
}

// The link of "Opis programu" with no browser to open it: nothing is reported, the dialog stays
// open and the program goes on.
void TestRobustness::linkWithoutBrowser() {
    QFETCH(bool, handlerInstalled);
    std::optional<test::LinkCatcher> handler;
    if (handlerInstalled) {
        handler.emplace();
    } else {
        // The offscreen platform has services that cannot open URLs; the minimal one, used on
        // Windows, has no services at all.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "does not support (services|.*openUrl)")));
    }
    Window w(9, Ticks::Held);
    w.slider(Window::intensity)->setValue(4);
    QStringList windows;
    bool stillOpen = false;
    bool looked = false;
    const QObject scope; // the closer goes with it should the dialog not open
    QTimer::singleShot(0, &scope, [&] {
        looked = true;
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            return;
        }
        QTest::mouseClick(dialog->findChild<QLabel*>(QStringLiteral("Label2")), Qt::LeftButton);
        QCoreApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible()) {
                windows << top->windowTitle();
            }
        }
        stillOpen = dialog->isVisible();
        dialog->close();
    });
    w.trigger("Opisprogramu1");
    QTRY_VERIFY(looked); // the dialog does not hold up its command

    QCOMPARE(handler ? handler->opened.size() : 0, qsizetype{handlerInstalled ? 1 : 0});
    QVERIFY(stillOpen);
    windows.sort();
    QStringList expected{QStringLiteral("Lunawa"),
                         QCoreApplication::translate("DescriptionDialog", "Opis programu")};
    expected.sort();
    QCOMPARE(windows, expected);
    QVERIFY(w.motionTimer()->isActive());
    QVERIFY(w.emissionTimer()->isActive());
    QCOMPARE(w.pI(), 4);
}

LUNAWA_TEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
