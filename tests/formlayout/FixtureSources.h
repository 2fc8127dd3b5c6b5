#pragma once

#include "documents/DocTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// The entries every document of an edition is drawn from in the recording and the layout
// check:
//
// - every fixture entry kept by the test folders (tests/*/fixtures/*.qx9), by its file name
//   without ".qx9", the edition read from its agency number;
// - "none": a source file that does not exist, for the empty forms and the documents that
//   print only the mark without an entry;
// - variants written for the run from a fixture, named "<fixture>~<change>", for branches
//   no fixture reaches: no delegate (every fixture has one) and empty lists.
struct DrawSource
{
    QString name;
    QString path;
};

// Every fixture entry under tests/*/fixtures, sorted by path.
QStringList fixtureEntries();

// The sources of an edition, sorted by name. Variants are written into `dir`, and "none"
// names a file there that does not exist.
QList<DrawSource> drawSources(DocEdition edition, const QString& dir);
