#pragma once

// The lab's readings as a table for a view: one row a reading, its wavelength, frequency,
// voltage, current and mark, with the numbers in the user's locale and the marked rows tinted.

#include <QAbstractTableModel>

class LabBook;

class ReadingsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ReadingsModel(const LabBook& book, QObject* parent);

    static constexpr int markColumn = 4;
    static constexpr int columns = markColumn + 1; // as many as the tables' header names

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    const LabBook& book_;
};
