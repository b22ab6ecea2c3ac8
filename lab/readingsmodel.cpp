#include "lab/readingsmodel.hpp"

#include "lab/datatables.hpp"
#include "lab/labbook.hpp"
#include "language/numbers.hpp"
#include "style/colours.hpp"

#include <QColor>

using namespace lunawa;

ReadingsModel::ReadingsModel(const LabBook& book, QObject* parent)
    : QAbstractTableModel(parent), book_(book) {
    connect(&book, &LabBook::aboutToChange, this, [this](LabBook::Change change, int row) {
        switch (change) {
        case LabBook::Change::recorded:
            beginInsertRows({}, row, row);
            break;
        case LabBook::Change::removed:
            beginRemoveRows({}, row, row);
            break;
        case LabBook::Change::cleared:
            beginResetModel();
            break;
        }
    });
    connect(&book, &LabBook::changed, this, [this](LabBook::Change change) {
        switch (change) {
        case LabBook::Change::recorded:
            endInsertRows();
            break;
        case LabBook::Change::removed:
            endRemoveRows();
            break;
        case LabBook::Change::cleared:
            endResetModel();
            break;
        }
    });
}

int ReadingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(book_.lab().readings().size());
}

int ReadingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant ReadingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Lab& lab = book_.lab();
    const Reading& reading = lab.readings().at(static_cast<std::size_t>(index.row()));
    const StopOffset offset = lab.stopOffset(reading);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        if (index.column() == markColumn) {
            return markText(offset);
        }
        const auto fields = readingFields(reading, lab.cathode().workFunction(), decimalPointOf());
        return QString::fromStdString(fields.at(static_cast<std::size_t>(index.column())));
    }
    case Qt::ToolTipRole:
        return markExplanation(offset).isEmpty() ? QVariant() : markExplanation(offset);
    case Qt::BackgroundRole:
        return offset == StopOffset::atStop ? QVariant() : QColor::fromRgb(markedRow);
    case Qt::ForegroundRole: // dark on the light tint, whatever the desktop's colours
        return offset == StopOffset::atStop ? QVariant() : QColor::fromRgb(black);
    case Qt::TextAlignmentRole:
        return index.column() == markColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ReadingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    const auto header = readingsHeader();
    return section >= 0 && section < static_cast<int>(header.size())
               ? header.at(static_cast<std::size_t>(section))
               : QVariant();
}
