#pragma once

#include "simulation.hpp"
#include "barwy.hpp"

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
    void Timer1Timer();
    void Timer2Timer();
    void suwaklambdaChange();
    void suwaknapiecieChange();
    void SuwaknatezenieChange();
    void Pauza1Click();
    void Kontynuacja1Click();
    void Koniec1Click();
    void Opisprogramu1Click();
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
