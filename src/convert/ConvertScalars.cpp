// The single values: the applicant, the delegate office, the company figures and the
// values around the desired business types. A value both editions keep under the same
// key is carried as it stands; a legal form is carried by its name.
#include "convert/ConvertParts.h"

#include "convert/MasterNames.h"
#include "convert/ScalarFields.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace {

// Darnow's staff counts of the delegate office matter only when there is one.
bool isDelegateCount(const ScalarField& f)
{
    return f.node == qx9::section::YakuinJugyoinsuJoho && f.key.contains(QLatin1String("_2"));
}

// Choices about the application to one municipality, not about the company: whether it
// applies there for the first time, and in or out of its acceptance period.
bool isPerAgency(const ScalarField& f)
{
    return f.node == QLatin1String("/") && (f.key == QLatin1String("ShinkikeizokuFlag") ||
                                            f.key == QLatin1String("TeikiZuijiFlag"));
}

bool holdsSomething(const ScalarField& f, const QString& value)
{
    // A count or amount of zero is nothing to miss.
    if (f.mapping == Mapping::Amount && value.trimmed() == QLatin1String("0"))
        return false;
    return !isBlankValue(value) && value != f.defaultValue;
}

// A legal form is stored by its name: the target's item of the same name, or nothing.
QString masterName(const TXMLIniFile& master, const QString& list, const QString& name)
{
    const QString wanted = masterMatchName(name);
    for (const ListRow& item : listitems::read(master, list))
        if (masterMatchName(item.value(QStringLiteral("Meisho"))) == wanted)
            return item.value(QStringLiteral("Meisho"));
    return QString();
}

} // namespace

void convertScalars(ConvertContext& cx)
{
    const QList<ScalarField> sourceFields = scalarFields(cx.from, cx.fromCategory);
    const QList<ScalarField> targetFields = scalarFields(cx.to, cx.toCategory);
    QHash<QString, const ScalarField*> inSource;
    for (const ScalarField& f : sourceFields)
        inSource.insert(f.id(), &f);
    QHash<QString, ListRow> values;
    const auto sourceValue = [&](const ScalarField& f, bool* present) {
        auto it = values.find(f.node);
        if (it == values.end())
            it = values.insert(f.node, cx.sourceValues(f.node));
        *present = it->contains(f.key);
        return it->value(f.key);
    };

    QMap<QString, int> carriedOnPage; // page -> values carried
    QStringList pageOrder;
    QSet<QString> inTarget;
    for (const ScalarField& t : targetFields) {
        inTarget.insert(t.id());
        if (!pageOrder.contains(t.page))
            pageOrder << t.page;
        QString value = t.defaultValue;
        const ScalarField* s = inSource.value(t.id());
        if (isPerAgency(t)) {
            cx.add(ConversionOutcome::Empty,
                   cx.targetPlace(t.page, t.field, t.caption, -1, t.node, t.key),
                   QStringLiteral("申請先ごとに選ぶ項目です。選択を確認してください"));
        } else if (s) {
            bool present = false;
            const QString stored = sourceValue(*s, &present);
            if (present)
                value = stored;
            if (t.mapping == Mapping::Master && !isBlankValue(value)) {
                const QString name = masterName(cx.toMaster, t.list, value);
                if (name.isEmpty()) {
                    cx.add(ConversionOutcome::LeftOut,
                           cx.targetPlace(t.page, t.field, t.caption, -1, t.node, t.key),
                           QStringLiteral("この申請先の一覧に同じ名称の項目がありません"), value);
                }
                value = name;
            }
            if (holdsSomething(t, value))
                ++carriedOnPage[t.page];
        } else if (t.shown && (cx.delegated || !isDelegateCount(t))) {
            cx.add(ConversionOutcome::Empty,
                   cx.targetPlace(t.page, t.field, t.caption, -1, t.node, t.key),
                   t.mapping == Mapping::Code2 || t.mapping == Mapping::Flag ||
                           t.mapping == Mapping::Radio3
                       ? QStringLiteral("この申請先だけの項目です。選択を確認してください")
                       : QStringLiteral("この申請先だけの項目です。入力してください"));
        }
        if (!cx.target.OpenNode(t.node, true))
            continue;
        cx.target.WriteString(t.key, value);
    }

    for (const ScalarField& s : sourceFields) {
        if (inTarget.contains(s.id()) || isPerAgency(s))
            continue;
        bool present = false;
        const QString value = sourceValue(s, &present);
        if (present && holdsSomething(s, value))
            cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(s.page, s.caption),
                   QStringLiteral("この申請先の様式にない項目です"), value);
    }

    for (const QString& page : std::as_const(pageOrder))
        if (carriedOnPage.value(page) > 0)
            cx.add(ConversionOutcome::Carried,
                   cx.targetPlace(page, QString(), QStringLiteral("入力項目")),
                   QStringLiteral("%1項目を引き継ぎました").arg(carriedOnPage.value(page)));
}
