// The XML ini store on disk: creation, saving, encodings and refused files.
#include "shell/KvError.h"
#include "storage/Cp932.h"
#include "storage/StoreFile.h"
#include "storage/TXMLIniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class XmlIniFiles : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    static QByteArray readAll(const QString& file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return f.readAll();
    }
    static void writeAll(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

const QByteArray kNewFile = "<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n<root />\n";

} // namespace

TEST_F(XmlIniFiles, AStoreOnAMissingFileCreatesItAtOnce)
{
    const QString file = path("new.qx9");
    {
        TXMLIniFile store(file);
        EXPECT_FALSE(store.Modified());
        EXPECT_EQ(store.FileName(), file);
        EXPECT_EQ(store.CurrentXPath(), QStringLiteral("/"));
        EXPECT_EQ(readAll(file), kNewFile);
    }
    EXPECT_THROW(TXMLIniFile(path("no/such/folder/x.qx9")), KvError);
    EXPECT_FALSE(QFile::exists(path("no/such/folder/x.qx9")));

    // Without a name nothing touches the disk and UpdateFile has nowhere to write.
    TXMLIniFile memory;
    memory.WriteString("A", "x");
    EXPECT_NO_THROW(memory.UpdateFile());
    EXPECT_TRUE(memory.Modified());
}

TEST_F(XmlIniFiles, OnlyUpdateFileWritesAndOnlyWhenModified)
{
    const QString file = path("data.qx9");
    {
        TXMLIniFile store(file);
        ASSERT_TRUE(store.OpenNode("/Header", true));
        store.WriteString("GyoshuType", "0100000000");
    } // destroyed without UpdateFile
    EXPECT_EQ(readAll(file), kNewFile);

    {
        TXMLIniFile store(file);
        ASSERT_TRUE(store.OpenNode("/Header", true));
        store.WriteString("GyoshuType", "0100000000");
        store.UpdateFile();
        EXPECT_FALSE(store.Modified());
        EXPECT_TRUE(readAll(file).contains("<GyoshuType Type=\"10\">0100000000</GyoshuType>"));

        // An unmodified store does not write: someone else's newer content stays.
        writeAll(file, kNewFile);
        store.UpdateFile();
        EXPECT_EQ(readAll(file), kNewFile);
    }
    TXMLIniFile reread(file);
    EXPECT_FALSE(reread.NodeExists("/Header"));
}

TEST_F(XmlIniFiles, AFailedSaveRaisesKeepsTheOldFileAndStaysModified)
{
    const struct
    {
        const char* name;
        std::function<void(const QString& file)> breakIt;
        std::function<void(const QString& file)> repair;
    } cases[] = {
        {"read-only file",
         [](const QString& f) { QFile::setPermissions(f, QFile::ReadOwner | QFile::ReadGroup); },
         [](const QString& f) {
             QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
         }},
        {"missing folder", [](const QString& f) { QFileInfo(f).dir().removeRecursively(); },
         [](const QString& f) { QDir().mkpath(QFileInfo(f).path()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(path(c.name)));
        const QString file = path(c.name) + "/data.qx9";
        TXMLIniFile store(file);
        const QByteArray before = readAll(file);
        store.WriteString("Value", "changed");
        c.breakIt(file);
        try {
            store.UpdateFile();
            ADD_FAILURE() << "UpdateFile did not raise";
        } catch (const KvError& e) {
            EXPECT_TRUE(e.message().contains(file)) << e.message().toStdString();
        }
        EXPECT_TRUE(store.Modified());
        if (QFile::exists(file)) {
            EXPECT_EQ(readAll(file), before);
        }
        EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden).size(),
                  QFile::exists(file) ? 1 : 0); // no temporary file left behind

        c.repair(file);
        store.UpdateFile();
        EXPECT_FALSE(store.Modified());
        EXPECT_EQ(TXMLIniFile(file).ReadString("Value", {}), QStringLiteral("changed"));
    }
}

TEST_F(XmlIniFiles, Cp932CharactersAndCharactersOutsideItSurviveSaveAndReload)
{
    const QString file = path("kanji.qx9");
    const QString inCp932 = QStringLiteral("①㈱髙﨑～－ｶﾅ全角");
    // é has no code; ¥ and ‾ have one only onto \ and ~, which would read back as those.
    const QString outside = QStringLiteral("😀𠮷\u00e9 ¥1,000 ‾");
    {
        TXMLIniFile store(file);
        ASSERT_TRUE(store.OpenNode("/Shinseisha", true));
        store.WriteString("Shogo", inCp932);
        store.WriteString("Daihyosha", outside);
        store.CurrentNode().append_attribute("Note").set_value(outside.toUtf8().constData());
        store.MarkModified();
        store.UpdateFile();
    }
    const QByteArray bytes = readAll(file);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"shift-jis\"?>"));
    EXPECT_TRUE(bytes.contains("\x87\x40\x87\x8a")) << "① ㈱ in CP932";
    EXPECT_TRUE(bytes.contains("&#x1F600;&#x20BB7;&#x00E9; &#x00A5;1,000 &#x203E;"));
    EXPECT_FALSE(bytes.contains('?' + QByteArray("</")));

    TXMLIniFile back(file);
    ASSERT_TRUE(back.OpenNode("/Shinseisha", false));
    EXPECT_EQ(back.ReadString("Shogo", {}), inCp932);
    EXPECT_EQ(back.ReadString("Daihyosha", {}), outside);
    EXPECT_EQ(QString::fromUtf8(back.CurrentNode().attribute("Note").value()), outside);

    // Saved again unchanged, a CP932 file is the same bytes.
    EXPECT_EQ(back.SaveToBytes(), bytes);
    back.MarkModified();
    back.UpdateFile();
    EXPECT_EQ(readAll(file), bytes);
}

TEST_F(XmlIniFiles, FilesAreReadInTheEncodingTheirDeclarationNames)
{
    const QString text = QStringLiteral("申請者①～");
    const QByteArray body = "<root><Name Type=\"10\">" + text.toUtf8() + "</Name></root>";
    const auto sjis = [&](const char* name) {
        return "<?xml version=\"1.0\" encoding=\"" + QByteArray(name) + "\"?>\r\n" +
               Cp932::fromUtf8(body);
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"shift-jis", sjis("shift-jis")},
        {"Shift_JIS", sjis("Shift_JIS")},
        {"SJIS", sjis("SJIS")},
        {"x-sjis", sjis("x-sjis")},
        {"Windows-31J", sjis("Windows-31J")},
        {"cp932", sjis("cp932")},
        {"MS932", sjis("MS932")},
        {"single quotes", "<?xml version='1.0' encoding='shift_jis'?>" + Cp932::fromUtf8(body)},
        {"utf-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body},
        {"no declaration", body},
        {"declaration without encoding", "<?xml version=\"1.0\"?>\n" + body},
        {"UTF-8 BOM", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>" + body},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("enc.xml");
        QFile::remove(file);
        writeAll(file, c.bytes);
        TXMLIniFile store(file);
        EXPECT_EQ(store.ReadString("Name", {}), text);
        // Whatever it was read from, it is written as shift-jis.
        EXPECT_TRUE(store.SaveToBytes().startsWith(
            "<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n<root>"));
    }
    const auto standalone =
        TXMLIniFile::fromBytes("<?xml version='1.0' encoding='sjis' standalone='yes'?><root/>");
    EXPECT_TRUE(standalone->SaveToBytes().startsWith(
        "<?xml version=\"1.0\" encoding=\"shift-jis\" standalone=\"yes\"?>\n<root />"));
}

TEST_F(XmlIniFiles, BrokenOrHostileFilesAreRefusedAndLeftAlone)
{
    TXMLIniFile valid;
    ASSERT_TRUE(valid.OpenNode("/List", true));
    for (int i = 0; i < 20; ++i)
        valid.WriteString(QStringLiteral("Key%1").arg(i), QStringLiteral("値%1").arg(i));
    const QByteArray whole = valid.SaveToBytes();
    const QByteArray decl = "<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n";

    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* inMessage;
    } cases[] = {
        {"empty", QByteArray(), "XML"},
        {"truncated", whole.left(whole.size() / 2), "XML"},
        {"cut in a tag", whole.left(whole.size() - 3), "XML"},
        {"external entity",
         decl + "<!DOCTYPE root [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><root>&x;</root>",
         "DOCTYPE"},
        {"entity expansion",
         decl + "<!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><r>&b;</r>",
         "DOCTYPE"},
        {"two document elements", decl + "<root/><root/>", "2"},
        {"text outside", decl + "<root/>tail", "テキスト"},
        {"only blanks", "  \r\n", "XML"},
        {"nested too deep",
         decl + QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000), "深すぎ"},
        // Seen before the parser builds anything: it would only find the end missing.
        {"nested too deep, never closed", decl + QByteArray("<a x='>'>").repeated(5000), "深すぎ"},
        {"undecodable CP932", decl + "<root>\x81\x20</root>", "shift-jis"},
        {"undecodable UTF-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>\xFF</root>",
         "utf-8"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-no-such\"?><root/>", "x-no-such"},
        {"not text", QByteArray("\x00\x01garbage\xFE", 11), "UTF-8"},
        {"not XML", "garbage", "XML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            TXMLIniFile::fromBytes(c.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const KvError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.inMessage)))
                << e.message().toStdString();
        }
        const QString file = path("bad.qx9");
        writeAll(file, c.bytes);
        EXPECT_THROW(TXMLIniFile{file}, KvError);
        EXPECT_EQ(readAll(file), c.bytes);
    }
}

// No entry holds more than 10,000 items in one list, or 20,000 in all; a file that does is
// padding, and every page, check and document would go through it. The message names the
// list.
TEST_F(XmlIniFiles, AListWithMoreItemsThanAnyEntryIsRefusedByName)
{
    const auto file = [](const QByteArray& item, int count) {
        return "<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n<root><Section><List>" +
               item.repeated(count) + "</List></Section><Other><Item/></Other></root>";
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"as many rows as allowed", file("<Item><RowID>1</RowID></Item>", 10000), true},
        {"one row more", file("<Item><RowID>1</RowID></Item>", 10001), false},
        {"empty elements count too", file("<Item/>", 10001), false},
        // Each list within its bound, but more rows than any entry has in all its lists.
        {"too many rows in the lists together",
         "<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n<root><Section>" +
             ("<List>" + QByteArray("<Item><RowID>1</RowID></Item>").repeated(7000) + "</List>")
                 .repeated(3) +
             "</Section></root>",
         false},
        {"a '>' inside an attribute is no end of a tag",
         file("<Item x='>' y=\"/>\"><RowID>1</RowID></Item>", 10001), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const auto store = TXMLIniFile::fromBytes(c.bytes);
            EXPECT_TRUE(c.accepted);
        } catch (const KvError& e) {
            EXPECT_FALSE(c.accepted);
            EXPECT_TRUE(e.message().contains(QStringLiteral("root/Section/List の行が多すぎます")))
                << e.message().toStdString();
        }
    }
}

TEST_F(XmlIniFiles, AnAbsurdlyLargeFileIsRefusedBeforeReading)
{
    const QString file = path("huge.qx9");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(kMaxStoreFileSize + 1)); // sparse: costs no disk
    f.close();
    try {
        TXMLIniFile store(file);
        ADD_FAILURE() << "accepted";
    } catch (const KvError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("大きすぎ"))) << e.message().toStdString();
    }
}

TEST_F(XmlIniFiles, ANameWithoutACp932CodeIsNotWrittenAsABrokenFile)
{
    const QString file = path("names.xml");
    const QByteArray original =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><root><名前😀 Type=\"10\">x"
        "</名前😀></root>";
    writeAll(file, original);
    TXMLIniFile store(file);
    store.WriteString("Other", "y");
    EXPECT_THROW(store.UpdateFile(), KvError);
    EXPECT_EQ(readAll(file), original);
    EXPECT_TRUE(store.Modified());
}

// A file read again while it is unchanged gives the same document (a settled file, as the
// master list is, is kept once read); a file changed in any way (in place with the same
// length, or replaced) is read anew; what one store changes in memory never reaches another
// store of the same file.
TEST_F(XmlIniFiles, AFileReadAgainIsReadAsItIsNow)
{
    const QString file = path("master.xml");
    const auto doc = [](const char* value) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n<root><A Type=\"10\">") +
               value + "</A></root>\n";
    };
    writeAll(file, doc("one"));
    QThread::msleep(2100);
    {
        TXMLIniFile first(file);
        EXPECT_EQ(first.ReadString("A", QString()), "one");
        first.WriteString("A", "changed in memory");
    }
    TXMLIniFile again(file);
    EXPECT_EQ(again.ReadString("A", QString()), "one");
    again.WriteString("B", "x");
    EXPECT_EQ(TXMLIniFile(file).ReadString("B", "none"), "none");

    // The same length, written in place.
    writeAll(file, doc("two"));
    EXPECT_EQ(TXMLIniFile(file).ReadString("A", QString()), "two");
    // Replaced by another file.
    const QString other = path("other.xml");
    writeAll(other, doc("three"));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(other, file));
    EXPECT_EQ(TXMLIniFile(file).ReadString("A", QString()), "three");
    // Broken since: refused as any broken file is.
    writeAll(file, "<root><A>");
    EXPECT_THROW(TXMLIniFile{file}, KvError);
}

// Many readers of one entry read it in place, each moving on its own; none can write.
TEST_F(XmlIniFiles, AReaderReadsTheEntryInPlaceAndWritesNothing)
{
    auto entry = TXMLIniFile::fromBytes(
        "<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n<root><S><K Type=\"10\">v</K></S>"
        "<T><K Type=\"10\">w</K></T></root>");
    auto a = TXMLIniFile::readerOf(*entry);
    auto b = TXMLIniFile::readerOf(*entry);
    ASSERT_TRUE(a->OpenNode("/S", false));
    ASSERT_TRUE(b->OpenNode("/T", false));
    EXPECT_EQ(a->ReadString("K", QString()), "v");
    EXPECT_EQ(b->ReadString("K", QString()), "w");
    EXPECT_EQ(entry->CurrentXPath(), "/");

    EXPECT_THROW(a->WriteString("K", "x"), KvError);
    EXPECT_THROW(a->CreateNode("N"), KvError);
    EXPECT_THROW(a->DeleteNode("K"), KvError);
    EXPECT_THROW(a->OpenNode("/New", true), KvError);
    EXPECT_FALSE(a->OpenNode("/New", false));
    EXPECT_EQ(entry->SaveToUtf8(), TXMLIniFile::fromBytes(entry->SaveToBytes())->SaveToUtf8());
    EXPECT_FALSE(entry->NodeExists("/New"));

    // The document outlives the store it was read into.
    entry.reset();
    EXPECT_EQ(a->ReadString("K", QString()), "v");
}

// A read-only opening: nothing for a missing file (none is created), the file as it is now
// whether or not it was kept, and no write through it, so that the kept document that
// several of them read in place stays as the file holds it.
TEST_F(XmlIniFiles, AReadOnlyOpeningReadsTheFileAsItIsAndWritesNothing)
{
    const QString file = path("master.xml");
    EXPECT_EQ(TXMLIniFile::openReadOnly(file), nullptr);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(TXMLIniFile::openReadOnly(m_dir.path()), nullptr);

    const auto doc = [](const char* value) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n<root><A Type=\"10\">") +
               value + "</A></root>\n";
    };
    writeAll(file, doc("one"));
    QThread::msleep(2100);
    // Read before it is kept, then (kept by the first read) twice in place.
    for (int read = 0; read < 3; ++read) {
        const auto mst = TXMLIniFile::openReadOnly(file);
        ASSERT_NE(mst, nullptr);
        EXPECT_EQ(mst->ReadString("A", QString()), "one") << read;
        EXPECT_THROW(mst->WriteString("A", "x"), KvError) << read;
        EXPECT_THROW(mst->OpenNode("/New", true), KvError) << read;
        EXPECT_THROW(mst->DeleteNode("A"), KvError) << read;
    }
    TXMLIniFile writable(file);
    writable.WriteString("A", "changed in memory");
    EXPECT_EQ(TXMLIniFile::openReadOnly(file)->ReadString("A", QString()), "one");

    writeAll(file, doc("two"));
    EXPECT_EQ(TXMLIniFile::openReadOnly(file)->ReadString("A", QString()), "two");
    writeAll(file, "<root><A>");
    EXPECT_THROW(TXMLIniFile::openReadOnly(file), KvError);
}
