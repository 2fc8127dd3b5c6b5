// The XML ini store in memory: value kinds and their text forms, escaping, binary data,
// path rules and node access.
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Saves to bytes and parses them again, so reads go through the text form and not through the
// values held in memory.
std::unique_ptr<TXMLIniFile> reload(const TXMLIniFile& store)
{
    return TXMLIniFile::fromBytes(store.SaveToBytes());
}

QString domText(const TXMLIniFile& store, const char* tag)
{
    return TXMLIniFile::nodeText(store.CurrentNode().child(tag));
}

std::unique_ptr<TXMLIniFile> fromText(const char* xml)
{
    return TXMLIniFile::fromBytes(QByteArray(xml));
}

} // namespace

// Values at the edges of their ranges are written, saved and read back from a fresh store.
TEST(XmlIniValues, EveryKindSurvivesSaveAndReload)
{
    TXMLIniFile store;
    ASSERT_TRUE(store.OpenNode("/Values", true));
    const QDate date(2019, 5, 1);
    const QTime time(13, 4, 5);
    store.WriteString("Str", QStringLiteral("申請者 株式会社\tA"));
    store.WriteInteger("IntMin", std::numeric_limits<int>::min());
    store.WriteInteger("IntMax", std::numeric_limits<int>::max());
    store.WriteInt64("I64", std::numeric_limits<qint64>::min());
    store.WriteBool("True", true);
    store.WriteBool("False", false);
    store.WriteFloat("Float", -1234.5678e-9);
    store.WriteFloat("Big", 1e20);
    store.WriteCurrency("Cur", -12345678); // -1234.5678
    store.WriteCurrency("CurMin", std::numeric_limits<qint64>::min());
    store.WriteDate("Date", date);
    store.WriteTime("Time", time);
    store.WriteDateTime("DT", QDateTime(date, time));
    store.WriteDateTime("Midnight", QDateTime(date, QTime(0, 0)));
    store.WriteExpandString("Exp", QStringLiteral("%KV_TEST_FOLDER%\\sub"));
    // The zero byte and the high bytes check that binary data keeps every byte value.
    store.WriteBinaryData("Bin", QByteArray("\x00\xff\x7f", 3));

    auto back = reload(store);
    ASSERT_TRUE(back->OpenNode("/Values", false));
    qputenv("KV_TEST_FOLDER", "C:\\work");
    EXPECT_EQ(back->ReadString("Str", {}), QStringLiteral("申請者 株式会社\tA"));
    EXPECT_EQ(back->ReadInteger("IntMin", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(back->ReadInteger("IntMax", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(back->ReadInt64("I64", 0), std::numeric_limits<qint64>::min());
    EXPECT_TRUE(back->ReadBool("True", false));
    EXPECT_FALSE(back->ReadBool("False", true));
    EXPECT_DOUBLE_EQ(back->ReadFloat("Float", 0), -1234.5678e-9);
    EXPECT_DOUBLE_EQ(back->ReadFloat("Big", 0), 1e20);
    EXPECT_EQ(back->ReadCurrency("Cur", 0), -12345678);
    EXPECT_EQ(back->ReadCurrency("CurMin", 0), std::numeric_limits<qint64>::min());
    EXPECT_EQ(back->ReadDate("Date", {}), date);
    EXPECT_EQ(back->ReadTime("Time", {}), time);
    EXPECT_EQ(back->ReadDateTime("DT", {}), QDateTime(date, time));
    EXPECT_EQ(back->ReadDateTime("Midnight", {}), QDateTime(date, QTime(0, 0)));
    EXPECT_EQ(back->ReadExpandString("Exp", {}), QStringLiteral("C:\\work\\sub"));
    EXPECT_EQ(back->ReadString("Exp", {}), QStringLiteral("%KV_TEST_FOLDER%\\sub"));
    EXPECT_EQ(back->ReadBinaryData("Bin"), QByteArray("\x00\xff\x7f", 3));
    // Removed so no later test sees it.
    qunsetenv("KV_TEST_FOLDER");
}

// Writes one value of each kind and checks three things for each: the element's text, the kind
// GetNodeType reports, and the Type attribute, which holds that kind as its integer.
TEST(XmlIniValues, TextFormsAndTypeAttributes)
{
    TXMLIniFile store;
    store.WriteBool("B", true);
    store.WriteFloat("F", 0.1);
    store.WriteCurrency("C", 15000);
    store.WriteDate("D", QDate(2019, 5, 1));
    store.WriteTime("T", QTime(9, 5, 0));
    store.WriteDateTime("DT", QDateTime(QDate(2019, 5, 1), QTime(9, 5, 7)));
    store.WriteDateTime("M", QDateTime(QDate(2019, 5, 1), QTime(0, 0)));
    store.WriteInteger("I", -42);
    store.WriteString("S", "x");
    store.WriteExpandString("E", "x");
    store.WriteBinaryData("Bin", "x");
    store.WriteInt64("L", 1);

    // True is written as "-1" and currency 15000 as "1.5". Dates use slashes and two-digit fields,
    // a DateTime at midnight is written as its date only, and binary "x" becomes the hex "78".
    const struct
    {
        const char* tag;
        const char* text;
        TXMLNodeType type;
    } cases[] = {
        {"B", "-1", TXMLNodeType::xdtBool},
        {"F", "0.1", TXMLNodeType::xdtFloat},
        {"C", "1.5", TXMLNodeType::xdtCurrency},
        {"D", "2019/05/01", TXMLNodeType::xdtDate},
        {"T", "09:05:00", TXMLNodeType::xdtTime},
        {"DT", "2019/05/01 09:05:07", TXMLNodeType::xdtDateTime},
        {"M", "2019/05/01", TXMLNodeType::xdtDateTime},
        {"I", "-42", TXMLNodeType::xdtInteger},
        {"S", "x", TXMLNodeType::xdtString},
        {"E", "x", TXMLNodeType::xdtExpandString},
        {"Bin", "78", TXMLNodeType::xdtBinary},
        {"L", "1", TXMLNodeType::xdtInt64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(domText(store, c.tag), QString::fromUtf8(c.text));
        EXPECT_EQ(store.GetNodeType(c.tag), c.type);
        EXPECT_EQ(store.CurrentNode().child(c.tag).attribute("Type").as_int(-1), int(c.type));
    }
    // A missing tag reports xdtUnknown instead of throwing.
    EXPECT_EQ(store.GetNodeType("Missing"), TXMLNodeType::xdtUnknown);
}

// A read converts the element's text whatever its Type attribute says, and throws KvError when the
// text does not convert. The default comes back only for a missing tag.
TEST(XmlIniValues, ReadsConvertOrFailButDefaultOnlyWhenMissing)
{
    auto store = fromText("<root><Empty Type=\"9\"/><Word Type=\"10\">abc</Word>"
                          "<Dec Type=\"10\">1.5</Dec><Sp Type=\"9\"> 12 </Sp>"
                          "<Yes Type=\"3\">True</Yes><No Type=\"3\">false</No>"
                          "<Two Type=\"3\">2</Two><Day Type=\"4\">2019/2/30</Day>"
                          "<Comma Type=\"7\">1,5</Comma><Big Type=\"9\">2147483648</Big>"
                          "<Sec Type=\"11\">25:00:00</Sec><Cur Type=\"1\">0.00005</Cur>"
                          "<Section><Child Type=\"10\">x</Child></Section></root>");
    using Read = std::function<void(const TXMLIniFile&, const QString&)>;
    // Each reader is wrapped so the failing table can pair a tag with the conversion that must
    // throw.
    const Read readInt = [](const TXMLIniFile& s, const QString& t) { s.ReadInteger(t, 7); };
    const Read readInt64 = [](const TXMLIniFile& s, const QString& t) { s.ReadInt64(t, 7); };
    const Read readBool = [](const TXMLIniFile& s, const QString& t) { s.ReadBool(t, false); };
    const Read readFloat = [](const TXMLIniFile& s, const QString& t) { s.ReadFloat(t, 0); };
    const Read readCur = [](const TXMLIniFile& s, const QString& t) { s.ReadCurrency(t, 0); };
    const Read readDate = [](const TXMLIniFile& s, const QString& t) { s.ReadDate(t, {}); };
    const Read readTime = [](const TXMLIniFile& s, const QString& t) { s.ReadTime(t, {}); };
    const Read readDT = [](const TXMLIniFile& s, const QString& t) { s.ReadDateTime(t, {}); };
    const Read readStr = [](const TXMLIniFile& s, const QString& t) { s.ReadString(t, {}); };
    const struct
    {
        const char* tag;
        Read read;
    } failing[] = {
        {"Empty", readInt},  {"Word", readInt},    {"Dec", readInt},    {"Big", readInt},
        {"Word", readInt64}, {"Word", readBool},   {"Empty", readBool}, {"Comma", readFloat},
        {"Word", readCur},   {"Day", readDate},    {"Word", readDate},  {"Sec", readTime},
        {"Day", readDT},     {"Section", readStr},
    };
    // Each of these must throw: an empty element is neither integer nor bool, "1.5" is no integer,
    // 2147483648 is one past the int maximum, "1,5" has a comma for the point, 2019/2/30 is no
    // date, 25:00:00 is no time, and a section is not a string.
    for (const auto& c : failing) {
        SCOPED_TRACE(c.tag);
        EXPECT_THROW(c.read(*store, QString::fromUtf8(c.tag)), KvError);
    }

    EXPECT_EQ(store->ReadInteger("Missing", 7), 7);
    EXPECT_EQ(store->ReadDate("Missing", QDate(2000, 1, 2)), QDate(2000, 1, 2));
    // " 12 " reads as 12, so blanks around a number are ignored.
    EXPECT_EQ(store->ReadInteger("Sp", 0), 12);
    EXPECT_TRUE(store->ReadBool("Yes", false));
    EXPECT_FALSE(store->ReadBool("No", true));
    // "True" and "false" are read whatever their letter case, and "2" also reads as true.
    EXPECT_TRUE(store->ReadBool("Two", false));
    EXPECT_DOUBLE_EQ(store->ReadFloat("Dec", 0), 1.5);
    // Read as currency, 1.5 becomes 15000 ten-thousandths, and 0.00005, with its fifth decimal,
    // rounds to 1.
    EXPECT_EQ(store->ReadCurrency("Dec", 0), 15000);
    EXPECT_EQ(store->ReadCurrency("Cur", 0), 1); // the fifth decimal rounds
    EXPECT_EQ(store->ReadString("Missing", "def"), QStringLiteral("def"));
}

// Invalid dates and times, and tag names that start with a digit, hold a blank or are empty, all
// throw before anything is written, so the store stays unmodified.
TEST(XmlIniValues, UnconvertibleWritesAreRefused)
{
    TXMLIniFile store;
    EXPECT_THROW(store.WriteDate("D", QDate()), KvError);
    EXPECT_THROW(store.WriteTime("T", QTime()), KvError);
    EXPECT_THROW(store.WriteDateTime("DT", QDateTime()), KvError);
    EXPECT_THROW(store.WriteString("1abc", "x"), KvError);
    EXPECT_THROW(store.WriteString("a b", "x"), KvError);
    EXPECT_THROW(store.WriteString("", "x"), KvError);
    EXPECT_FALSE(store.ValueExists("D"));
    EXPECT_FALSE(store.Modified());
}

// The value's own markup is escaped once into the element's text and again by the DOM on save, and
// reading undoes both. For example, "&amp;" in the value is "&amp;amp;" in the text and
// "&amp;amp;amp;" in the bytes.
TEST(XmlIniValues, SpecialCharactersAreEscapedTwiceAndReadBack)
{
    const QString value = QStringLiteral("<a href=\"x\">&amp; R&D</a> &gt;");
    TXMLIniFile store;
    store.WriteString("V", value);
    EXPECT_EQ(domText(store, "V"),
              QStringLiteral("&lt;a href=&quot;x&quot;&gt;&amp;amp; R&amp;D&lt;/a&gt; &amp;gt;"));
    const QByteArray bytes = store.SaveToBytes();
    EXPECT_TRUE(bytes.contains("R&amp;amp;D")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("&amp;lt;a href=&amp;quot;x&amp;quot;&amp;gt;"));
    EXPECT_EQ(TXMLIniFile::fromBytes(bytes)->ReadString("V", {}), value);

    // The reverse ignores letter case, as the other side's files may spell it.
    auto upper = fromText("<root><V Type=\"10\">&amp;GT;x&amp;Amp;y&amp;QUOT;</V></root>");
    // In the file, "&amp;GT;" is the text "&GT;", which reads as ">" because the case of the
    // entity name is ignored.
    EXPECT_EQ(upper->ReadString("V", {}), QStringLiteral(">x&y\""));
}

// A single blank, outer blanks, the three line-break forms and a null string all come back as
// written. The last reads as empty, not "default", because its element exists.
TEST(XmlIniValues, BlanksAndLineBreaksOfAValueSurvive)
{
    TXMLIniFile store;
    const QStringList values = {QStringLiteral(" "), QStringLiteral("  lead and trail  "),
                                QStringLiteral("line1\r\nline2\nline3\r"), QString()};
    for (int i = 0; i < values.size(); ++i)
        store.WriteString(QStringLiteral("V%1").arg(i), values[i]);
    auto back = reload(store);
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(back->ReadString(QStringLiteral("V%1").arg(i), "default"), values[i]) << i;
}

// Seventeen bytes, 0 to 16, check the layout: lowercase two-digit hex separated by commas, with a
// comma and CRLF after each 16 bytes, so the seventeenth byte starts a new line as "10".
TEST(XmlIniValues, BinaryDataLayout)
{
    QByteArray bytes;
    for (int i = 0; i <= 16; ++i)
        bytes.append(char(i));
    TXMLIniFile store;
    store.WriteBinaryData("Bin", bytes);
    store.WriteBinaryData("None", QByteArray());
    EXPECT_EQ(domText(store, "Bin"),
              QStringLiteral("00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,\r\n10"));
    // Empty data gives an empty element, and both an empty and a missing element read back as
    // empty bytes.
    EXPECT_EQ(domText(store, "None"), QString());
    auto back = reload(store);
    EXPECT_EQ(back->ReadBinaryData("Bin"), bytes);
    EXPECT_EQ(back->ReadBinaryData("None"), QByteArray());
    EXPECT_EQ(back->ReadBinaryData("Missing"), QByteArray());

    // Reading is lenient: blanks, letter case, empty pieces and line breaks are skipped, and "1"
    // is the single byte 0x01. "0g" has a non-hex digit and "100" has three digits, so both throw.
    auto loose = fromText("<root><B Type=\"2\"> 0A ,ff,\r\n,, 1</B><X Type=\"2\">0g</X>"
                          "<Y Type=\"2\">100</Y></root>");
    EXPECT_EQ(loose->ReadBinaryData("B"), QByteArray("\x0a\xff\x01", 3));
    EXPECT_THROW(loose->ReadBinaryData("X"), KvError);
    EXPECT_THROW(loose->ReadBinaryData("Y"), KvError);
}

// A second write under the same tag replaces both value and kind in the one element; here the
// string is replaced by the integer 2.
TEST(XmlIniValues, WritingATagTwiceKeepsOneElementWithTheLastValue)
{
    TXMLIniFile store;
    store.WriteString("Name", "first");
    store.WriteInteger("Name", 2);
    ASSERT_EQ(store.ChildNodesCount(), 1);
    EXPECT_EQ(store.ReadString("Name", {}), QStringLiteral("2"));
    EXPECT_EQ(store.GetNodeType("Name"), TXMLNodeType::xdtInteger);

    // A write goes to the first of two same-named elements and leaves the other alone.
    auto twin = fromText("<root><N Type=\"10\">a</N><N Type=\"10\">b</N></root>");
    // With two elements named N, the write and the read both use the first; ChildNodes(1) still
    // holds "b".
    twin->WriteString("N", "c");
    EXPECT_EQ(twin->ReadString("N", {}), QStringLiteral("c"));
    EXPECT_EQ(TXMLIniFile::nodeText(twin->ChildNodes(1)), QStringLiteral("b"));
}

// Writing a value under a tag that names a section throws and leaves the section and its child as
// they were.
TEST(XmlIniValues, AValueIsNeverWrittenOverASection)
{
    auto store = fromText("<root><Sec><Keep Type=\"10\">x</Keep></Sec></root>");
    EXPECT_THROW(store->WriteString("Sec", "flat"), KvError);
    EXPECT_TRUE(store->NodeExists("/Sec"));
    ASSERT_TRUE(store->OpenNode("/Sec", false));
    EXPECT_EQ(store->ReadString("Keep", {}), QStringLiteral("x"));
}

// Each case starts a fresh store at start and opens path without creation. A false result leaves
// the current path unchanged, and a path that opens always ends with "/".
TEST(XmlIniPaths, OpenNodeFollowsThePathRules)
{
    const struct
    {
        const char* start; // current path before
        const char* path;
        bool canCreate;
        bool result;
        const char* after; // current path after
    } cases[] = {
        {"/", "/", false, true, "/"},
        {"/", "/A", false, true, "/A/"},
        {"/", "A/B", false, true, "/A/B/"},
        {"/A/", "B", false, true, "/A/B/"},
        {"/A/", "B/", false, true, "/A/B/"},
        {"/A/B/", "/A", false, true, "/A/"},
        {"/A/", "/Missing/B", false, false, "/A/"},
        {"/A/", "Missing", false, false, "/A/"},
        {"/A/", "/A//B", false, false, "/A/"},
        {"/A/", " B", false, false, "/A/"},
        {"/A/B/", "/", false, true, "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.path);
        auto store = fromText("<root><A><B/></A></root>");
        ASSERT_TRUE(store->OpenNode(QString::fromUtf8(c.start), false));
        EXPECT_EQ(store->OpenNode(QString::fromUtf8(c.path), c.canCreate), c.result);
        EXPECT_EQ(store->CurrentXPath(), QString::fromUtf8(c.after));
        const QStringList pieces = QString::fromUtf8(c.after).split('/', Qt::SkipEmptyParts);
        // The current node's name is the last step of the path, or "root" for the document
        // element.
        EXPECT_EQ(TXMLIniFile::nodeName(store->CurrentNode()),
                  pieces.isEmpty() ? QStringLiteral("root") : pieces.last());
        // Opening without creation never marks the store modified.
        EXPECT_FALSE(store->Modified());
    }
}

// With creation, missing elements are appended after existing ones, so "A" follows "Z", and the
// store is marked modified.
TEST(XmlIniPaths, CreationAppendsMissingElementsAndSetsModified)
{
    auto store = fromText("<root><Z/></root>");
    EXPECT_FALSE(store->NodeExists("/A/B"));
    EXPECT_TRUE(store->OpenNode("/A/B", true));
    EXPECT_EQ(store->CurrentXPath(), QStringLiteral("/A/B/"));
    EXPECT_TRUE(store->Modified());
    EXPECT_TRUE(store->NodeExists("/A/B"));
    EXPECT_TRUE(store->NodeExists("/A/B/"));
    EXPECT_EQ(store->CurrentXPath(), QStringLiteral("/A/B/")); // NodeExists does not move
    QStringList names;
    store->GetNodeNames(names, store->RootNode());
    EXPECT_EQ(names, QStringList({"Z", "A"}));

    // A relative path with creation continues below the current node.
    EXPECT_TRUE(store->OpenNode("C", true));
    EXPECT_EQ(store->CurrentXPath(), QStringLiteral("/A/B/C/"));
    // With creation, a bad path throws instead of returning false, and the current path stays
    // "/A/B/C/".
    EXPECT_THROW(store->OpenNode("/A//B", true), KvError);
    EXPECT_THROW(store->OpenNode("/Bad name", true), KvError);
    EXPECT_EQ(store->CurrentXPath(), QStringLiteral("/A/B/C/"));
}

// The document element is "/" whatever its name. That name is not a step in any path, so
// "/Settings/Sys" does not exist.
TEST(XmlIniPaths, ADocumentElementOfAnyNameIsSlash)
{
    auto store = fromText("<?xml version=\"1.0\"?><Settings><Sys><No Type=\"10\">990017</No>"
                          "</Sys></Settings>");
    EXPECT_EQ(store->RootNodeName(), QStringLiteral("Settings"));
    EXPECT_TRUE(store->NodeExists("/Sys"));
    EXPECT_FALSE(store->NodeExists("/Settings/Sys"));
    ASSERT_TRUE(store->OpenNode("/Sys", false));
    EXPECT_EQ(store->ReadString("No", {}), QStringLiteral("990017"));
    ASSERT_TRUE(store->OpenNode("/", false));
    EXPECT_EQ(store->CurrentNode(), store->RootNode());
}

// ChildNodes counts from 0 and throws outside its range. ChildNodeByName gives the first child of
// that name and throws when there is none.
TEST(XmlIniNodes, DirectAccessToChildren)
{
    auto store = fromText("<root><List><Item><RowID Type=\"10\">1</RowID></Item>"
                          "<Item><RowID Type=\"10\">2</RowID></Item></List>"
                          "<Text>abc</Text></root>");
    ASSERT_TRUE(store->OpenNode("/List", false));
    EXPECT_TRUE(store->HasChildNodes());
    EXPECT_EQ(store->ChildNodesCount(), 2);
    const auto second = store->ChildNodes(1);
    EXPECT_EQ(store->ReadString("RowID", {}, second), QStringLiteral("2"));
    EXPECT_EQ(store->ReadString("RowID", {}, store->ChildNodeByName("Item")), QStringLiteral("1"));
    EXPECT_THROW(store->ChildNodeByName("Missing"), KvError);
    EXPECT_THROW(store->ChildNodes(2), KvError);
    EXPECT_THROW(store->ChildNodes(-1), KvError);

    // Text is a child node too, as in the DOM.
    const auto text = store->ChildNodeByName("Text", store->RootNode());
    QStringList names;
    store->GetNodeNames(names, text);
    EXPECT_EQ(names, QStringList({"#text"}));
    // ChildNodes(0, second) is the RowID element, and its child 0 is the text node, which has no
    // children.
    EXPECT_FALSE(store->HasChildNodes(store->ChildNodes(0, store->ChildNodes(0, second))));

    // Values can be written below any node passed as the parent.
    store->WriteString("Name", "x", second);
    EXPECT_EQ(store->ReadString("Name", {}, second), QStringLiteral("x"));
    EXPECT_FALSE(store->ValueExists("Name"));
}

// CreateNode reports a bad name by returning false, whereas OpenNode with creation throws.
TEST(XmlIniNodes, CreateAndDeleteReportByResult)
{
    TXMLIniFile store;
    ASSERT_TRUE(store.OpenNode("/List", true));
    EXPECT_TRUE(store.CreateNode("Item"));
    EXPECT_TRUE(store.CreateNode("Item"));
    EXPECT_FALSE(store.CreateNode("no good"));
    EXPECT_EQ(store.ChildNodesCount(), 2);

    // Deleting the section that holds the current node moves the current node to "/".
    ASSERT_TRUE(store.OpenNode("/List/Item", false));
    // The current node was /List/Item, inside the List being deleted.
    EXPECT_TRUE(store.DeleteNode("List", store.RootNode()));
    EXPECT_EQ(store.CurrentXPath(), QStringLiteral("/"));
    EXPECT_EQ(store.CurrentNode(), store.RootNode());
    EXPECT_FALSE(store.NodeExists("/List"));
    // A second delete finds nothing and returns false.
    EXPECT_FALSE(store.DeleteNode("List"));
    store.WriteString("After", "ok"); // the current node is usable
    EXPECT_EQ(store.ReadString("After", {}), QStringLiteral("ok"));
}
