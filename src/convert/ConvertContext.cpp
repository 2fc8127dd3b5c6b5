/*
 * Builds the places and notes of a conversion report and reads the source entry for the
 * conversion's parts. targetPlace or sourcePlace makes a finding, add attaches its message and
 * value and files it as a note, and notesInPageOrder sorts the collected notes for the report.
 */
#include "convert/ConvertContext.h"

#include "pagerows/PageRegistry.h"
#include "storage/TXMLIniFile.h"
#include <algorithm>

ReviewFinding ConvertContext::targetPlace(const QString& page, const QString& field,
                                          const QString& caption, int row, const QString& node,
                                          const QString& key) const
{
    ReviewFinding f;
    f.page = page;
    f.pageCaption = entryPageTitle(to, page);
    f.field = field;
    f.fieldCaption = caption;
    f.row = row;
    f.node = node;
    f.key = key;
    return f;
}

ReviewFinding ConvertContext::sourcePlace(const QString& page, const QString& caption,
                                          int row) const
{
    ReviewFinding f;
    f.pageCaption = entryPageTitle(from, page);
    f.fieldCaption = caption;
    f.row = row;
    f.node = page;
    return f;
}

void ConvertContext::add(ConversionOutcome outcome, ReviewFinding at, const QString& message,
                         const QString& value)
{
    at.message = message;
    at.value = value;
    QString sourcePage;
    // A place without a target page comes from sourcePlace: its page name moves from node to
    // sourcePage, so the note names where it came from but is not opened in the new entry.
    if (at.page.isEmpty()) {
        sourcePage = at.node;
        at.node.clear();
    }
    notes.append({outcome, at, sourcePage});
}

QList<ConversionNote> ConvertContext::notesInPageOrder() const
{
    const auto rank = [&](const ConversionNote& n) {
        const QString page = n.at.page.isEmpty() ? n.sourcePage : n.at.page;
        const int index = entryPageIndex(page);
        // Notes with no page at all rank -1 and come first, known pages rank by index, and unknown
        // pages rank 99, after them; stable_sort keeps the order of making within a rank.
        return page.isEmpty() ? -1 : index < 0 ? 99 : index;
    };
    QList<ConversionNote> sorted = notes;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [&](const ConversionNote& a, const ConversionNote& b) { return rank(a) < rank(b); });
    return sorted;
}

ListRow ConvertContext::sourceValues(const QString& node) const
{
    ListRow values;
    // Sections are skipped, and a later entry with a name already taken is dropped by the contains
    // check.
    for (const listitems::SectionEntry& e : listitems::entries(source, node))
        if (!e.isSection && !values.contains(e.name))
            values.insert(e.name, e.text);
    return values;
}

QList<ListRow> ConvertContext::sourceRows(const QString& listPath) const
{
    return listitems::read(source, listPath);
}

bool ConvertContext::sourceHas(const QString& path) const
{
    return source.NodeExists(path);
}

bool isBlankValue(const QString& value)
{
    const QString v = value.trimmed();
    // The value is trimmed first, so a value of only spaces also counts as blank.
    return v.isEmpty() || v == QLatin1String("1899/12/31") || v == QLatin1String("1899/12/30");
}
