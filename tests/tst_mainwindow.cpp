#include "app/mainwindow.hpp"
#include "app/panelview.hpp"
#include "dialogs/aboutdialog.hpp"
#include "dialogs/descriptiondialog.hpp"
#include "model/quantities.hpp"
#include "panels/descriptions.hpp"
#include "panels/panels.hpp"
#include "tests/language.hpp"
#include "tests/testmain.hpp"
#include "tests/window.hpp"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace lunawa;
using test::highlight;
using test::Ticks;
using test::Window;

namespace {

// Records the bound n of every random draw.
class RecordingRandom final : public SeededRandom {
public:
    explicit RecordingRandom(std::vector<int>* asked) : SeededRandom(5), asked_(asked) {}
    int random(int n) override {
        asked_->push_back(n);
        return SeededRandom::random(n);
    }

private:
    std::vector<int>* asked_;
};

bool isRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

// Gives the window the keyboard, as the desktop does when it comes up.
bool activate(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::useHighlight(); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void startState();
    void windowGeometry();
    void focusOrder();
    void largeSteps_data();
    void largeSteps();
    void panelFocusFrame();
    void arrowKeysOnPanelChangeNothing_data();
    void arrowKeysOnPanelChangeNothing();
    void f1OpensDescription_data();
    void f1OpensDescription();
    void panelDescriptionsFollowSettings_data();
    void panelDescriptionsFollowSettings();
    void intensityStartsBothTimers();
    void enablingRunningTimerKeepsCountdown();
    void emissionTickFollowsIntensityAndWavelength_data();
    void emissionTickFollowsIntensityAndWavelength();
    void wavelengthBeyondThresholdWhileElectronsFly();
    void labels_data();
    void labels();
    void labelsDoNotOverlap();
    void energyPanelInUserLocale_data();
    void energyPanelInUserLocale();
    void dialogsOpenAndClose_data();
    void dialogsOpenAndClose();
    void dialogOpensOnce_data() { dialogsOpenAndClose_data(); }
    void dialogOpensOnce();
    void koniecEndsEventLoop();
    void closeBoxEndsProgram();
    void accessibleNames();
    void menu();
    void slidersAccessibleValue_data();
    void slidersAccessibleValue();
    void slidersAndLabelFonts_data();
    void slidersAndLabelFonts();
    void wiring_data();
    void wiring();
    void spectrumStrip_data();
    void spectrumStrip();
    void panelsFollowScreenDensity();
};

void TestMainWindow::startState() {
    MainWindow form(std::make_unique<SeededRandom>(1));
    QMessageBox* hint = form.hint();
    QVERIFY(hint != nullptr);
    QVERIFY(hint->isVisible());
    QVERIFY(form.isVisible());
    QCOMPARE(hint->text(),
             QCoreApplication::translate("MainWindow", "Włącz oświetlenie ustawiając \n"
                                                       "odpowiednie natężenie światła !!!"));
    QCOMPARE(hint->icon(), QMessageBox::Information);
    QCOMPARE(hint->windowModality(), Qt::ApplicationModal);
    hint->close();

    auto* timer1 = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* timer2 = form.findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(!timer1->isActive());
    QVERIFY(!timer2->isActive());
    QCOMPARE(timer1->interval(), 40);
    QCOMPARE(timer2->interval(), 100);
    QVERIFY(form.photoelectrons().electrons().empty());
    QVERIFY(qAbs(form.experiment().stoppingVoltage() - -0.6133) < 1e-3);

    // All three panels are drawn: the operating point on the flat curve at U = 0, the frequency
    // dot for 450 nm, and the scene's grey frame.
    const auto image = [&form](const char* name) {
        return form.findChild<PanelView*>(QString::fromLatin1(name))->image();
    };
    QVERIFY(isRed(image("rys2").pixel(161, 225)));
    QVERIFY(isRed(image("rys3").pixel(196, 151)));
    QCOMPARE(image("rys1").pixel(0, 0), qRgb(128, 128, 128));
}

void TestMainWindow::windowGeometry() {
    Window w;
    QWidget* client = w.form.centralWidget();
    QCOMPARE(client->size(), QSize(660, 565));
    QCOMPARE(client->y(), w.form.menuBar()->height());
    QCOMPARE(w.form.minimumSize(), w.form.maximumSize());
    QVERIFY(!(w.form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.form.windowFlags() & Qt::WindowMinimizeButtonHint);
    // On Windows a fixed size alone leaves a sizing border.
    QVERIFY(w.form.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Lunawa"));
    // Centred on the desktop, within half the frame's decorations: the window is placed before
    // it is shown, when their size is not yet known. On a desktop smaller than the window it
    // opens at the top left, its title bar on the screen.
    const QRect desktop = w.form.screen()->availableGeometry();
    QRect centred = w.form.frameGeometry();
    centred.moveCenter(desktop.center());
    const QPoint expected(std::max(centred.left(), desktop.left()),
                          std::max(centred.top(), desktop.top()));
    QVERIFY2((w.form.frameGeometry().topLeft() - expected).manhattanLength() <= 24,
             qPrintable(QDebug::toString(w.form.frameGeometry()) + QDebug::toString(desktop)));
    QVERIFY(!w.form.windowIcon().isNull());

    const struct {
        const char* name;
        QRect place;
    } controls[] = {
        {"rys1", {8, 8, 300, 310}},
        {"rys2", {314, 8, 340, 260}},
        {"rys3", {314, 295, 340, 260}},
        {"widmo1", {77, 408, 136, 17}},
        {"suwaknatezenie", {8, 340, 153, 28}},
        {"suwaknapiecie", {155, 508, 153, 28}},
        {"suwaklambda", {69, 424, 153, 28}},
    };
    for (const auto& c : controls) {
        auto* widget = client->findChild<QWidget*>(QString::fromLatin1(c.name));
        QVERIFY2(widget != nullptr, c.name);
        QCOMPARE(widget->geometry(), c.place);
    }
    QCOMPARE(client->findChild<QLabel*>(QStringLiteral("StaticText3"))->pos(), QPoint(18, 370));
    QCOMPARE(client->findChild<QLabel*>(QStringLiteral("StaticText13"))->pos(), QPoint(144, 458));
}

void TestMainWindow::focusOrder() {
    Window w;
    QList<QWidget*> focusable;
    for (QWidget* child : w.form.findChildren<QWidget*>()) {
        if (child->window() == &w.form && (child->focusPolicy() & Qt::TabFocus)) {
            focusable << child;
        }
    }
    QCOMPARE(focusable.size(), 6);
    for (const char* name : {"suwaknatezenie", "suwaknapiecie", "suwaklambda"}) {
        QCOMPARE(w.slider(name)->pageStep(), 2);
        QCOMPARE(w.slider(name)->singleStep(), 1);
        QCOMPARE(w.slider(name)->tickPosition(), QSlider::TicksBelow);
    }
    // The intensity first, as at start; Tab goes through the sliders, then the three pictures,
    // and round again.
    if (QGuiApplication::platformName() == QLatin1String("minimal")) {
        QSKIP("Qt's minimal platform, which the tests use under Wine, activates no window");
    }
    QVERIFY(activate(w.form));
    QCOMPARE(QApplication::focusWidget(), w.slider("suwaknatezenie"));
    for (const char* name :
         {"suwaknapiecie", "suwaklambda", "rys1", "rys2", "rys3", "suwaknatezenie"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != nullptr, name);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
    // A click does not take the focus from the slider.
    QTest::mouseClick(w.child<PanelView>("rys2"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.slider("suwaknatezenie"));
}

// Ctrl+Page Up and Ctrl+Page Down move a slider by 50 %, 0.5 V or 10 nm, the way Page Up and Page
// Down go, and stop at its ends; the other keys keep their steps.
void TestMainWindow::largeSteps_data() {
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QList<int>>("keys");      // Qt::Key, with Ctrl when negative
    QTest::addColumn<QList<int>>("positions"); // after each key
    const int up = -int(Qt::Key_PageUp);
    const int down = -int(Qt::Key_PageDown);
    QTest::newRow("intensity up to its end")
        << "suwaknatezenie" << QList<int>{up, up, up, down} << QList<int>{5, 10, 10, 5};
    QTest::newRow("voltage down, then Page Up")
        << "suwaknapiecie" << QList<int>{down, down, int(Qt::Key_PageUp), down, down, down}
        << QList<int>{-10, -20, -18, -28, -38, -40};
    QTest::newRow("wavelength up and down")
        << "suwaklambda" << QList<int>{up, up, down, int(Qt::Key_Right), int(Qt::Key_PageDown)}
        << QList<int>{460, 470, 460, 461, 459};
}

void TestMainWindow::largeSteps() {
    QFETCH(QString, slider);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, positions);
    Window w;
    QSlider* s = w.slider(slider.toLatin1().constData());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const int key = keys.at(i);
        QTest::keyClick(s, Qt::Key(std::abs(key)), key < 0 ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(s->value(), positions.at(i));
    }
}

// A focused panel has a frame in the selection colour along its edge, drawn on the screen's
// pixels over the picture; the rest of it, and the whole panel once the focus leaves, is the
// picture as before.
void TestMainWindow::panelFocusFrame() {
    Window w;
    if (QGuiApplication::platformName() == QLatin1String("minimal")) {
        QSKIP("Qt's minimal platform, which the tests use under Wine, activates no window");
    }
    QVERIFY(activate(w.form));
    for (const char* name : {"rys1", "rys2", "rys3"}) {
        auto* view = w.child<PanelView>(name);
        const QImage unfocused = view->grab().toImage();
        QCOMPARE(unfocused, view->image().convertToFormat(unfocused.format()));

        view->setFocus(Qt::TabFocusReason);
        QVERIFY(view->hasFocus());
        const QImage focused = view->grab().toImage();
        const int last = focused.width() - 1;
        const int bottom = focused.height() - 1;
        for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(last, bottom / 2),
                               QPoint(last - 1, bottom - 1), QPoint(last / 2, bottom)}) {
            QCOMPARE(focused.pixel(p), highlight);
        }
        QCOMPARE(focused.copy(2, 2, last - 3, bottom - 3),
                 unfocused.copy(2, 2, last - 3, bottom - 3));

        w.slider("suwaknatezenie")->setFocus(Qt::TabFocusReason);
        QCOMPARE(view->grab().toImage(), unfocused);
    }
}

// The arrows, Page Up and Down, Home and End move a slider only while it has the focus: on a
// panel they move nothing, redraw nothing and keep the focus where it is.
void TestMainWindow::arrowKeysOnPanelChangeNothing_data() {
    QTest::addColumn<QString>("panel");
    QTest::newRow("scene") << "rys1";
    QTest::newRow("characteristic") << "rys2";
    QTest::newRow("energy") << "rys3";
}

void TestMainWindow::arrowKeysOnPanelChangeNothing() {
    QFETCH(QString, panel);
    Window w(11, Ticks::Held);
    w.run(QStringLiteral("U-5 L500"));
    if (QGuiApplication::platformName() == QLatin1String("minimal")) {
        QSKIP("Qt's minimal platform, which the tests use under Wine, activates no window");
    }
    QVERIFY(activate(w.form));
    auto* view = w.child<PanelView>(panel.toLatin1().constData());
    view->setFocus(Qt::TabFocusReason);
    const QList<int> before{w.pI(), w.pU(), w.lambda()};
    const QList<QImage> pictures{w.panel("rys1"), w.panel("rys2"), w.panel("rys3")};
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(view, key);
    }
    QCOMPARE((QList<int>{w.pI(), w.pU(), w.lambda()}), before);
    QCOMPARE((QList<QImage>{w.panel("rys1"), w.panel("rys2"), w.panel("rys3")}), pictures);
    QCOMPARE(QApplication::focusWidget(), view);
}

// F1 opens the description wherever the focus is in the window; the menu item shows no key.
void TestMainWindow::f1OpensDescription_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("a slider") << "suwaklambda";
    QTest::newRow("a panel") << "rys3";
}

void TestMainWindow::f1OpensDescription() {
    QFETCH(QString, focus);
    Window w;
    if (QGuiApplication::platformName() == QLatin1String("minimal")) {
        QSKIP("Qt's minimal platform, which the tests use under Wine, activates no window");
    }
    QVERIFY(activate(w.form));
    auto* target = w.child<QWidget>(focus.toLatin1().constData());
    target->setFocus(Qt::TabFocusReason);
    QString shown;
    test::closeNextModal(&shown, &w.form);
    QTest::keyClick(target, Qt::Key_F1);
    QTRY_COMPARE(shown, QCoreApplication::translate("DescriptionDialog", "Opis programu"));
    QVERIFY(w.child<QAction>("Opisprogramu1")->shortcut().isEmpty());
}

// Each panel's description follows every change of a setting that it shows. (That the change is
// announced, and heard over the AT-SPI bus, tst_accessibility checks: Qt sends accessibility
// events only while a platform's assistive technology is on, which the offscreen one never is.)
void TestMainWindow::panelDescriptionsFollowSettings_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("intensity") << "I7" << QStringList{"rys1", "rys2"};
    QTest::newRow("voltage") << "U-20" << QStringList{"rys1", "rys2"};
    QTest::newRow("wavelength") << "L600" << QStringList{"rys1", "rys2", "rys3"};
}

void TestMainWindow::panelDescriptionsFollowSettings() {
    QFETCH(QString, step);
    QFETCH(QStringList, changed);
    QLocale::setDefault(QLocale(QStringLiteral("pl_PL")));
    Window w;
    w.run(QStringLiteral("I10"));
    const auto description = [&w](const char* name) {
        return w.child<PanelView>(name)->accessibleDescription();
    };
    const QStringList before{description("rys1"), description("rys2"), description("rys3")};
    w.run(step);
    const Experiment& e = w.form.experiment();
    const QLocale pl(QStringLiteral("pl_PL"));
    const struct {
        const char* name;
        QString description;
    } panels[] = {{"rys1", describeScene(e, pl)},
                  {"rys2", describeCharacteristic(e, pl)},
                  {"rys3", describeEnergy(e, pl)}};
    for (std::size_t i = 0; i < std::size(panels); ++i) {
        QCOMPARE(description(panels[i].name), panels[i].description);
        QCOMPARE(panels[i].description != before.at(static_cast<qsizetype>(i)),
                 changed.contains(QLatin1String(panels[i].name)));
    }
}

void TestMainWindow::intensityStartsBothTimers() {
    Window w;
    w.slider("suwaknatezenie")->setValue(1);
    QVERIFY(w.motion());
    QVERIFY(w.emission());
    QCOMPARE(w.timer("Timer2")->interval(), 100);
    QCOMPARE(w.label("StaticText1"), QStringLiteral("10 %"));
    // The first electron comes with the first emission tick, about 100 ms later.
    QTRY_VERIFY_WITH_TIMEOUT(!w.form.photoelectrons().electrons().empty(), 2000);
}

void TestMainWindow::enablingRunningTimerKeepsCountdown() {
    Window w;
    w.step(QStringLiteral("I5"));
    // No events are processed while sleeping, so neither timer fires; their countdowns run on.
    QThread::msleep(60);
    w.step(QStringLiteral("L500"));
    w.step(QStringLiteral("I6"));
    w.step(QStringLiteral("K"));
    // A restart would have put the countdowns back to 100 and 40 ms.
    QVERIFY(w.emission() && w.motion());
    QVERIFY2(w.timer("Timer2")->remainingTime() <= 45,
             qPrintable(QString::number(w.timer("Timer2")->remainingTime())));
    QVERIFY2(w.timer("Timer1")->remainingTime() <= 5,
             qPrintable(QString::number(w.timer("Timer1")->remainingTime())));
}

// Each emission tick, delivered by the emission timer, draws the height, the speed within the
// spread of the photon energy, and the next interval within the bound of the intensity.
void TestMainWindow::emissionTickFollowsIntensityAndWavelength_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("speedSpread"); // Round(70 sqrt(1239 / lambda - 2.14))
    QTest::addColumn<int>("intervalBound");
    QTest::newRow("10 %, 450 nm") << "I1" << 55 << 4000;
    QTest::newRow("100 %, 450 nm") << "I10" << 55 << 211;
    QTest::newRow("50 %, 350 nm") << "I5 L350" << 83 << 444;
    QTest::newRow("20 %, 578 nm") << "I2 L578" << 4 << 1333;
}

void TestMainWindow::emissionTickFollowsIntensityAndWavelength() {
    QFETCH(QString, script);
    QFETCH(int, speedSpread);
    QFETCH(int, intervalBound);
    std::vector<int> asked;
    Window w(std::make_unique<RecordingRandom>(&asked), Ticks::Held);
    w.run(script);
    for (std::size_t i = 1; i <= 3; ++i) {
        asked.clear();
        w.step(QStringLiteral("E"));
        QCOMPARE(asked, (std::vector<int>{24, speedSpread, intervalBound}));
        QCOMPARE(w.electrons().size(), i);
        const int next = w.emissionTimer()->interval();
        QVERIFY2(next >= 1 && next <= intervalBound, qPrintable(QString::number(next)));
    }
}

void TestMainWindow::wavelengthBeyondThresholdWhileElectronsFly() {
    Window w;
    w.step(QStringLiteral("I10"));
    for (int i = 0; i < 5; ++i) {
        w.form.emitElectron();
    }
    w.form.advanceElectrons();
    const std::vector<Electron> before(w.form.photoelectrons().electrons().begin(),
                                       w.form.photoelectrons().electrons().end());
    w.step(QStringLiteral("L600"));
    QVERIFY(!w.emission());
    QVERIFY(w.motion());
    w.form.advanceElectrons();
    const auto after = w.form.photoelectrons().electrons();
    QCOMPARE(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        QVERIFY(after[i].x > before[i].x);
    }
    // The characteristic is flat: the operating point lies on the axis.
    QVERIFY(isRed(w.panel("rys2").pixel(161, 225)));
}

void TestMainWindow::labels_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    const QString c = QStringLiteral("C");
    const QString pl = QStringLiteral("pl_PL");
    QTest::newRow("start frequency") << pl << ""
                                     << "StaticText13"
                                     << "= 6.67 10^14 Hz";
    QTest::newRow("start voltage") << pl << ""
                                   << "StaticText5"
                                   << "0.00 V";
    QTest::newRow("start intensity") << c << ""
                                     << "StaticText1"
                                     << "0 %";
    QTest::newRow("start wavelength") << c << ""
                                      << "StaticText6"
                                      << "= 450 nm";
    QTest::newRow("intensity 100") << c << "I10"
                                   << "StaticText1"
                                   << "100 %";
    QTest::newRow("wavelength 350") << c << "L350"
                                    << "StaticText6"
                                    << "= 350 nm";
    QTest::newRow("frequency 350") << c << "L350"
                                   << "StaticText13"
                                   << "= 8.57 10^14 Hz";
    QTest::newRow("frequency 600") << c << "L600"
                                   << "StaticText13"
                                   << "= 5.00 10^14 Hz";
    QTest::newRow("polish frequency 600") << pl << "L600"
                                          << "StaticText13"
                                          << "= 5,00 10^14 Hz";
    QTest::newRow("frequency 760") << c << "L760"
                                   << "StaticText13"
                                   << "= 3.95 10^14 Hz";
    QTest::newRow("voltage -2") << c << "U-40"
                                << "StaticText5"
                                << "-2.00 V";
    QTest::newRow("voltage 0.05") << c << "U1"
                                  << "StaticText5"
                                  << "0.05 V";
    QTest::newRow("polish frequency") << pl << "L451 L450"
                                      << "StaticText13"
                                      << "= 6,67 10^14 Hz";
    QTest::newRow("polish voltage") << pl << "U-40"
                                    << "StaticText5"
                                    << "-2,00 V";
    QTest::newRow("polish voltage 0") << pl << "U1 U0"
                                      << "StaticText5"
                                      << "0,00 V";
}

void TestMainWindow::labels() {
    QFETCH(QString, locale);
    QFETCH(QString, script);
    QFETCH(QString, label);
    QFETCH(QString, text);
    const test::PolishTexts
        polish; // the captions as written, the numbers as the locale writes them
    QLocale::setDefault(QLocale(locale));
    Window w;
    w.run(script);
    QCOMPARE(w.label(label.toLatin1().constData()), text);
}

void TestMainWindow::labelsDoNotOverlap() {
    QLocale::setDefault(QLocale(QStringLiteral("pl_PL")));
    Window w;
    // The widest captions each label can take.
    for (const char* s : {"I10", "L350", "U-40"}) {
        w.step(QString::fromLatin1(s));
    }
    const QList<QLabel*> labels = w.form.centralWidget()->findChildren<QLabel*>();
    for (QLabel* a : labels) {
        if (a->objectName() == QLatin1String("widmo1")) {
            continue;
        }
        const QRect text(a->pos(), QSize(a->fontMetrics().horizontalAdvance(a->text()), 1));
        QVERIFY2(a->width() >= text.width(), qPrintable(a->objectName()));
        for (QLabel* b : labels) {
            if (a == b || b->objectName() == QLatin1String("widmo1")) {
                continue;
            }
            QVERIFY2(!a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + QLatin1String(" / ") + b->objectName()));
        }
    }
}

// The window draws the energy panel's values with the decimal separator of the user's locale.
void TestMainWindow::energyPanelInUserLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("Polish") << "pl_PL";
}

void TestMainWindow::energyPanelInUserLocale() {
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    Window w;
    w.step(QStringLiteral("L400"));
    QImage expected;
    drawEnergy(expected, energyPlot(400, standardWorkFunction), QColor::fromRgb(highlight),
               QLocale(locale));
    QCOMPARE(w.panel("rys3"), expected);
}

void TestMainWindow::dialogsOpenAndClose_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("description") << "Opisprogramu1"
                                 << QCoreApplication::translate("DescriptionDialog",
                                                                "Opis programu");
    QTest::newRow("about") << "Oprogramie1"
                           << QCoreApplication::translate("AboutDialog", "O programie");
}

void TestMainWindow::dialogsOpenAndClose() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    Window w;
    QString shown;
    test::closeNextModal(&shown, &w.form);
    w.trigger(action.toLatin1().constData());
    QTRY_COMPARE(shown, title);
    QTRY_VERIFY(w.form.findChildren<AboutDialog*>().isEmpty());
    QTRY_VERIFY(w.form.findChildren<DescriptionDialog*>().isEmpty());
}

// A dialog stands over every window of the program, and the command again while it is open (by
// a key, or an assistive technology's action on the window behind) brings up the same one.
void TestMainWindow::dialogOpensOnce() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    Window w;
    w.trigger(action.toLatin1().constData());
    w.trigger(action.toLatin1().constData());
    const auto titled = [&w, &title] {
        QList<QDialog*> found;
        for (QDialog* dialog : w.form.findChildren<QDialog*>()) {
            if (dialog->windowTitle() == title) {
                found << dialog;
            }
        }
        return found;
    };
    const QList<QDialog*> open = titled();
    QCOMPARE(open.size(), 1);
    QVERIFY(open.front()->isVisible());
    QCOMPARE(open.front()->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), open.front());
    open.front()->close();
    QTRY_VERIFY(titled().isEmpty()); // gone once closed
}

void TestMainWindow::koniecEndsEventLoop() {
    Window w;
    QEventLoop loop;
    QTimer::singleShot(0, &w.form, [&w] { w.trigger("Koniec1"); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(42); });
    guard.start(5000);
    QCOMPARE(loop.exec(), 0);
}

void TestMainWindow::accessibleNames() {
    Window w;
    const auto accessible = [&w](const char* name) {
        return QAccessible::queryAccessibleInterface(
            w.form.findChild<QWidget*>(QString::fromLatin1(name)));
    };
    for (const char* name :
         {"rys1", "rys2", "rys3", "suwaknatezenie", "suwaknapiecie", "suwaklambda"}) {
        QVERIFY2(!accessible(name)->text(QAccessible::Name).isEmpty(), name);
    }
    for (const char* name : {"rys1", "rys2", "rys3"}) {
        QVERIFY2(!accessible(name)->text(QAccessible::Description).isEmpty(), name);
    }
    // A slider's step in words: from Qt 6.8 its value's spoken text and no description, which
    // a screen reader would read as well; before 6.8 its description.
    for (const char* name : {"suwaknatezenie", "suwaknapiecie", "suwaklambda"}) {
        const QString description = accessible(name)->text(QAccessible::Description);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessibleAttributesInterface* attributes = accessible(name)->attributesInterface();
        QVERIFY2(attributes != nullptr, name);
        const auto custom = attributes->attributeValue(QAccessible::Attribute::Custom)
                                .value<QHash<QString, QString>>();
        QVERIFY2(!custom.value(QStringLiteral("valuetext")).isEmpty(), name);
        QVERIFY2(description.isEmpty(), name);
#else
        QVERIFY2(!description.isEmpty(), name);
#endif
    }
    // A value label is read as the value it shows, and says what it is in its description.
    w.step(QStringLiteral("U-11"));
    for (const char* name : {"StaticText1", "StaticText5", "StaticText6", "StaticText13"}) {
        QCOMPARE(accessible(name)->text(QAccessible::Name), w.label(name));
        QVERIFY2(!accessible(name)->text(QAccessible::Description).isEmpty(), name);
    }
}

// Closing the main window by its close box ends the event loop and the program normally.
void TestMainWindow::closeBoxEndsProgram() {
    Window w;
    w.step(QStringLiteral("I5"));
    QVERIFY(w.form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QTimer::singleShot(0, &w.form, [&w] { w.form.windowHandle()->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(42); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!w.form.isVisible());
}

// Four commands on the menu bar, then "Pomoc" with its two items, in the language the test runs
// in and in the bar's face.
void TestMainWindow::menu() {
    Window w;
    const QMenuBar* bar = w.form.menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
    // Each item as shown, without the '&' that marks its Alt+letter; the letters of one menu must
    // all differ, or Alt+letter would reach only the first of two items.
    QStringList withoutLetter;
    const auto items = [&withoutLetter](const QList<QAction*>& actions) {
        QStringList list;
        QList<QKeySequence> mnemonics;
        for (const QAction* a : actions) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
            if (mnemonic.isEmpty() || mnemonics.contains(mnemonic)) {
                withoutLetter << a->text();
            }
            mnemonics << mnemonic;
            list << a->objectName() + QLatin1Char(' ') +
                        QString(a->text()).remove(QLatin1Char('&')) +
                        (a->menu() != nullptr ? QStringLiteral(" >") : QString());
        }
        return list;
    };
    const auto item = [](const char* name, const char* caption) {
        return QString::fromLatin1(name) + QLatin1Char(' ') +
               QCoreApplication::translate("MainWindow", caption).remove(QLatin1Char('&'));
    };
    QCOMPARE(items(bar->actions()),
             (QStringList{item("Pauza1", "&Pauza"), item("Kontynuacja1", "&Kontynuacja"),
                          item("Koniec1", "Ko&niec"), item("Pomiary1", "P&omiary"),
                          item("Pomoc1Action", "Po&moc") + " >"}));
    const QMenu* help = bar->actions().last()->menu();
    QCOMPARE(help->objectName(), QStringLiteral("Pomoc1"));
    QCOMPARE(items(help->actions()), (QStringList{item("Opisprogramu1", "&Opis programu"),
                                                  item("Oprogramie1", "O p&rogramie")}));
    QVERIFY2(withoutLetter.isEmpty(),
             qPrintable("no Alt+letter of its own: " + withoutLetter.join(QStringLiteral(", "))));
    // The popup, a window of its own, in the bar's face, not the desktop's menu font.
    QCOMPARE(help->font().family(), bar->font().family());
    QCOMPARE(help->font().pixelSize(), bar->font().pixelSize());
}

// A screen reader reads a slider's range, step and value in the quantity's unit, and sets the
// slider by a quantity: the nearest position is taken.
void TestMainWindow::slidersAccessibleValue_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<double>>("range"); // minimum, maximum, smallest step, at the start
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("there"); // the quantity at that position
    QTest::addColumn<double>("asked"); // a quantity a screen reader sets
    QTest::addColumn<int>("nearest");  // the position it lands on
    QTest::newRow("intensity, %") << "suwaknatezenie" << QList<double>{0, 100, 10, 0} << 7 << 70.0
                                  << 36.0 << 4;
    QTest::newRow("voltage, V") << "suwaknapiecie" << QList<double>{-2, 2, 0.05, 0} << -11 << -0.55
                                << -0.58 << -12;
    QTest::newRow("wavelength, nm")
        << "suwaklambda" << QList<double>{350, 760, 1, 450} << 600 << 600.0 << 401.6 << 402;
}

void TestMainWindow::slidersAccessibleValue() {
    QFETCH(QString, name);
    QFETCH(QList<double>, range);
    QFETCH(int, position);
    QFETCH(double, there);
    QFETCH(double, asked);
    QFETCH(int, nearest);
    Window w;
    QSlider* slider = w.slider(name.toLatin1().constData());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(slider);
    QVERIFY(accessible != nullptr);
    QAccessibleValueInterface* value = accessible->valueInterface();
    QVERIFY2(value != nullptr, "no value interface");
    const auto near = [](const QVariant& v) { return std::lround(v.toDouble() * 1000.0); };
    const QList<QVariant> read{value->minimumValue(), value->maximumValue(),
                               value->minimumStepSize(), value->currentValue()};
    for (qsizetype i = 0; i < range.size(); ++i) {
        QVERIFY2(near(read.at(i)) == std::lround(range.at(i) * 1000.0),
                 qPrintable(QStringLiteral("%1: %2, not %3")
                                .arg(i)
                                .arg(read.at(i).toDouble())
                                .arg(range.at(i))));
    }
    slider->setValue(position);
    QCOMPARE(near(value->currentValue()), std::lround(there * 1000.0));
    value->setCurrentValue(asked);
    QCOMPARE(slider->value(), nearest);
}

void TestMainWindow::slidersAndLabelFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("range"); // sliders: minimum, maximum, start, tick interval
    QTest::addColumn<QString>("family");   // labels: caption's font
    QTest::addColumn<int>("pixels");
    const QList<int> none;
    QTest::newRow("intensity") << "suwaknatezenie" << QList<int>{0, 10, 0, 1} << "" << 0;
    QTest::newRow("voltage") << "suwaknapiecie" << QList<int>{-40, 40, 0, 5} << "" << 0;
    QTest::newRow("wavelength") << "suwaklambda" << QList<int>{350, 760, 450, 46} << "" << 0;
    QTest::newRow("lambda") << "StaticText7" << none << "Tahoma" << 12;
    QTest::newRow("nu") << "StaticText12" << none << "Times New Roman" << 16;
    QTest::newRow("a value label") << "StaticText13" << none << "Tahoma" << 11;
    QTest::newRow("a caption") << "StaticText3" << none << "Tahoma" << 11;
}

void TestMainWindow::slidersAndLabelFonts() {
    QFETCH(QString, name);
    QFETCH(QList<int>, range);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    Window w;
    if (!range.isEmpty()) {
        const QSlider* s = w.slider(name.toLatin1().constData());
        QCOMPARE((QList<int>{s->minimum(), s->maximum(), s->value(), s->tickInterval()}), range);
        return;
    }
    const QLabel* label = w.child<QLabel>(name.toLatin1().constData());
    QCOMPARE(label->font().family(), family);
    QCOMPARE(label->font().pixelSize(), pixels);
}

// The window's wiring: after each script of user actions and timer ticks, one pixel of a panel,
// both in the panel's picture and on the screen. Every handler and both timers show in some row.
// The ticks come only from the script. Colours: the beam of 450 nm (0, 150, 255) and of the
// ultraviolet (64, 64, 64) at 215/255 over white.
void TestMainWindow::wiring_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QPoint>("pixel"); // (-1, -1): the middle of the first electron's dot
    QTest::addColumn<QColor>("colour");
    const QColor beam450(40, 166, 255);
    const QColor beamUv(94, 94, 94);
    const QColor white(Qt::white);
    const QColor red(Qt::red);
    const QColor blue(Qt::blue);
    const QPoint beam(95, 60);
    const QPoint electron(-1, -1);
    const auto row = [](const char* name, const char* script, const char* panel, QPoint pixel,
                        const QColor& colour) {
        QTest::newRow(name) << script << panel << pixel << colour;
    };
    row("intensity: the beam on the scene", "I10", "rys1", beam, beam450);
    row("intensity: the curve saturates", "I10", "rys2", {250, 65}, QColor::fromRgb(highlight));
    row("intensity off: no beam", "I10 I0", "rys1", beam, white);
    row("voltage: the plates' colours", "U-40", "rys1", {132, 285}, red);
    row("voltage: the operating point", "U40", "rys2", {297, 225}, red);
    row("wavelength: the flat curve", "I10 L600", "rys2", {250, 65}, white);
    row("wavelength: the frequency dot", "L350", "rys3", {276, 57}, red);
    row("wavelength: the scene takes the new beam", "I10 L350", "rys1", beam, beamUv);
    row("motion tick: the new beam", "I10 L350 M", "rys1", beam, beamUv);
    row("ticks: an electron emitted and moved", "I10 E I0 M10", "rys1", electron, blue);
    // Paused, the scene still shows the light as set, and the electrons move again on
    // "Kontynuacja".
    row("pause: the beam follows the wavelength", "I10 P L350", "rys1", beam, beamUv);
    row("continue: motion ticks again", "I10 E P K M10", "rys1", electron, blue);
}

void TestMainWindow::wiring() {
    QFETCH(QString, script);
    QFETCH(QString, panel);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    Window w(11, Ticks::Held);
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    // The event loop runs between the steps, as it does between user actions and ticks, so
    // that each step's repaint reaches the screen on its own.
    for (const QString& step : script.split(QLatin1Char(' '))) {
        w.run(step);
        QCoreApplication::processEvents();
    }
    if (pixel == QPoint(-1, -1)) {
        QVERIFY2(!w.electrons().empty(), "no electron was emitted");
        const Electron& e = w.electrons().front();
        QVERIFY2(e.x > 3.0 && e.x < 97.0, qPrintable(QString::number(e.x)));
        pixel = QPoint(65 + Round(e.x), 80 + Round(e.y)); // the strip lies at (65, 80)
    }
    const auto* view = w.child<PanelView>(panel.toLatin1().constData());
    QCOMPARE(QColor::fromRgb(view->image().pixel(pixel)), colour);
    // What reached the screen. Qt's minimal platform, which the tests use on Windows, keeps no
    // picture of its screen to grab.
    if (QGuiApplication::platformName() == QLatin1String("minimal")) {
        return;
    }
    const QPoint onWindow = view->mapTo(&w.form, pixel);
    const QImage shown =
        w.form.screen()->grabWindow(w.form.winId(), onWindow.x(), onWindow.y(), 1, 1).toImage();
    QCOMPARE(QColor::fromRgb(shown.pixel(0, 0)), colour);
}

// The spectrum above the wavelength slider runs from 380 nm in the first column to 760 nm in the
// last (column c shows 380 + c 380 / 139 nm), in the colours of the beam; the violet end dims
// to half brightness at 380 nm. The colours are worked out by hand from the table's rules.
void TestMainWindow::spectrumStrip_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("380 nm, violet at half brightness") << 0 << QColor(61, 0, 128);
    QTest::newRow("448 nm, blue") << 25 << QColor(0, 140, 255);
    QTest::newRow("517 nm, green") << 50 << QColor(34, 255, 8);
    QTest::newRow("653 nm, orange") << 100 << QColor(255, 89, 0);
    QTest::newRow("760 nm, dark red") << 139 << QColor(129, 0, 0);
}

void TestMainWindow::spectrumStrip() {
    QFETCH(int, column);
    QFETCH(QColor, colour);
    Window w;
    const QImage strip = w.child<QLabel>("widmo1")->pixmap().toImage();
    QCOMPARE(strip.size(), QSize(140, 16));
    for (const int y : {0, 15}) {
        QCOMPARE(QColor::fromRgb(strip.pixel(column, y)), colour);
    }
}

// Also run under the QT_SCALE_FACTORs below (tests/CMakeLists.txt): the panel pictures have the
// whole number of device pixels for each logical pixel that covers the screen's density, are
// marked with it, and are drawn anew when a picture of another density is found at a repaint.
// The spectrum strip and the window icon come at that density too, up to the densest built (3).
void TestMainWindow::panelsFollowScreenDensity() {
    const struct {
        qreal ratio;
        int panels;
        int pictures;
    } densities[] = {{1, 1, 1}, {1.25, 2, 2}, {1.5, 2, 2}, {1.75, 2, 2},
                     {2, 2, 2}, {2.25, 3, 3}, {2.5, 3, 3}, {3.5, 4, 3}};
    Window w;
    const qreal ratio = w.form.devicePixelRatioF();
    if (const QByteArray factor = qgetenv("QT_SCALE_FACTOR"); !factor.isEmpty()) {
        QCOMPARE(ratio, factor.toDouble()); // the factor took effect
    }
    const auto* density = std::find_if(std::begin(densities), std::end(densities),
                                       [ratio](const auto& d) { return d.ratio == ratio; });
    QVERIFY2(density != std::end(densities),
             qPrintable(QStringLiteral("no density listed for the ratio %1").arg(ratio)));
    const int n = density->panels;
    const QRgb grey = qRgb(128, 128, 128);
    const struct {
        const char* name;
        QSize size;
    } panels[] = {{"rys1", sceneSize}, {"rys2", characteristicSize}, {"rys3", energySize}};
    // The spectrum strip and the window icon at the same density.
    const QPixmap strip = w.child<QLabel>("widmo1")->pixmap();
    QCOMPARE(strip.size(), QSize(140, 16) * density->pictures);
    QCOMPARE(strip.devicePixelRatio(), qreal(density->pictures));
    QVERIFY(w.form.windowIcon().availableSizes().contains(QSize(64, 64) * density->pictures));
    for (const auto& p : panels) {
        auto* view = w.child<PanelView>(p.name);
        QCOMPARE(view->size(), p.size);
        QCOMPARE(view->image().size(), p.size * n);
        QCOMPARE(view->image().devicePixelRatio(), qreal(n));
        // The grey frame's corner block, as drawn and as shown.
        QCOMPARE(view->image().pixel(n - 1, n - 1), grey);
        const QImage shown = view->grab().toImage();
        QCOMPARE(shown.size(), (QSizeF(p.size) * ratio).toSize());
        QCOMPARE(shown.pixel(0, 0), grey);

        // As if the window came from a denser screen: the next paint redraws the picture.
        view->image() = scaledPicture(p.size, n + 1);
        view->grab();
        QCOMPARE(view->image().size(), p.size * n);
        QCOMPARE(view->image().pixel(n - 1, n - 1), grey);
    }
}

LUNAWA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
