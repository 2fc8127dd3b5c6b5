/*
 * Keeps the grid's cells as one QStringList per row, sized to the column count, and the locked
 * cells as a set of 64-bit keys with the row in the high half and the column in the low one. The
 * row and cell mutators ignore rows and columns out of range, and each change is wrapped in Qt's
 * reset, insert, remove or move notifications or followed by dataChanged. data derives colours,
 * alignment and tooltips from the column, the lock set and the date check.
 */
#include "widgets/GridModel.h"

#include "widgets/FieldWarning.h"
#include "widgets/GridValues.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::reset(const QList<GridColumn>& columns, int rowCount)
{
    beginResetModel();
    // m_columns must be assigned before the loop, because emptyRow sizes each row by it.
    m_columns = columns;
    m_rows.clear();
    m_locked.clear();
    for (int i = 0; i < rowCount; ++i)
        m_rows.append(emptyRow());
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    // An index from before a reset or a shrink reads as nothing here.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    const GridColumn& column = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        // Display and edit read the same text, so an editor is loaded with what the cell shows.
        return m_rows.at(index.row()).at(index.column());
    case Qt::TextAlignmentRole:
        return int(column.effectiveAlignment());
    case Qt::BackgroundRole:
        // The order makes a fixed column win over a lock, and a lock over the date mark, so a
        // locked wrong date shows silver.
        if (column.isFixed())
            return QApplication::palette().brush(QPalette::Button);
        if (isLocked(index.row(), index.column()))
            return QBrush(QColor(192, 192, 192));
        if (isWrongDate(index))
            return QBrush(QColor(QRgb(fieldwarning::kMarkRgb)));
        return {};
    case Qt::ToolTipRole: {
        if (isWrongDate(index))
            return fieldwarning::invalidDateText(QString(), QString()) + QStringLiteral("\n") +
                   fieldwarning::dateFormatsHint();
        // A caption or a text cut off at the column's edge reads whole here: two rows
        // ending in （１級） and （２級） must not look the same.
        const QString& text = m_rows.at(index.row()).at(index.column());
        // Blank texts, fixed columns and the other kinds, such as numbers, get no tooltip.
        if (!column.isFixed() && !text.trimmed().isEmpty() &&
            (column.kind == GridColumn::Kind::ReadOnly || column.kind == GridColumn::Kind::Text ||
             column.kind == GridColumn::Kind::PickList))
            return text;
        return {};
    }
    case Qt::ForegroundRole:
        if (column.isFixed())
            return QApplication::palette().brush(QPalette::ButtonText);
        return {};
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rows.size() ||
        index.column() >= m_columns.size())
        return false;
    // True even for an unchanged text, which setText then leaves without any signal.
    setText(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() >= m_columns.size())
        return Qt::NoItemFlags;
    const GridColumn& column = m_columns.at(index.column());
    // Fixed columns are enabled only, so they can be neither selected nor edited.
    if (column.isFixed())
        return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A lock takes editing away but leaves the cell selectable.
    if (column.isEditable() && !isLocked(index.row(), index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < m_columns.size() &&
        role == Qt::DisplayRole)
        return m_columns.at(section).title;
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString GridModel::text(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns.size())
        return QString();
    return m_rows.at(row).at(column);
}

void GridModel::setText(int row, int column, const QString& text)
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns.size())
        return;
    // An unchanged text emits no dataChanged, so writing the same value again notifies nobody.
    if (m_rows[row][column] == text)
        return;
    m_rows[row][column] = text;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
}

void GridModel::setRowTexts(int row, const QStringList& texts)
{
    if (row < 0 || row >= m_rows.size())
        return;
    QStringList cells = emptyRow();
    // Extra texts are dropped and missing ones stay empty: with 4 columns, {"a", "b"} gives "a",
    // "b", "", "". Locks are not touched.
    for (int c = 0; c < cells.size() && c < texts.size(); ++c)
        cells[c] = texts.at(c);
    m_rows[row] = cells;
    emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
}

void GridModel::resizeRows(int rowCount)
{
    const int current = int(m_rows.size());
    if (rowCount > current) {
        // Growing from 3 rows to 5 announces rows 3 to 4.
        beginInsertRows(QModelIndex(), current, rowCount - 1);
        for (int i = current; i < rowCount; ++i)
            m_rows.append(emptyRow());
        endInsertRows();
    } else if (rowCount < current) {
        beginRemoveRows(QModelIndex(), rowCount, current - 1);
        m_rows.resize(rowCount);
        // Locks of the removed rows go; the high 32 bits of a key are its row.
        for (auto it = m_locked.begin(); it != m_locked.end();) {
            if (int(*it >> 32) >= rowCount)
                it = m_locked.erase(it);
            else
                ++it;
        }
        endRemoveRows();
    }
}

void GridModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    // Locks of the removed row go and those below shift up: removing row 3 turns a lock at row 5,
    // column 2 into row 4, column 2.
    QSet<quint64> locked;
    for (quint64 key : std::as_const(m_locked)) {
        const int r = int(key >> 32);
        if (r != row)
            locked.insert(cellKey(r > row ? r - 1 : r, int(key & 0xffffffffu)));
    }
    m_locked = locked;
    endRemoveRows();
}

void GridModel::clearRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // An empty list gives every cell an empty text; the row's locks stay.
    setRowTexts(row, {});
}

void GridModel::moveRowTo(int from, int to)
{
    const int n = int(m_rows.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    // Qt counts the destination before the move: one past the target when moving down.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    // m_locked is keyed by position and left as it is, so locks stay at their indexes while rows
    // move past them.
    m_rows.move(from, to);
    endMoveRows();
}

void GridModel::setLocked(int row, int column, bool locked)
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns.size())
        return;
    if (locked)
        m_locked.insert(cellKey(row, column));
    else
        m_locked.remove(cellKey(row, column));
    const QModelIndex i = index(row, column);
    // Emitted even when the lock did not change, so the cell repaints and its flags are read
    // again.
    emit dataChanged(i, i);
}

bool GridModel::isLocked(int row, int column) const
{
    // A cell out of range is simply not in the set and reads as unlocked.
    return m_locked.contains(cellKey(row, column));
}

bool GridModel::isWrongDate(const QModelIndex& index) const
{
    // Only Date columns are checked; other kinds never show the mark.
    return m_columns.at(index.column()).kind == GridColumn::Kind::Date &&
           gridvalues::isWrongDateCell(m_rows.at(index.row()).at(index.column()));
}
