/*
 * Presents the readings of a LabBook to a Qt view without holding a copy: rowCount and data read
 * the book's lab each time they are called. The book's signals drive the view, aboutToChange
 * opening an insertion, a removal or a reset and changed closing it, so the two have to arrive as
 * a pair around the change itself. A tick set in the view goes the other way, through setData into
 * the book, and is repainted when the book reports an edited change.
 */
#include "lab/readingsmodel.hpp"

#include "lab/datatables.hpp"
#include "lab/labbook.hpp"
#include "language/numbers.hpp"
#include "style/colours.hpp"

#include <QColor>

using namespace lunawa;

ReadingsModel::ReadingsModel(LabBook& book, QObject* parent)
    : QAbstractTableModel(parent), book_(book) {
    // Qt wants the begin calls while the rows are still as they were, and rowCount reads the live
    // list, so they cannot wait for changed. For a recorded reading, row is the index it is about
    // to get. An edit moves no rows and has nothing to open here.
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
        case LabBook::Change::edited:
            break;
        }
    });
    connect(&book, &LabBook::changed, this, [this](LabBook::Change change, int row) {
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
        case LabBook::Change::edited:
            emit dataChanged(index(row, fitColumn), index(row, fitColumn));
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
    // The tick's column returns for every role here, so the code below sees no column past the
    // mark. There the mark takes its text from the offset, and columns 0 to 3 index the fields.
    if (index.column() == fitColumn) {
        switch (role) {
        case Qt::CheckStateRole:
            return reading.inFit ? Qt::Checked : Qt::Unchecked;
        case Qt::AccessibleTextRole: // heard as the choice it is, not as a bare tick
            return reading.inFit ? tr("w dopasowaniu") : tr("poza dopasowaniem");
        case Qt::ToolTipRole:
            return tr("Pomiar liczy się w dopasowaniu prostej; bez zaznaczenia zostaje w tabeli, "
                      "ale nie w wyniku");
        default:
            return {};
        }
    }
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

Qt::ItemFlags ReadingsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == fitColumn) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

// Accepts only the check state of the fit column and refuses anything else with false. It emits no
// dataChanged itself: that comes from the edited case of the constructor's second handler.
bool ReadingsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != fitColumn || role != Qt::CheckStateRole) {
        return false;
    }
    book_.setInFit(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant ReadingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    // The shared header names end with the mark at section 4, so the tick at section 5 is named
    // here. A section outside the list gets an empty QVariant.
    if (section == fitColumn) {
        return tr("w dopasowaniu");
    }
    const auto header = readingsHeader();
    return section >= 0 && section < static_cast<int>(header.size())
               ? header.at(static_cast<std::size_t>(section))
               : QVariant();
}
