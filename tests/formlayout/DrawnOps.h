#pragma once

#include "documents/KvFitObserver.h"
#include "documents/RecordingCanvas.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a document drew, as text to keep and compare: one case is one routine drawn from one
// source in one mode,
//
//     # velmar_koji_full edit
//     pages 2 P,P
//     001|TextRectJust|810,1310,420,480|0|使用印鑑届|font ＭＳ ゴシック -71 0 #000000
//     001|Line|160,2795,1070,1070|0||pen #000000 1 0
//     001|FillRect|200,1900,1870,1930|0||brush #c0c0c0 0|under 0
//     001|fit|0.534|0|株式会社髙﨑…
//
// - a text operation (TextOut*, TextRect*, one StringListOut line per row written) with its
//   box (a point repeats its x and y), cell count, text and font (face, height, style,
//   colour); a text of nothing but blanks prints nothing and is not recorded, so whether a
//   routine hands an empty value to the canvas is free;
// - a figure with its pen (colour, width, style), a Rectangle also with its brush; a FillRect
//   draws no outline, so only its brush, and "under N": the operations drawn before it on
//   its page that it covers (a fill over a text hides it);
// - a text the fitting rules could not show legibly, as the fit observer is told of it: its
//   share of the natural size, whether a rest is left out, the whole text.
//
// The lines after "pages" are sorted (page first), so the order of drawing is free except
// for what a fill covers.
class DrawnFitNotes : public KvFitObserver
{
public:
    void textNotFitting(const KvFitNote& note) override { m_notes.append(note); }
    const QList<KvFitNote>& notes() const { return m_notes; }

private:
    QList<KvFitNote> m_notes;
};

// "edit" for the editing mode (0, with the confirmation mark), "file" for printing from a
// file (4).
QString drawnModeName(int mode);

// The text of one case, ending in a line break.
QString drawnCaseText(const QString& source, const QString& mode, const RecordingCanvas& canvas,
                      const QList<KvFitNote>& notes);
