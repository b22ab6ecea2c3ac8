#pragma once

// The lab's readings in the running program: the one way in for every change to them, which
// keeps them in their file after each change and tells the views.

#include "lab/readingsfile.hpp"
#include "model/lab.hpp"

#include <QObject>
#include <QString>
#include <memory>

class LabBook : public QObject {
    Q_OBJECT

public:
    // Readings kept in `file` from one session to the next, or only while the program runs
    // when it is empty. An unreadable file is put aside and the lab starts empty.
    explicit LabBook(const QString& file, QObject* parent = nullptr);
    ~LabBook() override;

    [[nodiscard]] const lunawa::Lab& lab() const { return lab_; }

    void record(const lunawa::Reading& reading);
    void remove(int row); // nothing where there is no such row
    void clear();
    // Another cathode starts a new series: the readings go. The same one changes nothing.
    void setCathode(const lunawa::Cathode& cathode);
    // Shows a hidden cathode to the class; its readings stay.
    void revealCathode();

    // What the user should hear once about the file found at the start: an unreadable file put
    // aside. Empty when there is nothing to say.
    [[nodiscard]] const QString& startNotice() const { return startNotice_; }
    // Why the readings are not kept in their file now; empty while they are.
    [[nodiscard]] QString keepingProblem() const;

    enum class Change { recorded, removed, cleared };

signals:
    // Around every change: `row` is the reading recorded or removed.
    void aboutToChange(LabBook::Change change, int row);
    void changed(LabBook::Change change, int row);
    void keepingProblemChanged(const QString& problem);
    // The series' cathode, or whether it is hidden, changed.
    void cathodeChanged();

private:
    void keep();

    lunawa::Lab lab_;
    std::unique_ptr<lunawa::ReadingsFile> file_;
    QString startNotice_;
    QString notKept_;     // from the start: the file is another program's, or unusable
    QString saveProblem_; // the last save's, until a save succeeds
};
