#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>
#include <pugixml.hpp>

// Kinds of value, with the number written to the "Type" attribute.
enum class TXMLNodeType : int
{
    xdtUnknown = 0,
    xdtCurrency = 1,
    xdtBinary = 2,
    xdtBool = 3,
    xdtDate = 4,
    xdtDateTime = 5,
    xdtExpandString = 6,
    xdtFloat = 7,
    xdtInt64 = 8,
    xdtInteger = 9,
    xdtString = 10,
    xdtTime = 11,
};

// Ini-style access to an XML file: sections are element paths below the document
// element, values are child elements with a "Type" attribute. Files are written in
// CP932 under the declaration encoding="shift-jis" and read in whatever encoding
// their declaration names. Seven characters (〜 − ‖ — ¢ £ ¬) are saved as their CP932
// look-alikes (～ － ∥ ― ￠ ￡ ￢), as Windows writes them, and read back as those; ¥ and ‾
// are kept through references (see Cp932::fromUtf8). What is written is always
// well-formed XML 1.0: values holding characters XML cannot carry are refused, and such
// characters in a file that is read are dropped. Nothing reaches the disk but through UpdateFile
// (and the creation of a new file), and UpdateFile replaces the file atomically.
//
// Errors (malformed file, failed write, unconvertible value) are raised as KvError.
class TXMLIniFile
{
public:
    using Node = pugi::xml_node;

    // Loads FileName when it exists; otherwise builds a new document (declaration
    // 1.0/shift-jis, element "root") and, when FileName is not empty, writes it at once.
    explicit TXMLIniFile(const QString& FileName = QString());
    ~TXMLIniFile();
    TXMLIniFile(const TXMLIniFile&) = delete;
    TXMLIniFile& operator=(const TXMLIniFile&) = delete;

    // Builds a store from bytes in memory (for tests and tools); no file name is set.
    static std::unique_ptr<TXMLIniFile> fromBytes(const QByteArray& bytes);
    // A store of its own with a copy of another's document, opened at "/"; no file name is
    // set. Cheaper than reading the file again for a reader that moves through it.
    static std::unique_ptr<TXMLIniFile> copyOf(const TXMLIniFile& other);
    // A store that reads another's document where it is, with a current node of its own,
    // opened at "/": for many readers of one entry read once. It changes nothing: a write
    // through it raises. The document stays alive as long as either store.
    static std::unique_ptr<TXMLIniFile> readerOf(const TXMLIniFile& other);
    // A read-only store of an existing regular file (nothing when there is none): a file
    // kept from an earlier read and unchanged since is read where it is kept, without a
    // copy; a write through the store raises. For the master list, which every page that
    // fills a choice list reads each time a file is loaded. Raises as the constructor does.
    static std::unique_ptr<TXMLIniFile> openReadOnly(const QString& FileName);

    void UpdateFile();
    bool Modified() const { return m_modified; }
    // For callers that change the DOM directly through XMLDocument().
    void MarkModified() { m_modified = true; }
    const QString& FileName() const { return m_fileName; }
    // The whole document as it would be written (CP932 bytes).
    QByteArray SaveToBytes() const;
    // The whole document as UTF-8 text, declared as UTF-8.
    QByteArray SaveToUtf8() const;

    // Sections.
    bool OpenNode(const QString& XPath, bool CanCreate);
    void CloseNode() {}
    bool NodeExists(const QString& XPath) const;
    // The element at XPath without opening it (the current node stays); null when a piece
    // of the path is missing. For readers of a const store.
    Node FindNode(const QString& XPath) const;
    bool CreateNode(const QString& TagName, Node ParentNode = Node());
    bool DeleteNode(const QString& TagName, Node ParentNode = Node());
    void GetNodeNames(QStringList& Strings, Node ParentNode = Node()) const;
    bool HasChildNodes(Node ParentNode = Node()) const;
    int ChildNodesCount(Node ParentNode = Node()) const;
    Node ChildNodes(int Index, Node ParentNode = Node()) const;
    Node ChildNodeByName(const QString& TagName, Node ParentNode = Node()) const; // missing: error
    TXMLNodeType GetNodeType(const QString& TagName, Node ParentNode = Node()) const;

    // Values. A read of a missing element gives Default; a write replaces the first
    // element of that name or appends one.
    bool ValueExists(const QString& TagName, Node ParentNode = Node()) const;
    QString ReadString(const QString& TagName, const QString& Default,
                       Node ParentNode = Node()) const;
    void WriteString(const QString& TagName, const QString& Value, Node ParentNode = Node());
    int ReadInteger(const QString& TagName, int Default, Node ParentNode = Node()) const;
    void WriteInteger(const QString& TagName, int Value, Node ParentNode = Node());
    qint64 ReadInt64(const QString& TagName, qint64 Default, Node ParentNode = Node()) const;
    void WriteInt64(const QString& TagName, qint64 Value, Node ParentNode = Node());
    bool ReadBool(const QString& TagName, bool Default, Node ParentNode = Node()) const;
    void WriteBool(const QString& TagName, bool Value, Node ParentNode = Node());
    double ReadFloat(const QString& TagName, double Default, Node ParentNode = Node()) const;
    void WriteFloat(const QString& TagName, double Value, Node ParentNode = Node());
    // Currency is fixed point with four decimals, held as value × 10000.
    qint64 ReadCurrency(const QString& TagName, qint64 Default, Node ParentNode = Node()) const;
    void WriteCurrency(const QString& TagName, qint64 Value, Node ParentNode = Node());
    QDate ReadDate(const QString& TagName, const QDate& Default, Node ParentNode = Node()) const;
    void WriteDate(const QString& TagName, const QDate& Value, Node ParentNode = Node());
    QTime ReadTime(const QString& TagName, const QTime& Default, Node ParentNode = Node()) const;
    void WriteTime(const QString& TagName, const QTime& Value, Node ParentNode = Node());
    QDateTime ReadDateTime(const QString& TagName, const QDateTime& Default,
                           Node ParentNode = Node()) const;
    void WriteDateTime(const QString& TagName, const QDateTime& Value, Node ParentNode = Node());
    QString ReadExpandString(const QString& TagName, const QString& Default,
                             Node ParentNode = Node()) const;
    void WriteExpandString(const QString& TagName, const QString& Value, Node ParentNode = Node());
    QByteArray ReadBinaryData(const QString& TagName, Node ParentNode = Node()) const;
    void WriteBinaryData(const QString& TagName, const QByteArray& Value, Node ParentNode = Node());

    Node CurrentNode() const { return m_current; }
    const QString& CurrentXPath() const { return m_currentXPath; }
    Node RootNode() const { return m_root; }
    QString RootNodeName() const;
    // Reaching the document directly forgets that it was seen without mixed sections.
    pugi::xml_document& XMLDocument()
    {
        m_withoutMixedSections = false;
        return *m_doc;
    }
    // Whether the document is known to hold no element that is both a section and a value:
    // marked by a reader that walked it and found none, kept through this store's own
    // writes (which never make one), forgotten when the document is reached directly.
    bool knownWithoutMixedSections() const { return m_withoutMixedSections; }
    void markWithoutMixedSections() { m_withoutMixedSections = true; }

    // Text of an element as the DOM gives it (no unescaping), for list lookups.
    static QString nodeText(Node node);
    static QString nodeName(Node node);

private:
    struct Empty
    {
    };
    explicit TXMLIniFile(Empty);
    void loadBytes(const QByteArray& bytes);
    // The document with its declaration naming encoding, as UTF-8.
    QByteArray saveText(const char* encoding) const;
    void initNew();
    Node parentOr(Node ParentNode) const { return ParentNode ? ParentNode : m_current; }
    // The element at a normalised path; null when a piece is missing and !CanCreate.
    Node walk(const QString& normalisedPath, bool CanCreate);
    // First child element of that name (text and other nodes are passed over).
    static Node firstElement(Node parent, const QByteArray& name);
    // Whether an element of this name can be written and read back: an XML name whose
    // characters all have a CP932 code.
    static bool isWritableName(const QString& name);
    // Raises when some name of the document has no CP932 code (a reference would break it).
    void checkNamesEncodable() const;
    QString normalise(const QString& XPath) const;
    void writeValue(const QString& TagName, const QString& text, TXMLNodeType type,
                    Node ParentNode);
    // Null when the element is missing.
    Node findValue(const QString& TagName, Node ParentNode) const;
    // Whether the element is a value (it has a "Type" attribute or text): nothing may be
    // written under it, or it would become mixed content that no longer reads back.
    static bool isValueElement(Node element);
    // Raises when parent is a value; what names what was to go under it.
    static void checkNotUnderValue(Node parent, const QString& what);
    // Raises in a store made by readerOf.
    void checkWritable() const;
    // Text of an existing value element; raises when it holds elements instead of text.
    QString valueText(Node element, const QString& TagName) const;
    // Default when the element is missing, else its text converted; raises when the text
    // does not convert (kind names the expected kind in the message).
    template <typename T, typename Convert>
    T readAs(const QString& TagName, const T& Default, Node ParentNode, Convert convert,
             const char* kind) const;

    std::shared_ptr<pugi::xml_document> m_doc;
    Node m_root;
    Node m_current;
    QString m_currentXPath = QStringLiteral("/");
    QString m_fileName;
    bool m_modified = false;
    bool m_withoutMixedSections = false;
    bool m_readOnly = false;
};
