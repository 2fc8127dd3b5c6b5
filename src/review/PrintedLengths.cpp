#include "review/PrintedLengths.h"

#include "storage/TXMLIniFile.h"
#include "storage/XmlIniText.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

using Node = TXMLIniFile::Node;

// A stored value and where it lives, as the check names places: the section's path (or the
// list's, for a row) and the key.
struct Stored
{
    QString node;
    QString key;
    int row = -1;
    QString value; // as the pages and the documents read it
};

// Documents write a value's lines as rows and trim it; the texts they draw are compared in
// the same shape.
QString comparable(const QString& text)
{
    QString out = text.trimmed();
    out.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return out;
}

bool traceable(const QString& value)
{
    if (value.size() < kShortestTracedValue)
        return false;
    return !std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
}

class StoredValues
{
public:
    explicit StoredValues(const TXMLIniFile& entry)
    {
        collect(entry.RootNode(), QString());
        for (auto it = m_byValue.cbegin(); it != m_byValue.cend(); ++it)
            if (traceable(it.key()))
                m_traceable.append(it.key());
    }

    // The stored values a printed text is traced to (see PrintedLengths.h); empty when it
    // holds none, as the fixed texts of a form and the names of the master lists.
    QStringList tracedValues(const QString& text) const
    {
        if (text.size() < kShortestTracedValue)
            return {};
        // Drawn as stored: nothing can share more with it.
        if (m_byValue.contains(text) && traceable(text))
            return {text};
        int best = 0;
        QStringList found;
        for (const QString& value : m_traceable) {
            const int shared = sharedLength(text, value);
            if (shared < kShortestTracedValue || shared < best)
                continue;
            if (shared > best) {
                best = shared;
                found.clear();
            }
            found.append(value);
        }
        // Of values holding the text alike, the one closest to it.
        if (found.size() > 1 && best == text.size()) {
            const auto shortest = std::min_element(
                found.cbegin(), found.cend(),
                [](const QString& a, const QString& b) { return a.size() < b.size(); });
            const qsizetype length = shortest->size();
            found.removeIf([length](const QString& v) { return v.size() != length; });
        }
        return found;
    }

    const QList<Stored>& placesOf(const QString& value) const
    {
        static const QList<Stored> none;
        const auto it = m_byValue.constFind(value);
        return it == m_byValue.constEnd() ? none : *it;
    }

private:
    // How many characters of a value a text shows: the whole value (the text contains it),
    // the whole text (it is a piece of the value), or the head or tail of the value that
    // the text ends or begins with (a piece of a text composed of several values).
    static int sharedLength(const QString& text, const QString& value)
    {
        if (text.contains(value))
            return int(value.size());
        if (value.contains(text))
            return int(text.size());
        int shared = 0;
        // The text ends with the value's head.
        for (qsizetype p = text.indexOf(value.front()); p > 0;
             p = text.indexOf(value.front(), p + 1)) {
            const QStringView tail = QStringView(text).mid(p);
            if (value.startsWith(tail)) {
                shared = std::max(shared, int(tail.size()));
                break; // the first match is the longest
            }
        }
        // The text begins with the value's tail.
        for (qsizetype q = value.indexOf(text.front()); q > 0;
             q = value.indexOf(text.front(), q + 1)) {
            const QStringView tail = QStringView(value).mid(q);
            if (text.startsWith(tail)) {
                shared = std::max(shared, int(tail.size()));
                break;
            }
        }
        return shared;
    }

    void add(const QString& node, Node element, int row)
    {
        const QString stored = XmlIniText::unescape(TXMLIniFile::nodeText(element));
        const QString value = comparable(stored);
        if (value.isEmpty())
            return;
        m_byValue[value].append({node, QString::fromUtf8(element.name()), row, stored});
    }

    static bool hasElements(Node n)
    {
        return n.find_child([](Node c) { return c.type() == pugi::node_element; });
    }

    // As the check walks the entry: sections by path, a list's "Item"s as rows.
    void collect(Node node, const QString& path)
    {
        int item = 0;
        for (Node n = node.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element)
                continue;
            const QString name = QString::fromUtf8(n.name());
            if (name == QLatin1String("Item")) {
                for (Node v = n.first_child(); v; v = v.next_sibling())
                    if (v.type() == pugi::node_element && !hasElements(v))
                        add(path, v, item);
                ++item;
                continue;
            }
            if (hasElements(n)) {
                collect(n, path + QLatin1Char('/') + name);
                continue;
            }
            add(path.isEmpty() ? QStringLiteral("/") : path, n, -1);
        }
    }

    QHash<QString, QList<Stored>> m_byValue; // comparable value -> where it is stored
    QStringList m_traceable;
};

} // namespace

QList<ReviewFinding> printedLengthFindings(const TXMLIniFile& entry,
                                           const QList<PrintedText>& printed)
{
    QList<ReviewFinding> out;
    if (printed.isEmpty())
        return out;
    const StoredValues values(entry);
    QSet<QString> judged;   // texts, once each
    QSet<QString> reported; // places, once each
    for (const PrintedText& p : printed) {
        const QString text = comparable(p.text);
        if (judged.contains(text))
            continue;
        judged.insert(text);
        for (const QString& value : values.tracedValues(text)) {
            for (const Stored& s : values.placesOf(value)) {
                const QString place =
                    s.node + QLatin1Char('\n') + s.key + QLatin1Char('\n') + QString::number(s.row);
                if (reported.contains(place))
                    continue;
                reported.insert(place);
                ReviewFinding f;
                f.rule = ReviewRule::Length;
                f.row = s.row;
                f.message = QStringLiteral("印刷すると枠に収まりません（%1）").arg(p.document);
                f.value = s.value;
                f.node = s.node;
                f.key = s.key;
                out.append(f);
            }
        }
    }
    return out;
}
