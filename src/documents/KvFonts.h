#pragma once

#include <QFont>
#include <QString>

// The faces the forms are designed in, by their Windows names: the one place that spells
// them (documents name a face only through these).
namespace KvFace {
inline const QString Gothic = QStringLiteral("ＭＳ ゴシック");
inline const QString Mincho = QStringLiteral("ＭＳ 明朝");
inline const QString PMincho = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString PGothic = QStringLiteral("ＭＳ Ｐゴシック");
} // namespace KvFace

// KvCanvasTypes.h defaults a font spec to one of the faces above, so it is included after
// them; either header may come first.
struct KvFontSpec;
#include "documents/KvCanvasTypes.h"

// The forms name Windows faces; here they are set in the IPA faces of the same
// design (fixed half/full widths for the non-P faces), so the layout is the same on
// every machine that has fonts-ipafont installed.
class KvFonts
{
public:
    // Registers the face substitutions with Qt once; cheap to call again.
    static void install();

    // The face actually used for a form's face name (an "@" vertical prefix is
    // dropped; unknown names pass through).
    static QString substitute(const QString& faceName);

    // True when the four substitute faces are known to the font database.
    static bool substitutesAvailable();

    // The font of a spec with its size in canvas units (0.1 mm) as pixel size.
    static QFont font(const KvFontSpec& spec);

    // Character height (em) in units of a spec: -height for a negative height, the
    // cell height scaled by the face's em/cell ratio for a positive one.
    static int pixelSize(const KvFontSpec& spec);
};
