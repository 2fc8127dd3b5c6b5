#pragma once

#include "KojiEntry.h"
#include "documents/RecordingCanvas.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "support/DocInstallation.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

class TXMLIniFile;

// A Velmar installation whose working copy is the fully filled construction entry, its
// printer drawing on a recording canvas.
class KojiDocTest : public ::testing::Test
{
protected:
    KojiDocTest();
    void SetUp() override;

    // Changes the working copy and saves it.
    void edit(const std::function<void(TXMLIniFile&)>& change);

    // The texts drawn by `op` in exactly this box (a point's x and y for TextOut*) on a
    // page; usually one.
    QStringList textsAt(const QString& op, int x1, int x2, int y1, int y2, int page = 1) const;
    QString textAt(const QString& op, int x1, int x2, int y1, int y2, int page = 1) const;
    // The entries of one page, optionally of one operation.
    QList<RecordingCanvas::Entry> onPage(int page, const QString& op = QString()) const;
    // Whether a text was drawn anywhere on a page.
    bool drawnOn(int page, const QString& text) const;
    // The rows written by StringListOut in a column (x range), on a page, top to bottom.
    QStringList wrappedRows(int xl, int xr, int y1, int y2, int page = 1) const;

    DocInstallation m_install;
    TDoc_velmar_ostrel m_printer;
    RecordingCanvas m_canvas;
};

// The list items of /KeishinJoho/KeishinList for the trade tests: one per row.
struct TradeRow
{
    QString No1;
    QString TokuhanNo;
    QString ShinseiFlag;
    QString P;
};
void writeTradeRows(TXMLIniFile& xml, const QList<TradeRow>& rows);
