// The data module's routines around the submission data file: creating a fresh
// working copy, checking a file against the installation, and list lookups.
#include "storage/Tfrm_DataModule1.h"

#include "shell/AgencyEditions.h"
#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "shell/Messages.h"
#include "shell/TVersion.h"
#include "storage/TXMLIniFile.h"

#include <QFile>

namespace {

// Path handed to OpenNode for the top of a file; every header field below is read and written
// there.
const QString kRoot = QStringLiteral("/");

// Error box with only an OK button; checkHeader shows it only when its caller passes MessageFlag.
void showRefusal(const QString& text)
{
    kvmsg::show(
        {text, QStringLiteral("確認"), kvmsg::Icon::Error, kvmsg::Buttons::Ok, kvmsg::Answer::Ok});
}

// Never returns: it throws KvError with the format heading above the given detail, so checkHeader
// stops at the first problem it meets.
[[noreturn]] void badFormat(const QString& what)
{
    throw KvError(QStringLiteral("データ形式が正しくありません\r\n") + what);
}

// The element's place in the file, from the document element down ("root/KeishinJoho").
QString placeOf(TXMLIniFile::Node element)
{
    QStringList names;
    // Climbing stops at the first parent that is not an element (the document node), and prepend
    // puts the outermost name first.
    for (TXMLIniFile::Node n = element; n && n.type() == pugi::node_element; n = n.parent())
        names.prepend(TXMLIniFile::nodeName(n));
    return names.join(QLatin1Char('/'));
}

// A section that is also a value (it has text or a "Type" beside its elements) is
// something no page writes, and the next page change could not write into it. The first
// one found, or a null node.
TXMLIniFile::Node firstSectionWithAValue(TXMLIniFile::Node root)
{
    // pugi's traverse calls for_each on the nodes below root but not on root itself, which is why
    // root is tested on its own before the walk.
    struct Walker : pugi::xml_tree_walker
    {
        TXMLIniFile::Node found;
        bool for_each(pugi::xml_node& node) override
        {
            if (node.type() == pugi::node_element && holdsBoth(node))
                found = node;
            // Returning false once something is found ends the traversal, so found holds the first
            // mixed section in document order.
            return !found;
        }
        static bool holdsBoth(TXMLIniFile::Node node)
        {
            bool elements = false;
            // A Type attribute counts as a value just as text does.
            bool text = bool(node.attribute("Type"));
            for (TXMLIniFile::Node child : node.children()) {
                elements = elements || child.type() == pugi::node_element;
                // Text and CDATA children count as a value; comments and processing instructions
                // count as neither.
                text =
                    text || child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
            }
            // E.g. <A>x<B/></A> holds both; <A><B/></A> and <A>x</A> do not.
            return elements && text;
        }
    } walker;
    if (Walker::holdsBoth(root))
        return root;
    root.traverse(walker);
    return walker.found;
}

} // namespace

void Tfrm_DataModule1::KV_CreateEmptyXML(const QString& GyoshuType)
{
    const QString& path = m_temporaryfilePath;
    // A read-only leftover is given write permission before removal; if removal still fails, the
    // call throws rather than writing over the old copy.
    if (QFile::exists(path)) {
        const QFile::Permissions permissions = QFile::permissions(path);
        if (!(permissions & QFile::WriteOwner))
            QFile::setPermissions(path, permissions | QFile::WriteOwner | QFile::WriteUser);
        if (!QFile::remove(path))
            throw KvError(QStringLiteral("作業ファイルを削除できません: %1").arg(path));
    }

    // Reading a missing settings file would create an empty one; refuse instead.
    if (!QFile::exists(m_systemfilePath))
        throw KvError(QStringLiteral("システムファイルが見つかりません"));
    QString shinseikikanNo;
    QString haifunendo;
    {
        // The settings file is read in its own block, so its object is gone before the working
        // copy is opened.
        TXMLIniFile sys(m_systemfilePath);
        sys.OpenNode(kRoot, true);
        shinseikikanNo = sys.ReadString(QStringLiteral("ShinseikikanNo"), QString());
        haifunendo = sys.ReadString(QStringLiteral("Haifunendo"), QString());
        sys.CloseNode();
    }

    // The old copy was removed above. Only the settings' two fields, the running version and
    // GyoshuType carry values here; the other header fields are written empty.
    TXMLIniFile xml(path);
    xml.OpenNode(kRoot, true);
    xml.WriteString(QStringLiteral("ShinseikikanNo"), shinseikikanNo);
    xml.WriteString(QStringLiteral("Haifunendo"), haifunendo);
    xml.WriteString(QStringLiteral("SystemVersion"), TVersion::Current().StringVersion);
    xml.WriteString(QStringLiteral("OperationMode"), QString());
    xml.WriteString(QStringLiteral("TabPosition"), QString());
    xml.WriteString(QStringLiteral("GyoshuType"), GyoshuType);
    xml.WriteString(QStringLiteral("ShinkikeizokuFlag"), QString());
    xml.WriteString(QStringLiteral("GyoshaNo"), QString());
    xml.WriteString(QStringLiteral("RerationNo"), QString());
    xml.CloseNode();
    xml.UpdateFile();
}

// Fills the _Sys fields that checkHeader compares the file against, so it must run first; both
// KV_IsQX9XML overloads call it before checkHeader.
void Tfrm_DataModule1::readSystemSettings()
{
    if (!QFile::exists(m_systemfilePath))
        throw KvError(QStringLiteral("システムファイルが見つかりません"));
    TXMLIniFile sys(m_systemfilePath);
    sys.OpenNode(kRoot, false);
    FShinseikikanNo_Sys = sys.ReadString(QStringLiteral("ShinseikikanNo"), QString());
    FHaifunendo_Sys = sys.ReadString(QStringLiteral("Haifunendo"), QString());
    sys.CloseNode();
}

bool Tfrm_DataModule1::checkHeader(TXMLIniFile& xml, bool MessageFlag)
{
    xml.OpenNode(kRoot, false);
    // A document walked before and changed since only through the store needs no new walk:
    // the page changes check the one they keep each time.
    if (!xml.knownWithoutMixedSections()) {
        // A mixed section refuses the file with its place, e.g. "root/KeishinJoho に値と項目が混在しています",
        // and the document is left unmarked, so the next check walks it again.
        if (const TXMLIniFile::Node mixed = firstSectionWithAValue(xml.RootNode()))
            badFormat(placeOf(mixed) + QStringLiteral(" に値と項目が混在しています"));
        xml.markWithoutMixedSections();
    }
    const QString shinseikikanNo = xml.ReadString(QStringLiteral("ShinseikikanNo"), QString());
    const QString haifunendo = xml.ReadString(QStringLiteral("Haifunendo"), QString());
    // Lengths count QString characters: "123456" passes, "12345" and "1234567" are refused.
    if (shinseikikanNo.size() != 6)
        badFormat(QStringLiteral("ShinseikikanNo（申請先番号）は6文字でなければなりません"));
    if (haifunendo.size() != 4)
        badFormat(QStringLiteral("Haifunendo（有効年度）は4文字でなければなりません"));
    // Every page list, print page and document is chosen by it; no file the program wrote
    // lacks it.
    if (xml.ReadString(QStringLiteral("GyoshuType"), QString()).trimmed().isEmpty())
        badFormat(QStringLiteral("GyoshuType（業種）がありません"));

    // These are stored only after every format check passes, and before the comparison with the
    // settings, so a refused file still leaves its values here for the refusal message.
    FShinseikikanNo_File = shinseikikanNo;
    FHaifunendo_File = haifunendo;
    FGyoshuType = xml.ReadString(QStringLiteral("GyoshuType"), QString());
    // Read as text: a fresh file holds an empty TabPosition, and any text that is not
    // a number means the first page.
    FTabPosition =
        VarToIntDef(xml.ReadString(QStringLiteral("TabPosition"), QStringLiteral("0")), 0);
    xml.CloseNode();

    // The agency is compared before the year, so a file that differs in both reports only the
    // agency.
    if (FShinseikikanNo_File != FShinseikikanNo_Sys) {
        if (MessageFlag)
            showRefusal(KV_ShinseikikanNo2Name(FShinseikikanNo_File) +
                        QStringLiteral("のデータには対応していません"));
        return false;
    }
    if (FHaifunendo_File != FHaifunendo_Sys) {
        if (MessageFlag)
            showRefusal(QStringLiteral("異なる有効年度のデータには対応していません"));
        return false;
    }
    return true;
}

// For a file already open; the settings file is read again on every call.
bool Tfrm_DataModule1::KV_IsQX9XML(TXMLIniFile& xml, bool MessageFlag)
{
    readSystemSettings();
    return checkHeader(xml, MessageFlag);
}

// The settings are read before the input file is looked for, so a missing settings file is
// reported first.
bool Tfrm_DataModule1::KV_IsQX9XML(const QString& APath, bool MessageFlag)
{
    readSystemSettings();
    if (!QFile::exists(APath))
        throw KvError(QStringLiteral("読込ファイルが見つかりません"));
    TXMLIniFile xml(APath);
    return checkHeader(xml, MessageFlag);
}

// The number is parsed as an int, so "001234" looks up 1234; text that is not a number, or a
// number with no edition, gives the fallback name.
QString Tfrm_DataModule1::KV_ShinseikikanNo2Name(const QString& ShinseikikanNo)
{
    bool ok = false;
    const int number = ShinseikikanNo.toInt(&ok);
    const std::optional<Edition> edition = ok ? editionOfAgencyNumber(number) : std::nullopt;
    return edition ? agencyName(*edition) : QStringLiteral("未対応の申請先");
}

QString Tfrm_DataModule1::searchList(TXMLIniFile& xml, const QString& XPath,
                                     const QString& tgtField, const QString& tgtData,
                                     const QString& DstField)
{
    // A section that OpenNode cannot open gives an empty result, not an error.
    if (!xml.OpenNode(XPath, false))
        return QString();
    // UTF-8 copies that live through the loop, since child() takes a char pointer.
    const QByteArray field = tgtField.toUtf8();
    const QByteArray wanted = DstField.toUtf8();
    // Items are all child elements, whatever their name.
    for (TXMLIniFile::Node item = xml.CurrentNode().first_child(); item;
         item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        const TXMLIniFile::Node key = item.child(field.constData());
        const QString keyText = key ? TXMLIniFile::nodeText(key) : QString();
        // The first item whose key text equals tgtData wins; a missing key element reads as empty
        // text.
        if (keyText == tgtData) {
            const TXMLIniFile::Node value = item.child(wanted.constData());
            // A matching item without the wanted element gives the same empty result as no match
            // at all.
            return value ? TXMLIniFile::nodeText(value) : QString();
        }
    }
    return QString();
}

QString Tfrm_DataModule1::KV_XMLDataSearch(const QString& APath, const QString& XPath,
                                           const QString& tgtField, const QString& tgtData,
                                           const QString& DstField)
{
    // Any exception is shown as an error message and turned into an empty result, so callers see a
    // failure the same way as no match.
    try {
        if (!QFile::exists(APath))
            return QString();
        TXMLIniFile xml(APath);
        return searchList(xml, XPath, tgtField, tgtData, DstField);
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e),
                     QStringLiteral("エラー[Tfrm_DataModule1.KV_XMLDataSearch(1)]"));
    }
    return QString();
}

QString Tfrm_DataModule1::KV_XMLDataSearch(TXMLIniFile& xml, const QString& XPath,
                                           const QString& tgtField, const QString& tgtData,
                                           const QString& DstField)
{
    try {
        // Same handling as the path overload, for a file the caller already has open.
        return searchList(xml, XPath, tgtField, tgtData, DstField);
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e),
                     QStringLiteral("エラー[Tfrm_DataModule1.KV_XMLDataSearch(2)]"));
    }
    return QString();
}
