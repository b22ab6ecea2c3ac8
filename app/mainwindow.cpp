#include "app/mainwindow.hpp"

#include "app/exporter.hpp"
#include "app/labwindow.hpp"
#include "app/modal.hpp"
#include "app/panelview.hpp"
#include "app/quantityslider.hpp"
#include "app/speaker.hpp"
#include "dialogs/aboutdialog.hpp"
#include "dialogs/descriptiondialog.hpp"
#include "dialogs/framecentring.hpp"
#include "lab/datatables.hpp"
#include "lab/labbook.hpp"
#include "language/numbers.hpp"
#include "panels/descriptions.hpp"
#include "panels/panels.hpp"
#include "resources/pictures.hpp"
#include "style/fonts.hpp"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

using namespace lunawa;

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// How long a slider rests before what its change did is announced: longer than the keyboard's
// auto-repeat (about 30 ms) and than the pause between a user's presses of an arrow key, short
// enough to follow the last one. Qt announces from 6.8 on.
constexpr int announcementDelayMs = 400;
#endif

// Labels size themselves to their captions, from their top-left corner.
void setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->resize(label->sizeHint().width(), label->height());
}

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

QuantitySlider* makeSlider(QWidget* parent, const char* name, const QString& accessibleName,
                           const SliderRange& range, int tickInterval, const QRect& place,
                           const QuantitySlider::Quantity& quantity) {
    auto* slider = new QuantitySlider(quantity, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setAccessibleName(accessibleName);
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

QTimer* makeTimer(QObject* parent, const char* name, int intervalMs) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    return timer;
}

// Switching on a timer that already runs leaves its countdown alone.
void enable(QTimer* timer, bool on) {
    if (!on) {
        timer->stop();
    } else if (!timer->isActive()) {
        timer->start();
    }
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<RandomSource> random, QWidget* parent,
                       const QString& readingsFile)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      random_(random ? std::move(random) : std::make_unique<ClockRandom>()),
      exporter_(new Exporter(this)), labBook_(new LabBook(readingsFile, this)) {
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("Lunawa"));
    setWindowIcon(pictures::windowIcon(pictures::scaleFor(devicePixelRatioF())));
    setFont(pixelFont(QStringLiteral("Tahoma"), 11));

    // The cathode of the lab's series, kept from the last session.
    experiment_.setCathode(labBook_->lab().cathode());
    connect(labBook_, &LabBook::cathodeChanged, this, &MainWindow::cathodeChanged);

    buildMenu();
    buildControls();
    addPanelMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Shown at once, centred on the desktop, with all three panels drawn for the settings at
    // start; nothing moves until the light is switched on.
    adjustSize();
    centreFrameOnScreen(*this);
    // Not show(), which opens a window full-screen where the platform would (a web page): the
    // window has one size, with its frame.
    setVisible(true);
    drawScene();
    drawCharacteristic();
    drawEnergy();
    describePanels();

    hint_ = new QMessageBox(QMessageBox::Information, tr("Informacja"),
                            tr("Włącz oświetlenie ustawiając \n"
                               "odpowiednie natężenie światła !!!"),
                            QMessageBox::Ok, this);
    hint_->setObjectName(QStringLiteral("hint"));
    // Back at the intensity once the hint is read, also where the platform gives the focus back
    // elsewhere (a web page gives it to the window's last slider).
    connect(hint_, &QDialog::finished, intensitySlider_, qOverload<>(&QWidget::setFocus));
    // A file of readings that could not be read was put aside: said once, after the hint.
    if (const QString notice = labBook_->startNotice(); !notice.isEmpty()) {
        connect(hint_, &QDialog::finished, this, [this, notice] {
            auto* box =
                new QMessageBox(QMessageBox::Warning, tr("Pomiary"), notice, QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("odczyt"));
            showModal(box);
        });
    }
    showModal(hint_);
}

// The lab's window goes first: its table reads the readings of the lab book, which as an earlier
// child of this window would otherwise be gone while the window is still being taken down.
MainWindow::~MainWindow() {
    delete lab_;
}

void MainWindow::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto addCommand = [this](QWidget* owner, const char* name, const QString& text,
                             void (MainWindow::*handler)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        owner->addAction(action);
    };
    // Each command has its Alt+letter (the underlined one), so the keyboard reaches them all.
    addCommand(bar, "Pauza1", tr("&Pauza"), &MainWindow::pause);
    addCommand(bar, "Kontynuacja1", tr("&Kontynuacja"), &MainWindow::resume);
    addCommand(bar, "Koniec1", tr("Ko&niec"), &MainWindow::quit);
    addCommand(bar, "Pomiary1", tr("P&omiary"), &MainWindow::showLab);
    QMenu* help = bar->addMenu(tr("Po&moc"));
    help->setObjectName(QStringLiteral("Pomoc1"));
    // A popup is a window of its own and would take the desktop's menu face: it takes the
    // window's, as the menu bar does.
    help->setAttribute(Qt::WA_WindowPropagation);
    help->menuAction()->setObjectName(QStringLiteral("Pomoc1Action"));
    addCommand(help, "Opisprogramu1", tr("&Opis programu"), &MainWindow::showDescription);
    addCommand(help, "Oprogramie1", tr("O p&rogramie"), &MainWindow::showAbout);
    // F1 opens the description from anywhere in the window, as help does in most programs; a
    // shortcut of the window, not of the menu item, so that the menu looks as it did.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setObjectName(QStringLiteral("F1"));
    connect(helpKey, &QShortcut::activated, this, &MainWindow::showDescription);
    // Recording a reading is a key away while the sliders have the keyboard; the lab's window
    // has the same command on a button.
    record_ = new QAction(tr("Dopisz pomiar"), this);
    record_->setObjectName(QStringLiteral("DopiszPomiar1"));
    record_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(record_, &QAction::triggered, this, &MainWindow::recordReading);
    addAction(record_);
}

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(MainWindow::clientSize);
    client->setAutoFillBackground(true);
    QPalette face = client->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    client->setPalette(face);
    setCentralWidget(client);

    // The descriptions follow the settings (describePanels).
    auto panel = [client](const char* name, const QSize& size, const QPoint& at,
                          const QString& accessibleName) {
        auto* view = new PanelView(size, client);
        view->setObjectName(QString::fromLatin1(name));
        view->move(at);
        view->setAccessibleName(accessibleName);
        return view;
    };
    scene_ = panel("rys1", sceneSize, {8, 8}, tr("Fotokomórka"));
    characteristic_ =
        panel("rys2", characteristicSize, {314, 8}, tr("Charakterystyka prądowo-napięciowa"));
    energy_ = panel("rys3", energySize, {314, 295}, tr("Energia kinetyczna a częstotliwość"));
    connect(scene_, &PanelView::redrawNeeded, this, &MainWindow::drawScene);
    connect(scene_, &PanelView::redrawNeeded, this, [this] { // the pictures follow the panels
        spectrumStrip_->setPixmap(pictures::atScale(pictures::spectrum, scene_->scale()));
        setWindowIcon(pictures::windowIcon(scene_->scale()));
    });
    connect(characteristic_, &PanelView::redrawNeeded, this, &MainWindow::drawCharacteristic);
    connect(energy_, &PanelView::redrawNeeded, this, &MainWindow::drawEnergy);

    spectrumStrip_ = new QLabel(client);
    spectrumStrip_->setObjectName(QStringLiteral("widmo1"));
    spectrumStrip_->setGeometry(77, 408, 136, 17);
    spectrumStrip_->setScaledContents(true);
    spectrumStrip_->setPixmap(pictures::atScale(pictures::spectrum, scene_->scale()));

    // Ctrl+Page Up and Ctrl+Page Down: 50 %, 0.5 V, 10 nm.
    intensitySlider_ = makeSlider(client, "suwaknatezenie", tr("Natężenie światła"), intensityRange,
                                  1, {8, 340, 153, 28},
                                  {[](int pI) { return double(intensityPercent(pI)); }, 0,
                                   QT_TRANSLATE_NOOP("Units", "%"), 5});
    voltageSlider_ =
        makeSlider(client, "suwaknapiecie", tr("Napięcie"), voltageRange, 5, {155, 508, 153, 28},
                   {[](int pU) { return voltage(pU); }, 2, QT_TRANSLATE_NOOP("Units", "V"), 10});
    wavelengthSlider_ = makeSlider(
        client, "suwaklambda", tr("Długość fali"), wavelengthRange, 46, {69, 424, 153, 28},
        {[](int l) { return double(l); }, 0, QT_TRANSLATE_NOOP("Units", "nm"), 10});
    setTabOrder(intensitySlider_, voltageSlider_);
    setTabOrder(voltageSlider_, wavelengthSlider_);
    // Tab goes round the sliders, then the three pictures (made first, so first in the chain)
    // and back to the sliders; the intensity has the focus at start, where the lesson begins.
    intensitySlider_->setFocus();

    const QFont lambdaFont = pixelFont(QStringLiteral("Tahoma"), 12);
    const QFont nuFont = pixelFont(QStringLiteral("Times New Roman"), 16);
    makeLabel(client, "StaticText2", tr("min"), {18, 322, 20, 17});
    makeLabel(client, "StaticText8", tr("max"), {134, 322, 24, 17});
    makeLabel(client, "StaticText3", tr("Natężenie światła ="), {18, 370, 100, 17});
    intensityValue_ = makeLabel(client, "StaticText1", tr("%1 %").arg(0), {118, 370, 24, 17});
    makeLabel(client, "StaticText7", QStringLiteral("λ"), {58, 458, 10, 18}, &lambdaFont);
    wavelengthValue_ = makeLabel(client, "StaticText6", tr("= %1 nm").arg(450), {68, 458, 50, 17});
    makeLabel(client, "StaticText12", QStringLiteral("ν"), {134, 455, 11, 23}, &nuFont);
    frequencyValue_ =
        makeLabel(client, "StaticText13", tr("= %1 10^14 Hz").arg(QStringLiteral("6.67")),
                  {144, 458, 87, 17});
    makeLabel(client, "StaticText9", tr("-2 V"), {162, 490, 23, 17});
    makeLabel(client, "StaticText11", QStringLiteral("0"), {228, 490, 10, 17});
    makeLabel(client, "StaticText10", tr("2 V"), {284, 490, 19, 17});
    makeLabel(client, "StaticText4", tr("Napięcie ="), {177, 538, 55, 17});
    voltageValue_ = makeLabel(client, "StaticText5", tr("%1 V").arg(QStringLiteral("0.00")),
                              {230, 538, 35, 17});
    // A value label is read as the value it shows; what the value is goes in its description.
    intensityValue_->setAccessibleDescription(tr("Natężenie światła"));
    wavelengthValue_->setAccessibleDescription(tr("Długość fali"));
    frequencyValue_->setAccessibleDescription(tr("Częstotliwość"));
    voltageValue_->setAccessibleDescription(tr("Napięcie"));

    // What a slider's step is heard as, said at every step wherever the focus is, but where the
    // screen reader hears it with the value; the step's text is the slider's own too, for the
    // screen reader that reads it on focus.
    speaker_ = new Speaker(client);
    speakSettings();

    connect(intensitySlider_, &QSlider::valueChanged, this,
            [this] { settingChanged(Setting::intensity); });
    connect(voltageSlider_, &QSlider::valueChanged, this,
            [this] { settingChanged(Setting::voltage); });
    connect(wavelengthSlider_, &QSlider::valueChanged, this,
            [this] { settingChanged(Setting::wavelength); });

    motionTimer_ = makeTimer(this, "Timer1", motionIntervalMs);
    connect(motionTimer_, &QTimer::timeout, this, &MainWindow::advanceElectrons);
    emissionTimer_ = makeTimer(this, "Timer2", firstEmissionIntervalMs);
    connect(emissionTimer_, &QTimer::timeout, this, &MainWindow::emitElectron);

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Each step of a slider already changes its value, which a screen reader reads; what the step
    // did to the experiment is said once the slider has come to rest: after a short pause, or
    // when the mouse lets go of it. The intensity says nothing of its own, but its moves restart
    // the pause, so that what is compared is the last settled state.
    announced_ = experiment_;
    announcementTimer_ = makeTimer(this, "announcementTimer", announcementDelayMs);
    announcementTimer_->setSingleShot(true);
    connect(announcementTimer_, &QTimer::timeout, this, &MainWindow::announceSettledChange);
    for (QSlider* slider : {intensitySlider_, voltageSlider_, wavelengthSlider_}) {
        connect(slider, &QSlider::valueChanged, announcementTimer_, qOverload<>(&QTimer::start));
        connect(slider, &QSlider::sliderReleased, announcementTimer_, qOverload<>(&QTimer::start));
    }
#endif
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void MainWindow::announceSettledChange() {
    // A slider still held by the mouse has not settled; letting go starts the pause again.
    for (const QSlider* slider : {intensitySlider_, voltageSlider_, wavelengthSlider_}) {
        if (slider->isSliderDown()) {
            return;
        }
    }
    const QString said = announceChange(announced_, experiment_);
    announced_ = experiment_;
    if (said.isEmpty()) {
        return;
    }
    QAccessibleAnnouncementEvent event(this, said);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}
#endif

void MainWindow::settingChanged(Setting setting) {
    switch (setting) {
    case Setting::intensity:
        experiment_.setIntensityStep(intensitySlider_->value());
        setCaption(intensityValue_, tr("%1 %").arg(experiment_.intensityPercent()));
        break;
    case Setting::voltage:
        experiment_.setVoltageStep(voltageSlider_->value());
        setCaption(voltageValue_, tr("%1 V").arg(fixedNumber(experiment_.voltage(), 2)));
        break;
    case Setting::wavelength:
        experiment_.setWavelength(wavelengthSlider_->value());
        setCaption(wavelengthValue_, tr("= %1 nm").arg(experiment_.wavelength()));
        setCaption(frequencyValue_,
                   tr("= %1 10^14 Hz").arg(fixedNumber(experiment_.frequency(), 2)));
        break;
    }
    // The lab's milliammeter follows every setting.
    labBook_->setPresent(
        {experiment_.wavelength(), experiment_.voltageStep(), experiment_.intensityStep()});
    followTimers();
    speakSettings();
    const QuantitySlider* moved = setting == Setting::intensity ? intensitySlider_
                                  : setting == Setting::voltage ? voltageSlider_
                                                                : wavelengthSlider_;
    if (!moved->stepHeardWithValue()) {
        speaker_->say(moved->spokenText());
    }
    // Every setting shows in the scene (the lamp's colour and opacity, the polarity and the
    // tap) and in the characteristic; the energy plot shows only the light's frequency.
    drawScene();
    drawCharacteristic();
    if (setting == Setting::wavelength) {
        drawEnergy();
    }
    describePanels();
}

void MainWindow::cathodeChanged() {
    experiment_.setCathode(labBook_->lab().cathode());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // What a slider's next change did is told against the same cathode.
    announced_.setCathode(experiment_.cathode());
#endif
    followTimers();
    speakSettings();
    drawCharacteristic();
    drawEnergy();
    describePanels();
}

void MainWindow::speakSettings() {
    const QLocale locale;
    intensitySlider_->setSpokenText(spokenIntensity(experiment_));
    voltageSlider_->setSpokenText(spokenVoltageStep(experiment_, locale));
    wavelengthSlider_->setSpokenText(spokenWavelength(experiment_.wavelength()));
}

void MainWindow::followTimers() {
    enable(motionTimer_, experiment_.motionRuns());
    enable(emissionTimer_, experiment_.emissionRuns());
}

SceneInput MainWindow::sceneInput() const {
    return lunawa::sceneInput(experiment_, electrons_.electrons(), &colours_);
}

void MainWindow::paintScene(QImage& picture) const {
    lunawa::drawScene(picture, sceneInput());
}

void MainWindow::paintCharacteristic(QImage& picture) const {
    lunawa::drawCharacteristic(picture, characteristicPlot(experiment_), curveColour());
}

void MainWindow::paintEnergy(QImage& picture) const {
    lunawa::drawEnergy(picture, energyPlot(experiment_), curveColour(), QLocale());
}

void MainWindow::drawScene() {
    paintScene(scene_->image());
    scene_->update();
}

void MainWindow::drawCharacteristic() {
    paintCharacteristic(characteristic_->image());
    characteristic_->update();
}

void MainWindow::drawEnergy() {
    paintEnergy(energy_->image());
    energy_->update();
}

void MainWindow::addPanelMenus() {
    // Each picture drawn afresh at the density asked for, from the same settings as on screen.
    const auto picture = [this](void (MainWindow::*paint)(QImage&) const, QSize size) {
        return [this, paint, size](int scale) {
            QImage image = scaledPicture(size, scale);
            (this->*paint)(image);
            return image;
        };
    };
    exporter_->addMenu(scene_, tr("fotokomorka"), picture(&MainWindow::paintScene, sceneSize));
    exporter_->addMenu(characteristic_, tr("charakterystyka"),
                       picture(&MainWindow::paintCharacteristic, characteristicSize),
                       [this] { return characteristicTable(experiment_, decimalPointOf()); });
    exporter_->addMenu(energy_, tr("energia"), picture(&MainWindow::paintEnergy, energySize),
                       [this] { return energyTable(experiment_, decimalPointOf()); });
}

void MainWindow::describePanels() {
    // Qt announces each description it is given (DescriptionChanged on the panel), so a screen
    // reader that watches a focused panel reads the new one; one that stays is not given again,
    // or it would be read again at every step of a slider.
    const auto describe = [](PanelView* panel, const QString& description) {
        if (panel->accessibleDescription() != description) {
            panel->setAccessibleDescription(description);
        }
    };
    const QLocale locale;
    describe(scene_, describeScene(experiment_, locale));
    describe(characteristic_, describeCharacteristic(experiment_, locale));
    describe(energy_, describeEnergy(experiment_, locale));
}

void MainWindow::advanceElectrons() {
    electrons_.advance(experiment_.voltageStep());
    // From one tick to the next only the electrons and the lamp change; the circuit stays drawn
    // until a setting redraws the whole scene, and only the changed part goes to the screen.
    lunawa::drawSceneMotion(scene_->image(), sceneInput());
    scene_->update(sceneMotionArea);
}

void MainWindow::emitElectron() {
    emissionTimer_->setInterval(electrons_.eject(experiment_.wavelength(),
                                                 experiment_.workFunction(),
                                                 experiment_.intensityStep(), *random_));
}

void MainWindow::pause() {
    experiment_.pause();
    followTimers();
}

void MainWindow::resume() {
    experiment_.resume();
    followTimers();
}

void MainWindow::quit() {
    QCoreApplication::exit(0);
}

void MainWindow::showDescription() {
    if (!raiseOpen(open_)) {
        open_ = new DescriptionDialog(this);
        showModal(open_);
    }
}

void MainWindow::showAbout() {
    if (!raiseOpen(open_)) {
        open_ = new AboutDialog(this);
        showModal(open_);
    }
}

LabWindow& MainWindow::lab() {
    if (lab_ == nullptr) {
        lab_ = new LabWindow(*labBook_, *exporter_, record_, this);
    }
    return *lab_;
}

void MainWindow::showLab() {
    lab().showBeside(true);
}

void MainWindow::recordReading() {
    labBook_->record(labBook_->present());
    lab().showBeside(false);
}
