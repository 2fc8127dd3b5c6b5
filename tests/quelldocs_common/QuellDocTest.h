#pragma once

#include "QuellEntry.h"
#include "documents/RecordingCanvas.h"
#include "documents/TDoc_quell_marsk.h"
#include "support/DocInstallation.h"

#include <QList>
#include <gtest/gtest.h>

// A Quell installation of its own, the edition's printer drawing on a recording canvas.
class QuellDocTest : public ::testing::Test
{
protected:
    QuellDocTest();

    QString workingCopy() { return m_install.dm().TemporaryfilePath(); }
    // The working copy becomes the filled entry, then these root values are written over it.
    void useEntry(const KeyValues& changes = {}, QuellEntryKind kind = QuellEntryKind::Filled);
    // Rewrites one list of the working copy.
    void setList(const QString& section, const QString& list, const QList<QuellRow>& rows);
    // Removes a section or value of the working copy.
    void removeNode(const QString& parent, const QString& name);

    // The entries of one operation on a page, in drawing order.
    QList<RecordingCanvas::Entry> ops(const QString& op, int page = 1) const;
    // Whether the confirmation mark (both texts) is on the page.
    bool markOn(int page) const;
    // Every text drawn on a page, in drawing order.
    QStringList textsOn(int page) const;
    // The pages a text was drawn on.
    QList<int> pagesOf(const QString& text) const;

    DocInstallation m_install;
    TDoc_quell_marsk m_printer;
    RecordingCanvas m_canvas;
};

QList<int> entryBox(const RecordingCanvas::Entry& e);
