/*
 * Runs the data module against real folders. Each fixture makes a temporary root with a program
 * folder and a documents path that does not exist yet, and seeds settings or master XML through
 * TXMLIniFile. It then builds Tfrm_DataModule1 from an executable path and checks several results:
 * the folders it lays out, the log it writes, the header file check, the empty working copy it
 * makes and the master list lookup. A MessageRecorder captures every message box and answers it
 * with its default, so tests check text, caption and icon without blocking. Modules are scoped so
 * their destructor runs before the log or folders are read.
 */
#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "shell/Messages.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "storage/WorkDatabase.h"
#include "support/MessageRecorder.h"
#include "support/Printers.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Lays out a program folder and a documents folder in a temporary place and records
// every message box.
class DataModuleTest : public ::testing::Test
{
protected:
    // Only the program folder is made here; docs stays a bare path so tests can check that the
    // module does not create it. exe names the main program, whose subsystem letter is B.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(root.path() + "/prog"));
        exe = root.path() + "/prog/KV_QX9";
        docs = root.path() + "/docs";
    }

    // prog("") yields the program folder with its trailing slash, which is the form
    // ProgramFolder() is compared against.
    QString prog(const QString& rel) const { return root.path() + "/prog/" + rel; }

    // Opens the root node, writes each pair directly beneath it in list order as a string value,
    // then saves the file.
    static void writeValues(const QString& path, const QList<std::pair<QString, QString>>& values)
    {
        TXMLIniFile xml(path);
        xml.OpenNode("/", true);
        for (const auto& [key, value] : values)
            xml.WriteString(key, value);
        xml.UpdateFile();
    }

    // Seeds the settings file with the agency number and year that the header check compares each
    // document against; the defaults match the headers built by headerXml.
    void writeSys(const QString& no = "990017", const QString& year = "2025")
    {
        QDir().mkpath(prog("systemdata"));
        writeValues(prog("systemdata/sys"), {{"ShinseikikanNo", no}, {"Haifunendo", year}});
    }

    // Reads today's log for subsystem B and keeps each non-empty line from its third tab-separated
    // field onward, so the comparison ignores the leading fields; a missing log yields an empty
    // list.
    QStringList logMessages() const
    {
        // The log name is today's date in yyyyMMdd form followed by the subsystem letter and .log.
        QFile file(prog("UserData/Log/") + QDate::currentDate().toString("yyyyMMdd") + "B.log");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList messages;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            if (!line.isEmpty())
                messages << line.section('\t', 2);
        }
        return messages;
    }

    QTemporaryDir root;
    QString exe;
    QString docs;
    // Unanswered boxes get their default answer, so a constructor or check that shows one does not
    // stall the test; messages aliases the recorded list.
    MessageRecorder recorder{MessageRecorder::Unanswered::DefaultAnswer};
    QList<kvmsg::Message>& messages = recorder.messages;
};

// Only the exact file names KV_QX9, KV_ShinseiStart and KV_QX9Tool, with or without .exe, select
// B, A and X. Letter case matters, and only the file name counts, not the folder. Anything else,
// including a lowercase name, a suffix, a folder called KV_QX9 or an empty path, falls back to C.
TEST(SubSystemID, FollowsTheExecutableName)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"/opt/kv/KV_QX9", "B"},
        {"/opt/kv/KV_QX9.exe", "B"},
        {"/opt/kv/KV_ShinseiStart", "A"},
        {"KV_ShinseiStart.exe", "A"},
        {"/opt/kv/KV_QX9Tool", "X"},
        {"KV_QX9Tool.exe", "X"},
        {"/opt/kv/kv_qx9", "C"},
        {"/opt/kv/KV_QX9_old", "C"},
        {"/opt/KV_QX9/test_datamodule", "C"},
        {"", "C"},
    };
    for (const auto& [path, letter] : cases)
        EXPECT_EQ(Tfrm_DataModule1::SubSystemIDFor(path), letter) << path.toStdString();
}

// A first start on an empty program folder creates the systemdata, UserData and UpdateFiles
// subtrees, an empty master file and the work tables. It makes itself the global DataModule1() for
// its lifetime and shows no box.
TEST_F(DataModuleTest, FirstStartOnACleanFolderLaysOutTheTree)
{
    {
        Tfrm_DataModule1 dm(exe, docs);
        EXPECT_EQ(DataModule1(), &dm);
        EXPECT_EQ(dm.SubSystemID(), "B");
        for (const char* folder : {"systemdata", "systemdata/temp", "UserData", "UserData/Log",
                                   "UpdateFiles/work", "UpdateFiles/Release"})
            EXPECT_TRUE(QFileInfo(prog(folder)).isDir()) << folder;
        EXPECT_EQ(dm.ProgramFolder(), prog(""));
        EXPECT_EQ(dm.SystemfilePath(), prog("systemdata/sys"));
        EXPECT_EQ(dm.MasterfilePath(), prog("systemdata/mst"));
        EXPECT_EQ(dm.PostcodefilePath(), prog("postcodes.kvpc")); // beside the program
        EXPECT_EQ(dm.TemporaryfilePath(), prog("UserData/tmp"));
        EXPECT_EQ(dm.TemporarySavefilePath(), prog("UserData/tmpsave"));
        EXPECT_EQ(dm.WorkMasterfilePath(), prog("UpdateFiles/work/mst"));

        // No agency name yet: the product folder itself, made only when the program
        // saves there.
        EXPECT_EQ(dm.QX9DataFolder(), docs + "/Tesmora");
        // docs must still be absent: QX9DataFolder only computes the path.
        EXPECT_FALSE(QFileInfo::exists(docs));

        // The missing master file is created as an empty "root" document.
        ASSERT_TRUE(QFileInfo::exists(dm.MasterfilePath()));
        // The new master has a root element named root with no children, so list lookups against
        // it find nothing rather than fail.
        TXMLIniFile mst(dm.MasterfilePath());
        EXPECT_EQ(mst.RootNodeName(), "root");
        EXPECT_FALSE(mst.HasChildNodes(mst.RootNode()));

        // The work database exists as soon as construction ends, with its tables already created.
        ASSERT_NE(dm.SQLiteDB(), nullptr);
        EXPECT_TRUE(dm.SQLiteDB()->TableExists("ShinseiGyoshuJoho_Buppin_work"));
        EXPECT_EQ(dm.FOperationMode, 0);
        EXPECT_EQ(dm.FTabPosition, 0);
    }
    // Leaving the scope destroys the module, which clears the global pointer again.
    EXPECT_EQ(DataModule1(), nullptr);
    EXPECT_TRUE(messages.empty());
}

// Both starts write to the same day's B log. Each appends the banner, the init line, the SQLite
// version, the work database lines (identical to those WorkDatabase logs in its own tests) and
// three shutdown lines.
TEST_F(DataModuleTest, TwoStartsAppendToOneLogEachBeginningWithTheBanner)
{
    {
        Tfrm_DataModule1 first(exe, docs);
    }
    {
        Tfrm_DataModule1 second(exe, docs);
    }

    const QString banner = "#################### APP START ####################";
    const QStringList one = {
        banner,
        "Tfrm_DataModule1.DataModuleCreate 初期化完了",
        "SQLite3.dll Version " + WorkDatabase::LibraryVersion(),
        "SQLiteDB Instance Create ･･･ [:memory:]",
        "SQLiteDB Timeout ･･･ [10000]",
        "SQLiteDB WorkTable Create ･･･ [JissekiShosai]",
        "SQLiteDB WorkTable Delete ･･･ [JissekiShosai]",
        "SQLiteDB WorkTable Create ･･･ [Gijutsushokuimmeib_work]",
        "SQLiteDB WorkTable Delete ･･･ [Gijutsushokuimmeib_work]",
        "SQLiteDB WorkTable Create ･･･ [EigyoyoKikaikigu_work]",
        "SQLiteDB WorkTable Delete ･･･ [EigyoyoKikaikigu_work]",
        "SQLiteDB WorkTable Create ･･･ [ShinseiGyoshuJoho_Buppin_work]",
        "SQLiteDB WorkTable Delete ･･･ [ShinseiGyoshuJoho_Buppin_work]",
        "Tfrm_DataModule1.DataModuleDestroy クラス解放",
        "SQLiteDB解放",
        "ロガー解放中",
    };
    // one + one shows that the second start appended to the log instead of truncating it.
    EXPECT_EQ(logMessages(), one + one);
}

// An unrecognised executable name gets subsystem C, so its lines go to a separate C log and the B
// log reader finds no file.
TEST_F(DataModuleTest, AnotherExecutableNameWritesItsOwnLog)
{
    {
        Tfrm_DataModule1 dm(root.path() + "/prog/renamed", docs);
    }
    EXPECT_TRUE(QFileInfo::exists(prog("UserData/Log/") +
                                  QDate::currentDate().toString("yyyyMMdd") + "C.log"));
    EXPECT_TRUE(logMessages().isEmpty()); // nothing in the B log
}

// The agency name from the master becomes a single folder below the product folder, with
// separators and dot-dot parts removed. For example, "../../etc" gives "etc", "a/b" gives "ab",
// and ".." alone leaves just the product folder.
TEST_F(DataModuleTest, AgencyNameBecomesOneFolderInsideTheProductFolder)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"Velmar市", "/Tesmora/Velmar市"},
        {"../../etc", "/Tesmora/etc"},
        {"a/b", "/Tesmora/ab"},
        {"..\\..\\x", "/Tesmora/x"},
        {"..", "/Tesmora"},
    };
    // Only the master is written; no settings file is needed to work out the data folder.
    QDir().mkpath(prog("systemdata"));
    for (const auto& [name, expected] : cases) {
        // The master is rewritten before each construction, so each module sees the next name.
        writeValues(prog("systemdata/mst"), {{"ShinseikikanMei", name}});
        Tfrm_DataModule1 dm(exe, docs);
        EXPECT_EQ(dm.QX9DataFolder(), docs + expected) << name.toStdString();
        // Made where the program saves (the save page makes the target's folder).
        ASSERT_TRUE(ForceFolder(dm.QX9DataFolder()));
    }
    // Nothing was created outside the documents folder.
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/etc"));
    // Only docs and prog exist under the root, so every folder made from a name stayed inside
    // docs.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"docs", "prog"}));
}

// The tool only reads an installation: it makes no folder but its log's, and that only
// where the program's own folders already are; never the documents folder, never a
// missing home.
TEST_F(DataModuleTest, TheToolLaysOutNoFolders)
{
    // Both layouts share a master that names an agency and an installed share tree with a settings
    // file, so there is a data folder the tool could derive and make.
    QDir().mkpath(prog("systemdata"));
    writeValues(prog("systemdata/mst"), {{"ShinseikikanMei", "Velmar市"}});
    const QString share = root.path() + "/prefix/share/kv_qx9/velmar/systemdata/";
    QDir().mkpath(share);
    writeValues(share + "sys", {{"ShinseikikanNo", "990017"}});
    // home is never created; the tool receives paths inside it for documents and user data.
    const QString home = root.path() + "/nohome";
    // Lists every folder under the root, relative to it and sorted, so snapshots taken before and
    // after can be compared as lists.
    const auto folders = [this] {
        QStringList out;
        QDirIterator it(root.path(), QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next().mid(root.path().size() + 1);
        out.sort();
        return out;
    };
    struct Case
    {
        const char* name;
        QString exe;
        QStringList added;
    };
    const QList<Case> cases = {
        // A program folder: the log beside the tool, nothing else.
        {"portable", prog("KV_QX9Tool"), {"prog/UserData", "prog/UserData/Log"}},
        // Installed, for a user whose data folder does not exist: no log, no folder.
        {"installed", root.path() + "/prefix/bin/KV_QX9Tool", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected snapshot is taken before construction and extended by the folders this
        // layout is allowed to add.
        QStringList expected = folders() + c.added;
        expected.sort();
        {
            // The third argument is the edition, left empty, and the fourth is the user data root,
            // which does not exist.
            Tfrm_DataModule1 dm(c.exe, home + "/Documents", QString(), home + "/.local/share");
            EXPECT_EQ(dm.SubSystemID(), "X");
        }
        EXPECT_EQ(folders(), expected);
    }
    EXPECT_FALSE(QFileInfo::exists(home));
}

// The working copy is rebuilt from the settings file. It gets a header with sys's agency number
// and year, the program version, the given business type and blank slots, all as strings and in a
// fixed order.
TEST_F(DataModuleTest, CreateEmptyXmlWritesTheHeaderKeysInOrder)
{
    writeSys("990017", "2025");
    Tfrm_DataModule1 dm(exe, docs);
    // A read-only leftover working copy is replaced.
    {
        QFile old(dm.TemporaryfilePath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("junk");
    }
    // The leftover is made read-only for its owner; KV_CreateEmptyXML must still leave a fresh
    // copy in its place.
    QFile::setPermissions(dm.TemporaryfilePath(), QFile::ReadOwner | QFile::ReadUser);

    dm.KV_CreateEmptyXML("0100000000");

    TXMLIniFile xml(dm.TemporaryfilePath());
    QStringList names;
    // Names come back in document order, so this checks order as well as presence.
    xml.GetNodeNames(names, xml.RootNode());
    EXPECT_EQ(names, QStringList({"ShinseikikanNo", "Haifunendo", "SystemVersion", "OperationMode",
                                  "TabPosition", "GyoshuType", "ShinkikeizokuFlag", "GyoshaNo",
                                  "RerationNo"}));
    for (const QString& name : names)
        EXPECT_EQ(xml.GetNodeType(name, xml.RootNode()), TXMLNodeType::xdtString)
            << name.toStdString();
    const QList<std::pair<QString, QString>> values = {
        {"ShinseikikanNo", "990017"}, {"Haifunendo", "2025"}, {"SystemVersion", KV_VERSION_TEXT},
        {"OperationMode", ""},        {"TabPosition", ""},    {"GyoshuType", "0100000000"},
        {"ShinkikeizokuFlag", ""},    {"GyoshaNo", ""},       {"RerationNo", ""},
    };
    for (const auto& [key, value] : values)
        EXPECT_EQ(xml.ReadString(key, "missing", xml.RootNode()), value) << key.toStdString();

    // The fresh copy passes the file check.
    EXPECT_TRUE(dm.KV_IsQX9XML(dm.TemporaryfilePath(), true));
    // Both fields come from the check just above: it stores the copy's GyoshuType and reads the
    // empty TabPosition as 0.
    EXPECT_EQ(dm.FGyoshuType, "0100000000");
    EXPECT_EQ(dm.FTabPosition, 0);
    EXPECT_TRUE(messages.empty());
}

// Without a settings file the call throws KvError and creates no sys. With one, an entry that
// cannot be replaced at the working-copy path also throws.
TEST_F(DataModuleTest, CreateEmptyXmlReportsItsFailures)
{
    Tfrm_DataModule1 dm(exe, docs);
    // No settings file: refused, and no settings file is made up.
    try {
        dm.KV_CreateEmptyXML("0100000000");
        FAIL() << "no error";
    } catch (const KvError& e) {
        EXPECT_EQ(e.message(), "システムファイルが見つかりません");
    }
    EXPECT_FALSE(QFileInfo::exists(dm.SystemfilePath()));

    // A working copy that cannot be removed is an error, not a silent stale file.
    writeSys();
    // A directory now sits where the working copy goes, so the old entry cannot be removed as a
    // file.
    ASSERT_TRUE(QDir().mkpath(dm.TemporaryfilePath()));
    EXPECT_THROW(dm.KV_CreateEmptyXML("0100000000"), KvError);
}

// Builds a minimal document with four header keys. Every Type attribute is 10 except
// TabPosition's, which tabType sets, and GyoshuType is always 0300000000. The arguments fill %1 to
// %4 in the order no, year, tab, tabType.
QByteArray headerXml(const QString& no, const QString& year, const QString& tab,
                     const QString& tabType = "10")
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>"
                          "<ShinseikikanNo Type=\"10\">%1</ShinseikikanNo>"
                          "<Haifunendo Type=\"10\">%2</Haifunendo>"
                          "<TabPosition Type=\"%4\">%3</TabPosition>"
                          "<GyoshuType Type=\"10\">0300000000</GyoshuType></root>")
        .arg(no, year, tab, tabType)
        .toUtf8();
}

// One header check case: the header values, the verdict expected and the box text shown when
// MessageFlag is true.
struct CheckCase
{
    const char* label;
    QString no;
    QString year;
    QString tab;
    bool expected;
    QString message; // empty: no box
};

// Settings hold 990017 and 2025. A matching header passes silently. A different known agency, an
// unknown number or a different year each fail with exactly one error box under the same caption,
// whose text names the agency or the year.
TEST_F(DataModuleTest, FileCheckAcceptsOrRefusesWithTheRightMessage)
{
    writeSys("990017", "2025");
    Tfrm_DataModule1 dm(exe, docs);
    const std::vector<CheckCase> cases = {
        {"same", "990017", "2025", "7", true, ""},
        {"other town", "990025", "2025", "1", false, "Darnow町のデータには対応していません"},
        {"unknown", "123456", "2025", "1", false, "未対応の申請先のデータには対応していません"},
        {"other year", "990017", "2024", "1", false, "異なる有効年度のデータには対応していません"},
    };
    for (const CheckCase& c : cases) {
        messages.clear();
        auto xml = TXMLIniFile::fromBytes(headerXml(c.no, c.year, c.tab));
        EXPECT_EQ(dm.KV_IsQX9XML(*xml, true), c.expected) << c.label;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.empty()) << c.label;
        } else {
            ASSERT_EQ(messages.size(), 1) << c.label;
            EXPECT_EQ(messages[0].text, c.message) << c.label;
            EXPECT_EQ(messages[0].caption, "確認") << c.label;
            EXPECT_EQ(messages[0].icon, kvmsg::Icon::Error) << c.label;
        }
        // The header is recorded whatever the verdict.
        EXPECT_EQ(dm.FShinseikikanNo_File, c.no) << c.label;
        EXPECT_EQ(dm.FHaifunendo_File, c.year) << c.label;
        EXPECT_EQ(dm.FGyoshuType, "0300000000") << c.label;
        // The settings side stays at the values writeSys stored, whichever document was checked.
        EXPECT_EQ(dm.FShinseikikanNo_Sys, "990017");
        EXPECT_EQ(dm.FHaifunendo_Sys, "2025");

        // Without MessageFlag the verdict is the same and nothing is shown.
        messages.clear();
        EXPECT_EQ(dm.KV_IsQX9XML(*xml, false), c.expected) << c.label;
        EXPECT_TRUE(messages.empty()) << c.label;
    }
    // The last case's tab, 1, is kept although that file was refused, so the tab position is read
    // whatever the verdict.
    EXPECT_EQ(dm.FTabPosition, 1);
}

// A malformed header is not a refusal but a KvError. This covers wrong-length or empty values, a
// missing or empty GyoshuType, and a node holding both text and child elements. The message starts
// with the format error line and names the offending key or node path.
TEST_F(DataModuleTest, MalformedHeaderIsAnError)
{
    writeSys("990017", "2025");
    Tfrm_DataModule1 dm(exe, docs);
    struct Case
    {
        QByteArray xml;
        QString key; // the key the message names
    };
    const QList<Case> cases = {
        {headerXml("99001", "2025", "1"), "ShinseikikanNo"},
        {headerXml("9900170", "2025", "1"), "ShinseikikanNo"},
        {headerXml("990017", "25", "1"), "Haifunendo"},
        {headerXml("", "", "1"), "ShinseikikanNo"},
        {headerXml("990017", "2025", "1").replace("0300000000", ""), "GyoshuType"},
        {headerXml("990017", "2025", "1")
             .replace(QByteArray("<GyoshuType Type=\"10\">0300000000</GyoshuType>"), ""),
         "GyoshuType"},
        // A section that is also a value: the next page change could not write into it.
        {headerXml("990017", "2025", "1").replace("<root>", "<root><![CDATA[x]]>"),
         "root に値と項目が混在しています"},
        {headerXml("990017", "2025", "1").replace("</root>", "<A Type=\"10\"><B/></A></root>"),
         "root/A に値と項目が混在しています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml.toStdString());
        auto xml = TXMLIniFile::fromBytes(c.xml);
        try {
            dm.KV_IsQX9XML(*xml, true);
            ADD_FAILURE() << "accepted";
        } catch (const KvError& e) {
            EXPECT_TRUE(e.message().startsWith("データ形式が正しくありません\r\n"))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.key)) << e.message().toStdString();
        }
    }
    // Errors are thrown, not shown: even with MessageFlag true no box appears.
    EXPECT_TRUE(messages.empty());
}

// A document checked once and kept (as the page changes keep the working copy) is checked
// again: its header always, and a section made into a value behind the store's back too.
TEST_F(DataModuleTest, AKeptDocumentIsCheckedAgainAfterItIsChangedDirectly)
{
    writeSys("990017", "2025");
    Tfrm_DataModule1 dm(exe, docs);
    auto xml = TXMLIniFile::fromBytes(headerXml("990017", "2025", "1"));
    ASSERT_TRUE(dm.KV_IsQX9XML(*xml, false));
    // Creating a nested section and writing into it through the store keeps the document valid.
    xml->OpenNode("/Kaisha/Shosai", true);
    xml->WriteString("Meisho", QStringLiteral("株式会社"));
    // The store refuses to write a value onto Shosai, which has children, so the document is
    // unchanged and still passes.
    EXPECT_THROW(xml->WriteString("Shosai", "x", xml->ChildNodeByName("Kaisha", xml->RootNode())),
                 KvError);
    EXPECT_TRUE(dm.KV_IsQX9XML(*xml, false));
    xml->OpenNode("/", false);
    // A header edited after the first check is read again, so the new year now fails.
    xml->WriteString("Haifunendo", "2026");
    EXPECT_FALSE(dm.KV_IsQX9XML(*xml, false));
    xml->WriteString("Haifunendo", "2025");
    ASSERT_TRUE(dm.KV_IsQX9XML(*xml, false));

    // Going around the store through the pugixml document, Kaisha gets a Type attribute while
    // keeping its children; the next check reports it by path.
    xml->XMLDocument().document_element().child("Kaisha").append_attribute("Type").set_value("10");
    try {
        dm.KV_IsQX9XML(*xml, false);
        ADD_FAILURE() << "accepted";
    } catch (const KvError& e) {
        EXPECT_TRUE(e.message().contains("root/Kaisha に値と項目が混在しています"))
            << e.message().toStdString();
    }
}

// TabPosition is read as an integer whatever its Type attribute says. Text that does not parse, or
// an empty value, gives 0, and the file is still accepted.
TEST_F(DataModuleTest, TabPositionThatIsNotANumberReadsAsZero)
{
    writeSys("990017", "2025");
    Tfrm_DataModule1 dm(exe, docs);
    const std::vector<std::tuple<QString, QString, int>> cases = {
        {"abc", "10", 0}, {"", "10", 0}, {"12", "9", 12}, {"3", "10", 3}};
    const QString path = root.path() + "/file.qx9";
    for (const auto& [tab, type, expected] : cases) {
        // Set to -1 first, so the assertion proves the check wrote the field.
        dm.FTabPosition = -1;
        auto xml = TXMLIniFile::fromBytes(headerXml("990017", "2025", tab, type));
        EXPECT_TRUE(dm.KV_IsQX9XML(*xml, true));
        EXPECT_EQ(dm.FTabPosition, expected) << tab.toStdString();

        // The path form reads it the same way.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(headerXml("990017", "2025", tab, type));
        file.close();
        dm.FTabPosition = -1;
        EXPECT_TRUE(dm.KV_IsQX9XML(path, true));
        EXPECT_EQ(dm.FTabPosition, expected) << tab.toStdString();
    }
}

// Both the document form and the path form check for sys before the document, so both throw the
// missing-settings message. Once sys exists, a missing document path throws its own not-found
// message.
TEST_F(DataModuleTest, MissingFilesAreErrors)
{
    Tfrm_DataModule1 dm(exe, docs);
    auto xml = TXMLIniFile::fromBytes(headerXml("990017", "2025", "1"));
    const auto messageOf = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const KvError& e) {
            return e.message();
        }
        return QString("no error");
    };
    EXPECT_EQ(messageOf([&] { dm.KV_IsQX9XML(*xml, true); }), "システムファイルが見つかりません");
    EXPECT_EQ(messageOf([&] { dm.KV_IsQX9XML(root.path() + "/none.qx9", true); }),
              "システムファイルが見つかりません");
    writeSys();
    EXPECT_EQ(messageOf([&] { dm.KV_IsQX9XML(root.path() + "/none.qx9", true); }),
              "読込ファイルが見つかりません");
}

// Only the three listed numbers have names. Anything else, including the neighbour 990018, letters
// or an empty string, gets the same unsupported-agency text.
TEST(ShinseikikanNo2Name, NamesTheThreeMunicipalities)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"990017", "Velmar市"},       {"990025", "Darnow町"},    {"990033", "Quell町"},
        {"990018", "未対応の申請先"}, {"abc", "未対応の申請先"}, {"", "未対応の申請先"},
    };
    for (const auto& [no, name] : cases)
        EXPECT_EQ(Tfrm_DataModule1::KV_ShinseikikanNo2Name(no), name) << no.toStdString();
}

// Every child of the list is searched in document order, whatever its tag, and the first whose key
// child matches wins. An element with no key child matches an empty target.
TEST_F(DataModuleTest, ListLookupReturnsTheFirstMatch)
{
    QDir().mkpath(prog("systemdata"));
    {
        TXMLIniFile mst(prog("systemdata/mst"));
        mst.OpenNode("/GyoshuDaiList_Koji/Item", true);
        mst.WriteString("No", "01");
        mst.WriteString("Meisho", "土木");
        // Appends a new child under the list and fills it. A null no omits the No element
        // altogether, while an empty string would write an empty one.
        const auto addItem = [&mst](const QString& tag, const QString& no, const QString& name) {
            mst.OpenNode("/GyoshuDaiList_Koji", true);
            mst.CreateNode(tag);
            TXMLIniFile::Node item = mst.CurrentNode().last_child();
            if (!no.isNull())
                mst.WriteString("No", no, item);
            mst.WriteString("Meisho", name, item);
        };
        addItem("Item", "02", "建築");
        addItem("Other", "02", "とび");   // same No: never reached
        addItem("Item", QString(), "空"); // no No element: matches an empty tgtData
        addItem("Item", "03", "A&B");
        mst.UpdateFile();
    }
    Tfrm_DataModule1 dm(exe, docs);
    const QString mst = dm.MasterfilePath();
    const QString list = "/GyoshuDaiList_Koji";
    EXPECT_EQ(dm.KV_XMLDataSearch(mst, list, "No", "02", "Meisho"), "建築");
    EXPECT_EQ(dm.KV_XMLDataSearch(mst, list, "No", "01", "Meisho"), "土木");
    EXPECT_EQ(dm.KV_XMLDataSearch(mst, list, "No", "", "Meisho"), "空");
    // Searching by name reaches the element tagged Other, so tags are not filtered; it was skipped
    // above only because an earlier Item had No 02.
    EXPECT_EQ(dm.KV_XMLDataSearch(mst, list, "Meisho", "とび", "No"), "02");
    // A value that does not match, a missing result element, an unknown list and a missing file
    // all return empty and show no box, as the final check confirms.
    EXPECT_EQ(dm.KV_XMLDataSearch(mst, list, "No", "99", "Meisho"), "");
    EXPECT_EQ(dm.KV_XMLDataSearch(mst, list, "No", "01", "Missing"), "");
    EXPECT_EQ(dm.KV_XMLDataSearch(mst, "/NoSuchList", "No", "01", "Meisho"), "");
    EXPECT_EQ(dm.KV_XMLDataSearch(root.path() + "/none", list, "No", "01", "Meisho"), "");
    // Texts are compared and returned as stored, without ReadString's unescaping.
    EXPECT_EQ(dm.KV_XMLDataSearch(mst, list, "No", "03", "Meisho"), "A&amp;B");

    // The store form leaves the store positioned on the list, as the current path with a trailing
    // slash shows.
    TXMLIniFile store(mst);
    EXPECT_EQ(dm.KV_XMLDataSearch(store, list, "No", "02", "Meisho"), "建築");
    EXPECT_EQ(store.CurrentXPath(), "/GyoshuDaiList_Koji/");
    EXPECT_TRUE(messages.empty());
}

// Unlike a missing file, a file that fails to parse shows one error box whose caption names the
// method, and the lookup still returns empty.
TEST_F(DataModuleTest, ListLookupShowsErrorsWithItsCaption)
{
    Tfrm_DataModule1 dm(exe, docs);
    const QString broken = root.path() + "/broken.xml";
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<root><List><Item>");
    }
    EXPECT_EQ(dm.KV_XMLDataSearch(broken, "/List", "No", "1", "Meisho"), "");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].caption, "エラー[Tfrm_DataModule1.KV_XMLDataSearch(1)]");
    EXPECT_EQ(messages[0].icon, kvmsg::Icon::Error);
    EXPECT_FALSE(messages[0].text.isEmpty());
}

} // namespace
