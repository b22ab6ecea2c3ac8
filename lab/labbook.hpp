#pragma once

// The lab's readings in the running program: the one way in for every change to them, which
// keeps them in their file after each change, undo and redo included, and tells the views.

#include "lab/readingsfile.hpp"
#include "model/lab.hpp"
#include "model/quantities.hpp"

#include <QList>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>

class LabBook : public QObject {
    Q_OBJECT

public:
    // Readings kept in `file` from one session to the next, or only while the program runs
    // when it is empty. An unreadable file is put aside and the lab starts empty.
    explicit LabBook(const QString& file, QObject* parent = nullptr);
    ~LabBook() override;

    [[nodiscard]] const lunawa::Lab& lab() const { return lab_; }

    // The changes a student may take back: each is one step of history().
    void record(const lunawa::Reading& reading);
    void remove(int row);             // nothing where there is no such row
    void removeRows(QList<int> rows); // together, as one step; rows that are not there are left
    void clear();
    // Another cathode starts a new series: the readings go. The same one changes nothing.
    void setCathode(const lunawa::Cathode& cathode);
    // The reading at `row` counts in the fit of h and W, or not.
    void setInFit(int row, bool inFit);
    // The steps of the changes above, to undo and redo.
    [[nodiscard]] QUndoStack& history() { return history_; }

    // Shows a hidden cathode to the class; its readings stay. What the class has seen cannot
    // be taken back: this is no step of the history.
    void revealCathode();

    // The reading the milliammeter shows now, at the main window's settings, and what
    // recording would add.
    [[nodiscard]] const lunawa::Reading& present() const { return present_; }
    void setPresent(const lunawa::Reading& reading);

    // What the user should hear once about the file found at the start: an unreadable file put
    // aside. Empty when there is nothing to say.
    [[nodiscard]] const QString& startNotice() const { return startNotice_; }
    // Why the readings are not kept in their file now; empty while they are.
    [[nodiscard]] QString keepingProblem() const;

    // A reading put into the table (recorded, or a removed one back), one taken out, the whole
    // table anew, or one reading's choice of the fit.
    enum class Change { recorded, removed, cleared, edited };

signals:
    // Around every change: `row` is the reading recorded or removed.
    void aboutToChange(LabBook::Change change, int row);
    void changed(LabBook::Change change, int row);
    void keepingProblemChanged(const QString& problem);
    void presentChanged();
    // The series' cathode, or whether it is hidden, changed.
    void cathodeChanged();

private:
    // The changes themselves, as the history's steps do and undo them.
    void insertAt(int row, const lunawa::Reading& reading);
    void removeAt(int row);
    void setInFitAt(int row, bool inFit);
    void replaceSeries(lunawa::SavedSeries series);
    void keep();

    lunawa::Lab lab_;
    lunawa::Reading present_{lunawa::wavelengthRange.start, lunawa::voltageRange.start,
                             lunawa::intensityRange.start};
    QUndoStack history_;
    std::unique_ptr<lunawa::ReadingsFile> file_;
    QString startNotice_;
    QString notKept_;     // from the start: the file is another program's, or unusable
    QString saveProblem_; // the last save's, until a save succeeds
};
