#include "lab/labbook.hpp"

#include <QDir>

using namespace lunawa;

LabBook::LabBook(const QString& file, QObject* parent) : QObject(parent) {
    if (file.isEmpty()) {
        return;
    }
    file_ = std::make_unique<ReadingsFile>(file);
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

void LabBook::record(const Reading& reading) {
    const int row = static_cast<int>(lab_.readings().size());
    emit aboutToChange(Change::recorded, row);
    lab_.record(reading);
    keep();
    emit changed(Change::recorded, row);
}

void LabBook::remove(int row) {
    if (row < 0 || row >= static_cast<int>(lab_.readings().size())) {
        return;
    }
    emit aboutToChange(Change::removed, row);
    lab_.remove(static_cast<std::size_t>(row));
    keep();
    emit changed(Change::removed, row);
}

void LabBook::clear() {
    emit aboutToChange(Change::cleared, -1);
    lab_.clear();
    keep();
    emit changed(Change::cleared, -1);
}

void LabBook::setCathode(const Cathode& cathode) {
    if (cathode == lab_.cathode()) {
        return;
    }
    emit aboutToChange(Change::cleared, -1);
    lab_.setCathode(cathode);
    keep();
    emit changed(Change::cleared, -1);
    emit cathodeChanged();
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
    if (!notKept_.isEmpty()) {
        return notKept_;
    }
    return saveProblem_.isEmpty() ? QString()
                                  : tr("Pomiary nie są zapisywane. %1").arg(saveProblem_);
}

void LabBook::keep() {
    if (!file_) {
        return;
    }
    // A problem that goes away (a disk with room again) is forgotten; one that stays is told
    // once, not at every reading.
    const QString problem = file_->save(lab_.series()).value_or(QString());
    if (problem != saveProblem_) {
        saveProblem_ = problem;
        emit keepingProblemChanged(keepingProblem());
    }
}
