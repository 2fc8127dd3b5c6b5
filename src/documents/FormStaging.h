#pragma once

#include "FormDescription.h"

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
