#pragma once

#include "documents/FormDescription.h"
#include "documents/RecordingCanvas.h"

#include <QStringList>

// The layout rules every printed form keeps, checked two ways:
//
// - on a description: every box lies on the sheet, the columns of a list lie side by side
//   inside the list without overlapping, the rows end on the sheet, and every fixed caption
//   fits its box with the real font (a justified caption is compressed by its own rule);
// - on what a document drew: every figure and text lies on the sheet, no one-line text is
//   wider than the box that clips it, no text has more characters than its cells, and no
//   wrapped row starts with a closing bracket or punctuation or ends with an opening
//   bracket.
//
// Each returns one line per problem, naming the form (or page) and the text.
QStringList formLayoutProblems(const FormDescription& form);
QStringList drawnLayoutProblems(const RecordingCanvas& canvas, const QString& document);
