/*
 * Groups list records by the value of one key in two ways that should give the same result.
 * formStageGrouped writes the records to a work table and reads them back group by group, and
 * formGroupInMemory does the same with a hash. Both give each record a RowID equal to its list
 * place plus one, and both keep each group's records in list order. formFirstGroupPlaces finds the
 * first page's records from the group values alone. formGroupRecords chooses between the two paths
 * by whether the canvas has a fit observer.
 */
#include "documents/FormStaging.h"

#include "documents/DocWorkTable.h"
#include "documents/KvCanvas.h"
#include "shell/KvError.h"
#include "storage/WorkDatabase.h"

#include <QHash>
#include <algorithm>

QList<FormRecord> formStageGrouped(WorkDatabase& db, const QString& table,
                                   const QStringList& columns, const QList<FormRecord>& records,
                                   const QString& groupKey, FormGroupOrder order)
{
    // RowID is moved to the front so the value loop below can start at column 1; a RowID the
    // caller listed is dropped so it is not staged twice.
    QStringList staged = columns;
    staged.removeAll(QStringLiteral("RowID"));
    staged.prepend(QStringLiteral("RowID"));
    QList<QStringList> rows;
    rows.reserve(records.size());
    for (int i = 0; i < records.size(); ++i) {
        // RowID is the list place counted from 1, so record 0 gets "1"; this number carries the
        // user's order through the table.
        QStringList row{QString::number(i + 1)};
        for (int k = 1; k < staged.size(); ++k)
            row << records.at(i).value(staged.at(k));
        rows << row;
    }
    DocWorkTable work(db, table);
    work.Refill(staged, rows);

    QStringList groups;
    if (order == FormGroupOrder::Text) {
        groups = work.Groups(groupKey);
    } else {
        // Each value is kept where it first occurs, so values a, b, a, c give groups a, b, c.
        for (const FormRecord& record : records) {
            const QString value = record.value(groupKey);
            if (!groups.contains(value))
                groups << value;
        }
    }
    // The table read once, in the order one query per group would give each group its
    // rows; the rows are then taken group by group.
    const WorkRows all = work.AllRows();
    // Each column found once, as WorkRows::Field finds it.
    const auto columnOf = [&](const QString& name) {
        for (int i = 0; i < all.Columns().size(); ++i)
            if (all.Columns().at(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        // The group key and every staged column must be among the table's columns, or staging
        // stops here with a KvError.
        throw KvError(QStringLiteral("列が見つかりません: %1").arg(name));
    };
    QList<int> at;
    for (const QString& column : staged)
        at << columnOf(column);
    const int groupAt = columnOf(groupKey);
    QHash<QString, QList<int>> rowsOfGroup;
    for (int r = 0; r < all.Count(); ++r)
        rowsOfGroup[all.Rows().at(r).value(groupAt)].append(r);
    QList<FormRecord> out;
    out.reserve(all.Count());
    for (const QString& group : groups) {
        // A group that has no rows adds nothing to the output.
        for (const int r : rowsOfGroup.value(group)) {
            const QStringList& row = all.Rows().at(r);
            FormRecord record;
            for (int k = 0; k < staged.size(); ++k)
                record.insert(staged.at(k), row.value(at.at(k)));
            out << record;
        }
    }
    return out;
}

QList<FormRecord> formGroupInMemory(const QStringList& columns, const QList<FormRecord>& records,
                                    const QString& groupKey, FormGroupOrder order)
{
    QStringList staged = columns;
    staged.removeAll(QStringLiteral("RowID"));
    QStringList groups;
    QHash<QString, QList<int>> rowsOfGroup;
    for (int i = 0; i < records.size(); ++i) {
        const QString value = records.at(i).value(groupKey);
        QList<int>& rows = rowsOfGroup[value];
        // A group is listed when its first record is seen, which gives first-appearance order
        // before any sort.
        if (rows.isEmpty())
            groups << value;
        rows << i;
    }
    if (order == FormGroupOrder::Text) {
        // The comparison is on UTF-8 bytes, so "1", "10", "2" sort in that order.
        std::sort(groups.begin(), groups.end(),
                  [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    }
    QList<FormRecord> out;
    out.reserve(records.size());
    // The original index i is passed along so the RowID matches formStageGrouped's i + 1.
    for (const QString& group : groups)
        for (const int i : rowsOfGroup.value(group))
            out << formGroupedRecord(staged, records.at(i), i);
    return out;
}

FormRecord formGroupedRecord(const QStringList& columns, const FormRecord& record, int place)
{
    FormRecord out;
    // Sized once: a record grown key by key is rehashed several times on the way.
    out.reserve(columns.size() + 1);
    // RowID is written first and any RowID in columns is skipped, so a record's own value never
    // replaces the list place.
    out.insert(QStringLiteral("RowID"), QString::number(place + 1));
    for (const QString& column : columns)
        if (column != QLatin1String("RowID"))
            out.insert(column, record.value(column));
    return out;
}

FormFirstPlaces formFirstGroupPlaces(const QStringList& groupValues, int perPage,
                                     FormGroupOrder order)
{
    FormFirstPlaces first;
    // With no values there are no places, and more stays false.
    if (groupValues.isEmpty())
        return first;
    // The first group: the first listed, or the least in the order the work table sorts.
    QString group = groupValues.first();
    if (order == FormGroupOrder::Text) {
        QByteArray least = group.toUtf8();
        for (const QString& value : groupValues) {
            const QByteArray bytes = value.toUtf8();
            // Strictly smaller bytes win, so "2", "10", "1" pick "1".
            if (bytes < least) {
                least = bytes;
                group = value;
            }
        }
    }
    // A perPage of 0 or less still takes one record.
    const int limit = std::max(1, perPage);
    for (int i = 0; i < groupValues.size(); ++i) {
        if (groupValues.at(i) != group)
            continue;
        // Finding another record of the group after the page is full means more records follow.
        // For example, a, b, a, a in first-appearance order with perPage 2 gives places 0 and 2,
        // then stops at place 3 with more set to true.
        if (first.places.size() == limit) {
            first.more = true;
            return first;
        }
        first.places << i;
    }
    // If the page did not fill, more is true only when some record belongs to another group.
    first.more = first.places.size() < groupValues.size();
    return first;
}

QList<FormRecord> formGroupRecords(KvCanvas& canvas, WorkDatabase* db, const QString& table,
                                   const QStringList& columns, const QList<FormRecord>& records,
                                   const QString& groupKey, FormGroupOrder order)
{
    // A fit observer marks a draw made only to measure, which needs no work table.
    if (canvas.fitObserver())
        return formGroupInMemory(columns, records, groupKey, order);
    if (!db)
        throw KvError(QStringLiteral("作業データベースが開かれていません"));
    return formStageGrouped(*db, table, columns, records, groupKey, order);
}
