#pragma once

// The editions' dispatch tables, one file each (DocTable_<edition>.cpp). Each row names its
// routine, DocCall<…>; a row without one (nullptr) is listed but draws nothing:
//     DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::K0600_Shinseisho>

#include "documents/DocTypes.h"
#include "documents/TKV_Docs_Base.h"
#include "shell/KvError.h"

#include <QList>
#include <QMap>

struct DocEditionTable
{
    QList<DocEntry> entries; // in DocIndex order
    QMap<DocCategory, QList<DocPrintRow>> printRows;
    int labelDocIndex = 0;
};

const DocEditionTable& velmarDocTable();
const DocEditionTable& quellDocTable();
const DocEditionTable& darnowDocTable();

// Calls a routine of an edition printer; the printer must be of that edition.
template <class Printer, void (Printer::*Routine)()> void DocCall(TKV_Docs_Base& printer)
{
    auto* edition = dynamic_cast<Printer*>(&printer);
    if (!edition)
        throw KvError(QStringLiteral("帳票の版が一致しません"));
    (edition->*Routine)();
}

// The label belongs to the base and serves every edition.
inline void DocCallLabel(TKV_Docs_Base& printer)
{
    printer.C0100_CDFDLabel();
}
