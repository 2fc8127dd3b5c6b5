#pragma once

#include "documents/KvFonts.h"

#include <QColor>
#include <QFlags>
#include <QString>

// Value types shared by every canvas: orientation, pen, brush and font settings in
// the units the documents think in (0.1 mm, points, face names of the forms).

enum KvOrientation
{
    poPortrait,
    poLandscape
};

enum KvPenStyle
{
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear
};

enum KvBrushStyle
{
    bsSolid,
    bsClear
};

enum KvFontStyle
{
    fsBold = 0x1,
    fsItalic = 0x2,
    fsUnderline = 0x4,
    fsStrikeOut = 0x8
};
Q_DECLARE_FLAGS(KvFontStyles, KvFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(KvFontStyles)

enum KvStringListOption
{
    foJustify = 0x1
};
Q_DECLARE_FLAGS(KvStringListOptions, KvStringListOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(KvStringListOptions)

// Where a text stands relative to its point or box: the first letter is the
// horizontal part (Left, Centre, Right), the second the vertical (Top, Centre, Bottom).
enum class KvAnchor
{
    LT,
    LC,
    LB,
    CT,
    CC,
    CB,
    RT,
    RC,
    RB
};

// The colours the forms use, by the names their authors knew them under.
inline const QColor clBlack{0, 0, 0};
inline const QColor clSilver{0xC0, 0xC0, 0xC0};
inline const QColor clGray{0x80, 0x80, 0x80};
inline const QColor clWhite{0xFF, 0xFF, 0xFF};

// Character height in 0.1 mm of a size in points: round(points * 254 / 72), halves
// away from zero (10.5 pt -> 37).
int kvPointsToUnits(double points);

struct KvFontSpec
{
    QString name = KvFace::Gothic;
    // Negative: character height (em) in units, as a size in points gives it.
    // Positive: cell height including internal leading, as FontHeight(30) gives it.
    int height = -37;
    KvFontStyles style;
    QColor color = clBlack;

    bool operator==(const KvFontSpec&) const = default;
};

struct KvPenSpec
{
    QColor color = clBlack;
    int width = 1;
    KvPenStyle style = psSolid;

    // Width 1 with a broken style is the thinnest line the device can draw, so that
    // dotted rules stay visible at any resolution.
    bool hairline() const { return width <= 1 && style != psSolid && style != psClear; }

    bool operator==(const KvPenSpec&) const = default;
};

struct KvBrushSpec
{
    QColor color = clWhite;
    KvBrushStyle style = bsClear;

    bool operator==(const KvBrushSpec&) const = default;
};

// What GetCanvas exposes of the current drawing state.
struct KvCanvasState
{
    KvFontSpec font;
    KvPenSpec pen;
    KvBrushSpec brush;
};
