#pragma once

#include "documents/KvCanvasTypes.h"

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <optional>
#include <variant>
#include <vector>

// One recorded page: plain drawing commands in page units (0.1 mm on the designed
// sheet), replayed by PageRenderer into any paint device.

struct KvLineCmd
{
    QLineF line;
    KvPenSpec pen;
};

struct KvRectCmd
{
    QRectF rect;
    std::optional<KvPenSpec> pen; // outline, when drawn
    std::optional<QColor> fill;   // solid fill, when drawn
};

struct KvEllipseCmd
{
    QRectF rect;
    KvPenSpec pen;
};

struct KvTextCmd
{
    QString text;
    QFont font; // pixel size in page units
    QColor color;
    // Maps the text's own coordinates (origin on the baseline at the start of the
    // text, x along the baseline) onto the page; carries compression and rotation.
    QTransform transform;
    QRectF box;                 // the text's cell on the page, for tests and hit checks
    std::optional<QRectF> clip; // page-unit clip of TextRect
};

using KvPageCmd = std::variant<KvLineCmd, KvRectCmd, KvEllipseCmd, KvTextCmd>;

struct KvPage
{
    KvOrientation orientation = poPortrait;
    int paperNumber = 9;
    QSize paperSize{2100, 2970};    // the sheet in 0.1 mm, as oriented
    QSize designedSize{2100, 2970}; // logical size stretched onto the sheet
    std::vector<KvPageCmd> commands;
};
