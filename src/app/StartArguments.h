#pragma once

#include <QString>
#include <QStringList>

// The program's command line: KV_QX9 [--edition NAME] [FILE.qx9]. The edition matters
// only for an installed program, which holds all three; a portable program folder is
// one edition already. A file is opened as "提出データ（QX9形式）を修正" would open it.
struct StartArguments
{
    QString edition; // "velmar", "quell", "darnow" or empty
    QString file;    // absolute path, or empty

    // Arguments without the program name. Unknown options are ignored, as a desktop
    // launcher may pass its own.
    static StartArguments Parse(const QStringList& arguments);

    // The edition asked for, else the one the file's agency number belongs to, else
    // an empty text (the first installed).
    QString EditionToStart() const;
};
