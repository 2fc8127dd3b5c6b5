#include "review/ReviewPages.h"

#include "pagerows/KibogyoshuKojiLayout.h"
#include "pagerows/PageTables.h"

#include <QSet>

namespace {

const QString kKeishin = QStringLiteral("/KeishinJoho");

// The examiner's rules where they go beyond the page: a field asked for although its
// label is not red, and a text field that holds a number.
struct ExaminerRule
{
    QSet<QString> required; // keys whose row must not be empty
    QSet<QString> numbers;  // keys of text fields that hold a number
};

QList<RowSpec> examined(QList<RowSpec> rows, const ExaminerRule& rule)
{
    for (RowSpec& r : rows) {
        for (FieldSpec& f : r.fields) {
            if (rule.required.contains(f.key))
                r.required = true;
            if (rule.numbers.contains(f.key) && f.mapping == Mapping::Text)
                f.mapping = Mapping::Amount;
        }
    }
    return rows;
}

// The management examination's results above the construction types grid. Every
// edition's check sheet prints the scores and the base date; an application without them
// has no examination. The page writes its two dates itself (an empty one as 1899/12/31),
// so its rows carry no key for them: here they are read where the page stores them.
QList<RowSpec> keishinRows()
{
    const KibogyoshuKojiLayout layout = KibogyoshuKojiLayout::forEdition(Edition::Velmar);
    QList<RowSpec> rows = layout.scoreRows() + layout.permitRows();
    const QString datePrefix = QStringLiteral("jvdbdpedt");
    for (RowSpec& r : rows)
        for (FieldSpec& f : r.fields)
            if (f.kind == FieldKind::Date && f.key.isEmpty() && f.name.startsWith(datePrefix)) {
                f.key = f.name.mid(datePrefix.size());
                f.node = kKeishin;
                f.mapping = Mapping::Date;
            }
    return examined(rows, {{QStringLiteral("X2"), QStringLiteral("Y"), QStringLiteral("W"),
                            QStringLiteral("ShinsaKijumDate")},
                           {}});
}

} // namespace

const QList<ReviewPage>& reviewPages()
{
    // The application's date is printed on every application form; the years in business
    // are a number the forms print as one.
    static const QList<ReviewPage> pages = {
        {QStringLiteral("tbshtHonten"), hontenRows()},
        {QStringLiteral("tbshtShiten"), shitenRows()},
        {QStringLiteral("tbshtKaishajoho"),
         examined(kaishajohoRows(),
                  {{QStringLiteral("ShinseishosakuseiDate")}, {QStringLiteral("Eigyonensu")}})},
        {QStringLiteral("tbshtKibogyoshu_Koji"),
         keishinRows(),
         GyoshuCategory::Koji,
         {QStringLiteral("KensetsugyoKyokaBangoNo1")}},
    };
    return pages;
}
