#pragma once

#include "darnowdocs_entry/DarnowEntry.h"
#include "documents/RecordingCanvas.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "support/DocInstallation.h"
#include "support/Printers.h"

#include <QList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages for texts.
// A Darnow installation of its own, the edition's printer drawing on a recording canvas.
class DarnowDocTest : public ::testing::Test
{
protected:
    DarnowDocTest();

    // The working copy becomes a filled entry of the category, then these root values are
    // written over it (an empty value is written as empty, not removed).
    void useEntry(DarnowEntryKind kind, const KeyValues& changes = {}, bool maximal = false);
    // Removes a root value from the working copy.
    void removeValue(const QString& key);

    // The entries of one operation on a page, in drawing order.
    QList<RecordingCanvas::Entry> ops(const QString& op, int page = 1) const;
    // Every entry with this text on a page.
    QList<RecordingCanvas::Entry> onPage(const QString& text, int page) const;
    // The box (x1, x2, y1, y2) of the first entry with this text, or an empty list.
    QList<int> boxOf(const QString& text, const QString& op = QString()) const;
    // Whether the confirmation mark (both texts) is on the page.
    bool markOn(int page) const;
    // Every text drawn on a page, joined by line breaks.
    QString textsOn(int page) const;
    // The texts drawn inside a region of a page (entry's x1, y1 inside), in drawing order.
    QStringList textsIn(int page, int x1, int x2, int y1, int y2) const;
    // The same, without the form's own texts: what `draw` adds from the working copy to
    // the form it draws without one.
    QStringList dataTextsIn(const std::function<void()>& draw, int page, int x1, int x2, int y1,
                            int y2);

    DocInstallation m_install;
    TDoc_Darnow_marsk m_printer;
    RecordingCanvas m_canvas;
};

// An entry's x1, x2, y1, y2.
QList<int> entryBox(const RecordingCanvas::Entry& e);
