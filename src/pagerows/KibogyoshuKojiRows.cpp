/*
 * Converts the construction business types grid between screen rows and saved records.
 * rowsFromMaster and rowsFromSaved turn saved GridRecords into string rows, passing each cell
 * through its GridColumn's fromFile, and items turns rows back through toFile. The kind column is
 * the exception both ways: kindText writes the code and name for display and kindCode recovers the
 * code for No1, so the two must stay each other's inverse.
 */
#include "pagerows/KibogyoshuKojiRows.h"

#include "shell/LocalFunc.h"

namespace kibogyoshukojirows {

namespace {

// A row from a saved item: flags as they stand, figures grouped when numeric. A key
// the item lacks leaves its cell empty.
QStringList rowFrom(const GridRecord* item, const QString& kind, const QList<GridColumn>& columns)
{
    QStringList row;
    for (int c = 0; c < columns.size(); ++c) {
        const GridColumn& col = columns.at(c);
        // The kind column never comes from the item; with a null item every other cell is empty.
        if (c == kKindColumn)
            row.append(kind);
        else if (!item || !item->contains(col.key))
            row.append(QString());
        else
            row.append(col.fromFile ? col.fromFile(item->value(col.key)) : item->value(col.key));
    }
    return row;
}

} // namespace

QString kindText(int no, const QString& meisho)
{
    // Zero-padded to two places, then a literal 0: code 1 gives "010 …", 123 gives "1230 …", and 0
    // with no name gives "000 ".
    return QStringLiteral("%1").arg(no, 2, 10, QLatin1Char('0')) + QStringLiteral("0 ") + meisho;
}

int kindCode(const QString& kindText)
{
    int digits = 0;
    while (digits < kindText.size() && kindText.at(digits) >= QLatin1Char('0') &&
           kindText.at(digits) <= QLatin1Char('9'))
        ++digits;
    // Fewer than two leading digits (empty text, "5 x") gives 0; otherwise the last digit is
    // dropped, so "010 …" reads "01", that is 1, and "1230 …" reads 123.
    if (digits < 2)
        return 0;
    return VarToIntDef(kindText.left(digits - 1), 0);
}

QList<QStringList> rowsFromMaster(const MasterKinds& kinds, const QList<GridRecord>& saved,
                                  const QList<GridColumn>& columns)
{
    QList<QStringList> rows;
    for (const MasterKinds::Kind& kind : kinds.kinds()) {
        if (kind.no == 0) {
            // A code-0 kind becomes a row of columns.size() empty strings, which items saves back
            // with No1 "0".
            rows.append(QStringList(QList<QString>(columns.size())));
            continue;
        }
        const QString code = QString::number(kind.no);
        const GridRecord* found = nullptr;
        for (const GridRecord& item : saved) {
            // Exact text match; No1 is not trimmed here, unlike rowsFromSaved, so " 1" or "01"
            // finds nothing.
            if (item.value(QStringLiteral("No1")) == code) {
                found = &item;
                break;
            }
        }
        rows.append(rowFrom(found, kindText(kind.no, kind.meisho), columns));
    }
    return rows;
}

QList<QStringList> rowsFromSaved(const QList<GridRecord>& saved, const MasterKinds& kinds,
                                 const QList<GridColumn>& columns)
{
    QList<QStringList> rows;
    for (const GridRecord& item : saved) {
        // A missing or non-numeric No1 gives 0, shown as "000 " with no name, which kindCode reads
        // back as 0.
        const int no = VarToIntDef(item.value(QStringLiteral("No1")).trimmed(), 0);
        rows.append(rowFrom(&item, kindText(no, no != 0 ? kinds.meisho(no) : QString()), columns));
    }
    return rows;
}

QStringList itemKeys(const QList<GridColumn>& columns)
{
    QStringList keys = {QStringLiteral("RowID")};
    for (const GridColumn& col : columns)
        keys.append(col.key);
    return keys;
}

QList<GridRecord> items(const QList<QStringList>& rows, const QList<GridColumn>& columns)
{
    QList<GridRecord> records;
    for (int r = 0; r < rows.size(); ++r) {
        GridRecord record;
        // RowID is the row's position, counted from 0.
        record.insert(QStringLiteral("RowID"), QString::number(r));
        for (int c = 0; c < columns.size(); ++c) {
            const GridColumn& col = columns.at(c);
            // value() gives an empty cell when a row is shorter than the column list.
            const QString cell = rows.at(r).value(c);
            if (c == kKindColumn)
                record.insert(col.key, QString::number(kindCode(cell)));
            else
                record.insert(col.key, col.toFile ? col.toFile(cell) : cell);
        }
        records.append(record);
    }
    return records;
}

} // namespace kibogyoshukojirows
