#pragma once

#include "barwy.hpp"
#include "simulation.hpp"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <memory>

class PanelView;
class QAction;
class QLabel;
class QMenu;
class QSlider;
class QTimer;
namespace lunawa {
struct SceneInput;
} // namespace lunawa

// The main window: the three panels, the sliders with their labels, the two timers that drive
// the electrons, and the menu.
class Tform1 : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window, shows it and runs the start-up sequence, which ends with a modal hint
    // to switch the light on. The hint does not block: it is open when the constructor returns.
    explicit Tform1(std::unique_ptr<lunawa::RandomSource> random = {}, QWidget* parent = nullptr);
    ~Tform1() override;

    [[nodiscard]] const lunawa::Symulacja& symulacja() const { return sym_; }
    [[nodiscard]] const lunawa::TablicaBarw& tablicaBarw() const { return barwy_; }
    // The start-up hint while it is open, else null.
    [[nodiscard]] QMessageBox* hint() const { return hint_; }

public slots:
    // Motion timer, every 40 ms: moves the electrons and redraws the lamp with them.
    void Timer1Timer();
    // Emission timer: sweeps the electrons that left, adds one, sets the next interval.
    void Timer2Timer();
    // Wavelength slider (suwak: slider): its labels, emission on above the threshold, plots.
    void suwaklambdaChange();
    // Voltage slider (napiecie: voltage): its label, the characteristic and the scene.
    void suwaknapiecieChange();
    // Intensity slider (natezenie: intensity): its label, both timers, scene and characteristic.
    void SuwaknatezenieChange();
    // "Pauza" (pause): stops both timers.
    void Pauza1Click();
    // "Kontynuacja" (continue): motion again, and emission with light above the threshold.
    void Kontynuacja1Click();
    // "Koniec" (end): ends the program.
    void Koniec1Click();
    // "Opis programu" (description of the program): the description dialog, modal.
    void Opisprogramu1Click();
    // "O programie" (about the program): the about dialog, modal.
    void Oprogramie1Click();

private:
    void buildControls();
    void buildMenu();
    void inicjalizacja();
    [[nodiscard]] lunawa::SceneInput sceneInput() const;
    void rysunek1();
    void rysunek2();
    void rysunek3();
    [[nodiscard]] int pI() const;
    [[nodiscard]] int pU() const;
    [[nodiscard]] int lambda() const;

    lunawa::Symulacja sym_;
    lunawa::TablicaBarw barwy_;
    std::unique_ptr<lunawa::RandomSource> random_;

    PanelView* rys1 = nullptr;
    PanelView* rys2 = nullptr;
    PanelView* rys3 = nullptr;
    QLabel* widmo1 = nullptr;
    QSlider* suwaknatezenie = nullptr;
    QSlider* suwaknapiecie = nullptr;
    QSlider* suwaklambda = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText13 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QPointer<QMessageBox> hint_; // deletes itself when closed
};
