/*
 * Builds the table of staff summary page variants and looks them up by edition and category.
 * makeVariants reuses one SokatsuVariant: v = {} restarts from the defaults for a new edition or
 * category, while the three Velmar pages are appended one after another with only some fields
 * changed, so each later Velmar entry inherits what the earlier one set. sokatsuVariant builds the
 * list once and returns a pointer into it, or nullptr.
 */
#include "pagerows/GijutsushokuinSokatsuTables.h"

namespace {

using C = GyoshuCategory;
using E = Edition;
using R = SokatsuVariant::Rows;

const QString kShokuinsuNote =
    QStringLiteral("　・「職員数（人）」に有資格職員の数を入力してください。");
const QString kIninNote =
    QStringLiteral("　・代理人（支店）で申請する場合は、委任先の人数を入力してください。");
const QStringList kDarnowNotes = {
    QStringLiteral("　・「全社人数」及び「委任先人数」に有資格職員の数を入力してください。"),
    QStringLiteral("　・代理人（支店）で申請する場合のみ、委任先人数を入力してください。")};

SokatsuCount shokuinsu()
{
    return {QStringLiteral("職員数（人）"), QStringLiteral("Shokuinsu"), 124};
}

QList<SokatsuCount> darnowCounts()
{
    return {{QStringLiteral("全社人数"), QStringLiteral("ZenshaShokuinsu"), 74},
            {QStringLiteral("委任先人数"), QStringLiteral("Shokuinsu"), 74}};
}

QList<SokatsuVariant> makeVariants()
{
    QList<SokatsuVariant> all;
    SokatsuVariant v;

    v = {};
    v.edition = E::Velmar;
    v.category = C::Koji;
    v.notes = {kShokuinsuNote};
    v.counts = {shokuinsu()};
    v.codeColumn = true;
    v.setUpRows = 30;
    v.masterSetsRowCount = false;
    all.append(v);

    // Keeps the notes, count and masterSetsRowCount false of the construction page; only the code
    // column goes and the set-up rows rise from 30 to 32.
    v.category = C::Gyomu;
    v.codeColumn = false;
    v.setUpRows = 32;
    all.append(v);

    // Also inherits codeColumn false from the entry before; its four counts replace the single
    // one.
    v.category = C::Tatemono;
    v.counts = {{QStringLiteral("常用従業員\n有資格者専任数"), QStringLiteral("Shokuinsu1"), 124},
                {QStringLiteral("常用従業員\n有資格者延べ数"), QStringLiteral("Shokuinsu2"), 124},
                {QStringLiteral("役員\n有資格者専任数"), QStringLiteral("Shokuinsu3"), 124},
                {QStringLiteral("役員\n有資格者延べ数"), QStringLiteral("Shokuinsu4"), 124}};
    v.setUpRows = 18;
    v.countsAsShown = true;
    v.keepPageScroll = true;
    all.append(v);

    v = {};
    v.edition = E::Quell;
    v.category = C::Koji;
    v.notes = {kShokuinsuNote, kIninNote,
               QStringLiteral("　・リスト最終行の合計、実人数を忘れずに入力してください。")};
    v.nameWidth = 548;
    v.counts = {shokuinsu()};
    // Zero sets up as many rows as the master list has entries.
    v.setUpRows = 0;
    v.rows = R::MasterWithSavedCounts;
    v.readFormatsCounts = false;
    all.append(v);

    v = {};
    v.edition = E::Quell;
    v.category = C::Gyomu;
    v.notes = {kShokuinsuNote, kIninNote};
    v.counts = {shokuinsu()};
    v.setUpRows = 1;
    // Any existing list element decides, even an empty one.
    v.savedWhenListExists = true;
    all.append(v);

    v = {};
    v.edition = E::Darnow;
    v.category = C::Koji;
    v.notes = kDarnowNotes;
    v.nameWidth = 548;
    v.counts = darnowCounts();
    // A fixed 157 rows are set up.
    v.setUpRows = 157;
    v.rows = R::MasterWithSavedCounts;
    v.readFormatsCounts = false;
    v.totals = true;
    all.append(v);

    v = {};
    v.edition = E::Darnow;
    v.category = C::Gyomu;
    v.notes = kDarnowNotes;
    v.counts = darnowCounts();
    v.setUpRows = 1;
    v.savedWhenListExists = true;
    all.append(v);
    return all;
}

} // namespace

const SokatsuVariant* sokatsuVariant(Edition edition, GyoshuCategory category)
{
    static const QList<SokatsuVariant> variants = makeVariants();
    for (const SokatsuVariant& v : variants)
        if (v.edition == edition && v.category == category)
            return &v;
    return nullptr;
}
