#pragma once

#include "documents/RecordingCanvas.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "support/DocInstallation.h"

#include <QList>
#include <QPoint>
#include <gtest/gtest.h>

// A Velmar installation of its own, the edition's printer drawing on a recording canvas.
class VelmarDocTest : public ::testing::Test
{
protected:
    VelmarDocTest();

    // The working copy becomes the fully filled construction entry (the construction
    // documents' fixture generator), then these root values are written over it.
    void useFixture(const KeyValues& changes = {});

    // The entries of one operation on a page, in drawing order.
    QList<RecordingCanvas::Entry> ops(const QString& op, int page = 1) const;
    // The box (x1, x2, y1, y2) of the first entry with this text, or an empty list.
    QList<int> boxOf(const QString& text, const QString& op = QString()) const;
    // Whether the confirmation mark (both texts) is on the page.
    bool markOn(int page) const;
    // Every text drawn on a page, joined by line breaks (for failure messages and
    // searching).
    QString textsOn(int page) const;

    DocInstallation m_install;
    TDoc_velmar_ostrel m_printer;
    RecordingCanvas m_canvas;
};

// An entry's x1, x2, y1, y2.
QList<int> entryBox(const RecordingCanvas::Entry& e);
