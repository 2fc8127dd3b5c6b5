#include "storage/TXMLIniFile.h"

#include "shell/AtomicFile.h"
#include "shell/KvError.h"
#include "shell/RegularFile.h"
#include "storage/Cp932.h"
#include "storage/StoreFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Nothing the program keeps comes near this; a bigger file is a mistake or an attack.
constexpr qint64 kMaxFileSize = kMaxStoreFileSize;
// Our files are a handful of levels deep. The limit keeps a hostile file from making the
// indented output (which grows with depth times size) explode.
constexpr int kMaxDepth = 256;
// More items than any entry holds in one list (a company's whole staff, every contract of
// the years asked for), and in all its lists together. Pages, the check and the documents
// go through every item and print a row for each, so a small file of empty or numbered
// items would otherwise cost minutes and gigabytes.
constexpr int kMaxChildren = 10000;
constexpr int kMaxRecords = 20000;

// Whitespace that is an element's only content is a value (a blank typed by the user),
// not indentation, so it is kept. The DOCTYPE is parsed, and the document read as a
// fragment, only so that checkShape sees (and refuses) what pugixml would otherwise skip
// quietly: a DOCTYPE, text outside the document element, several document elements.
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_declaration |
                                 pugi::parse_ws_pcdata_single | pugi::parse_doctype |
                                 pugi::parse_fragment;

const char* const kSaveIndent = "\t";
// A control character must not come out as a reference like "&#01;", which no XML reader
// accepts; the store never takes one in, so this only guards what callers put in the DOM.
constexpr unsigned kSaveFlags = pugi::format_indent | pugi::format_skip_control_chars;

// Collects the DOM's UTF-8 output. A CR of a value goes out as a character reference:
// a raw one would come back as LF after the reader's line-end normalisation.
class Utf8Sink : public pugi::xml_writer
{
public:
    QByteArray bytes;

    void write(const void* data, size_t size) override
    {
        const char* p = static_cast<const char*>(data);
        const char* end = p + size;
        while (p < end) {
            const void* cr = std::memchr(p, '\r', size_t(end - p));
            const char* stop = cr ? static_cast<const char*>(cr) : end;
            bytes.append(p, stop - p);
            if (!cr)
                break;
            bytes.append("&#13;");
            p = stop + 1;
        }
    }
};

QByteArray bomEncoding(const QByteArray& bytes, qsizetype* bomSize)
{
    struct Bom
    {
        const char* bytes;
        qsizetype size;
        const char* encoding;
    };
    static const Bom boms[] = {
        {"\xEF\xBB\xBF", 3, "UTF-8"}, {"\xFF\xFE", 2, "UTF-16LE"}, {"\xFE\xFF", 2, "UTF-16BE"}};
    for (const Bom& bom : boms) {
        if (bytes.startsWith(QByteArray::fromRawData(bom.bytes, bom.size))) {
            *bomSize = bom.size;
            return bom.encoding;
        }
    }
    *bomSize = 0;
    return {};
}

// The encoding named by the XML declaration; UTF-8 when there is none.
QByteArray declaredEncoding(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
        return QByteArrayLiteral("UTF-8");
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0 || end > 1024)
        return QByteArrayLiteral("UTF-8");
    static const QRegularExpression encoding(
        QStringLiteral(R"(\sencoding\s*=\s*(["'])([A-Za-z0-9._:-]+)\1)"));
    const auto m = encoding.match(QString::fromLatin1(bytes.left(end)));
    return m.hasMatch() ? m.captured(2).toLatin1() : QByteArrayLiteral("UTF-8");
}

QByteArray decodeToUtf8(const QByteArray& bytes)
{
    qsizetype bomSize = 0;
    const QByteArray bom = bomEncoding(bytes, &bomSize);
    if (!bom.isEmpty())
        return Cp932::toUtf8(bytes.mid(bomSize), bom);
    return Cp932::toUtf8(bytes, declaredEncoding(bytes));
}

int lineOf(const QByteArray& text, ptrdiff_t offset)
{
    return int(text.left(offset).count('\n')) + 1;
}

// Goes through the tags of the text before it is parsed, so that a file nested too deep
// or with an absurd number of items is refused before the DOM spends memory on it. Only
// what matters for that is looked at; whether the text is well-formed is the parser's
// business (an unclosed comment or tag simply ends the scan).
void checkStructure(const QByteArray& text)
{
    struct Open
    {
        QByteArray name;
        int children = 0;
    };
    std::vector<Open> open;
    // Elements holding elements: the items of the lists, and the few sections.
    int records = 0;
    const auto listAt = [&open](size_t depth) {
        QStringList names;
        for (size_t i = 0; i < depth; ++i)
            names << QString::fromUtf8(open[i].name);
        return names.join(QLatin1Char('/'));
    };
    const char* const begin = text.constData();
    const char* const end = begin + text.size();
    const auto find = [end](const char* from, const char* what) -> const char* {
        if (from >= end)
            return nullptr;
        const size_t length = std::strlen(what);
        const auto* found =
            static_cast<const char*>(memmem(from, size_t(end - from), what, length));
        return found ? found + length : nullptr;
    };
    const auto startsWith = [end](const char* p, const char* what) {
        const size_t length = std::strlen(what);
        return size_t(end - p) >= length && std::memcmp(p, what, length) == 0;
    };
    const char* p = begin;
    while (p && p < end) {
        p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            break;
        if (startsWith(p, "<!--")) {
            p = find(p + 4, "-->");
        } else if (startsWith(p, "<![CDATA[")) {
            p = find(p + 9, "]]>");
        } else if (startsWith(p, "<?")) {
            p = find(p + 2, "?>");
        } else if (startsWith(p, "<!")) {
            // A DOCTYPE is refused anyway; its internal subset could hide where tags are.
            throw KvError(QStringLiteral("DOCTYPE 宣言を含む文書は読み込めません"));
        } else if (startsWith(p, "</")) {
            if (!open.empty())
                open.pop_back();
            p = find(p + 2, ">");
        } else {
            const char* name = p + 1;
            const char* q = name;
            while (q < end && *q != '>' && *q != '/' && *q != ' ' && *q != '\t' && *q != '\n' &&
                   *q != '\r')
                ++q;
            const QByteArray tag(name, q - name);
            // To the end of the tag; a ">" inside an attribute value does not end it.
            char quote = 0;
            while (q < end && (quote || *q != '>')) {
                if (quote && *q == quote)
                    quote = 0;
                else if (!quote && (*q == '"' || *q == '\''))
                    quote = *q;
                ++q;
            }
            if (q >= end)
                break;
            const bool empty = q[-1] == '/';
            if (!open.empty()) {
                const int children = ++open.back().children;
                if (children > kMaxChildren)
                    throw KvError(QStringLiteral("一覧 %1 の行が多すぎます（%2 行まで）")
                                      .arg(listAt(open.size()))
                                      .arg(kMaxChildren));
                if (children == 1 && open.size() > 1 && ++records > kMaxRecords)
                    throw KvError(
                        QStringLiteral("一覧 %1 の行が多すぎます（ファイル全体で %2 行まで）")
                            .arg(listAt(open.size() - 1))
                            .arg(kMaxRecords));
            }
            if (!empty) {
                open.push_back({tag, 0});
                if (int(open.size()) > kMaxDepth)
                    throw KvError(QStringLiteral("要素の入れ子が深すぎます"));
            }
            p = q + 1;
        }
    }
}

// What pugixml lets through but a well-formed, harmless document cannot hold.
void checkShape(const pugi::xml_document& doc)
{
    int elements = 0;
    for (pugi::xml_node child : doc.children()) {
        switch (child.type()) {
        case pugi::node_doctype:
            throw KvError(QStringLiteral("DOCTYPE 宣言を含む文書は読み込めません"));
        case pugi::node_element:
            ++elements;
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            throw KvError(
                QStringLiteral("XML の形式が正しくありません: 文書要素の外にテキストがあります"));
        default:
            break;
        }
    }
    if (elements != 1)
        throw KvError(
            QStringLiteral("XML の形式が正しくありません: 文書要素が %1 個あります").arg(elements));

    const pugi::xml_node root = doc.document_element();
    pugi::xml_node node = root;
    int depth = 1;
    for (;;) {
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            if (++depth > kMaxDepth)
                throw KvError(QStringLiteral("要素の入れ子が深すぎます"));
            continue;
        }
        while (node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node == root)
            break;
        node = node.next_sibling();
    }
}

// UTF-8 text without the characters XML cannot carry; false when there was none.
bool withoutNonXmlChars(const char* text, std::string* kept)
{
    const auto bad = [](const unsigned char* p, size_t* length) {
        if (*p < 0x20 && *p != '\t' && *p != '\n' && *p != '\r') {
            *length = 1;
            return true;
        }
        // U+FFFE and U+FFFF.
        if (p[0] == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF)) {
            *length = 3;
            return true;
        }
        return false;
    };
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    size_t length = 0;
    while (*p && !bad(p, &length))
        ++p;
    if (!*p)
        return false;
    kept->assign(text, reinterpret_cast<const char*>(p));
    while (*p) {
        if (bad(p, &length)) {
            p += length;
            continue;
        }
        kept->push_back(char(*p++));
    }
    return true;
}

// Whether UTF-8 text may hold a character XML cannot carry, raw or as a character
// reference: the walk below is needed only then. A reference it cannot read counts as one.
bool mayHoldNonXmlChars(const QByteArray& text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.constData());
    const auto* end = p + text.size();
    for (; p < end; ++p) {
        if (*p < 0x20 && *p != '\t' && *p != '\n' && *p != '\r')
            return true;
        if (*p == 0xEF && end - p >= 3 && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF))
            return true;
        if (*p != '&' || end - p < 2 || p[1] != '#')
            continue;
        const unsigned char* q = p + 2;
        const bool hex = q < end && (*q == 'x' || *q == 'X');
        q += hex ? 1 : 0;
        quint32 value = 0;
        int digits = 0;
        for (; q < end && *q != ';'; ++q, ++digits) {
            const int d = *q >= '0' && *q <= '9'          ? *q - '0'
                          : hex && *q >= 'a' && *q <= 'f' ? *q - 'a' + 10
                          : hex && *q >= 'A' && *q <= 'F' ? *q - 'A' + 10
                                                          : -1;
            if (d < 0 || digits >= 8)
                return true;
            value = value * (hex ? 16 : 10) + quint32(d);
        }
        if (q == end || digits == 0 ||
            (value < 0x20 && value != '\t' && value != '\n' && value != '\r') || value == 0xFFFE ||
            value == 0xFFFF)
            return true;
    }
    return false;
}

// pugixml reads "&#1;" (and U+FFFE) without complaint, as files written before the store
// refused them hold it. Such a character carries nothing a user typed on purpose; it is
// dropped on reading so that the next save is a document every XML reader accepts.
void dropNonXmlChars(pugi::xml_document& doc)
{
    struct Walker : pugi::xml_tree_walker
    {
        std::string kept;
        bool for_each(pugi::xml_node& node) override
        {
            if (withoutNonXmlChars(node.value(), &kept))
                node.set_value(kept.c_str());
            for (pugi::xml_attribute attr : node.attributes())
                if (withoutNonXmlChars(attr.value(), &kept))
                    attr.set_value(kept.c_str());
            return true;
        }
    } walker;
    doc.traverse(walker);
}

// Documents read from files, kept while their files stay as they were: the master list is
// read by every page that fills a choice list from it, each time a file is loaded. A file
// is the same while its identity, size and change times are. The file system keeps those
// times coarser than writes can follow each other, so only a file last changed well before
// it was read is kept: any later change gives it a change time after that. A store always
// gets a copy of its own (what it changes in memory is its own).
class ParsedFiles
{
public:
    struct Stamp
    {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Stamp& o) const
        {
            return device == o.device && inode == o.inode && size == o.size &&
                   modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
                   changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
        }
    };

    // The stamp of a regular file, or nothing.
    static std::optional<Stamp> stampOf(const QString& path)
    {
        struct stat st
        {
        };
        if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return std::nullopt;
        return Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }

    std::shared_ptr<const pugi::xml_document> find(const QString& path, const Stamp& stamp) const
    {
        for (const Entry& e : m_entries)
            if (e.path == path && e.stamp == stamp)
                return e.doc;
        return nullptr;
    }

    void keep(const QString& path, const Stamp& stamp, const pugi::xml_document& doc)
    {
        // Files of some hundred kilobytes at most (the master list is one), settled.
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        if (stamp.size > kKeptFileSize || now.tv_sec - stamp.changed.tv_sec < kSettledSeconds)
            return;
        m_entries.removeIf([&](const Entry& e) { return e.path == path; });
        auto copy = std::make_shared<pugi::xml_document>();
        copy->reset(doc);
        m_entries.prepend({path, stamp, std::move(copy)});
        while (m_entries.size() > kKeptFiles)
            m_entries.removeLast();
    }

    static ParsedFiles& instance()
    {
        static ParsedFiles files;
        return files;
    }

private:
    static constexpr off_t kKeptFileSize = 1024 * 1024;
    static constexpr qsizetype kKeptFiles = 4;
    static constexpr time_t kSettledSeconds = 2;
    struct Entry
    {
        QString path;
        Stamp stamp;
        std::shared_ptr<pugi::xml_document> doc;
    };
    QList<Entry> m_entries;
};

QString readFailure(const QString& path, const KvError& cause)
{
    return QStringLiteral("%1 を読み込めません\r\n%2").arg(path, cause.message());
}

} // namespace

TXMLIniFile::TXMLIniFile(Empty) {}

TXMLIniFile::TXMLIniFile(const QString& FileName) : m_fileName(FileName)
{
    if (!FileName.isEmpty() && QFileInfo::exists(FileName)) {
        const std::optional<ParsedFiles::Stamp> stamp = ParsedFiles::stampOf(FileName);
        if (stamp) {
            if (const auto parsed = ParsedFiles::instance().find(FileName, *stamp)) {
                auto doc = std::make_shared<pugi::xml_document>();
                doc->reset(*parsed);
                m_doc = std::move(doc);
                m_root = m_doc->document_element();
                m_current = m_root;
                return;
            }
        }
        try {
            loadBytes(kvReadRegularFile(FileName, kMaxFileSize));
        } catch (const KvError& e) {
            throw KvError(readFailure(FileName, e));
        }
        // Kept only when the file is still the one the stamp was taken of.
        if (stamp && ParsedFiles::stampOf(FileName) == stamp)
            ParsedFiles::instance().keep(FileName, *stamp, *m_doc);
        return;
    }
    initNew();
    if (!FileName.isEmpty())
        kvWriteFileAtomic(FileName, SaveToBytes());
}

TXMLIniFile::~TXMLIniFile() = default;

std::unique_ptr<TXMLIniFile> TXMLIniFile::fromBytes(const QByteArray& bytes)
{
    std::unique_ptr<TXMLIniFile> store(new TXMLIniFile(Empty{}));
    store->loadBytes(bytes);
    return store;
}

std::unique_ptr<TXMLIniFile> TXMLIniFile::copyOf(const TXMLIniFile& other)
{
    std::unique_ptr<TXMLIniFile> store(new TXMLIniFile(Empty{}));
    store->m_doc = std::make_unique<pugi::xml_document>();
    store->m_doc->reset(*other.m_doc);
    store->m_root = store->m_doc->document_element();
    store->m_current = store->m_root;
    return store;
}

std::unique_ptr<TXMLIniFile> TXMLIniFile::readerOf(const TXMLIniFile& other)
{
    std::unique_ptr<TXMLIniFile> store(new TXMLIniFile(Empty{}));
    store->m_doc = other.m_doc;
    store->m_root = other.m_root;
    store->m_current = store->m_root;
    store->m_readOnly = true;
    return store;
}

std::unique_ptr<TXMLIniFile> TXMLIniFile::openReadOnly(const QString& FileName)
{
    const std::optional<ParsedFiles::Stamp> stamp = ParsedFiles::stampOf(FileName);
    if (FileName.isEmpty() || !stamp)
        return nullptr;
    std::unique_ptr<TXMLIniFile> store;
    if (const auto parsed = ParsedFiles::instance().find(FileName, *stamp)) {
        // The kept document is never changed: every store reading it is read-only.
        store.reset(new TXMLIniFile(Empty{}));
        store->m_doc = std::const_pointer_cast<pugi::xml_document>(parsed);
        store->m_root = store->m_doc->document_element();
        store->m_current = store->m_root;
        store->m_fileName = FileName;
    } else {
        store = std::make_unique<TXMLIniFile>(FileName);
    }
    store->m_readOnly = true;
    return store;
}

void TXMLIniFile::checkWritable() const
{
    if (m_readOnly)
        throw KvError(QStringLiteral("読み取り専用のデータには書き込めません"));
}

void TXMLIniFile::loadBytes(const QByteArray& bytes)
{
    if (bytes.size() > kMaxFileSize)
        throw KvError(QStringLiteral("データが大きすぎます (%1 バイト)").arg(bytes.size()));
    const QByteArray text = decodeToUtf8(bytes);
    checkStructure(text);
    auto doc = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        doc->load_buffer(text.constData(), size_t(text.size()), kParseFlags, pugi::encoding_utf8);
    if (!result)
        throw KvError(QStringLiteral("XML の形式が正しくありません: %1 (%2 行目)")
                          .arg(QString::fromUtf8(result.description()))
                          .arg(lineOf(text, result.offset)));
    checkShape(*doc);
    if (mayHoldNonXmlChars(text))
        dropNonXmlChars(*doc);
    m_doc = std::move(doc);
    m_root = m_doc->document_element();
    m_current = m_root;
    m_currentXPath = QStringLiteral("/");
    m_modified = false;
    m_withoutMixedSections = false;
}

void TXMLIniFile::initNew()
{
    m_doc = std::make_unique<pugi::xml_document>();
    pugi::xml_node decl = m_doc->append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("shift-jis");
    m_root = m_doc->append_child("root");
    m_current = m_root;
    m_currentXPath = QStringLiteral("/");
    m_modified = false;
}

void TXMLIniFile::UpdateFile()
{
    checkWritable();
    if (!m_modified || m_fileName.isEmpty())
        return;
    kvWriteFileAtomic(m_fileName, SaveToBytes());
    m_modified = false;
}

QByteArray TXMLIniFile::saveText(const char* encoding) const
{
    // The declaration always names the encoding the bytes are really in, whatever the
    // file it was loaded from said; of the rest only a well-formed standalone is kept.
    Utf8Sink sink;
    sink.bytes.reserve(1 << 16);
    sink.bytes += QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding + '"';
    for (pugi::xml_node child : m_doc->children()) {
        if (child.type() != pugi::node_declaration)
            continue;
        const char* standalone = child.attribute("standalone").value();
        if (std::strcmp(standalone, "yes") == 0 || std::strcmp(standalone, "no") == 0)
            sink.bytes += QByteArray(" standalone=\"") + standalone + '"';
    }
    sink.bytes += "?>\n";
    for (pugi::xml_node child : m_doc->children())
        if (child.type() != pugi::node_declaration)
            child.print(sink, kSaveIndent, kSaveFlags, pugi::encoding_utf8);
    return sink.bytes;
}

QByteArray TXMLIniFile::SaveToBytes() const
{
    bool referenced = false;
    QByteArray bytes = Cp932::fromUtf8(saveText("shift-jis"), &referenced);
    if (referenced)
        checkNamesEncodable();
    return bytes;
}

void TXMLIniFile::checkNamesEncodable() const
{
    // A character reference is fine in text and attribute values; anywhere else it would
    // change the document or make it unreadable, so such a document is not written.
    const auto check = [](const char* text) {
        if (!Cp932::canEncode(QByteArray::fromRawData(text, qsizetype(std::strlen(text)))))
            throw KvError(
                QStringLiteral("シフトJISで保存できない文字が名前などに含まれています: %1")
                    .arg(QString::fromUtf8(text)));
    };
    struct Walker : pugi::xml_tree_walker
    {
        std::function<void(const char*)> check;
        bool for_each(pugi::xml_node& node) override
        {
            switch (node.type()) {
            case pugi::node_element:
                check(node.name());
                for (pugi::xml_attribute attr : node.attributes())
                    check(attr.name());
                break;
            case pugi::node_pcdata:
                break;
            default:
                check(node.name());
                check(node.value());
                break;
            }
            return true;
        }
    } walker;
    walker.check = check;
    m_doc->traverse(walker);
}

QByteArray TXMLIniFile::SaveToUtf8() const
{
    return saveText("UTF-8");
}

// ---- Sections ----

TXMLIniFile::Node TXMLIniFile::firstElement(Node parent, const QByteArray& name)
{
    for (Node child = parent.child(name.constData()); child;
         child = child.next_sibling(name.constData()))
        if (child.type() == pugi::node_element)
            return child;
    return {};
}

bool TXMLIniFile::isWritableName(const QString& name)
{
    if (name.isEmpty())
        return false;
    bool ascii = true;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.unicode() >= 0x80) {
            ascii = false;
            if (!c.isLetterOrNumber() && !c.isMark() && !c.isSurrogate() && c != u'・' &&
                c != u'ー')
                return false;
            if (i == 0 && (c.isNumber() || c.isMark()))
                return false;
            continue;
        }
        const bool start =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':';
        const bool other = (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
        if (!start && (i == 0 || !other))
            return false;
    }
    return ascii || Cp932::canEncode(name.toUtf8());
}

QString TXMLIniFile::normalise(const QString& XPath) const
{
    QString path = XPath.startsWith(u'/') ? XPath : m_currentXPath + XPath;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

namespace {

// Element names of a normalised path: the pieces between its first and last "/".
QStringList pathNames(const QString& normalisedPath)
{
    QStringList pieces = normalisedPath.split(u'/');
    pieces.removeFirst();
    pieces.removeLast();
    return pieces;
}

} // namespace

TXMLIniFile::Node TXMLIniFile::walk(const QString& normalisedPath, bool CanCreate)
{
    Node node = m_root;
    for (const QString& name : pathNames(normalisedPath)) {
        Node child = firstElement(node, name.toUtf8());
        if (!child) {
            if (CanCreate)
                checkWritable();
            if (!CanCreate)
                return {};
            checkNotUnderValue(node, name);
            if (!isWritableName(name))
                throw KvError(QStringLiteral("要素名として使えない名前です: \"%1\"").arg(name));
            child = node.append_child(name.toUtf8().constData());
            if (!child)
                throw KvError(QStringLiteral("要素 %1 を作成できません").arg(name));
            m_modified = true;
        }
        node = child;
    }
    return node;
}

bool TXMLIniFile::OpenNode(const QString& XPath, bool CanCreate)
{
    const QString path = normalise(XPath);
    const Node node = walk(path, CanCreate);
    if (!node)
        return false;
    m_current = node;
    m_currentXPath = path;
    return true;
}

bool TXMLIniFile::NodeExists(const QString& XPath) const
{
    return bool(FindNode(XPath));
}

TXMLIniFile::Node TXMLIniFile::FindNode(const QString& XPath) const
{
    Node node = m_root;
    for (const QString& name : pathNames(normalise(XPath))) {
        node = firstElement(node, name.toUtf8());
        if (!node)
            return {};
    }
    return node;
}

bool TXMLIniFile::CreateNode(const QString& TagName, Node ParentNode)
{
    checkWritable();
    if (!isWritableName(TagName))
        return false;
    checkNotUnderValue(parentOr(ParentNode), TagName);
    if (!parentOr(ParentNode).append_child(TagName.toUtf8().constData()))
        return false;
    m_modified = true;
    return true;
}

bool TXMLIniFile::DeleteNode(const QString& TagName, Node ParentNode)
{
    checkWritable();
    const Node parent = parentOr(ParentNode);
    const Node node = firstElement(parent, TagName.toUtf8());
    if (!node || node == m_root)
        return false;
    // The removed subtree's handles die with it; the current node must not be one of them.
    for (Node n = m_current; n; n = n.parent()) {
        if (n == node) {
            m_current = m_root;
            m_currentXPath = QStringLiteral("/");
            break;
        }
    }
    Node(parent).remove_child(node);
    m_modified = true;
    return true;
}

void TXMLIniFile::GetNodeNames(QStringList& Strings, Node ParentNode) const
{
    for (Node child : parentOr(ParentNode).children())
        Strings.append(nodeName(child));
}

bool TXMLIniFile::HasChildNodes(Node ParentNode) const
{
    return bool(parentOr(ParentNode).first_child());
}

int TXMLIniFile::ChildNodesCount(Node ParentNode) const
{
    int count = 0;
    for (Node child = parentOr(ParentNode).first_child(); child; child = child.next_sibling())
        ++count;
    return count;
}

TXMLIniFile::Node TXMLIniFile::ChildNodes(int Index, Node ParentNode) const
{
    int i = 0;
    if (Index >= 0)
        for (Node child = parentOr(ParentNode).first_child(); child; child = child.next_sibling())
            if (i++ == Index)
                return child;
    throw KvError(QStringLiteral("子ノードの位置 %1 は範囲外です").arg(Index));
}

TXMLIniFile::Node TXMLIniFile::ChildNodeByName(const QString& TagName, Node ParentNode) const
{
    const Node node = firstElement(parentOr(ParentNode), TagName.toUtf8());
    if (!node)
        throw KvError(QStringLiteral("ノード %1 が見つかりません").arg(TagName));
    return node;
}

TXMLNodeType TXMLIniFile::GetNodeType(const QString& TagName, Node ParentNode) const
{
    const Node node = firstElement(parentOr(ParentNode), TagName.toUtf8());
    bool ok = false;
    const int type = QString::fromUtf8(node.attribute("Type").value()).trimmed().toInt(&ok);
    if (!ok || type < 0 || type > int(TXMLNodeType::xdtTime))
        return TXMLNodeType::xdtUnknown;
    return TXMLNodeType(type);
}

QString TXMLIniFile::RootNodeName() const
{
    return nodeName(m_root);
}

QString TXMLIniFile::nodeName(Node node)
{
    switch (node.type()) {
    case pugi::node_pcdata:
        return QStringLiteral("#text");
    case pugi::node_cdata:
        return QStringLiteral("#cdata-section");
    case pugi::node_comment:
        return QStringLiteral("#comment");
    case pugi::node_document:
        return QStringLiteral("#document");
    case pugi::node_doctype:
        return QStringLiteral("#doctype");
    default:
        return QString::fromUtf8(node.name());
    }
}

QString TXMLIniFile::nodeText(Node node)
{
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
        return QString::fromUtf8(node.value());
    // Most values are one run of text: converted as it stands, not gathered first.
    const Node first = node.first_child();
    if (!first)
        return QString();
    if (!first.next_sibling() &&
        (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata))
        return QString::fromUtf8(first.value());
    QByteArray text;
    for (Node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    return QString::fromUtf8(text);
}
