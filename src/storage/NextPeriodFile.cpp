/*
 * Builds a next-period entry from an earlier submission data file and saves it to a new path.
 * Create first reads the agency number and year from the system settings file, then loads the
 * source. It refuses through a message box when the agency differs or the source year is not
 * earlier. Only after those checks does it change the in-memory document: it rewrites the header
 * and empties values tied to the old period. The emptying helpers report whether they changed
 * anything, which Create turns into the user-facing list in Result::emptied. The source file is
 * never written; the output goes through an atomic write.
 */
#include "storage/NextPeriodFile.h"

#include "shell/AtomicFile.h"
#include "shell/KvError.h"
#include "shell/Messages.h"
#include "shell/TVersion.h"
#include "storage/FileKeys.h"
#include "storage/StoreFile.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

namespace {

const QString kRoot = QStringLiteral("/");

// Every refusal uses the same error box with only an Ok button; Create then returns with the
// Refused outcome the Result starts with.
void showRefusal(const QString& text)
{
    kvmsg::show(
        {text, QStringLiteral("確認"), kvmsg::Icon::Error, kvmsg::Buttons::Ok, kvmsg::Answer::Ok});
}

std::unique_ptr<TXMLIniFile> readOnly(const QString& path)
{
    // Opening a missing file would create it; the chosen file is only ever read.
    if (!QFileInfo::exists(path))
        throw KvError(QStringLiteral("読込ファイルが見つかりません"));
    return readStoreFile(path);
}

// Empties the values that exist; a key the file never had stays absent, so the file
// keeps the shape its pages wrote.
bool emptyExisting(TXMLIniFile& xml, const QStringList& keys, TXMLIniFile::Node parent = {})
{
    bool any = false;
    for (const QString& key : keys) {
        // A value counts as emptied only when it exists and is not already empty, so a file that
        // already holds it empty leaves any false.
        if (xml.ValueExists(key, parent) && !xml.ReadString(key, QString(), parent).isEmpty()) {
            xml.WriteString(key, QString(), parent);
            any = true;
        }
    }
    return any;
}

// Every value of the summary list's items except their row numbers.
bool emptySummaryItems(TXMLIniFile& xml, const QString& listPath)
{
    if (!xml.OpenNode(listPath, false))
        return false;
    bool any = false;
    // Every element child counts as an item whatever its name; its field names are gathered and
    // all but RowID are emptied.
    for (TXMLIniFile::Node item : xml.CurrentNode().children()) {
        if (item.type() != pugi::node_element)
            continue;
        QStringList keys;
        xml.GetNodeNames(keys, item);
        keys.removeAll(QStringLiteral("RowID"));
        // emptyExisting runs before the ||, so it is not skipped once any is already true.
        any = emptyExisting(xml, keys, item) || any;
    }
    return any;
}

} // namespace

const QStringList& NextPeriodFile::RootKeysEmptied()
{
    static const QStringList keys = {QStringLiteral("ShinseishosakuseiDate")};
    return keys;
}

const QStringList& NextPeriodFile::SummaryKeysEmptied()
{
    static const QStringList keys = {
        QStringLiteral("Ki2"),
        QStringLiteral("EigyonendoKaishi1"),
        QStringLiteral("EigyonendoShuryo1"),
        QStringLiteral("EigyonendoKaishi2"),
        QStringLiteral("EigyonendoShuryo2"),
        QStringLiteral("EigyonendoKaishi3"),
        QStringLiteral("EigyonendoShuryo3"),
        QStringLiteral("EigyonendoKaishi4"),
        QStringLiteral("EigyonendoShuryo4"),
    };
    return keys;
}

NextPeriodFile::Result NextPeriodFile::Create(const QString& source, const QString& target,
                                              const QString& systemfilePath)
{
    Result result;
    // The system file is checked here so that its absence raises its own message rather than the
    // one readOnly raises for the chosen file.
    if (!QFile::exists(systemfilePath))
        throw KvError(QStringLiteral("システムファイルが見つかりません"));
    QString number;
    {
        const std::unique_ptr<TXMLIniFile> sys = readOnly(systemfilePath);
        sys->OpenNode(kRoot, false);
        number = sys->ReadString(QStringLiteral("ShinseikikanNo"), QString());
        result.year = sys->ReadString(QStringLiteral("Haifunendo"), QString());
    }

    const std::unique_ptr<TXMLIniFile> xml = readOnly(source);
    if (!xml->OpenNode(kRoot, false))
        throw KvError(QStringLiteral("データ形式が正しくありません"));
    const QString fileNumber = xml->ReadString(QStringLiteral("ShinseikikanNo"), QString());
    result.previousYear = xml->ReadString(QStringLiteral("Haifunendo"), QString());
    // An agency number that is not six characters or a year that is not four characters marks a
    // file that is not a submission data file, which raises rather than being refused.
    if (fileNumber.size() != 6 || result.previousYear.size() != 4)
        throw KvError(QStringLiteral("データ形式が正しくありません"));
    // The refusal names the source file's agency through KV_ShinseikikanNo2Name.
    if (fileNumber != number) {
        showRefusal(Tfrm_DataModule1::KV_ShinseikikanNo2Name(fileNumber) +
                    QStringLiteral("のデータには対応していません"));
        // outcome is still Refused, while year and previousYear are already filled for the caller.
        return result;
    }
    // Years are four digits, so their texts order as the years do.
    if (result.previousYear == result.year) {
        showRefusal(QStringLiteral("このデータは今回と同じ有効年度のデータです。\r\n"
                                   "「提出データ（QX9形式）を修正」から開いてください。"));
        return result;
    }
    // Because both texts are four characters, comparing them as text orders them as years, so a
    // later source period is refused here.
    if (result.previousYear > result.year) {
        showRefusal(QStringLiteral("異なる有効年度のデータには対応していません"));
        return result;
    }

    xml->OpenNode(kRoot, false);
    // The header takes this installation's agency number, year and version in place of the
    // source's.
    xml->WriteString(QStringLiteral("ShinseikikanNo"), number);
    xml->WriteString(QStringLiteral("Haifunendo"), result.year);
    xml->WriteString(QStringLiteral("SystemVersion"), TVersion::Current().StringVersion);
    // A new entry starts on its first page, as a fresh file does.
    xml->WriteString(QStringLiteral("OperationMode"), QString());
    xml->WriteString(QStringLiteral("TabPosition"), QString());
    if (emptyExisting(*xml, RootKeysEmptied()))
        result.emptied << QStringLiteral("申請日（申請書作成日）");

    // summary gathers results across all four categories; a category whose section is missing is
    // skipped.
    bool summary = false;
    for (GyoshuCategory category : {GyoshuCategory::Koji, GyoshuCategory::Gyomu,
                                    GyoshuCategory::Tatemono, GyoshuCategory::Buppin}) {
        const QString section = qx9::section::JissekiSokatsuJoho(category);
        // OpenNode makes the section current, and the summary keys are then emptied with no parent
        // node given, as the root keys were after the root was opened.
        if (!xml->OpenNode(section, false))
            continue;
        // Each call sits before the || summary, so every category is processed even after one has
        // reported a change.
        summary = emptyExisting(*xml, SummaryKeysEmptied()) || summary;
        summary = emptySummaryItems(*xml, qx9::list::JissekiSokatsuList(category)) || summary;
    }
    if (summary)
        result.emptied << QStringLiteral("実績の総括（営業年度の期間・実績高）");

    // The modified document is serialised and written to target; the source path is not touched.
    kvWriteFileAtomic(target, xml->SaveToBytes());
    result.outcome = Outcome::Created;
    return result;
}
