#pragma once

// "Pomiary": the lab's window. The recorded readings in a table, with the readings that lie off
// their stopping voltage marked, Planck's constant, the work function and the threshold frequency
// fitted to them, and the points with the fitted line on a plot. It stands beside the main window
// and keeps its readings when closed and opened again.

#include "model/cathode.hpp"

#include <QDialog>
#include <QModelIndexList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class Exporter;
class LabBook;
class LabHelpDialog;
namespace lunawa {
class Lab;
}
class PanelView;
class QAction;
class QComboBox;
class QGridLayout;
class QImage;
class QLabel;
class QPushButton;
class QTableView;
class Speaker;

class LabWindow : public QWidget {
    Q_OBJECT

public:
    // `record` is the main window's command that records the present reading; it works in this
    // window too, by its button and its key.
    LabWindow(LabBook& book, Exporter& exporter, QAction* record, QWidget* mainWindow);

    // Shown beside the main window the first time, where it was left afterwards; brought up
    // without taking the keyboard from the main window when `activate` is false.
    void showBeside(bool activate);
    // Beside the main window where the screen has room for both (the main window moved aside if
    // need be), else over its scene, clear of the characteristic: at the first showing, and in
    // the browser whenever the page's size changes.
    void placeBeside();

    void removeSelected(); // "Usuń pomiar": the selected readings
    void askToClear();     // "Wyczyść", after asking
    void copyTable();      // "Kopiuj"
    void saveTable();      // "Zapisz…"
    // "Pokaż katodę": the hidden cathode shown to the class, after asking.
    void askToReveal();
    // F1: the help page of the exercise, beside the windows.
    void showHelp();
    // "Raport…": the series on one page, to print or save as PDF.
    void showReport();
    // "Kody dla klasy…": as many codes as the class has students, asked for, on slips to cut
    // and in a key for the teacher.
    void showClassCodes();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Built in parts, then laid out, then tied to the lab book.
    void buildCommands(QAction* record);
    void buildCathodeChoice();
    void buildTable();
    void buildPlot();
    void buildResults();
    void arrange();
    void connectBook();
    // A question with Yes and No, No by default; `then` gets true on Yes once it is answered.
    // `name` is the box's objectName.
    void ask(const char* name, const QString& title, const QString& question,
             const std::function<void(bool yes)>& then);
    // The slips and the key of as many fresh codes as `students`, to print or save.
    void showCodeSlips(int students);

    // The fit's plot of `lab` as this window shows it, on `picture` at its scale.
    static void paintFit(QImage& picture, const lunawa::Lab& lab);
    void showFit();
    // The milliammeter's reading at the main window's present settings.
    void showMeter();
    // Undo and redo of the readings' changes, by their keys in this window and in `mainWindow`.
    void addHistoryActions(QWidget* mainWindow);
    // The table as wide as its columns need.
    void fitTableWidth();
    // The choice of cathode as the series has it.
    void showCathode();
    // The choice's entry `index` taken: a cathode by name, or one from a teacher's code asked
    // for; the series changes only after asking where it has readings.
    void chooseCathode(int index);
    // `chosen` (nothing: the choice left) taken as the series' cathode, after asking where the
    // series has readings.
    void takeCathode(const std::optional<lunawa::Cathode>& chosen);
    void showKeepingProblem(const QString& problem);
    // What a screen reader is told of a change, wherever the focus is: the reading recorded or
    // the readings removed, with the fit's results when they changed.
    void sayChange(const QString& what);
    [[nodiscard]] QString spokenResults() const;
    // The reading recorded: selected and in view, the current row only where the table has the
    // focus, so that the focus stays where it was.
    void showRecorded(int row);
    // Before `rows` go: the row that will stand next to them selected.
    void selectNeighbour(const QModelIndexList& rows);

    LabBook& book_;
    Exporter& exporter_;
    QPushButton* record_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* report_ = nullptr;
    QPushButton* codes_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* cathodeCaption_ = nullptr;
    QGridLayout* results_ = nullptr;
    QTableView* table_ = nullptr;
    PanelView* plot_ = nullptr;
    QLabel* planck_ = nullptr;
    QLabel* workFunction_ = nullptr;
    QLabel* threshold_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* problem_ = nullptr;
    QLabel* meter_ = nullptr;
    QPointer<LabHelpDialog> help_; // while open
    QPointer<QDialog> open_;       // a question or a dialog of this window's, while open
    QComboBox* cathode_ = nullptr;
    QPushButton* reveal_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* clear_ = nullptr;
    Speaker* speaker_ = nullptr;
    QString spokenResults_; // the results as last said
    bool placed_ = false;
};
