/*
 * Changes to the readings run here as steps on an undo stack. A public method checks its
 * arguments, captures what redo and undo will need and pushes a LabStep; the step then calls a
 * private method that changes lab_, saves the series and signals before and after. Steps name
 * readings by row number, which holds because the stack undoes and redoes them strictly in order.
 * revealCathode() and setPresent() go past the stack.
 */
#include "lab/labbook.hpp"

#include <QDir>
#include <QUndoCommand>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace lunawa;

LabBook::LabBook(const QString& file, QObject* parent) : QObject(parent) {
    if (file.isEmpty()) {
        return;
    }
    file_ = std::make_unique<ReadingsFile>(file);
    // Opening yields the saved series, a reason for not keeping readings and the place of a file
    // set aside. The series is restored directly, without a step, so loading cannot be undone.
    ReadingsFile::Opened opened = file_->open();
    lab_.restore(std::move(opened.series));
    notKept_ = opened.notKept;
    if (!opened.setAside.isEmpty()) {
        startNotice_ = tr("Nie udało się odczytać zapisanych pomiarów. Plik przeniesiono do "
                          "„%1”, a tabela pomiarów jest pusta.")
                           .arg(QDir::toNativeSeparators(opened.setAside));
    }
}

LabBook::~LabBook() = default;

namespace {

// One step of the lab's history: what it does, and what takes it back.
class LabStep : public QUndoCommand {
public:
    // The functions capture the LabBook's `this`; the stack that owns the steps is its member, so
    // they do not outlive it.
    LabStep(const QString& text, std::function<void()> redo, std::function<void()> undo)
        : QUndoCommand(text), redo_(std::move(redo)), undo_(std::move(undo)) {}

    void redo() override { redo_(); }
    void undo() override { undo_(); }

private:
    std::function<void()> redo_;
    std::function<void()> undo_;
};

} // namespace

void LabBook::record(const Reading& reading) {
    // The row is fixed before the push, because push() calls redo() at once and the table then
    // grows. With 3 readings the new one gets row 3, and undo removes row 3.
    const int row = static_cast<int>(lab_.readings().size());
    history_.push(new LabStep(
        tr("dopisanie pomiaru"), [this, row, reading] { insertAt(row, reading); },
        [this, row] { removeAt(row); }));
}

void LabBook::remove(int row) {
    removeRows({row});
}

void LabBook::removeRows(QList<int> rows) {
    const int count = static_cast<int>(lab_.readings().size());
    // Rows out of range go first, then sorting brings duplicates together for unique(). With 5
    // readings, {4, 1, 1, 9} becomes {1, 4}; a row left in twice would take its neighbour with it.
    rows.removeIf([count](int row) { return row < 0 || row >= count; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty()) {
        return;
    }
    // The readings with their rows, from the first up: they come back in that order, each to
    // its own row, and go from the last up, so that the rows still to go keep their numbers.
    std::vector<std::pair<int, Reading>> removed;
    for (const int row : rows) {
        removed.emplace_back(row, lab_.readings().at(static_cast<std::size_t>(row)));
    }
    history_.push(new LabStep(
        rows.size() == 1 ? tr("usunięcie pomiaru") : tr("usunięcie pomiarów"),
        [this, removed] {
            std::for_each(removed.rbegin(), removed.rend(),
                          [this](const auto& entry) { removeAt(entry.first); });
        },
        [this, removed] {
            for (const auto& [row, reading] : removed) {
                insertAt(row, reading);
            }
        }));
}

void LabBook::clear() {
    if (lab_.readings().empty()) {
        return;
    }
    // The whole series is copied for undo, while redo needs only the cathode and puts it back with
    // no readings.
    const SavedSeries before = lab_.series();
    history_.push(new LabStep(
        tr("wyczyszczenie tabeli"),
        [this, cathode = before.cathode] { replaceSeries({.cathode = cathode, .readings = {}}); },
        [this, before] { replaceSeries(before); }));
}

void LabBook::setCathode(const Cathode& cathode) {
    if (cathode == lab_.cathode()) {
        return;
    }
    // Redone as it was last shown: a hidden cathode shown meanwhile stays shown.
    auto after = std::make_shared<SavedSeries>(SavedSeries{.cathode = cathode, .readings = {}});
    // Both functions share `after` through the pointer, so that redo sees what undo stored in it.
    // `before` is captured ahead of the push, while the lab still holds the old series.
    history_.push(new LabStep(
        tr("zmiana katody"), [this, after] { replaceSeries(*after); },
        [this, after, before = lab_.series()] {
            *after = lab_.series();
            // The present series must be stored before this line replaces it.
            replaceSeries(before);
        }));
}

void LabBook::setInFit(int row, bool inFit) {
    // An unchanged choice makes no step, which is why undo can simply set the opposite of inFit.
    if (row < 0 || row >= static_cast<int>(lab_.readings().size()) ||
        lab_.readings().at(static_cast<std::size_t>(row)).inFit == inFit) {
        return;
    }
    history_.push(new LabStep(
        inFit ? tr("włączenie pomiaru do dopasowania") : tr("wyłączenie pomiaru z dopasowania"),
        [this, row, inFit] { setInFitAt(row, inFit); },
        [this, row, inFit] { setInFitAt(row, !inFit); }));
}

void LabBook::setPresent(const Reading& reading) {
    if (reading != present_) {
        present_ = reading;
        emit presentChanged();
    }
}

void LabBook::insertAt(int row, const Reading& reading) {
    // Views hear of the change before lab_ is touched and again after it. The save comes between,
    // so keepingProblemChanged may arrive before changed.
    emit aboutToChange(Change::recorded, row);
    lab_.insert(static_cast<std::size_t>(row), reading);
    keep();
    emit changed(Change::recorded, row);
}

void LabBook::removeAt(int row) {
    emit aboutToChange(Change::removed, row);
    lab_.remove(static_cast<std::size_t>(row));
    keep();
    emit changed(Change::removed, row);
}

void LabBook::setInFitAt(int row, bool inFit) {
    emit aboutToChange(Change::edited, row);
    lab_.setInFit(static_cast<std::size_t>(row), inFit);
    keep();
    emit changed(Change::edited, row);
}

void LabBook::replaceSeries(SavedSeries series) {
    // Compared before restore(), which overwrites the old cathode. The row is -1 because no single
    // reading is meant.
    const bool otherCathode = series.cathode != lab_.cathode();
    emit aboutToChange(Change::cleared, -1);
    lab_.restore(std::move(series));
    keep();
    emit changed(Change::cleared, -1);
    if (otherCathode) {
        emit cathodeChanged();
    }
}

void LabBook::revealCathode() {
    if (!lab_.cathode().hidden()) {
        return;
    }
    lab_.revealCathode();
    keep();
    emit cathodeChanged();
}

QString LabBook::keepingProblem() const {
    // A reason found at the start takes precedence over a failed save.
    if (!notKept_.isEmpty()) {
        return notKept_;
    }
    return saveProblem_.isEmpty() ? QString()
                                  : tr("Pomiary nie są zapisywane. %1").arg(saveProblem_);
}

void LabBook::keep() {
    // Without a file the readings live only in memory, and no problem is reported.
    if (!file_) {
        return;
    }
    // A problem that goes away (a disk with room again) is forgotten; one that stays is told
    // once, not at every reading.
    const QString problem = file_->save(lab_.series()).value_or(QString());
    // A successful save gives an empty string, so failing, failing, succeeding signals twice: at
    // the first failure and at the success.
    if (problem != saveProblem_) {
        saveProblem_ = problem;
        emit keepingProblemChanged(keepingProblem());
    }
}
