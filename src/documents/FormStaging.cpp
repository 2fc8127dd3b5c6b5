#include "FormStaging.h"

#include "DocWorkTable.h"
#include "WorkDatabase.h"

QList<FormRecord> formStageGrouped(WorkDatabase& db, const QString& table,
                                   const QStringList& columns, const QList<FormRecord>& records,
                                   const QString& groupKey, FormGroupOrder order)
{
    QStringList staged = columns;
    staged.removeAll(QStringLiteral("RowID"));
    staged.prepend(QStringLiteral("RowID"));
    QList<QStringList> rows;
    rows.reserve(records.size());
    for (int i = 0; i < records.size(); ++i) {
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
        for (const FormRecord& record : records) {
            const QString value = record.value(groupKey);
            if (!groups.contains(value))
                groups << value;
        }
    }
    QList<FormRecord> out;
    for (const QString& group : groups) {
        const WorkRows found = work.GroupRows(groupKey, group);
        for (int r = 0; r < found.Count(); ++r) {
            FormRecord record;
            for (const QString& column : staged)
                record.insert(column, found.Field(r, column));
            out << record;
        }
    }
    return out;
}
