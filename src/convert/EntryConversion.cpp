/*
 * Builds an entry for another edition or category from a source entry. convertEntry first checks
 * the source's root codes and the target's settings, then writes the new root header. It then runs
 * the part converters in a fixed order over one ConvertContext, which all of them write into and
 * which gathers their notes. The result holds the new file, the source's kind and the notes in
 * page order. complete() reports whether no note says a value was left out.
 */
#include "convert/EntryConversion.h"

#include "convert/ConvertParts.h"
#include "documents/DocTypes.h"
#include "pagerows/PageRegistry.h"
#include "shell/KvError.h"
#include "shell/TVersion.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

namespace {

const QString kRoot = QStringLiteral("/");

// Reads a key from the root node, empty when absent.
QString rootValue(const TXMLIniFile& entry, const QString& key)
{
    return entry.ReadString(key, QString(), entry.RootNode());
}

// The header the target's new entry has, as a new entry of its installation gets it,
// except that the entry opens on its first page.
void writeHeader(ConvertContext& cx, const ConversionTarget& target)
{
    TXMLIniFile& t = cx.target;
    t.OpenNode(kRoot, true);
    t.WriteString(QStringLiteral("ShinseikikanNo"), target.agencyNo);
    t.WriteString(QStringLiteral("Haifunendo"), target.year);
    t.WriteString(QStringLiteral("SystemVersion"), TVersion::Current().StringVersion);
    t.WriteString(QStringLiteral("OperationMode"), QString());
    t.WriteInteger(QStringLiteral("TabPosition"), pageIndex(target.edition, PageId::Honten));
    t.WriteString(QStringLiteral("GyoshuType"), gyoshuCode(target.category));
    t.WriteString(QStringLiteral("ShinkikeizokuFlag"), QString());
    t.WriteString(QStringLiteral("GyoshaNo"), QString());
    t.WriteString(QStringLiteral("RerationNo"), QString());

    // Adds one Carried note naming both agencies and years. A second Empty note, valued with the
    // source year, is added only when the years differ.
    const QString fromName = Tfrm_DataModule1::KV_ShinseikikanNo2Name(
        rootValue(cx.source, QStringLiteral("ShinseikikanNo")));
    const QString fromYear = rootValue(cx.source, QStringLiteral("Haifunendo"));
    const QString toName = Tfrm_DataModule1::KV_ShinseikikanNo2Name(target.agencyNo);
    ReviewFinding header;
    header.fieldCaption = QStringLiteral("申請先");
    cx.add(ConversionOutcome::Carried, header,
           QStringLiteral("%1（%2年度）の申請データから%3（%4年度）の申請データを作成しました")
               .arg(fromName, fromYear, toName, target.year));
    if (fromYear != target.year)
        cx.add(ConversionOutcome::Empty, header,
               QStringLiteral("有効年度が異なります。申請日や実績の期間など、年度に限られる項目を"
                              "確認してください"),
               fromYear);
}

} // namespace

bool ConversionResult::complete() const
{
    return countOutcome(notes, ConversionOutcome::LeftOut) == 0;
}

// Gives nullopt when either root code is unknown, or when the category is not one the edition
// offers.
std::optional<EntryKind> entryKindOf(const TXMLIniFile& entry)
{
    const auto edition = DocEditionOf(rootValue(entry, QStringLiteral("ShinseikikanNo")));
    const auto category = DocCategoryOf(rootValue(entry, QStringLiteral("GyoshuType")));
    if (!edition || !category)
        return std::nullopt;
    const auto c = static_cast<GyoshuCategory>(*category);
    if (!editionCategories(*edition).contains(c))
        return std::nullopt;
    return EntryKind{*edition, c};
}

QList<GyoshuCategory> editionCategories(Edition edition)
{
    // Only Velmar offers Tatemono; every other edition offers three categories.
    if (edition == Edition::Velmar)
        return {GyoshuCategory::Koji, GyoshuCategory::Gyomu, GyoshuCategory::Tatemono,
                GyoshuCategory::Buppin};
    return {GyoshuCategory::Koji, GyoshuCategory::Gyomu, GyoshuCategory::Buppin};
}

GyoshuCategory defaultTargetCategory(GyoshuCategory category, Edition edition)
{
    // A category the edition lacks, such as Tatemono going to a non-Velmar edition, falls back to
    // Buppin.
    return editionCategories(edition).contains(category) ? category : GyoshuCategory::Buppin;
}

ConversionResult convertEntry(const TXMLIniFile& source, const TXMLIniFile& sourceMaster,
                              const ConversionTarget& target, const TXMLIniFile& targetMaster)
{
    // Each check throws KvError before anything is written: an unknown source, a category the
    // target lacks, a target identical to the source, or a malformed target agency number or year.
    const std::optional<EntryKind> kind = entryKindOf(source);
    if (!kind)
        throw KvError(QStringLiteral("申請先または業種区分が分からないデータです"));
    if (!editionCategories(target.edition).contains(target.category))
        throw KvError(QStringLiteral("この申請先にない業種区分です"));
    if (kind->edition == target.edition && kind->category == target.category)
        throw KvError(QStringLiteral("変換元と同じ申請先・業種区分のデータです"));
    // The agency number must be 6 characters and the year 4.
    if (target.agencyNo.size() != 6 || target.year.size() != 4)
        throw KvError(QStringLiteral("変換先のシステムファイルが正しくありません"));

    ConversionResult result;
    result.source = *kind;
    result.entry = std::make_unique<TXMLIniFile>();
    ConvertContext cx{source,          *result.entry, kind->edition, target.edition, kind->category,
                      target.category, sourceMaster,  targetMaster,  false,          {}};
    // Must be set before the part converters run, since staff summary and holder counts depend on
    // it.
    cx.delegated = rootValue(source, QStringLiteral("DairininFlag")) == QLatin1String("1");

    writeHeader(cx, target);
    convertScalars(cx);
    convertKinds(cx);
    convertRegistrations(cx);
    convertWorks(cx);
    convertStaff(cx);
    convertMachinery(cx);
    // Leaves the root as the current node of the returned entry.
    result.entry->OpenNode(kRoot, false);
    result.notes = cx.notesInPageOrder();
    return result;
}
