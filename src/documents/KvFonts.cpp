/*
 * Maps the Windows face names the forms use to IPA faces and builds the QFont for a KvFontSpec.
 * `install()` registers the mapping with Qt as substitutions. `font()` installs them, sets style
 * flags on the substituted family, and takes its pixel size from `pixelSize()`. For a positive
 * height, `pixelSize()` scales by an em/cell ratio measured once per face and cached.
 */
#include "documents/KvFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <cmath>

namespace {

struct FaceMapping
{
    // A reference to the KvFace constant, so each mapping compares against the one spelling of
    // that face name.
    const QString& windowsFace;
    const char* ipaFace;
};

const FaceMapping kFaces[] = {
    {KvFace::Gothic, "IPAGothic"},
    {KvFace::Mincho, "IPAMincho"},
    {KvFace::PMincho, "IPAPMincho"},
    {KvFace::PGothic, "IPAPGothic"},
};

// The size a new canvas starts with when a spec carries no height.
constexpr int kDefaultPixelSize = 37;

QFont baseFont(const QString& family, const KvFontSpec& spec)
{
    QFont f(family);
    f.setBold(spec.style.testFlag(fsBold));
    f.setItalic(spec.style.testFlag(fsItalic));
    f.setUnderline(spec.style.testFlag(fsUnderline));
    f.setStrikeOut(spec.style.testFlag(fsStrikeOut));
    // Unhinted outlines give the same advances on screen, printer and PDF; no
    // kerning, as the forms were laid out with plain advances.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

// em / (ascent + descent) of a face, measured once at a large size.
double emPerCell(const QString& family, const KvFontSpec& spec)
{
    static QHash<QString, double> cache;
    // The key holds only the family and the bold flag, so specs that differ in italic, underline
    // or strike-out share one cached ratio.
    const QString key = family + QLatin1String(spec.style.testFlag(fsBold) ? "|b" : "|n");
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QFont f = baseFont(family, spec);
    constexpr int ref = 1000;
    f.setPixelSize(ref);
    const QFontMetricsF m(f);
    const double cell = m.ascent() + m.descent();
    // Example: at 1000 px, if ascent plus descent is 1250 the ratio is 0.8, so a cell height of 50
    // gives an em of 40. A face reporting no cell falls back to 1.0.
    const double ratio = cell > 0 ? ref / cell : 1.0;
    cache.insert(key, ratio);
    return ratio;
}

} // namespace

void KvFonts::install()
{
    // Substitutions are registered with Qt globally, so one registration serves every later font;
    // repeat calls return at once.
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const auto& face : kFaces)
        QFont::insertSubstitution(face.windowsFace, QString::fromLatin1(face.ipaFace));
}

QString KvFonts::substitute(const QString& faceName)
{
    QString name = faceName.startsWith(u'@') ? faceName.mid(1) : faceName;
    for (const auto& face : kFaces) {
        if (name == face.windowsFace)
            return QString::fromLatin1(face.ipaFace);
    }
    return name;
}

bool KvFonts::substitutesAvailable()
{
    const QStringList families = QFontDatabase::families();
    for (const auto& face : kFaces) {
        if (!families.contains(QString::fromLatin1(face.ipaFace)))
            return false;
    }
    return true;
}

int KvFonts::pixelSize(const KvFontSpec& spec)
{
    // A negative height is already an em size (-40 gives 40); zero takes the default; a positive
    // height is a cell height converted through the face's ratio and kept at least 1.
    if (spec.height < 0)
        return -spec.height;
    if (spec.height == 0)
        return kDefaultPixelSize;
    const double em = spec.height * emPerCell(substitute(spec.name), spec);
    return std::max(1, static_cast<int>(std::lround(em)));
}

QFont KvFonts::font(const KvFontSpec& spec)
{
    // Installing here makes the substitution hold even when no PageCanvas has been constructed.
    install();
    QFont f = baseFont(substitute(spec.name), spec);
    f.setPixelSize(pixelSize(spec));
    return f;
}
