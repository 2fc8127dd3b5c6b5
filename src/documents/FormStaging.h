#pragma once

#include "documents/FormDescription.h"

class KvCanvas;
class WorkDatabase;

// The order in which the groups of a list come.
enum class FormGroupOrder
{
    Text,            // as the work table sorts the group values: "1", "10", "11", "2"
    FirstAppearance, // as the user listed them
};

// Stages a list in a work table and reads it back grouped: the table is emptied and filled
// with `columns` of every record (its RowID is its place in the list, so each group keeps
// the user's order), then read group by group. Values, group values too, travel as bound
// parameters. Table and column names must be plain identifiers of the work table.
QList<FormRecord> formStageGrouped(WorkDatabase& db, const QString& table,
                                   const QStringList& columns, const QList<FormRecord>& records,
                                   const QString& groupKey, FormGroupOrder order);

// The records grouped as formStageGrouped gives them back, without the work table: the same
// groups in the same order (text order as the work table compares text: by UTF-8 bytes),
// each group's records in list order, holding the same columns and RowID.
QList<FormRecord> formGroupInMemory(const QStringList& columns, const QList<FormRecord>& records,
                                    const QString& groupKey, FormGroupOrder order);

// Where the first page of a grouped list finds its records, known from the group value of
// each record alone (in list order): the places (from 0, in list order) of the first group's
// first `perPage` records, the group coming first as formGroupInMemory orders them, and
// whether any record follows them.
struct FormFirstPlaces
{
    QList<int> places;
    bool more = false;
};
FormFirstPlaces formFirstGroupPlaces(const QStringList& groupValues, int perPage,
                                     FormGroupOrder order);

// One record as the grouping gives it back: RowID (its place in the list, from 1) and the
// columns, taken from `record`.
FormRecord formGroupedRecord(const QStringList& columns, const FormRecord& record, int place);

// What a grouped list document calls: staged through the work table when the document is
// drawn to be seen or printed; grouped in memory when it is drawn only to measure its texts
// (the canvas judges fits: the check before handing in), which needs no work table. `db` may
// be null only then.
QList<FormRecord> formGroupRecords(KvCanvas& canvas, WorkDatabase* db, const QString& table,
                                   const QStringList& columns, const QList<FormRecord>& records,
                                   const QString& groupKey, FormGroupOrder order);
