// The technical staff list. Velmar and Quell list people (Velmar with up to five
// qualifications, Quell with its main one), Darnow lists qualifications (one row each,
// the person repeated). The source is read as people with their qualifications and
// written in the target's way; qualifications and business types pass by name.
#include "convert/ConvertStaff.h"

#include "convert/ListConversion.h"
#include "convert/MasterNames.h"
#include "pagerows/GijutsushokuimmeiboTables.h"
#include "pagerows/PageRegistry.h"
#include "storage/FileKeys.h"

namespace {

// Together with kBirth, identifies the consecutive rows of one person when Darnow's rows are
// merged.
const QString kShimei = QStringLiteral("Shimei");
const QString kBirth = QStringLiteral("Seinengappi");
// What belongs to one qualification rather than to the person.
const QStringList kQualificationDetail = {QStringLiteral("MenkyoNo"),
                                          QStringLiteral("MenkyoNengappi")};

// Matches YushikakuNo1, YushikakuNo2 and so on.
bool isQualification(const MeiboColumn& c)
{
    return c.key.startsWith(QLatin1String("YushikakuNo"));
}

// A combo that does not list qualifications is taken as a business type, stored as a code of its
// own list.
bool isBusinessType(const MeiboColumn& c)
{
    return c.kind == MeiboColumn::Kind::Combo && c.items != MeiboColumn::Items::Qualifications;
}

struct Qualification
{
    QString name;   // the master's name, or the text typed where the page takes text
    ListRow detail; // licence number and date
};

struct Person
{
    ListRow fields; // person columns; business types by name
    QList<Qualification> quals;
};

// An edition's staff list page, as the conversion needs it.
struct StaffShape
{
    // Null when the edition and category have no staff list. The other fields then keep their
    // defaults, and callers check this first.
    const MeiboVariant* variant = nullptr;
    QString page;
    QString listPath;
    QList<MeiboColumn> qualifications; // YushikakuNo1..n
    QList<MeiboColumn> personColumns;  // everything else but the qualification details
    QStringList detailKeys;
    // Only Darnow writes a row for each qualification.
    bool rowPerQualification = false;
    // Taken from the first qualification combo. Later combos leave it as it is, because its path
    // is no longer empty.
    MasterList qualificationList;
    QHash<QString, MasterList> typeLists; // key -> list naming its business types

    // In column order, for pairing and for the report.
    QStringList personKeys() const
    {
        QStringList keys;
        for (const MeiboColumn& c : personColumns)
            keys << c.key;
        return keys;
    }
};

// Sorts each column into one of three groups: qualification, licence detail, or person column.
// Each business-type column gets its list of names.
StaffShape staffShape(Edition edition, GyoshuCategory category, const TXMLIniFile& master)
{
    StaffShape s;
    s.variant = meiboVariant(edition, category);
    if (!s.variant)
        return s;
    s.page = pageRow(categoryPage(PageId::Gijutsushokuimmeibo_Koji, category)).name;
    s.listPath = qx9::list::GijutsushokuimmeiboList(category);
    s.rowPerQualification = edition == Edition::Darnow;
    for (const MeiboColumn& c : s.variant->columns) {
        if (isQualification(c)) {
            s.qualifications.append(c);
            if (c.kind == MeiboColumn::Kind::Combo && s.qualificationList.path().isEmpty())
                s.qualificationList = MasterList(master, c.list);
        } else if (kQualificationDetail.contains(c.key)) {
            s.detailKeys << c.key;
        } else {
            s.personColumns.append(c);
            if (isBusinessType(c))
                s.typeLists.insert(c.key, MasterList(master, c.typeList));
        }
    }
    return s;
}

// Every column counts, details and qualifications included. For example, a row holding only a
// licence date is still read.
bool rowHolds(const ListRow& row, const StaffShape& s)
{
    for (const MeiboColumn& c : s.variant->columns) {
        const QString value = row.value(c.key);
        // A combo left empty is stored as zeros.
        if (c.kind == MeiboColumn::Kind::Combo ? storedCode(value) > 0 : !isBlankValue(value))
            return true;
    }
    return false;
}

// Counts the rows in use in rowsUsed, which can exceed the number of people returned once Darnow's
// rows are merged.
QList<Person> readPeople(ConvertContext& cx, const StaffShape& s, int* rowsUsed)
{
    QList<Person> people;
    *rowsUsed = 0;
    for (const ListRow& row : cx.sourceRows(s.listPath)) {
        if (!rowHolds(row, s))
            continue;
        ++*rowsUsed;
        Person p;
        for (const MeiboColumn& c : s.personColumns) {
            QString value = row.value(c.key);
            if (isBusinessType(c)) {
                const int code = storedCode(value);
                // A code missing from the source's list becomes the text "（コード n）", so its code
                // still shows where it is reported.
                value = code > 0 ? s.typeLists.value(c.key).name(code) : QString();
                if (code > 0 && value.isEmpty())
                    value = QStringLiteral("（コード%1）").arg(code);
            }
            p.fields.insert(c.key, value);
        }
        for (int q = 0; q < s.qualifications.size(); ++q) {
            const MeiboColumn& c = s.qualifications.at(q);
            const QString stored = row.value(c.key);
            Qualification qual;
            if (c.kind == MeiboColumn::Kind::Combo) {
                const int code = storedCode(stored);
                // A zero code is an empty combo and gives no qualification.
                if (code == 0)
                    continue;
                qual.name = s.qualificationList.name(code);
                if (qual.name.isEmpty())
                    qual.name = QStringLiteral("（コード%1）").arg(code);
            } else {
                // A text column keeps what was typed, trimmed.
                qual.name = stored.trimmed();
            }
            // A row has one set of licence details, so they are attached to its first
            // qualification column only.
            if (q == 0)
                for (const QString& key : s.detailKeys)
                    qual.detail.insert(key, row.value(key));
            // Every detail key is inserted for the first column, blank or not. So when the page
            // has detail columns, its first qualification is kept even without a name.
            if (!qual.name.isEmpty() || !qual.detail.isEmpty())
                p.quals.append(qual);
        }
        // Darnow lists a person once per qualification: consecutive rows of one person
        // are one person again.
        if (s.rowPerQualification && !people.isEmpty()) {
            // Only the previous person is compared, so rows of one person that are not consecutive
            // stay separate people.
            Person& last = people.last();
            const QString name = p.fields.value(kShimei).trimmed();
            // A blank name never merges. The birth dates must match exactly, without trimming.
            if (!name.isEmpty() && name == last.fields.value(kShimei).trimmed() &&
                p.fields.value(kBirth) == last.fields.value(kBirth)) {
                last.quals += p.quals;
                // Earlier rows win: a later row only fills the person columns that are still
                // blank.
                for (auto it = p.fields.constBegin(); it != p.fields.constEnd(); ++it)
                    if (isBlankValue(last.fields.value(it.key())))
                        last.fields.insert(it.key(), it.value());
                continue;
            }
        }
        people.append(p);
    }
    return people;
}

// Reports through integer whether the cell holds a plain number. A non-integer code is zero-padded
// to the qualification digits for qualification combos, and to codeWidth otherwise. For example,
// code 7 with width 3 gives "007".
QString codeText(const MeiboColumn& c, int code, bool* integer)
{
    *integer = c.integerCode;
    if (c.integerCode)
        return QString::number(code);
    return QString::number(code).rightJustified(
        c.kind == MeiboColumn::Kind::Combo && c.items == MeiboColumn::Items::Qualifications
            ? c.digits
            : c.codeWidth,
        u'0');
}

} // namespace

void convertStaffList(ConvertContext& cx)
{
    const StaffShape from = staffShape(cx.from, cx.fromCategory, cx.fromMaster);
    const StaffShape to = staffShape(cx.to, cx.toCategory, cx.toMaster);
    int rowsUsed = 0;
    // A source without a staff list yields no people.
    const QList<Person> people = from.variant ? readPeople(cx, from, &rowsUsed) : QList<Person>();
    const QString caption = QStringLiteral("技術職員");
    // The people are counted as merged people, not as source rows.
    if (!to.variant) {
        if (!people.isEmpty())
            cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(from.page, caption),
                   QStringLiteral("この申請先のこの業種区分には技術職員名簿がありません（%1人）")
                       .arg(people.size()));
        return;
    }
    if (!from.variant) {
        cx.add(ConversionOutcome::Empty, cx.targetPlace(to.page, QString(), caption),
               QStringLiteral("この業種区分だけのページです。入力してください"));
        return;
    }
    const GridInfo targetGrids = gridsOf(cx.to, cx.toCategory);
    const ReviewGrid* targetGrid = targetGrids.find(to.listPath);
    const GridInfo sourceGrids = gridsOf(cx.from, cx.fromCategory);
    const ReviewGrid* sourceGrid = sourceGrids.find(from.listPath);
    // Only person columns are paired. Qualifications and details are written by their own rules
    // below.
    const QList<ColumnPair> pairs = pairColumns(from.personKeys(), to.personKeys());

    QList<ItemValues> rows;
    int carriedQuals = 0;
    // Reports a value that could not be written, at the target row and column it belonged to.
    const auto leftOutAt = [&](int row, const QString& key, const QString& message,
                               const QString& value) {
        cx.add(ConversionOutcome::LeftOut,
               cx.targetPlace(to.page, key, columnCaption(targetGrid, key), row, to.listPath, key),
               message, value);
    };
    // The target stores qualification codes when its first qualification column is a combo.
    // Otherwise it stores the names as text.
    const bool qualificationCodes =
        !to.qualifications.isEmpty() && to.qualifications.first().kind == MeiboColumn::Kind::Combo;
    for (const Person& p : people) {
        // The qualifications the target knows, in the source's order; the others are named
        // at the person's (first) row.
        QList<Qualification> known;
        QList<int> codes;
        QStringList unknown;
        // Unnamed qualifications are dropped silently. When codes are used, a name unknown to the
        // target's list is collected for the report instead.
        for (const Qualification& q : p.quals) {
            if (q.name.isEmpty())
                continue;
            const int code = qualificationCodes ? to.qualificationList.find(q.name).code : 0;
            if (qualificationCodes && code < 0) {
                unknown << q.name;
                continue;
            }
            known.append(q);
            codes.append(code);
        }
        // The person's first target row, where the unknown and overflowing qualifications are
        // reported.
        const int firstRow = int(rows.size());
        // Darnow: a row per qualification; the others: the person's row holds as many as
        // it has columns for.
        QList<int> perRow;
        // Darnow gets one row per known qualification, plus one row with none when the person has
        // none, so everyone appears. The other editions get one row filled up to their column
        // count. For example, with 7 known and 5 columns the count is 5, and 2 are reported below.
        if (to.rowPerQualification) {
            for (int k = 0; k < known.size(); ++k)
                perRow.append(1);
            if (perRow.isEmpty())
                perRow.append(0);
        } else {
            perRow.append(std::min(int(known.size()), int(to.qualifications.size())));
        }
        int next = 0;
        for (int count : std::as_const(perRow)) {
            const int row = int(rows.size());
            // RowID counts from 1 here.
            ItemValues values{{QStringLiteral("RowID"), QString::number(row + 1)}};
            const int firstOfRow = next;
            // q walks this row's qualification columns. k = firstOfRow + q picks from known.
            int q = 0;
            for (const MeiboColumn& c : to.variant->columns) {
                if (isQualification(c)) {
                    // Columns past this row's share stay empty.
                    if (q >= count) {
                        values.append({c.key, QString()});
                        continue;
                    }
                    const int k = firstOfRow + q++;
                    ++carriedQuals;
                    if (!qualificationCodes) {
                        values.append({c.key, known.at(k).name});
                        continue;
                    }
                    bool integer = false;
                    values.append({c.key, codeText(c, codes.at(k), &integer), integer});
                    continue;
                }
                // Details come from the row's first qualification, so in Darnow each row carries
                // its own licence.
                if (kQualificationDetail.contains(c.key)) {
                    values.append(
                        {c.key, count > 0 ? known.at(firstOfRow).detail.value(c.key) : QString()});
                    continue;
                }
                QString value;
                // When several pairs name this target column, the last one wins.
                for (const ColumnPair& pair : pairs)
                    if (pair.target == c.key && !pair.source.isEmpty())
                        value = p.fields.value(pair.source);
                // The name read from the source is looked up in the target's list. An unmatched
                // name is reported and written as code 0.
                if (isBusinessType(c)) {
                    int code = 0;
                    if (!value.isEmpty()) {
                        const MasterList::Match match = to.typeLists.value(c.key).find(value);
                        code = std::max(0, match.code);
                        if (match.code < 0)
                            leftOutAt(
                                row, c.key,
                                QStringLiteral("この申請先の一覧に同じ名称の業種がありません"),
                                value);
                    }
                    bool integer = false;
                    // An integer column writes "0" for no code. The other columns write nothing
                    // instead.
                    values.append(
                        {c.key, code > 0 || c.integerCode ? codeText(c, code, &integer) : QString(),
                         integer});
                    continue;
                }
                values.append({c.key, value});
            }
            // After the loop, next equals the number of qualifications placed.
            next += count;
            rows.append(values);
        }
        const QString qualificationKey =
            to.qualifications.isEmpty() ? QString() : to.qualifications.first().key;
        // Names that the target's list lacks are reported against the first qualification column.
        for (const QString& name : std::as_const(unknown))
            leftOutAt(firstRow, qualificationKey,
                      QStringLiteral("この申請先の一覧に同じ名称の資格がありません"), name);
        // What a row of a person cannot hold.
        if (next < known.size()) {
            // Known qualifications beyond the row's columns, reported together at the last
            // qualification column.
            QStringList names;
            for (const Qualification& q : known.mid(next))
                names << q.name;
            leftOutAt(firstRow,
                      to.qualifications.isEmpty() ? QString() : to.qualifications.last().key,
                      QStringLiteral("この申請先の名簿に書ける資格は%1つまでです")
                          .arg(to.qualifications.size()),
                      names.join(QStringLiteral("、")));
        }
    }
    if (!rows.isEmpty())
        writeItems(cx.target, to.listPath, rows);

    if (!people.isEmpty())
        cx.add(ConversionOutcome::Carried,
               cx.targetPlace(to.page, QString(), caption, -1, to.listPath),
               QStringLiteral("%1人を引き継ぎました（%2行、資格%3件）")
                   .arg(people.size())
                   .arg(rows.size())
                   .arg(carriedQuals));
    // The merged person columns of each person, one entry per person.
    QList<ListRow> fields;
    for (const Person& p : people)
        fields.append(p.fields);
    noteColumns(cx, fields, pairs, from.personKeys(), sourceGrid, targetGrid, from.page);
    // The licence details: columns of their own on the target only.
    if (!people.isEmpty())
        for (const QString& key : to.detailKeys)
            if (!from.detailKeys.contains(key))
                cx.add(ConversionOutcome::Empty,
                       cx.targetPlace(to.page, key, columnCaption(targetGrid, key), 0, to.listPath,
                                      key),
                       QStringLiteral("この申請先だけの列です。入力してください（%1行）")
                           .arg(rows.size()));
    // Licence details that only the source keeps. They are counted over every qualification of
    // every person and reported once with their count.
    for (const QString& key : from.detailKeys) {
        if (to.detailKeys.contains(key))
            continue;
        int filled = 0;
        for (const Person& p : people)
            for (const Qualification& q : p.quals)
                filled += isBlankValue(q.detail.value(key)) ? 0 : 1;
        if (filled > 0)
            cx.add(ConversionOutcome::LeftOut,
                   cx.sourcePlace(from.page, columnCaption(sourceGrid, key)),
                   QStringLiteral("この申請先の様式にない列です（%1件）").arg(filled));
    }
}
