// The value operations of the XML ini store: each value is one element below its parent,
// its text the value's text form and its "Type" attribute the kind.
#include "shell/KvError.h"
#include "shell/XmlChars.h"
#include "storage/TXMLIniFile.h"
#include "storage/XmlIniText.h"

// ParentNode null means the current node, through parentOr; the name is passed as UTF-8 bytes, the
// form pugixml holds element names in.
TXMLIniFile::Node TXMLIniFile::findValue(const QString& TagName, Node ParentNode) const
{
    return firstElement(parentOr(ParentNode), TagName.toUtf8());
}

// True for any element of that name, a section with child elements included, since findValue does
// not check isValueElement.
bool TXMLIniFile::ValueExists(const QString& TagName, Node ParentNode) const
{
    return bool(findValue(TagName, ParentNode));
}

// An element is a value when it has a "Type" attribute or character data with a character other
// than space, tab, LF or CR: <A>x</A> is a value, while <A>\n  <B/>\n</A> is a section because its
// text is only layout whitespace.
bool TXMLIniFile::isValueElement(Node element)
{
    if (element.type() != pugi::node_element)
        return false;
    if (element.attribute("Type"))
        return true;
    for (Node child : element.children()) {
        // Child elements, comments and processing instructions are passed over; only text and
        // CDATA decide.
        if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata)
            continue;
        for (const char* c = child.value(); *c; ++c)
            if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r')
                return true;
    }
    return false;
}

void TXMLIniFile::checkNotUnderValue(Node parent, const QString& what)
{
    if (isValueElement(parent))
        throw KvError(QStringLiteral("%1 は値のため、その下に %2 を書き込めません")
                          .arg(nodeName(parent), what));
}

// An element with child elements is a section, so reading it as a value raises instead of giving
// its text.
QString TXMLIniFile::valueText(Node element, const QString& TagName) const
{
    for (Node child : element.children())
        if (child.type() == pugi::node_element)
            throw KvError(QStringLiteral("%1 は値ではなく要素を含んでいます").arg(TagName));
    return nodeText(element);
}

// Convert returns something that tests false on failure and dereferences to T, such as
// std::optional. A missing element gives Default, but an element that is present with text that
// does not convert raises. For example, ReadInteger of <N Type="9">abc</N> raises "N: 'abc'
// は有効な整数ではありません".
template <typename T, typename Convert>
T TXMLIniFile::readAs(const QString& TagName, const T& Default, Node ParentNode, Convert convert,
                      const char* kind) const
{
    const Node element = findValue(TagName, ParentNode);
    if (!element)
        return Default;
    const QString text = valueText(element, TagName);
    const auto value = convert(text);
    if (!value)
        throw KvError(QStringLiteral("%1: '%2' は有効な%3ではありません")
                          .arg(TagName, text, QString::fromUtf8(kind)));
    return *value;
}

// Each check comes before the DOM is touched, so a refused write leaves both the document and
// m_modified as they were.
void TXMLIniFile::writeValue(const QString& TagName, const QString& text, TXMLNodeType type,
                             Node ParentNode)
{
    checkWritable();
    const Node parent = parentOr(ParentNode);
    checkNotUnderValue(parent, TagName);
    // The offending UTF-16 unit is shown as at least four uppercase hex digits; U+0001 in the
    // value gives "U+0001".
    if (const qsizetype at = kvFindNonXmlChar(text); at >= 0)
        throw KvError(
            QStringLiteral("%1: XML で扱えない文字 (U+%2) を含む値は書き込めません")
                .arg(TagName,
                     QString::number(text.at(at).unicode(), 16).toUpper().rightJustified(4, u'0')));
    const QByteArray name = TagName.toUtf8();
    Node element = firstElement(parent, name);
    if (element) {
        // A section is never overwritten by a value: that would silently drop its content.
        for (Node child : element.children())
            if (child.type() == pugi::node_element)
                throw KvError(
                    QStringLiteral("%1 は要素を含んでいるため値を書き込めません").arg(TagName));
        // Text, comments and other non-element children go, so the new text replaces the old
        // instead of being added to it. Attributes stay, and Type is overwritten below.
        while (Node child = element.first_child())
            element.remove_child(child);
    } else {
        // The name is checked only when an element is created; an element that already exists
        // keeps its name.
        if (!isWritableName(TagName))
            throw KvError(QStringLiteral("要素名として使えない名前です: \"%1\"").arg(TagName));
        element = Node(parent).append_child(name.constData());
        if (!element)
            throw KvError(QStringLiteral("要素 %1 を作成できません").arg(TagName));
    }
    // Empty text leaves no child at all, giving <A Type="10"/>, which isValueElement still takes
    // for a value because of Type.
    if (!text.isEmpty())
        element.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
    pugi::xml_attribute attr = element.attribute("Type");
    if (!attr)
        attr = element.append_attribute("Type");
    // The enum's number is written, so xdtString gives Type="10" and xdtCurrency gives Type="1".
    attr.set_value(int(type));
    // Only the DOM changes here; the disk is written by UpdateFile.
    m_modified = true;
}

namespace {

// A value that has no text form (an invalid date, say) is refused rather than stored as
// something that would not read back.
QString writable(const QString& text, const QString& TagName, const char* kind)
{
    // An empty text form from a from* converter is taken as "no text form", so an unwritable date,
    // time or date-time raises here instead of being stored empty.
    if (text.isEmpty())
        throw KvError(
            QStringLiteral("%1: 書き込めない%2です").arg(TagName, QString::fromUtf8(kind)));
    return text;
}

} // namespace

QString TXMLIniFile::ReadString(const QString& TagName, const QString& Default,
                                Node ParentNode) const
{
    const Node element = findValue(TagName, ParentNode);
    if (!element)
        return Default;
    // Not read through readAs: any text is a valid string. It is unescaped because WriteString
    // escapes.
    return XmlIniText::unescape(valueText(element, TagName));
}

void TXMLIniFile::WriteString(const QString& TagName, const QString& Value, Node ParentNode)
{
    writeValue(TagName, XmlIniText::escape(Value), TXMLNodeType::xdtString, ParentNode);
}

int TXMLIniFile::ReadInteger(const QString& TagName, int Default, Node ParentNode) const
{
    return readAs(TagName, Default, ParentNode, XmlIniText::toInteger, "整数");
}

void TXMLIniFile::WriteInteger(const QString& TagName, int Value, Node ParentNode)
{
    // QString::number gives plain decimal, e.g. -42 becomes "-42", which ReadInteger reads back
    // through toInteger.
    writeValue(TagName, QString::number(Value), TXMLNodeType::xdtInteger, ParentNode);
}

qint64 TXMLIniFile::ReadInt64(const QString& TagName, qint64 Default, Node ParentNode) const
{
    return readAs(TagName, Default, ParentNode, XmlIniText::toInt64, "整数");
}

void TXMLIniFile::WriteInt64(const QString& TagName, qint64 Value, Node ParentNode)
{
    writeValue(TagName, QString::number(Value), TXMLNodeType::xdtInt64, ParentNode);
}

bool TXMLIniFile::ReadBool(const QString& TagName, bool Default, Node ParentNode) const
{
    return readAs(TagName, Default, ParentNode, XmlIniText::toBool, "真偽値");
}

void TXMLIniFile::WriteBool(const QString& TagName, bool Value, Node ParentNode)
{
    writeValue(TagName, XmlIniText::fromBool(Value), TXMLNodeType::xdtBool, ParentNode);
}

double TXMLIniFile::ReadFloat(const QString& TagName, double Default, Node ParentNode) const
{
    return readAs(TagName, Default, ParentNode, XmlIniText::toFloat, "数値");
}

void TXMLIniFile::WriteFloat(const QString& TagName, double Value, Node ParentNode)
{
    writeValue(TagName, XmlIniText::fromFloat(Value), TXMLNodeType::xdtFloat, ParentNode);
}

qint64 TXMLIniFile::ReadCurrency(const QString& TagName, qint64 Default, Node ParentNode) const
{
    // The qint64 is the amount × 10000, so 12.5 is held as 125000; its text form comes from
    // fromCurrency and toCurrency.
    return readAs(TagName, Default, ParentNode, XmlIniText::toCurrency, "金額");
}

void TXMLIniFile::WriteCurrency(const QString& TagName, qint64 Value, Node ParentNode)
{
    writeValue(TagName, XmlIniText::fromCurrency(Value), TXMLNodeType::xdtCurrency, ParentNode);
}

QDate TXMLIniFile::ReadDate(const QString& TagName, const QDate& Default, Node ParentNode) const
{
    return readAs(TagName, Default, ParentNode, XmlIniText::toDate, "日付");
}

void TXMLIniFile::WriteDate(const QString& TagName, const QDate& Value, Node ParentNode)
{
    // writable runs before writeValue, so an unwritable date raises with nothing changed.
    writeValue(TagName, writable(XmlIniText::fromDate(Value), TagName, "日付"),
               TXMLNodeType::xdtDate, ParentNode);
}

QTime TXMLIniFile::ReadTime(const QString& TagName, const QTime& Default, Node ParentNode) const
{
    return readAs(TagName, Default, ParentNode, XmlIniText::toTime, "時刻");
}

void TXMLIniFile::WriteTime(const QString& TagName, const QTime& Value, Node ParentNode)
{
    writeValue(TagName, writable(XmlIniText::fromTime(Value), TagName, "時刻"),
               TXMLNodeType::xdtTime, ParentNode);
}

QDateTime TXMLIniFile::ReadDateTime(const QString& TagName, const QDateTime& Default,
                                    Node ParentNode) const
{
    return readAs(TagName, Default, ParentNode, XmlIniText::toDateTime, "日時");
}

void TXMLIniFile::WriteDateTime(const QString& TagName, const QDateTime& Value, Node ParentNode)
{
    writeValue(TagName, writable(XmlIniText::fromDateTime(Value), TagName, "日時"),
               TXMLNodeType::xdtDateTime, ParentNode);
}

QString TXMLIniFile::ReadExpandString(const QString& TagName, const QString& Default,
                                      Node ParentNode) const
{
    // Expansion applies to the result of ReadString, so Default is expanded too when the element
    // is missing.
    return XmlIniText::expandEnvironment(ReadString(TagName, Default, ParentNode));
}

void TXMLIniFile::WriteExpandString(const QString& TagName, const QString& Value, Node ParentNode)
{
    // Stored escaped and unexpanded; environment references are expanded only when read.
    writeValue(TagName, XmlIniText::escape(Value), TXMLNodeType::xdtExpandString, ParentNode);
}

QByteArray TXMLIniFile::ReadBinaryData(const QString& TagName, Node ParentNode) const
{
    // A missing element gives an empty QByteArray; there is no caller default.
    return readAs(TagName, QByteArray(), ParentNode, XmlIniText::toBinary, "バイナリデータ");
}

void TXMLIniFile::WriteBinaryData(const QString& TagName, const QByteArray& Value, Node ParentNode)
{
    // Not passed through writable: an empty array may give empty text, which is stored as an
    // element holding only its Type.
    writeValue(TagName, XmlIniText::fromBinary(Value), TXMLNodeType::xdtBinary, ParentNode);
}
