#pragma once

// The lab's readings as a table for a view: one row a reading, its wavelength, frequency,
// voltage, current and mark, with the numbers in the user's locale and the marked rows tinted,
// and the tick that keeps the reading in the fit.

#include <QAbstractTableModel>

class LabBook;

class ReadingsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ReadingsModel(LabBook& book, QObject* parent);

    static constexpr int markColumn = 4;
    // The tables' columns (as many as their header names), then the view's own tick.
    static constexpr int fitColumn = markColumn + 1;
    static constexpr int columns = fitColumn + 1;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The tick taken or cleared: a step of the lab's history.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    LabBook& book_;
};
