#pragma once

#include "CategoryEntry.h"
#include "documents/RecordingCanvas.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "support/DocInstallation.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

class TXMLIniFile;

// A Velmar installation whose working copy is a filled entry of one category, its printer
// drawing on a recording canvas.
class GtbDocTest : public ::testing::Test
{
protected:
    GtbDocTest();

    // The working copy becomes the filled entry of a category.
    void useGyomu();
    void useTatemono();
    void useBuppin();
    // Changes the working copy and saves it.
    void edit(const std::function<void(TXMLIniFile&)>& change);
    void setRoot(const QString& key, const QString& value);

    // The texts drawn by `op` in exactly this box on a page.
    QStringList textsAt(const QString& op, int x1, int x2, int y1, int y2, int page = 1) const;
    QString textAt(const QString& op, int x1, int x2, int y1, int y2, int page = 1) const;
    // The entries of a page, optionally of one operation.
    QList<RecordingCanvas::Entry> onPage(int page, const QString& op = QString()) const;
    bool drawnOn(int page, const QString& text) const;
    // Every text drawn on a page, in drawing order.
    QStringList textsOn(int page) const;
    // The texts drawn inside a box (any operation whose box or point lies inside it).
    QStringList textsWithin(int x1, int x2, int y1, int y2, int page = 1) const;
    bool markOn(int page) const;

    DocInstallation m_install;
    TDoc_velmar_ostrel m_printer;
    RecordingCanvas m_canvas;
};
