#pragma once

#include "model/colourtable.hpp"
#include "model/electrons.hpp"
#include "model/experiment.hpp"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSize>
#include <memory>

class Exporter;
class LabBook;
class LabWindow;
class PanelView;
class QAction;
class QLabel;
class QSlider;
class QTimer;
class QuantitySlider;
class Speaker;
namespace lunawa {
struct SceneInput;
} // namespace lunawa

// The main window: the three panels, the sliders with their labels, the two timers that drive
// the electrons, and the menu. Each widget keeps the objectName of its place in the window
// (`rys1`, `suwaklambda`, `Timer2`, ...), which tests and accessibility tools read.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window's drawn area at 1x, under its menu bar: fixed, as the panels' pixels are.
    static constexpr QSize clientSize{660, 565};

    // Builds the window, shows it and runs the start-up sequence, which ends with a modal hint
    // to switch the light on. The hint does not block: it is open when the constructor returns.
    // The lab's readings are kept in `readingsFile` from one session to the next, or only while
    // the window lives when it is empty.
    explicit MainWindow(std::unique_ptr<lunawa::RandomSource> random = {},
                        QWidget* parent = nullptr, const QString& readingsFile = {});
    ~MainWindow() override;

    [[nodiscard]] const lunawa::Experiment& experiment() const { return experiment_; }
    [[nodiscard]] const lunawa::Photoelectrons& photoelectrons() const { return electrons_; }
    // The start-up hint while it is open, else null.
    [[nodiscard]] QMessageBox* hint() const { return hint_; }
    [[nodiscard]] LabBook& labBook() const { return *labBook_; }
    // The lab's window once it has been opened, else null.
    [[nodiscard]] LabWindow* labWindow() const { return lab_; }

public slots:
    // Motion timer, every 40 ms: moves the electrons and redraws the lamp with them.
    void advanceElectrons();
    // Emission timer: sweeps the electrons that left, adds one, sets the next interval.
    void emitElectron();
    void pause();           // "Pauza"
    void resume();          // "Kontynuacja"
    void quit();            // "Koniec"
    void showDescription(); // "Opis programu", modal
    void showAbout();       // "O programie", modal
    void showLab();         // "Pomiary", beside this window
    // "Dopisz pomiar": the present settings into the lab's table, whose window comes up
    // without taking the keyboard.
    void recordReading();

private:
    enum class Setting { intensity, voltage, wavelength };

    void buildMenu();
    void buildControls();
    // Every change of a setting: the experiment, then the value labels, the timers and every
    // panel that shows the setting, in pictures and in words.
    void settingChanged(Setting setting);
    void followTimers();
    // The sliders' steps as they are heard, for the present settings.
    void speakSettings();
    // The lab's series took another cathode, or showed its hidden one: the experiment follows,
    // with every panel that shows what the cathode does.
    void cathodeChanged();
    [[nodiscard]] lunawa::SceneInput sceneInput() const;
    void drawScene();
    void drawCharacteristic();
    void drawEnergy();
    // The panels' descriptions in words for the present settings.
    void describePanels();
    // The panels as they are now, drawn on `picture` at the scale it is marked with.
    void paintScene(QImage& picture) const;
    void paintCharacteristic(QImage& picture) const;
    void paintEnergy(QImage& picture) const;
    void addPanelMenus();
    LabWindow& lab();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Tells a screen reader, politely and without moving the focus, what the last settled
    // change of the voltage or the wavelength did (announceChange).
    void announceSettledChange();
#endif

    lunawa::Experiment experiment_;
    lunawa::Photoelectrons electrons_;
    const lunawa::SpectrumColours colours_;
    std::unique_ptr<lunawa::RandomSource> random_;

    PanelView* scene_ = nullptr;
    PanelView* characteristic_ = nullptr;
    PanelView* energy_ = nullptr;
    QLabel* spectrumStrip_ = nullptr;
    QuantitySlider* intensitySlider_ = nullptr;
    QuantitySlider* voltageSlider_ = nullptr;
    QuantitySlider* wavelengthSlider_ = nullptr;
    Speaker* speaker_ = nullptr;
    QLabel* intensityValue_ = nullptr;
    QLabel* voltageValue_ = nullptr;
    QLabel* wavelengthValue_ = nullptr;
    QLabel* frequencyValue_ = nullptr;
    QTimer* motionTimer_ = nullptr;
    QTimer* emissionTimer_ = nullptr;
    QPointer<QMessageBox> hint_; // deletes itself when closed
    QPointer<QDialog> open_;     // the description or "O programie", while one is open
    Exporter* exporter_ = nullptr;
    LabBook* labBook_ = nullptr;
    LabWindow* lab_ = nullptr; // made when first shown
    QAction* record_ = nullptr;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QTimer* announcementTimer_ = nullptr; // a slider's pause before its change is announced
    lunawa::Experiment announced_;        // the settings at the last announcement
#endif
};
