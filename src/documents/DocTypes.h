#pragma once

#include "documents/KvCanvasTypes.h"
#include "shell/Edition.h"

#include <QList>
#include <QString>
#include <optional>

class TKV_Docs_Base;

// Each edition has its own document printer and dispatch table. The documents' name
// for the one edition value.
using DocEdition = Edition;

// The print pages' business categories, in the same order as the wizard's categories,
// so that a page can hand its own category over with a plain cast.
enum class DocCategory : int
{
    Koji = 0,
    Gyomu = 1,
    Tatemono = 2,
    Buppin = 3
};

// The edition of an agency number ("990017" Velmar, "990025" Darnow, "990033" Quell).
std::optional<DocEdition> DocEditionOf(const QString& ShinseikikanNo);
// The category of a full category code ("0100000000" … "0300000000").
std::optional<DocCategory> DocCategoryOf(const QString& GyoshuType);
// "Velmar", "Quell", "Darnow", for messages and listings.
QString DocEditionName(DocEdition edition);

// Draws one document on the printer's canvas. Captureless, so a table row is plain data.
using DocRoutine = void (*)(TKV_Docs_Base& printer);

// One row of an edition's dispatch table: what a DocIndex draws.
struct DocEntry
{
    int DocIndex = 0;
    QString Routine; // the document routine's name, e.g. "K0600_Shinseisho"
    QString Title;   // the title the confirmation question uses, with its 『』
    // The preview component the document is shown in; the printed orientation is the
    // document's own.
    KvOrientation Preview = poPortrait;
    DocRoutine Draw = nullptr; // null: listed, but the edition draws nothing for it

    bool Available() const { return Draw != nullptr; }
};

// One row of a print page's document grid.
struct DocPrintRow
{
    QString Row;      // button suffix: "K1", "I3", "B2", …
    QString Name;     // 「書類の名称」 column
    int DocIndex = 0; // 0: the row's buttons lead nowhere
    QString FormNote; // 「様式」 column
    bool Hidden = false;
};
