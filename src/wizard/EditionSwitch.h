#pragma once

#include "convert/ConversionNote.h"

#include <QList>
#include <QString>
#include <optional>

// A window shows one edition, and one program runs at a time. An entry made for another
// installed edition is kept as a draft of that installation; the window then asks for
// that edition's window to take over and closes. The program (app) opens it once this
// window is gone and hands it the draft to open.
struct EditionSwitch
{
    // What the data module of the other installation is made with.
    QString exeFilePath;
    QString edition;
    // The draft to open there on its first page, and the report of its conversion.
    QString draft;
    QList<ConversionNote> notes;
};

void requestEditionSwitch(const EditionSwitch& request);
// The request waiting, taken (the next call gives nothing).
std::optional<EditionSwitch> takeEditionSwitch();
