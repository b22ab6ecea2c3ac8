/*
 * Builds the photocell window at fixed pixel positions and keeps a running simulation in step with
 * three sliders. A slider's change signal leads to a slot that rewrites captions, switches the
 * timers and redraws the panels that depend on the setting. Timer1 moves the electrons and Timer2
 * adds them; both work on sym_ and read the sliders at each tick. Drawing the characteristic also
 * feeds back into the simulation: it stores the stopping value and may switch emission off, so
 * slots start Timer2 before they draw it. The widgets and timers must be built before the start-up
 * sequence, which reads and sets them.
 */
#include "tform1.hpp"

#include "fonts.hpp"
#include "panels.hpp"
#include "panelview.hpp"
#include "pictures.hpp"
#include "tform2.hpp"
#include "tform3.hpp"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSlider>
#include <QTimer>

using namespace lunawa;

namespace {

// The positions in buildControls are absolute pixels within this area, so a change of size moves
// nothing by itself.
constexpr QSize clientSize{660, 565};

// Labels size themselves to their captions, from their top-left corner.
void setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    // Only the width follows the text; the height stays as the caller's rectangle set it.
    label->resize(label->sizeHint().width(), label->height());
}

// Only the corner and the height of place last, because setCaption replaces the width. The font
// has to be set before the caption, since the size hint is measured with it.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  const QFont* font = nullptr) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    if (font != nullptr) {
        label->setFont(*font);
    }
    setCaption(label, text);
    return label;
}

QSlider* makeSlider(QWidget* parent, const char* name, const SliderRange& range, int tickInterval,
                    const QRect& place) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    // The range comes before the value: a new slider spans 0 to 99 and would clamp a start
    // position outside that.
    slider->setRange(range.min, range.max);
    slider->setValue(range.start);
    slider->setSingleStep(1);
    slider->setPageStep(2);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(tickInterval);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setGeometry(place);
    return slider;
}

// Switching on a timer that already runs leaves its countdown alone.
void enable(QTimer* timer, bool on) {
    if (!on) {
        timer->stop();
    } else if (!timer->isActive()) {
        // Calling start() on an active timer would begin its interval anew, so a steady slider
        // drag could hold off the timeout for as long as it lasts.
        timer->start();
    }
}

// The decimal sign follows the default locale: 0.55 reads "0.55" or "0,55".
QString fixed2(double value) {
    return QLocale().toString(value, 'f', 2);
}

} // namespace

// A null random is replaced by a ClockRandom, so Timer2Timer can dereference random_ without a
// check.
Tform1::Tform1(std::unique_ptr<RandomSource> random, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      random_(random ? std::move(random) : std::make_unique<ClockRandom>()) {
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("Lunawa"));
    setWindowIcon(pictures::windowIcon());
    // Set before any child is built: the children inherit this font, and makeLabel measures its
    // captions with it.
    setFont(pixelFont(QStringLiteral("Tahoma"), 11));

    buildMenu();
    buildControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // FormCreate: show at once, centred on the desktop, then start up.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    inicjalizacja();
}

// The raw pointers need no delete: the widgets and timers have this window as parent, directly or
// through the client widget, and Qt deletes them with it.
Tform1::~Tform1() = default;

void Tform1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto addCommand = [this](QWidget* owner, const char* name, const QString& text,
                             void (Tform1::*handler)()) {
        // The window owns the action; addAction only lists it in the bar or menu.
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        owner->addAction(action);
        return action;
    };
    addCommand(bar, "Pauza1", QStringLiteral("Pauza"), &Tform1::Pauza1Click);
    addCommand(bar, "Kontynuacja1", QStringLiteral("Kontynuacja"), &Tform1::Kontynuacja1Click);
    addCommand(bar, "Koniec1", QStringLiteral("Koniec"), &Tform1::Koniec1Click);
    QMenu* help = bar->addMenu(QStringLiteral("Pomoc"));
    help->setObjectName(QStringLiteral("Pomoc1"));
    help->menuAction()->setObjectName(QStringLiteral("Pomoc1Action"));
    addCommand(help, "Opisprogramu1", QStringLiteral("Opis programu"), &Tform1::Opisprogramu1Click);
    addCommand(help, "Oprogramie1", QStringLiteral("O programie"), &Tform1::Oprogramie1Click);
}

void Tform1::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize);
    client->setAutoFillBackground(true);
    QPalette face = client->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    client->setPalette(face);
    setCentralWidget(client);

    auto panel = [client](const char* name, const QSize& size, const QPoint& at,
                          const QString& accessibleName, const QString& description) {
        auto* view = new PanelView(size, client);
        view->setObjectName(QString::fromLatin1(name));
        view->move(at);
        view->setAccessibleName(accessibleName);
        view->setAccessibleDescription(description);
        return view;
    };
    rys1 = panel("rys1", sceneSize, {8, 8}, QStringLiteral("Fotokomórka"),
                 QStringLiteral("Lampa oświetla katodę K, elektrony lecą do anody A; obwód "
                                "z potencjometrem, woltomierzem i miliamperomierzem."));
    rys2 = panel("rys2", characteristicSize, {314, 8},
                 QStringLiteral("Charakterystyka prądowo-napięciowa"),
                 QStringLiteral("Fotoprąd I w funkcji napięcia U; czerwony punkt to bieżące "
                                "napięcie."));
    rys3 =
        panel("rys3", energySize, {314, 295}, QStringLiteral("Energia kinetyczna a częstotliwość"),
              QStringLiteral("Maksymalna energia kinetyczna fotoelektronów w funkcji "
                             "częstotliwości światła; czerwony punkt to bieżąca częstotliwość."));

    widmo1 = new QLabel(client);
    widmo1->setObjectName(QStringLiteral("widmo1"));
    widmo1->setGeometry(77, 408, 136, 17);
    // Stretches the picture to the label's 136 x 17 pixels. The strip sits on the wavelength
    // slider, inset 8 pixels at the left (77 against 69) and 9 at the right (213 against 222), so
    // the two have to be moved together.
    widmo1->setScaledContents(true);
    widmo1->setPixmap(QPixmap(pictures::widmo));

    suwaknatezenie = makeSlider(client, "suwaknatezenie", intensityRange, 1, {8, 340, 153, 28});
    suwaknapiecie = makeSlider(client, "suwaknapiecie", voltageRange, 5, {155, 508, 153, 28});
    suwaklambda = makeSlider(client, "suwaklambda", wavelengthRange, 46, {69, 424, 153, 28});
    suwaknatezenie->setAccessibleName(QStringLiteral("Natężenie światła"));
    suwaknapiecie->setAccessibleName(QStringLiteral("Napięcie"));
    suwaklambda->setAccessibleName(QStringLiteral("Długość fali"));
    setTabOrder(suwaknatezenie, suwaknapiecie);
    setTabOrder(suwaknapiecie, suwaklambda);

    const QFont lambdaFont = pixelFont(QStringLiteral("Tahoma"), 12);
    const QFont nuFont = pixelFont(QStringLiteral("Times New Roman"), 16);
    makeLabel(client, "StaticText2", QStringLiteral("min"), {18, 322, 20, 17});
    makeLabel(client, "StaticText8", QStringLiteral("max"), {134, 322, 24, 17});
    makeLabel(client, "StaticText3", QStringLiteral("Natężenie światła ="), {18, 370, 100, 17});
    // Labels kept in members are rewritten by the slots. Start-up calls none of those slots, so
    // the literals here stay on screen until the first slider change and have to agree with the
    // start positions.
    StaticText1 = makeLabel(client, "StaticText1", QStringLiteral("0 %"), {118, 370, 24, 17});
    makeLabel(client, "StaticText7", QStringLiteral("λ"), {58, 458, 10, 18}, &lambdaFont);
    StaticText6 = makeLabel(client, "StaticText6", QStringLiteral("= 450 nm"), {68, 458, 50, 17});
    makeLabel(client, "StaticText12", QStringLiteral("ν"), {134, 455, 11, 23}, &nuFont);
    StaticText13 =
        makeLabel(client, "StaticText13", QStringLiteral("= 6.67 10^14 Hz"), {144, 458, 87, 17});
    makeLabel(client, "StaticText9", QStringLiteral("-2 V"), {162, 490, 23, 17});
    makeLabel(client, "StaticText11", QStringLiteral("0"), {228, 490, 10, 17});
    makeLabel(client, "StaticText10", QStringLiteral("2 V"), {284, 490, 19, 17});
    makeLabel(client, "StaticText4", QStringLiteral("Napięcie ="), {177, 538, 55, 17});
    StaticText5 = makeLabel(client, "StaticText5", QStringLiteral("0.00 V"), {230, 538, 35, 17});
    StaticText1->setAccessibleName(QStringLiteral("Natężenie światła"));
    StaticText6->setAccessibleName(QStringLiteral("Długość fali"));
    StaticText13->setAccessibleName(QStringLiteral("Częstotliwość"));
    StaticText5->setAccessibleName(QStringLiteral("Napięcie"));

    // Connected only after the sliders have their start values, so building them triggers no slot.
    // The slots drop the signal's argument and read the sliders themselves.
    connect(suwaknatezenie, &QSlider::valueChanged, this, &Tform1::SuwaknatezenieChange);
    connect(suwaknapiecie, &QSlider::valueChanged, this, &Tform1::suwaknapiecieChange);
    connect(suwaklambda, &QSlider::valueChanged, this, &Tform1::suwaklambdaChange);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Each tick advances the model by the nominal interval, however late it comes. Qt's default
    // coarse timer may be off by about 5 percent, 2 ms in 40.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(motionIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &Tform1::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // No interval is set here: inicjalizacja gives the first one, and each tick chooses the next.
    Timer2->setTimerType(Qt::PreciseTimer);
    connect(Timer2, &QTimer::timeout, this, &Tform1::Timer2Timer);
}

// Leaves both timers stopped; motion begins with the first change of intensity or with
// "Kontynuacja".
void Tform1::inicjalizacja() {
    sym_.inicjalizacja();
    {
        // Without the blocker, a change of value here would run SuwaknatezenieChange, which starts
        // Timer1 and draws before barwy_ has been prepared.
        const QSignalBlocker quiet(suwaknatezenie);
        suwaknatezenie->setValue(intensityRange.min);
    }
    Timer2->setInterval(firstEmissionIntervalMs);
    // In seconds: 40 ms gives 0.04. The divisor must be floating-point, as integer division would
    // give 0.
    sym_.dt = Timer1->interval() / 1000.0;
    // Has to precede rysunek1, whose input points to this table.
    barwy_.barwy();
    rysunek1();
    rysunek2();
    rysunek3();

    hint_ = new QMessageBox(QMessageBox::Information, QStringLiteral("Informacja"),
                            QStringLiteral("Włącz oświetlenie ustawiając \n"
                                           "odpowiednie natężenie światła !!!"),
                            QMessageBox::Ok, this);
    hint_->setObjectName(QStringLiteral("hint"));
    hint_->setAttribute(Qt::WA_DeleteOnClose);
    // Must be set before show(), because a visible window takes on a new modality only after being
    // hidden and shown again.
    hint_->setWindowModality(Qt::ApplicationModal);
    hint_->show();
}

// The sliders are the only store of the settings. These three return raw positions; voltage() and
// intensityPercent() convert two of them, while the wavelength's position is already in nm.
int Tform1::pI() const {
    return suwaknatezenie->value();
}
int Tform1::pU() const {
    return suwaknapiecie->value();
}
int Tform1::lambda() const {
    return suwaklambda->value();
}

SceneInput Tform1::sceneInput() const {
    // The values are matched to the fields by order. Intensity, voltage and wavelength are all
    // int, so a swap would still compile.
    return {sym_.czastki(), pI(), pU(), lambda(), sym_.odleglosc, &barwy_};
}

void Tform1::rysunek1() {
    // The lunawa:: prefix is needed: inside the class the plain name finds the member, which hides
    // the drawing function.
    lunawa::rysunek1(rys1->image(), sceneInput());
    rys1->update();
}

void Tform1::rysunek2() {
    const CharacteristicResult result =
        lunawa::rysunek2(rys2->image(), pI(), lambda(), sym_.napiecie,
                         QGuiApplication::palette().color(QPalette::Highlight));
    // Kontynuacja1Click later decides from this value whether emission may resume, so each change
    // that affects it has to pass through here.
    sym_.uhamowania = result.uhamowania;
    if (result.stopEmission) {
        // This function can stop emission but never starts it; that is left to the callers, before
        // they call it.
        Timer2->stop();
    }
    rys2->update();
}

void Tform1::rysunek3() {
    lunawa::rysunek3(rys3->image(), lambda(), QGuiApplication::palette().color(QPalette::Highlight),
                     QLocale());
    rys3->update();
}

void Tform1::Timer1Timer() {
    // The voltage is read at every tick, so a moved slider acts on electrons already in flight
    // from the next step on.
    sym_.ruch(pU());
    // From one tick to the next only the electrons and the lamp change; the circuit stays drawn
    // until a slider redraws the whole scene, and only the changed part goes to the screen.
    rys1->update(rysunek1Motion(rys1->image(), sceneInput()));
}

void Tform1::Timer2Timer() {
    // Setting the interval of a running timer re-arms it, so the next emission comes the returned
    // number of milliseconds after this one.
    Timer2->setInterval(sym_.emisja(lambda(), pI(), *random_));
}

void Tform1::suwaklambdaChange() {
    const int l = lambda();
    setCaption(StaticText6, QStringLiteral("= %1 nm").arg(l));
    setCaption(StaticText13, QStringLiteral("= %1 10^14 Hz").arg(fixed2(frequency(l))));
    // There is no else branch: at zero intensity SuwaknatezenieChange has already stopped the
    // timer. Timer1 is left alone, so after a pause emission can run while motion stands still.
    if (emits(l) && pI() > 0) {
        enable(Timer2, true);
    }
    // Drawing the characteristic sets the new stopping value, and stops emission below the
    // threshold.
    rysunek2();
    rysunek3();
}

void Tform1::suwaknapiecieChange() {
    // Stored before rysunek2, which plots the point from sym_.napiecie and not from the slider.
    sym_.napiecie = voltage(pU());
    setCaption(StaticText5, fixed2(sym_.napiecie) + QStringLiteral(" V"));
    rysunek2();
    rysunek1();
}

void Tform1::SuwaknatezenieChange() {
    setCaption(StaticText1, QStringLiteral("%1 %").arg(intensityPercent(pI())));
    // Comes before rysunek2, which may stop the timer again when the wavelength allows no
    // emission.
    enable(Timer2, pI() != 0);
    // Runs even at zero intensity, so that electrons already in flight finish their way after the
    // light goes out.
    enable(Timer1, true);
    rysunek1();
    rysunek2();
}

// The electrons and both intervals are kept, but not the time left in them: on resuming, each
// timer counts a full interval.
void Tform1::Pauza1Click() {
    Timer1->stop();
    Timer2->stop();
}

void Tform1::Kontynuacja1Click() {
    enable(Timer1, true);
    // Emission needs light and a negative stopping value from the last rysunek2: with the light
    // on, -0.55 starts the timer and 0 does not.
    enable(Timer2, pI() != 0 && sym_.uhamowania < 0.0);
}

void Tform1::Koniec1Click() {
    // Ends the event loop with code 0; the window itself is not closed here.
    QCoreApplication::exit(0);
}

void Tform1::Opisprogramu1Click() {
    Tform3 form3(this);
    // Blocks this slot until the dialog closes, but its nested event loop still delivers timeouts,
    // so running timers keep the simulation going behind it.
    form3.exec();
}

void Tform1::Oprogramie1Click() {
    Tform2 form2(this);
    form2.exec();
}
