/*
 * Parses line-based sample data into an ordered list of entries. A key line gives a name and a
 * value. A list line starts a list: its next line names tab-separated fields, and the lines after
 * it are rows. An include line reads another file in place, resolved against the including file.
 * fromFile and fromText feed each line through takeLine, then finish checks that an open list got
 * its field line. m_includeStack holds the paths being read so include cycles are caught, and the
 * list state carries across lines and included files.
 */
#include "mkdata/SampleDataSource.h"

#include "shell/KvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QString kKey = QStringLiteral("key");
const QString kList = QStringLiteral("list");
const QString kInclude = QStringLiteral("include");

KvError sourceError(const QString& where, const QString& message)
{
    return KvError(where + QStringLiteral(": ") + message);
}

// Splits "word rest" at the first blank or tab; rest is empty when there is none.
void splitDirective(const QString& line, QString& word, QString& rest)
{
    // For example, "key\tA\t1" splits into word "key" and rest "A\t1"; only the first blank or tab
    // splits.
    const qsizetype at = line.indexOf(QRegularExpression(QStringLiteral("[ \t]")));
    if (at < 0) {
        word = line;
        rest.clear();
        return;
    }
    word = line.left(at);
    rest = line.mid(at + 1);
}

} // namespace

SampleDataSource SampleDataSource::fromFile(const QString& path)
{
    SampleDataSource source;
    source.readFile(path);
    source.finish();
    return source;
}

SampleDataSource SampleDataSource::fromText(const QString& text, const QString& path)
{
    SampleDataSource source;
    const QFileInfo info(path);
    // Seeds the include stack so an include of this same path is caught as a cycle.
    // canonicalFilePath is empty for a missing file, hence the absolute-path fallback.
    source.m_includeStack.append(info.exists() ? info.canonicalFilePath()
                                               : info.absoluteFilePath());
    source.readText(text, path);
    source.finish();
    return source;
}

void SampleDataSource::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw KvError(path + QStringLiteral(": cannot be read (") + file.errorString() +
                      QStringLiteral(")"));
    const QByteArray bytes = file.readAll();
    // Strict decoding: any invalid UTF-8 sequence sets hasError and the whole file is refused.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw KvError(path + QStringLiteral(": is not UTF-8 text"));

    // Canonical paths make two spellings of one file, such as a/../b.txt and b.txt, compare equal
    // in the cycle check.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (m_includeStack.contains(canonical))
        throw KvError(path + QStringLiteral(": includes itself (through ") +
                      m_includeStack.join(QStringLiteral(" -> ")) + QStringLiteral(")"));
    m_includeStack.append(canonical);
    readText(text, path);
    // Popped after reading, so the same file may be included again later in a sibling position
    // without counting as a cycle.
    m_includeStack.removeLast();
}

void SampleDataSource::readText(const QString& text, const QString& path)
{
    QString body = text;
    // A leading byte order mark is dropped so it does not stick to the first directive word.
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    const QStringList lines = body.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Handles CRLF text: the \r left after splitting at \n is removed. Line numbers passed on
        // are 1-based.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        takeLine(line, path, i + 1);
    }
}

void SampleDataSource::takeLine(const QString& line, const QString& path, int lineNo)
{
    // Blank lines and lines whose first column is # are skipped anywhere, even inside a list.
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
        return;
    const QString where = path + QLatin1Char(':') + QString::number(lineNo);

    QString word, rest;
    splitDirective(line, word, rest);
    // A directive word with nothing after it is not a directive. A line "key" alone falls through
    // and is read as a list row or field line.
    if (word == kInclude && !rest.isEmpty()) {
        include(rest, path, where);
        return;
    }
    if (word == kList && !rest.isEmpty()) {
        startList(rest, where);
        return;
    }
    if (word == kKey && !rest.isEmpty()) {
        addKey(rest, where);
        return;
    }

    // Rows go to the last entry. A key line clears m_inList, so rows after a key are refused.
    if (!m_inList)
        throw sourceError(where, QStringLiteral("a row outside a list"));
    SampleEntry& list = m_entries.last();
    const QStringList cells = line.split(QLatin1Char('\t'));
    // The first line after a list line names the fields. Each field must be a valid name and
    // appear once.
    if (m_expectFields) {
        for (const QString& field : cells) {
            checkName(field, where);
            if (cells.count(field) > 1)
                throw sourceError(where, QStringLiteral("field ") + field +
                                             QStringLiteral(" is named twice"));
        }
        list.fields = cells;
        m_expectFields = false;
        return;
    }
    // A row may have fewer cells than fields but not more: 4 cells against 3 fields throws.
    if (cells.size() > list.fields.size())
        throw sourceError(where, QStringLiteral("%1 cells for the %2 fields of %3")
                                     .arg(cells.size())
                                     .arg(list.fields.size())
                                     .arg(list.name));
    list.rows.append(cells);
}

void SampleDataSource::startList(const QString& name, const QString& where)
{
    // Rejects a previous list still waiting for its field line before a new one starts.
    finish();
    checkName(name, where);
    checkUnique(name, where);
    SampleEntry entry;
    entry.kind = SampleEntry::Kind::List;
    entry.name = name;
    m_entries.append(entry);
    m_inList = true;
    m_expectFields = true;
    m_listStart = where;
}

void SampleDataSource::addKey(const QString& rest, const QString& where)
{
    finish();
    // Splits at the first tab, so the value may itself hold tabs: "A\tx\ty" gives name A and value
    // "x\ty".
    const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        throw sourceError(where, QStringLiteral("a key line needs NAME<TAB>VALUE"));
    SampleEntry entry;
    entry.kind = SampleEntry::Kind::Key;
    entry.name = rest.left(tab);
    entry.value = rest.mid(tab + 1);
    checkName(entry.name, where);
    checkUnique(entry.name, where);
    m_entries.append(entry);
    m_inList = false;
}

void SampleDataSource::include(const QString& target, const QString& path, const QString& where)
{
    const QString base = QFileInfo(path).absolutePath();
    // Relative targets resolve against the including file's folder, not the working directory.
    const QString resolved = QDir::cleanPath(QDir(base).filePath(target));
    if (!QFileInfo::exists(resolved))
        throw sourceError(where, QStringLiteral("included file ") + target +
                                     QStringLiteral(" does not exist"));
    readFile(resolved);
}

// Names become element names, and a slash would turn into a path of the store.
void SampleDataSource::checkName(const QString& name, const QString& where) const
{
    // For example, _id and a.b-1 pass; 1a and a/b fail.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    if (!valid.match(name).hasMatch())
        throw sourceError(where, QStringLiteral("\"") + name +
                                     QStringLiteral("\" is not a usable element name"));
}

// A second key or list of one name would silently overwrite or merge into the first.
void SampleDataSource::checkUnique(const QString& name, const QString& where) const
{
    // Keys and lists share one name space, including entries that came from included files.
    for (const SampleEntry& entry : m_entries) {
        if (entry.name == name)
            throw sourceError(where, name + QStringLiteral(" is given twice"));
    }
}

void SampleDataSource::finish()
{
    // Only a list still waiting for its field line fails. A list with fields and no rows is
    // accepted.
    if (m_inList && m_expectFields)
        throw sourceError(m_listStart, QStringLiteral("list ") + m_entries.last().name +
                                           QStringLiteral(" has no field line"));
}
