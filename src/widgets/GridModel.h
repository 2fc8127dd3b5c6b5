#pragma once

#include "pagerows/GridColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSet>
#include <QStringList>

// The cells of a KvGrid: rows of plain text, one entry per column. Fixed columns
// (row number, "行削除") are shown but never selectable or editable; locked cells are
// shown silver and cannot be edited.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit GridModel(QObject* parent = nullptr);

    // Drops all rows and locks and takes the new columns, with rowCount empty rows.
    void reset(const QList<GridColumn>& columns, int rowCount);
    const QList<GridColumn>& columns() const { return m_columns; }
    GridColumn& columnRef(int column) { return m_columns[column]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    QStringList rowTexts(int row) const { return m_rows.value(row); }
    void setRowTexts(int row, const QStringList& texts);

    // Appends or removes rows at the end.
    void resizeRows(int rowCount);
    void removeRowAt(int row);
    void clearRow(int row);
    // The row ends up at index to, the rows between shift by one.
    void moveRowTo(int from, int to);

    void setLocked(int row, int column, bool locked);
    bool isLocked(int row, int column) const;

private:
    // A date cell holding a text that is no date: painted as a field to put right.
    bool isWrongDate(const QModelIndex& index) const;
    static quint64 cellKey(int row, int column)
    {
        return (quint64(quint32(row)) << 32) | quint32(column);
    }
    QStringList emptyRow() const { return QStringList(QList<QString>(m_columns.size())); }

    QList<GridColumn> m_columns;
    QList<QStringList> m_rows;
    QSet<quint64> m_locked;
};
