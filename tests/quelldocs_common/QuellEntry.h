#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TXMLIniFile;

// A filled Quell entry with the sections of all three categories, written as the wizard's
// pages write them, so every Quell document can be drawn from one file. The maximal
// variant fills every field with the longest texts the forms must hold, with & < > " and
// 髙﨑① in them, and every list one past a page.

// One list row: its keys and values in the order the page writes them (RowID is added).
using QuellRow = QList<QPair<QString, QString>>;

enum class QuellEntryKind
{
    Filled,
    Maximal
};

// Writes the whole entry to `path` (an existing file is replaced).
void writeQuellEntry(const QString& path, QuellEntryKind kind = QuellEntryKind::Filled,
                     const QString& GyoshuType = QStringLiteral("0100000000"));

// Rewrites one list of an open entry as the pages do: the list deleted and written anew
// (the caller saves).
void writeQuellList(TXMLIniFile& xml, const QString& section, const QString& list,
                    const QList<QuellRow>& rows);
// The same on a file: opened, rewritten and saved.
void writeQuellListFile(const QString& path, const QString& section, const QString& list,
                        const QList<QuellRow>& rows);

// The rows of the entry's lists.
QList<QuellRow> quellKojiWorks(QuellEntryKind kind = QuellEntryKind::Filled);
QList<QuellRow> quellGyomuWorks(QuellEntryKind kind = QuellEntryKind::Filled);
QList<QuellRow> quellBuppinWorks(QuellEntryKind kind = QuellEntryKind::Filled);
QList<QuellRow> quellMachines(QuellEntryKind kind = QuellEntryKind::Filled);
QList<QuellRow> quellStaff(int count, QuellEntryKind kind = QuellEntryKind::Filled);
QList<QuellRow> quellGoodsTypes();
// The construction staff summary as the page saves it: every code of the three pages in
// their order, the counts of line L being L mod 7, totals 245 and 120.
QList<QuellRow> quellStaffSummary();

// A track-record row of one group (No1, and No2 for goods).
QuellRow quellWork(const QString& No1, const QString& Kemmei, const QString& No2 = QString());
// A machinery row of one business-type name.
QuellRow quellMachine(const QString& GyoshuMei, const QString& KikaikiguMeisho);
