#include "panels.hpp"
#include "panelview.hpp"
#include "testmain.hpp"
#include "tform1.hpp"
#include "tform2.hpp"
#include "tform3.hpp"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <memory>

using namespace lunawa;

namespace {

struct Window {
    Window() : form(std::make_unique<SeededRandom>(11)) {
        if (QMessageBox* box = form.hint()) {
            box->close();
        }
    }
    QSlider* slider(const char* name) const {
        return form.findChild<QSlider*>(QString::fromLatin1(name));
    }
    QTimer* timer(const char* name) const {
        return form.findChild<QTimer*>(QString::fromLatin1(name));
    }
    QString label(const char* name) const {
        return form.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    const QImage& panel(const char* name) const {
        return form.findChild<PanelView*>(QString::fromLatin1(name))->image();
    }
    bool motion() const { return timer("Timer1")->isActive(); }
    bool emission() const { return timer("Timer2")->isActive(); }
    void trigger(const char* action) const {
        form.findChild<QAction*>(QString::fromLatin1(action))->trigger();
    }
    // Runs one script step: I<n>, U<n>, L<n> move a slider; P pauses, K continues.
    void step(const QString& s) const {
        const int value = s.mid(1).toInt();
        switch (s.at(0).toLatin1()) {
        case 'I':
            slider("suwaknatezenie")->setValue(value);
            break;
        case 'U':
            slider("suwaknapiecie")->setValue(value);
            break;
        case 'L':
            slider("suwaklambda")->setValue(value);
            break;
        case 'P':
            trigger("Pauza1");
            break;
        case 'K':
            trigger("Kontynuacja1");
            break;
        default:
            QFAIL("unknown step");
        }
    }

    Tform1 form;
};

bool isRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

// Closes the next modal dialog once it is shown and reports its title.
void closeNextModal(QString* title) {
    QTimer::singleShot(0, [title] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr) {
            *title = modal->windowTitle();
            modal->close();
        }
    });
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void startState();
    void windowGeometry();
    void focusOrder();
    void intensityStartsBothTimers();
    void timerTransitions_data();
    void timerTransitions();
    void enablingRunningTimerKeepsCountdown();
    void emissionTickAddsOneElectron();
    void wavelengthBeyondThresholdWhileElectronsFly();
    void labels_data();
    void labels();
    void labelsDoNotOverlap();
    void dialogsOpenAndClose_data();
    void dialogsOpenAndClose();
    void koniecEndsEventLoop();
    void accessibleNames();
    void panelsFollowScreenDensity();
};

void TestMainWindow::startState() {
    Tform1 form(std::make_unique<SeededRandom>(1));
    QMessageBox* hint = form.hint();
    QVERIFY(hint != nullptr);
    QVERIFY(hint->isVisible());
    QVERIFY(form.isVisible());
    QCOMPARE(hint->text(),
             QStringLiteral("Włącz oświetlenie ustawiając \nodpowiednie natężenie światła !!!"));
    QCOMPARE(hint->icon(), QMessageBox::Information);
    QCOMPARE(hint->windowModality(), Qt::ApplicationModal);
    hint->close();

    auto* timer1 = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* timer2 = form.findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(!timer1->isActive());
    QVERIFY(!timer2->isActive());
    QCOMPARE(timer1->interval(), 40);
    QCOMPARE(timer2->interval(), 100);
    QVERIFY(form.symulacja().czastki().empty());
    QVERIFY(qAbs(form.symulacja().uhamowania - -0.6133) < 1e-3);
    QCOMPARE(form.symulacja().dt, 0.04);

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
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Lunawa"));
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
    QCOMPARE(focusable.size(), 3);
    QWidget* first = w.slider("suwaknatezenie");
    QCOMPARE(first->nextInFocusChain(), w.slider("suwaknapiecie"));
    QCOMPARE(w.slider("suwaknapiecie")->nextInFocusChain(), w.slider("suwaklambda"));
    for (const char* name : {"suwaknatezenie", "suwaknapiecie", "suwaklambda"}) {
        QCOMPARE(w.slider(name)->pageStep(), 2);
        QCOMPARE(w.slider(name)->singleStep(), 1);
        QCOMPARE(w.slider(name)->tickPosition(), QSlider::TicksBelow);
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
    QTRY_VERIFY_WITH_TIMEOUT(!w.form.symulacja().czastki().empty(), 2000);
}

void TestMainWindow::timerTransitions_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("motion");
    QTest::addColumn<bool>("emission");
    QTest::newRow("start") << "" << false << false;
    QTest::newRow("light on") << "I1" << true << true;
    QTest::newRow("light off again") << "I1 I0" << true << false;
    QTest::newRow("pause") << "I5 P" << false << false;
    QTest::newRow("pause, voltage") << "I5 P U10" << false << false;
    QTest::newRow("pause, wavelength 500") << "I5 P L500" << false << true;
    QTest::newRow("pause, wavelength 600") << "I5 P L600" << false << false;
    QTest::newRow("pause, continue") << "I5 P K" << true << true;
    QTest::newRow("continue at 600") << "I5 L600 P K" << true << false;
    QTest::newRow("continue in the dark") << "P K" << true << false;
    QTest::newRow("wavelength 600 while running") << "I5 L600" << true << false;
    QTest::newRow("600 then 578") << "I5 L600 L578" << true << true;
    QTest::newRow("600 then 579") << "I5 L600 L579" << true << false;
    QTest::newRow("light on at 600") << "L600 I3" << true << false;
    QTest::newRow("voltage while running") << "I3 U-40" << true << true;
    QTest::newRow("wavelength in the dark") << "L500" << false << false;
    QTest::newRow("intensity after pause") << "I3 P I4" << true << true;
}

void TestMainWindow::timerTransitions() {
    QFETCH(QString, script);
    QFETCH(bool, motion);
    QFETCH(bool, emission);
    Window w;
    for (const QString& s : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        w.step(s);
    }
    QCOMPARE(w.motion(), motion);
    QCOMPARE(w.emission(), emission);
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

void TestMainWindow::emissionTickAddsOneElectron() {
    Window w;
    w.step(QStringLiteral("I10"));
    for (int i = 1; i <= 20; ++i) {
        w.form.Timer2Timer();
        QCOMPARE(static_cast<int>(w.form.symulacja().czastki().size()), i);
        const int next = w.timer("Timer2")->interval();
        QVERIFY(next >= 1 && next <= 211);
    }
    w.step(QStringLiteral("I1"));
    w.form.Timer2Timer();
    QVERIFY(w.timer("Timer2")->interval() <= 4000);
}

void TestMainWindow::wavelengthBeyondThresholdWhileElectronsFly() {
    Window w;
    w.step(QStringLiteral("I10"));
    for (int i = 0; i < 5; ++i) {
        w.form.Timer2Timer();
    }
    w.form.Timer1Timer();
    const std::vector<czastka> before(w.form.symulacja().czastki().begin(),
                                      w.form.symulacja().czastki().end());
    w.step(QStringLiteral("L600"));
    QVERIFY(!w.emission());
    QVERIFY(w.motion());
    w.form.Timer1Timer();
    const auto after = w.form.symulacja().czastki();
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
    QLocale::setDefault(QLocale(locale));
    Window w;
    for (const QString& s : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        w.step(s);
    }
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

void TestMainWindow::dialogsOpenAndClose_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("description") << "Opisprogramu1"
                                 << "Opis programu";
    QTest::newRow("about") << "Oprogramie1"
                           << "O programie";
}

void TestMainWindow::dialogsOpenAndClose() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    Window w;
    QString shown;
    closeNextModal(&shown);
    w.trigger(action.toLatin1().constData());
    QCOMPARE(shown, title);
    QVERIFY(w.form.findChildren<Tform2*>().isEmpty());
    QVERIFY(w.form.findChildren<Tform3*>().isEmpty());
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
    for (const char* name :
         {"rys1", "rys2", "rys3", "suwaknatezenie", "suwaknapiecie", "suwaklambda", "StaticText1",
          "StaticText5", "StaticText6", "StaticText13"}) {
        auto* widget = w.form.findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(!widget->accessibleName().isEmpty(), name);
    }
    for (const char* name : {"rys1", "rys2", "rys3"}) {
        QVERIFY(!w.form.findChild<QWidget*>(QString::fromLatin1(name))
                     ->accessibleDescription()
                     .isEmpty());
    }
}

// Also run under QT_SCALE_FACTOR 1.5 and 2 (tests/CMakeLists.txt): the panel pictures have the
// whole number of device pixels for each logical pixel that covers the screen's density, are
// marked with it, and are drawn anew when a picture of another density is found at a repaint.
void TestMainWindow::panelsFollowScreenDensity() {
    Window w;
    const qreal ratio = w.form.devicePixelRatioF();
    if (const QByteArray factor = qgetenv("QT_SCALE_FACTOR"); !factor.isEmpty()) {
        QCOMPARE(ratio, factor.toDouble()); // the factor took effect
    }
    const int n = static_cast<int>(std::ceil(ratio));
    const QRgb grey = qRgb(128, 128, 128);
    const struct {
        const char* name;
        QSize size;
    } panels[] = {{"rys1", sceneSize}, {"rys2", characteristicSize}, {"rys3", energySize}};
    // The spectrum strip and the window icon at the same density.
    const QPixmap strip = w.form.findChild<QLabel*>(QStringLiteral("widmo1"))->pixmap();
    QCOMPARE(strip.size(), QSize(140, 16) * n);
    QCOMPARE(strip.devicePixelRatio(), qreal(n));
    QVERIFY(w.form.windowIcon().availableSizes().contains(QSize(64, 64) * n));
    for (const auto& p : panels) {
        auto* view = w.form.findChild<PanelView*>(QString::fromLatin1(p.name));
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
