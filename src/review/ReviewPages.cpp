#include "review/ReviewPages.h"

#include "pagerows/KibogyoshuKojiLayout.h"
#include "pagerows/PageTables.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"

#include <QSet>

namespace {

const QString kKeishin = qx9::section::KeishinJoho;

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
    static const QList<ReviewPage> pages = [] {
        QList<ReviewPage> read;
        for (const PageRow& row : pageRows()) {
            if (row.check != CheckReads::Rows && row.check != CheckReads::RowsAndGrid)
                continue;
            ReviewPage page{row.name, {}, row.category};
            page.onlyWithDelegate = row.onlyWithDelegate;
            // The application's date is printed on every application form; the years in
            // business are a number the forms print as one.
            switch (row.id) {
            case PageId::Honten:
                page.rows = hontenRows();
                break;
            case PageId::Shiten:
                page.rows = shitenRows();
                break;
            case PageId::Kaishajoho:
                page.rows = examined(kaishajohoRows(), {{QStringLiteral("ShinseishosakuseiDate")},
                                                        {QStringLiteral("Eigyonensu")}});
                break;
            case PageId::Kibogyoshu_Koji:
                page.rows = keishinRows();
                page.halfWidthDigits = {QStringLiteral("KensetsugyoKyokaBangoNo1")};
                break;
            default:
                throw KvError(QStringLiteral("検査する行のないページです: ") + row.name);
            }
            read.append(page);
        }
        return read;
    }();
    return pages;
}
