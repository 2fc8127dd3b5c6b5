/*
 * Lists the single values an edition keeps for a category, built from the page descriptions: each
 * described page's fields and table cells that belong to the edition, then for construction the
 * values around the business types grid, then for consultants outside Velmar the TECRIS ID.
 * addField keys each value on node and key, so a value met twice stays where it first appeared and
 * the list keeps page order.
 */
#include "convert/ScalarFields.h"

#include "pagerows/KibogyoshuKojiLayout.h"
#include "pagerows/PageRegistry.h"
#include "review/ReviewPages.h"
#include "storage/FileKeys.h"

namespace {

const QString kKeishin = qx9::section::KeishinJoho;

// True when the mask has the edition's bit.
bool inEdition(EditionMask mask, Edition edition)
{
    return (mask & maskOf(edition)) != 0;
}

// The words of a caption, blank ones left out.
QString joinWords(const QStringList& words)
{
    // Words are trimmed, blank ones dropped, and the rest joined by one space: {"A", " ", "B "}
    // gives "A B".
    QStringList kept;
    for (const QString& w : words)
        if (!w.trimmed().isEmpty())
            kept << w.trimmed();
    return kept.join(QLatin1Char(' '));
}

// A value counts as typed only when its row is visible and its input enabled; the default is what
// its mapping stores for nothing entered.
ScalarField fromSpec(const FieldSpec& f, const QString& page, const QString& caption, bool shown,
                     bool required)
{
    ScalarField s;
    s.node = f.node;
    s.key = f.key;
    s.mapping = f.mapping;
    s.page = page;
    s.field = f.name;
    s.caption = caption;
    s.list = f.list;
    s.defaultValue = defaultStored(f.mapping);
    s.shown = shown && f.enabled;
    s.required = required;
    return s;
}

// A linear search by id; the first value of an id wins.
void addField(QList<ScalarField>& out, const ScalarField& field)
{
    for (const ScalarField& f : std::as_const(out))
        if (f.id() == field.id())
            return; // a value shown twice is kept where it first appears
    out.append(field);
}

// Rows, table rows and cells are each filtered by edition; cells and fields without a key or with
// Mapping::None keep no value.
void describedPages(QList<ScalarField>& out, Edition edition)
{
    for (const ReviewPage& page : reviewPages()) {
        for (const RowSpec& row : page.rows) {
            if (!inEdition(row.editions, edition))
                continue;
            const bool shown = !row.alwaysHidden;
            if (row.kind == RowKind::Table) {
                for (const TableRowSpec& tr : row.table.rows) {
                    if (!inEdition(tr.editions, edition))
                        continue;
                    for (int c = 0; c < tr.cells.size(); ++c) {
                        const FieldSpec& f = tr.cells.at(c);
                        if (f.key.isEmpty() || f.mapping == Mapping::None ||
                            !inEdition(f.editions, edition))
                            continue;
                        // A cell beyond the table's declared columns has no column heading.
                        const QString column = c < row.table.columns.size()
                                                   ? row.table.columns.at(c).in(edition)
                                                   : QString();
                        // Without an accessible name a cell is named by the table title, the row
                        // label and the column heading; table cells are never marked required.
                        const QString caption = f.accessibleName.isEmpty()
                                                    ? joinWords({row.table.title.in(edition),
                                                                 tr.label.in(edition), column})
                                                    : f.accessibleName;
                        addField(out, fromSpec(f, page.name, caption, shown, false));
                    }
                }
                continue;
            }
            for (const FieldSpec& f : row.fields) {
                if (f.key.isEmpty() || f.mapping == Mapping::None ||
                    !inEdition(f.editions, edition))
                    continue;
                const QString caption =
                    f.accessibleName.isEmpty() ? row.label.in(edition) : f.accessibleName;
                addField(out, fromSpec(f, page.name, caption, shown, row.required));
            }
        }
    }
}

// The values above and below the construction business types grid.
void keishinHeader(QList<ScalarField>& out, Edition edition)
{
    // Header keys that have their own input, caption and mapping; any other key is an amount in
    // input "plKEdt" plus its key.
    struct Known
    {
        const char* key;
        const char* field;
        const char* caption;
        Mapping mapping;
    };
    static const Known known[] = {
        {"HeikinFlag", "rdbtnHeikinFlag", "2又は3年平均", Mapping::Text},
        {"X2", "plKEdtX2", "評点(X2)", Mapping::Amount},
        {"Y", "plKEdtY", "評点(Y)", Mapping::Amount},
        {"W", "plKEdtW", "評点(W)", Mapping::Amount},
        {"ShinsaKijumDate", "jvdbdpedtShinsaKijumDate", "審査基準日", Mapping::Date},
        {"KensetsugyoKyokaDaijinChiji1", "cmbKensetsugyoKyokaDaijinChiji1",
         "建設業許可番号 許可行政庁", Mapping::Text},
        {"KensetsugyoKyokaBangoNo1", "plKEdtKensetsugyoKyokaBangoNo1", "建設業許可番号 番号",
         Mapping::Text},
        {"KensetsugyoKyokaDate1", "jvdbdpedtKensetsugyoKyokaDate1", "建設業許可年月日",
         Mapping::Date},
    };
    // Every key the edition's construction grid layout writes becomes a value in KeishinJoho.
    const KibogyoshuKojiLayout layout = KibogyoshuKojiLayout::forEdition(edition);
    const QList<GridColumn> columns = layout.columns();
    const QString page = pageRow(PageId::Kibogyoshu_Koji).name;
    for (const QString& key : layout.writtenKeys()) {
        ScalarField s;
        s.node = kKeishin;
        s.key = key;
        s.page = page;
        s.mapping = Mapping::Amount;
        s.field = QStringLiteral("plKEdt") + key;
        for (const Known& k : known) {
            if (key != QLatin1String(k.key))
                continue;
            s.field = QString::fromLatin1(k.field);
            s.caption = QString::fromUtf8(k.caption);
            s.mapping = k.mapping;
        }
        if (s.caption.isEmpty()) {
            // A total below the grid, named after its column.
            const int c = layout.totalColumn(key);
            const QString heading = c >= 0 ? columns.at(c).title : key;
            s.caption = heading.simplified().remove(u' ') + QStringLiteral("合計");
        }
        // The page writes its choice and its empty dates in its own way.
        if (key == QLatin1String("HeikinFlag"))
            s.defaultValue = QStringLiteral("2");
        else if (s.mapping == Mapping::Date)
            s.defaultValue = QStringLiteral("1899/12/31");
        else
            s.defaultValue = defaultStored(s.mapping);
        addField(out, s);
    }
}

} // namespace

// The described pages come first, then the category's own values, so page values win any duplicate
// id.
QList<ScalarField> scalarFields(Edition edition, GyoshuCategory category)
{
    QList<ScalarField> out;
    describedPages(out, edition);
    if (category == GyoshuCategory::Koji)
        keishinHeader(out, edition);
    // The TECRIS ID is appended without addField, with Text mapping and an empty default.
    if (category == GyoshuCategory::Gyomu && edition != Edition::Velmar) {
        ScalarField tecris;
        tecris.node = qx9::section::ShinseiGyoshuJoho(GyoshuCategory::Gyomu);
        tecris.key = QStringLiteral("TECRISID");
        tecris.page = pageRow(PageId::Kibogyoshu_Gyomu).name;
        tecris.field = QStringLiteral("plKEdtTECRISID");
        tecris.caption = QStringLiteral("TECRIS企業ID（会社コード）");
        // Darnow only carries a stored value through.
        tecris.shown = edition == Edition::Quell;
        out.append(tecris);
    }
    return out;
}
