// The sample installations under data/: they load through the store with the agency
// number, year and name of their edition, their lists hold what the pages and documents
// look up, and they are exactly what the readable sources under data/src produce.

#include "mkdata/SampleDataSource.h"
#include "mkdata/SampleDataWriter.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The source tree root. Both the installed files and their readable sources are located from it.
const QString kRoot = kvtest::sourcePath();

// What one sample installation under data/ must hold. The folder names both its directories and
// its instance of the parameterised suite.
struct Edition
{
    const char* folder;
    const char* agencyNo;
    const char* agencyName;
    const char* agencyNameCp932; // as the file holds it
    std::vector<int> keishinNos; // the kinds of work in page order
    int categoryCount;           // items of GyoshuTypeList
    std::vector<const char*> lists;
};

// Prints only the folder of a parameter, so gtest names the edition in failure messages instead of
// dumping the struct's bytes.
void PrintTo(const Edition& e, std::ostream* os)
{
    *os << e.folder;
}

// Both ends are included, so range(1, 3) gives {1, 2, 3}. It is empty when from exceeds to.
std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

// Darnow's kinds are 1 to 9, then 91 and 92, then 10 to 29, making 31 numbers. The order matters
// because the KeishinList is compared in page order.
std::vector<int> darnowKinds()
{
    std::vector<int> v = range(1, 9);
    v.push_back(91);
    v.push_back(92);
    for (int i = 10; i <= 29; ++i)
        v.push_back(i);
    return v;
}

// Lists every edition's master file must hold. with() adds those an edition has beyond them.
const std::vector<const char*> kEveryEdition = {"HojinkubunList",
                                                "TodofukenList",
                                                "DaijinChijiList",
                                                "GyoshuTypeList",
                                                "KeishinList",
                                                "GyoshuDaiList_Koji",
                                                "GyoshuDaiList_Gyomu",
                                                "GyoshuDaiList_Buppin",
                                                "YushikakuKubunList_Koji",
                                                "YushikakuSokatsuKubunList_Koji",
                                                "YushikakuSokatsuKubunList_Gyomu"};

// Takes the extras by value and returns the shared lists followed by them, leaving kEveryEdition
// unchanged.
std::vector<const char*> with(std::vector<const char*> extra)
{
    std::vector<const char*> all = kEveryEdition;
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
}

// Category counts are 4 for Velmar, which alone has Tatemono, and 3 for the others. The cp932
// names are the raw bytes searched for in the file.
const Edition kEditions[] = {
    {"velmar", "990017", "Velmar市", "Velmar\x8E\x73", range(1, 29), 4,
     with({"GyoshuDaiList_Tatemono", "YushikakuKubunList_Gyomu", "YushikakuKubunList_Tatemono",
           "YushikakuSokatsuKubunList_Tatemono"})},
    {"quell", "990033", "Quell町", "Quell\x92\xAC", range(1, 30), 3,
     with({"GyoshuShoList_Gyomu", "GyoshuShoList_Buppin"})},
    {"darnow", "990025", "Darnow町", "Darnow\x92\xAC", darnowKinds(), 3,
     with({"GyoshuShoList_Gyomu", "GyoshuShoList_Buppin", "YushikakuKubunList_Gyomu",
           "YushikakuKubunList_Buppin"})},
};

QString installed(const Edition& e, const char* file)
{
    return kRoot + QStringLiteral("/data/") + QLatin1String(e.folder) +
           QStringLiteral("/systemdata/") + QLatin1String(file);
}

QString sourceOf(const Edition& e, const char* file)
{
    return kRoot + QStringLiteral("/data/src/") + QLatin1String(e.folder) + QLatin1Char('/') +
           QLatin1String(file) + QStringLiteral(".txt");
}

// Returns an empty array when the file cannot be opened, so callers assert non-empty to catch an
// absent file.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Opens an installed file; the store would create a missing one, so its absence fails first.
std::unique_ptr<TXMLIniFile> openInstalled(const QString& path)
{
    if (!QFile::exists(path))
        return nullptr;
    return std::make_unique<TXMLIniFile>(path);
}

// The three values read from each list item. A key the item lacks is read as an empty string.
struct Item
{
    QString no, parentNo, meisho;
};

// The items of a list below the document element; empty when the list is missing.
std::vector<Item> listItems(TXMLIniFile& store, const QString& list, bool* exists = nullptr)
{
    std::vector<Item> items;
    const bool found = store.OpenNode(QStringLiteral("/") + list, false);
    if (exists)
        *exists = found;
    if (!found)
        return items;
    // Items are taken by index in document order, so the vector keeps the file's order.
    for (int i = 0; i < store.ChildNodesCount(); ++i) {
        const TXMLIniFile::Node node = store.ChildNodes(i);
        items.push_back({store.ReadString(QStringLiteral("No"), QString(), node),
                         store.ReadString(QStringLiteral("ParentNo"), QString(), node),
                         store.ReadString(QStringLiteral("Meisho"), QString(), node)});
    }
    // Only a list that was found reaches this close. A missing one returns before it, having
    // opened nothing.
    store.CloseNode();
    return items;
}

// Converts to std::string so values compare with the expected C strings and stream into failure
// messages.
std::string text(const QString& s)
{
    return s.toStdString();
}

// Runs each TEST_P once per entry of kEditions.
class SampleInstallation : public ::testing::TestWithParam<Edition>
{
};

TEST_P(SampleInstallation, SettingsAndAgencyNameBelongToTheEdition)
{
    const Edition& e = GetParam();
    auto sys = openInstalled(installed(e, "sys"));
    ASSERT_TRUE(sys) << "missing " << text(installed(e, "sys"));
    ASSERT_TRUE(sys->OpenNode(QStringLiteral("/"), false));
    // The agency number is compared as text, so leading zeros or a sign would fail.
    EXPECT_EQ(text(sys->ReadString(QStringLiteral("ShinseikikanNo"), QString())), e.agencyNo);
    // The allocation year is the same for every edition.
    EXPECT_EQ(text(sys->ReadString(QStringLiteral("Haifunendo"), QString())), "2027");

    auto mst = openInstalled(installed(e, "mst"));
    ASSERT_TRUE(mst) << "missing " << text(installed(e, "mst"));
    ASSERT_TRUE(mst->OpenNode(QStringLiteral("/"), false));
    EXPECT_EQ(text(mst->ReadString(QStringLiteral("ShinseikikanMei"), QString())), e.agencyName);
    // Each category has its own three period keys, named prefix + "-In-" + category, such as
    // "Ininkikan-In-Koji". Their values are the same in every edition.
    for (const char* cat : {"Koji", "Gyomu", "Buppin"}) {
        SCOPED_TRACE(cat);
        const QString c = QLatin1String(cat);
        EXPECT_EQ(text(mst->ReadString(QStringLiteral("Ininkikan-In-") + c, QString())),
                  "令和9・10年度");
        EXPECT_EQ(text(mst->ReadString(QStringLiteral("IninkikanKaishi-In-") + c, QString())),
                  "2027/04/01");
        EXPECT_EQ(text(mst->ReadString(QStringLiteral("IninkikanShuryo-In-") + c, QString())),
                  "2029/03/31");
    }
}

TEST_P(SampleInstallation, KindsOfWorkAndCategoriesAreTheEditionsOwn)
{
    const Edition& e = GetParam();
    auto mst = openInstalled(installed(e, "mst"));
    ASSERT_TRUE(mst);

    // Numbers are compared in item order. A reordered, missing or extra kind fails, and a
    // non-numeric No reads as 0.
    std::vector<int> nos;
    for (const Item& item : listItems(*mst, QStringLiteral("KeishinList")))
        nos.push_back(item.no.toInt());
    EXPECT_EQ(nos, e.keishinNos);

    // Only the number of categories is checked, not their content.
    EXPECT_EQ(int(listItems(*mst, QStringLiteral("GyoshuTypeList")).size()), e.categoryCount);
}

// Every list the edition's pages and documents read is there, each item has a name, and
// codes are unique, because lookups take the first item of a code.
TEST_P(SampleInstallation, ListsHoldNamedItemsWithUniqueCodes)
{
    const Edition& e = GetParam();
    auto mst = openInstalled(installed(e, "mst"));
    ASSERT_TRUE(mst);
    // Each list the edition names must be present and hold at least one item.
    for (const char* name : e.lists) {
        SCOPED_TRACE(name);
        bool exists = false;
        const std::vector<Item> items = listItems(*mst, QLatin1String(name), &exists);
        EXPECT_TRUE(exists);
        EXPECT_FALSE(items.empty());
        QSet<QString> seen;
        for (const Item& item : items) {
            EXPECT_FALSE(item.meisho.isEmpty());
            // An item without a code still needs a name, but it takes no part in the uniqueness
            // check.
            if (item.no.isEmpty())
                continue;
            EXPECT_FALSE(seen.contains(item.no)) << "code " << text(item.no) << " twice";
            seen.insert(item.no);
        }
    }
}

// A sub-kind whose parent code is unknown would show empty brackets on the page.
TEST_P(SampleInstallation, SubKindsPointAtExistingParents)
{
    const Edition& e = GetParam();
    auto mst = openInstalled(installed(e, "mst"));
    ASSERT_TRUE(mst);
    // Only these two categories can have sub-kind lists. An edition without one, such as Velmar,
    // skips that category.
    for (const char* cat : {"Gyomu", "Buppin"}) {
        SCOPED_TRACE(cat);
        bool exists = false;
        const auto subKinds =
            listItems(*mst, QStringLiteral("GyoshuShoList_") + QLatin1String(cat), &exists);
        if (!exists)
            continue;
        // Parent codes come from the main-kind list of the same category. A sub-kind with an empty
        // parent fails unless some main kind has an empty code.
        QSet<QString> parents;
        for (const Item& item :
             listItems(*mst, QStringLiteral("GyoshuDaiList_") + QLatin1String(cat)))
            parents.insert(item.no);
        for (const Item& item : subKinds)
            EXPECT_TRUE(parents.contains(item.parentNo))
                << text(item.no) << " has parent " << text(item.parentNo);
    }
}

// The files are in the program's own format: Shift_JIS declaration, tab indentation and
// every value a text (Type 10).
TEST_P(SampleInstallation, FilesAreInTheStoresFormat)
{
    const Edition& e = GetParam();
    for (const char* file : {"sys", "mst"}) {
        SCOPED_TRACE(file);
        const QByteArray bytes = readBytes(installed(e, file));
        ASSERT_FALSE(bytes.isEmpty());
        // The declaration must be the very first bytes, exactly as written here.
        EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"shift-jis\"?>"));
        // A first-level key right after a newline and a tab shows tab indentation. sys opens with
        // the agency number and mst with the agency name.
        EXPECT_TRUE(bytes.contains("\n\t<ShinseikikanNo") ||
                    bytes.contains("\n\t<ShinseikikanMei"));
        // A newline followed by a space and an element would mean space indentation.
        EXPECT_FALSE(bytes.contains("\n <"));

        auto store = openInstalled(installed(e, file));
        ASSERT_TRUE(store);
        int values = 0;
        // An element with element children is a container and must carry no Type. A leaf is a
        // value and must carry Type="10". std::function lets the lambda call itself.
        std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node node) {
            for (pugi::xml_node child : node.children()) {
                // Text, comments and other non-element nodes are neither containers nor values.
                if (child.type() != pugi::node_element)
                    continue;
                if (child.find_child(
                        [](pugi::xml_node n) { return n.type() == pugi::node_element; })) {
                    EXPECT_FALSE(child.attribute("Type")) << child.name();
                    walk(child);
                } else {
                    ++values;
                    EXPECT_STREQ(child.attribute("Type").value(), "10") << child.name();
                }
            }
        };
        walk(store->RootNode());
        // Requires more than one value, so a file that parses to almost nothing fails.
        EXPECT_GT(values, 1);
    }
    // Text is held in code page 932, not UTF-8.
    EXPECT_TRUE(readBytes(installed(e, "mst")).contains(e.agencyNameCp932));
}

// The committed files cannot drift from their sources.
TEST_P(SampleInstallation, RegeneratingFromTheSourcesGivesTheSameBytes)
{
    const Edition& e = GetParam();
    // The directory and the regenerated files are removed when it goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* file : {"sys", "mst"}) {
        SCOPED_TRACE(file);
        const QString out = dir.filePath(QLatin1String(file));
        // Regenerates each file into the temporary directory, leaving the committed one untouched.
        ASSERT_NO_THROW(SampleDataWriter::generate(sourceOf(e, file), out));
        const QByteArray committed = readBytes(installed(e, file));
        ASSERT_FALSE(committed.isEmpty());
        // Compared with == so a mismatch reports the hint, not two whole files.
        EXPECT_TRUE(readBytes(out) == committed)
            << "run scripts/make-sample-data.sh after editing " << text(sourceOf(e, file));
    }
}

// The name generator uses the folder, so instances are named velmar, quell and darnow.
INSTANTIATE_TEST_SUITE_P(Editions, SampleInstallation, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.folder); });

// ---- the source format -------------------------------------------------------------

class SourceFormat : public ::testing::Test
{
protected:
    // Writes the content as UTF-8 into the fixture's directory and returns the path. Writing the
    // same name again replaces the file.
    QString put(const QString& name, const QString& content)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content.toUtf8());
        return path;
    }

    // Lives as long as the fixture, so every file put in one test is deleted after it.
    QTemporaryDir m_dir;
};

TEST_F(SourceFormat, WritesKeysAndListItemsInSourceOrder)
{
    // The included file holds a comment and one row whose middle cell is empty.
    put(QStringLiteral("rows.txt"), QStringLiteral("# rows only\n2\t\tB\n"));
    // main.txt starts with a byte order mark and uses CRLF line ends with one blank line. Its
    // first row has fewer cells than fields, and the include adds a row to the open list L.
    const QString source = put(QStringLiteral("main.txt"), QStringLiteral("\xFEFF# comment\r\n"
                                                                          "key First\tone\r\n"
                                                                          "\n"
                                                                          "list L\r\n"
                                                                          "No\tMeisho\tRyakumei\r\n"
                                                                          "1\t名前\r\n"
                                                                          "include rows.txt\r\n"
                                                                          "key Empty\t\r\n"));
    TXMLIniFile store{QString()}; // in memory, never written
    SampleDataWriter::write(SampleDataSource::fromFile(source), store);

    QStringList names;
    store.GetNodeNames(names, store.RootNode());
    // Keys and lists are written as root elements in the order the source gives them, interleaved.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("First"), QStringLiteral("L"), QStringLiteral("Empty")}));
    ASSERT_TRUE(store.OpenNode(QStringLiteral("/L"), false));
    // Two items: the row from main.txt and the row from the included file.
    ASSERT_EQ(store.ChildNodesCount(), 2);
    const auto first = store.ChildNodes(0);
    const auto second = store.ChildNodes(1);
    EXPECT_EQ(TXMLIniFile::nodeName(first), QStringLiteral("Item"));
    EXPECT_EQ(store.ReadString(QStringLiteral("Meisho"), QString(), first), QStringLiteral("名前"));
    // Empty and missing cells write no element.
    EXPECT_EQ(store.ChildNodesCount(first), 2);
    // The second item has No and Ryakumei; its empty Meisho cell wrote nothing.
    EXPECT_EQ(store.ChildNodesCount(second), 2);
    // The default comes back because the second item has no Meisho element.
    EXPECT_EQ(store.ReadString(QStringLiteral("Meisho"), QStringLiteral("absent"), second),
              QStringLiteral("absent"));
    EXPECT_EQ(store.ReadString(QStringLiteral("Ryakumei"), QString(), second), QStringLiteral("B"));
}

TEST_F(SourceFormat, FaultsAreReportedWithFileAndLine)
{
    struct Case
    {
        const char* label;
        QString source;
        const char* expected;
    };
    // Each expected text must occur within the message and starts with file and line where the
    // fault has one. "main.txt:3" names the third line of the source.
    const Case cases[] = {
        {"row outside a list", QStringLiteral("key A\t1\nstray\n"),
         "main.txt:2: a row outside a list"},
        {"more cells than fields", QStringLiteral("list L\nNo\n1\t2\n"),
         "main.txt:3: 2 cells for the 1 fields of L"},
        {"list without fields", QStringLiteral("list L\nkey A\t1\n"),
         "main.txt:1: list L has no field line"},
        {"list at the end without fields", QStringLiteral("list L\n"),
         "main.txt:1: list L has no field line"},
        {"key without value separator", QStringLiteral("key A 1\n"),
         "main.txt:1: a key line needs"},
        {"duplicate key", QStringLiteral("key A\t1\nkey A\t2\n"), "main.txt:2: A is given twice"},
        {"list named like a key", QStringLiteral("key A\t1\nlist A\nNo\n"),
         "main.txt:2: A is given twice"},
        {"path as a name", QStringLiteral("list A/B\nNo\n"),
         "main.txt:1: \"A/B\" is not a usable element name"},
        {"field named twice", QStringLiteral("list L\nNo\tNo\n"),
         "main.txt:2: field No is named twice"},
        {"missing include", QStringLiteral("include nowhere.txt\n"),
         "main.txt:1: included file nowhere.txt does not exist"},
        {"include cycle", QStringLiteral("include main.txt\n"), "includes itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = put(QStringLiteral("main.txt"), c.source);
        try {
            // Reading the source alone must throw; a call that returns is a failure.
            SampleDataSource::fromFile(path);
            ADD_FAILURE() << "no error";
        } catch (const KvError& e) {
            // Matching a substring lets the message carry more detail after the expected part.
            EXPECT_NE(e.message().indexOf(QString::fromUtf8(c.expected)), -1) << text(e.message());
        }
    }
}

// A faulty source leaves the existing output untouched.
TEST_F(SourceFormat, FaultySourceKeepsTheOldOutput)
{
    // The output already exists, holding "old".
    const QString out = put(QStringLiteral("mst"), QStringLiteral("old"));
    const QString source = put(QStringLiteral("bad.txt"), QStringLiteral("stray\n"));
    // The source is read and throws before the output is written, so the old bytes stay.
    EXPECT_THROW(SampleDataWriter::generate(source, out), KvError);
    EXPECT_EQ(readBytes(out), QByteArray("old"));
}

} // namespace
