// What the store lets into a document: characters XML cannot carry, values written
// under values, the UTF-8 form's declaration, and the characters CP932 folds.
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// A strict XML 1.0 reader of our own platform, independent of the store's DOM.
QString xmlError(const QByteArray& utf8)
{
    // Reads the whole document and returns the reader's error text, which is empty when the
    // document is well-formed.
    QXmlStreamReader reader(utf8);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// A file declared shift-jis that holds a value element, an empty value element that still has a
// Type attribute, a section holding only blanks, and a section with a value.
const char* const kValueFile = "<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n"
                               "<root><ShinseikikanNo Type=\"10\">990017</ShinseikikanNo>"
                               "<OperationMode Type=\"10\" /><Blank>\n  </Blank>"
                               "<Shinseisha><Shogo Type=\"10\">A</Shogo></Shinseisha></root>";

} // namespace

// Control characters other than tab, LF and CR, plus NUL, U+FFFE and U+FFFF, make the write throw.
// The message names the character as U+XXXX along with the tag, nothing is written, and the store
// stays unmodified.
TEST(XmlIniChars, CharactersXmlCannotCarryAreRefusedWithTheirCode)
{
    const struct
    {
        QString value;
        const char* code;
    } refused[] = {
        {QStringLiteral("a\u0001b"), "U+0001"}, {QStringLiteral("\u0008"), "U+0008"},
        {QStringLiteral("x\u001F"), "U+001F"},  {QString(QChar(0)), "U+0000"},
        {QStringLiteral("\uFFFE"), "U+FFFE"},   {QStringLiteral("end\uFFFF"), "U+FFFF"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.code);
        TXMLIniFile store;
        try {
            store.WriteString("ShogoMeisho", c.value);
            ADD_FAILURE() << "accepted";
        } catch (const KvError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.code)))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("ShogoMeisho")));
        }
        EXPECT_FALSE(store.ValueExists("ShogoMeisho"));
        EXPECT_FALSE(store.Modified());
    }

    // What XML does carry goes in and comes back, and the output stays well-formed.
    const QString allowed = QStringLiteral("tab\there\nline\r\ndel\u007F nel\u0085 \uFFFD end");
    TXMLIniFile store;
    store.WriteString("Biko", allowed);
    EXPECT_EQ(xmlError(store.SaveToUtf8()), QString());
    EXPECT_EQ(TXMLIniFile::fromBytes(store.SaveToBytes())->ReadString("Biko", {}), allowed);
}

TEST(XmlIniChars, AFileHoldingThemIsReadWithoutThemAndSavedWellFormed)
{
    // As a store that still let them through wrote them, and raw in text, comment and
    // attribute.
    const QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<root Note=\"n\x02o\"><!-- c\x03 --><A Type=\"10\">a&#01;b&#x1F;c"
                            "</A><B Type=\"10\">\x01x\xEF\xBF\xBEy&#xFFFF;</B>"
                            "<C Type=\"10\">keep&#9;&#10;&#13;</C></root>";
    // The forbidden characters are dropped on load, whether written as references or raw bytes, so
    // A reads "abc" and B reads "xy", while the legal references in C stay.
    const auto store = TXMLIniFile::fromBytes(file);
    EXPECT_EQ(store->ReadString("A", {}), QStringLiteral("abc"));
    EXPECT_EQ(store->ReadString("B", {}), QStringLiteral("xy"));
    EXPECT_EQ(store->ReadString("C", {}), QStringLiteral("keep\t\n\r"));
    EXPECT_EQ(xmlError(store->SaveToUtf8()), QString()) << store->SaveToUtf8().toStdString();
    const QByteArray saved = store->SaveToBytes();
    // No reference to a dropped character is written back, so "&#01;" and "&#xFFFF;" cannot
    // reappear.
    EXPECT_FALSE(saved.contains("&#0")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("&#xFFF")) << saved.toStdString();
}

// Each form alone in an otherwise clean file, so that none is dropped only because
// another in the same file was: the references that stand for characters XML carries stay.
TEST(XmlIniChars, EachFormOfAnUnwantedCharacterIsDroppedOnItsOwn)
{
    const struct
    {
        const char* value;
        QString read;
    } cases[] = {
        {"a&#01;b", QStringLiteral("ab")},
        {"a&#x1F;b", QStringLiteral("ab")},
        {"a&#65534;b", QStringLiteral("ab")},
        {"a&#xFFFF;b", QStringLiteral("ab")},
        {"a\x01"
         "b",
         QStringLiteral("ab")},
        {"a\xEF\xBF\xBE"
         "b",
         QStringLiteral("ab")},
        {"a&#165;b&#x203E;", QStringLiteral("a\u00A5b\u203E")},
        {"a&#9;b&#xD;", QStringLiteral("a\tb\r")},
        {"a&amp;b&#38;", QStringLiteral("a&b&")},
    };
    for (const auto& c : cases) {
        // Each value sits alone in the same clean file. Decimal and hex references, raw control
        // bytes and a raw U+FFFE are dropped, while references to ¥, ‾, tab, CR and & give those
        // characters.
        const QByteArray file = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<root><A Type=\"10\">") +
                                c.value + "</A></root>";
        const auto store = TXMLIniFile::fromBytes(file);
        EXPECT_EQ(store->ReadString("A", {}), c.read) << c.value;
        EXPECT_EQ(xmlError(store->SaveToUtf8()), QString()) << c.value;
    }
}

// Any write below an element that holds a value throws with a message containing "値のため". The saved
// bytes stay as they were, so the failed call leaves behind none of the elements on its path.
TEST(XmlIniChars, NothingIsWrittenUnderAValue)
{
    const struct
    {
        const char* name;
        std::function<void(TXMLIniFile&)> write;
    } refused[] = {
        {"value under a value",
         [](TXMLIniFile& s) {
             s.OpenNode("/ShinseikikanNo", true);
             s.WriteString("X", "v");
         }},
        {"value under an empty value",
         [](TXMLIniFile& s) {
             // OperationMode has no text but has a Type attribute, and it counts as a value all
             // the same.
             s.OpenNode("/OperationMode", true);
             s.WriteString("X", "v");
         }},
        {"section created under a value",
         [](TXMLIniFile& s) { s.OpenNode("/ShinseikikanNo/X/Y", true); }},
        {"node created under a value",
         [](TXMLIniFile& s) { s.CreateNode("X", s.ChildNodeByName("ShinseikikanNo")); }},
        {"value with a parent node that is a value",
         [](TXMLIniFile& s) { s.WriteString("X", "v", s.ChildNodeByName("ShinseikikanNo")); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const auto store = TXMLIniFile::fromBytes(kValueFile);
        const QByteArray before = store->SaveToBytes();
        try {
            c.write(*store);
            ADD_FAILURE() << "accepted";
        } catch (const KvError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("値のため")))
                << e.message().toStdString();
        }
        EXPECT_EQ(store->SaveToBytes(), before);
        // The current node is reset to the root so the untouched value can be read.
        store->OpenNode("/", false);
        EXPECT_EQ(store->ReadString("ShinseikikanNo", {}), QStringLiteral("990017"));
    }

    // Sections, new or holding only blanks, take values as before.
    const auto store = TXMLIniFile::fromBytes(kValueFile);
    // Shinseisha already has a value child, Blank holds only whitespace, and New does not exist
    // yet; all three accept values below them.
    ASSERT_TRUE(store->OpenNode("/Shinseisha", true));
    store->WriteString("Daihyosha", "B");
    ASSERT_TRUE(store->OpenNode("/Blank/Inner", true));
    store->WriteString("V", "C");
    ASSERT_TRUE(store->OpenNode("/New/Deeper", true));
    store->WriteString("V", "D");
    const auto back = TXMLIniFile::fromBytes(store->SaveToBytes());
    ASSERT_TRUE(back->OpenNode("/Blank/Inner", false));
    EXPECT_EQ(back->ReadString("V", {}), QStringLiteral("C"));
}

TEST(XmlIniChars, TheUtf8FormIsDeclaredUtf8)
{
    const auto store = TXMLIniFile::fromBytes(
        "<?xml version=\"1.0\" encoding=\"shift-jis\" standalone=\"yes\"?>\n<root>"
        "<A Type=\"10\">\x82\xa0</A></root>");
    // SaveToUtf8 writes a declaration naming UTF-8 that keeps standalone, and re-encodes the
    // value's shift-jis bytes as UTF-8.
    const QByteArray utf8 = store->SaveToUtf8();
    EXPECT_TRUE(utf8.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"))
        << utf8.toStdString();
    EXPECT_TRUE(utf8.contains("<A Type=\"10\">\xE3\x81\x82</A>")) << utf8.toStdString();
    EXPECT_EQ(xmlError(utf8), QString());
    // SaveToBytes keeps the declared shift-jis.
    EXPECT_TRUE(store->SaveToBytes().startsWith("<?xml version=\"1.0\" encoding=\"shift-jis\""));
}

// After SaveToBytes and a reload, seven characters come back as the look-alikes listed, while the
// yen sign and the overline come back unchanged.
TEST(XmlIniChars, SevenCharactersFoldToTheirCp932LookAlikesAndTwoAreKept)
{
    const struct
    {
        QString written;
        QString readBack;
    } cases[] = {
        {QStringLiteral("〜"), QStringLiteral("～")}, {QStringLiteral("−"), QStringLiteral("－")},
        {QStringLiteral("‖"), QStringLiteral("∥")},   {QStringLiteral("—"), QStringLiteral("―")},
        {QStringLiteral("¢"), QStringLiteral("￠")},  {QStringLiteral("£"), QStringLiteral("￡")},
        {QStringLiteral("¬"), QStringLiteral("￢")},  {QStringLiteral("¥"), QStringLiteral("¥")},
        {QStringLiteral("‾"), QStringLiteral("‾")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        TXMLIniFile store;
        store.WriteString("V", c.written);
        EXPECT_EQ(TXMLIniFile::fromBytes(store.SaveToBytes())->ReadString("V", {}), c.readBack);
    }
}
