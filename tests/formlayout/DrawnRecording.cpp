/*
 * Keeps the case texts drawn for one edition, grouped by routine and keyed by source and mode, and
 * either records them or compares them with the recording. Each routine's cases are joined in key
 * order and stored compressed with qCompress in "<folder>/<edition>/<routine>.ops.z". Reading
 * splits them again at each "# " header. A manifest, "<edition>.cases", holds one line per
 * recorded case: page count, operation and fit counts and a short SHA-1. record writes the
 * routines a selection names and then refreshes the manifest. compare reports every difference and
 * writes whole expected and actual texts for each routine that differs.
 */
#include "DrawnRecording.h"

#include "shell/AtomicFile.h"
#include "shell/KvError.h"
#include "shell/RegularFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace {

// Limit on the bytes read from a recording or from the manifest.
constexpr qint64 kMaxRecordBytes = 8 * 1024 * 1024;
const QString kSuffix = QStringLiteral(".ops.z");
// Routines whose first differing case is shown with its operations; the rest only named.
constexpr int kRoutinesShown = 8;
constexpr int kLinesShown = 20; // differing lines shown per side of a case

QStringList linesOf(const QString& text)
{
    // SkipEmptyParts also drops the empty piece after a text's final line break.
    return text.split(u'\n', Qt::SkipEmptyParts);
}

// The operation lines of a case, sorted, without its two header lines.
QStringList opLines(const QString& caseText)
{
    // mid(2) drops the "# …" and "pages …" lines. The sort lets set_difference work on the rest.
    QStringList lines = linesOf(caseText).mid(2);
    lines.sort();
    return lines;
}

QString pagesOf(const QString& caseText)
{
    const QStringList lines = linesOf(caseText);
    return lines.size() > 1 ? lines.at(1) : QString();
}

int pageOf(const QString& opLine)
{
    // The first three characters are the zero-padded page; a line that does not start with digits
    // gives 0.
    return opLine.left(3).toInt();
}

// The source and mode of a case's first line, "# <source> <mode>".
QPair<QString, QString> caseKey(const QString& header)
{
    // mid(2) skips "# ". value() gives an empty string for a missing part, so a short header still
    // yields a key.
    const QStringList parts = header.mid(2).split(u' ');
    return {parts.value(0), parts.value(1)};
}

QString routineText(const QMap<QPair<QString, QString>, QString>& cases)
{
    QString text;
    // A QMap iterates in key order, so the same cases always give the same text.
    for (const QString& c : cases)
        text += c;
    return text;
}

QString caseName(const QString& edition, const QString& routine, const QPair<QString, QString>& key)
{
    return QStringLiteral("%1/%2 %3 %4").arg(edition, routine, key.first, key.second);
}

QString manifestLine(const QString& routine, const QPair<QString, QString>& key,
                     const QString& caseText)
{
    const QStringList ops = opLines(caseText);
    // A fit line has "|fit|" right after its three-digit page; fit lines are counted apart from
    // the operations.
    const auto fits = std::count_if(ops.begin(), ops.end(),
                                    [](const QString& l) { return l.mid(3, 5) == u"|fit|"; });
    // The second word of "pages 2 P,P", which is the page count "2".
    const QString pages = pagesOf(caseText).section(u' ', 1, 1);
    // The first 12 hex digits of the SHA-1 of the whole case text, so any change to the case
    // changes its manifest line.
    const QString sha1 =
        QString::fromLatin1(
            QCryptographicHash::hash(caseText.toUtf8(), QCryptographicHash::Sha1).toHex())
            .left(12);
    return QStringLiteral("%1 %2 %3 pages=%4 ops=%5 fit=%6 sha1=%7")
        .arg(routine, key.first, key.second, pages)
        .arg(ops.size() - fits)
        .arg(fits)
        .arg(sha1);
}

// What differs between the recorded and the drawn text of one case.
struct CaseDiff
{
    QStringList recordedOnly;
    QStringList drawnOnly;
    int firstPage = 0; // 0: only the pages line differs
};

CaseDiff diffCase(const QString& recorded, const QString& drawn)
{
    const QStringList a = opLines(recorded);
    const QStringList b = opLines(drawn);
    CaseDiff d;
    // Both lists are sorted, so each set_difference yields the lines of one side missing from the
    // other, counting repeated lines by how often they occur.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d.recordedOnly));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(d.drawnOnly));
    for (const QStringList* side : {&d.recordedOnly, &d.drawnOnly}) {
        for (const QString& line : *side) {
            // Keeps the lowest page among the differing lines; it stays 0 when the operation lines
            // match and only the pages line differs.
            if (d.firstPage == 0 || pageOf(line) < d.firstPage)
                d.firstPage = pageOf(line);
        }
    }
    return d;
}

QString shownLines(const QStringList& lines, QChar sign)
{
    QString out;
    // Shows at most 20 lines, then one line giving the number left out.
    for (const QString& line : lines.mid(0, kLinesShown))
        out += QStringLiteral("    %1 %2\n").arg(sign, line);
    if (lines.size() > kLinesShown)
        out += QStringLiteral("    %1 … %2 more\n").arg(sign).arg(lines.size() - kLinesShown);
    return out;
}

void writeText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    kvWriteFileAtomic(path, text.toUtf8());
}

} // namespace

DrawnRecording::DrawnRecording(const QString& edition, const QString& folder)
    : m_edition(edition), m_folder(folder)
{}

void DrawnRecording::add(const QString& routine, const QString& caseText)
{
    // Keyed by the case's header line; adding the same routine and key again replaces the earlier
    // text.
    m_drawn[routine].insert(caseKey(caseText.section(u'\n', 0, 0)), caseText);
}

QString DrawnRecording::routinePath(const QString& routine) const
{
    return QStringLiteral("%1/%2/%3%4").arg(m_folder, m_edition, routine, kSuffix);
}

QString DrawnRecording::manifestPath() const
{
    return QStringLiteral("%1/%2.cases").arg(m_folder, m_edition);
}

QStringList DrawnRecording::recordedRoutines() const
{
    QStringList routines;
    const QDir dir(m_folder + u'/' + m_edition);
    // Sorted by file name, with the suffix stripped off.
    for (const QString& file : dir.entryList({u'*' + kSuffix}, QDir::Files, QDir::Name))
        routines << file.chopped(kSuffix.size());
    return routines;
}

DrawnRecording::Cases DrawnRecording::readRecorded(const QString& routine, QString* problem) const
{
    Cases cases;
    const QString path = routinePath(routine);
    // A missing file is no problem: the routine has no recorded cases.
    if (!QFileInfo::exists(path))
        return cases;
    QString text;
    try {
        const QByteArray packed = kvReadRegularFile(path, kMaxRecordBytes);
        const QByteArray bytes = qUncompress(packed);
        // qUncompress returns nothing on data it cannot unpack, but an empty file is let through
        // as an empty recording.
        if (bytes.isEmpty() && !packed.isEmpty())
            throw KvError(QStringLiteral("not a qCompress stream"));
        text = QString::fromUtf8(bytes);
    } catch (const KvError& e) {
        if (problem)
            *problem = QStringLiteral("cannot read %1: %2").arg(path, e.message());
        return cases;
    }
    // Lines before any header fall under the empty key.
    CaseKey key;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("# ")))
            key = caseKey(line);
        // Each line gets its break back, restoring the form in which add received the case.
        cases[key] += line + u'\n';
    }
    return cases;
}

void DrawnRecording::writeRoutine(const QString& routine, const Cases& cases) const
{
    // Only a change of content is written: the same text compressed anew would only churn.
    if (readRecorded(routine) == cases)
        return;
    const QString path = routinePath(routine);
    QDir().mkpath(QFileInfo(path).path());
    kvWriteFileAtomic(path, qCompress(routineText(cases).toUtf8(), 9));
}

QString DrawnRecording::manifest(const QMap<QString, Cases>& routines) const
{
    QString text;
    for (auto r = routines.begin(); r != routines.end(); ++r) {
        for (auto c = r->begin(); c != r->end(); ++c)
            text += manifestLine(r.key(), c.key(), c.value()) + u'\n';
    }
    return text;
}

QStringList DrawnRecording::record(const QString& selection)
{
    QStringList problems;
    const QString chosen = selection.trimmed();
    // An empty selection records nothing and reports nothing.
    if (chosen.isEmpty())
        return problems;
    // Only "all" or "1" also removes recordings of routines no longer drawn (below).
    const bool all = chosen == u"all" || chosen == u"1";
    QStringList routines;
    for (const QString& item : chosen.split(u',', Qt::SkipEmptyParts)) {
        const QString name = item.trimmed();
        // Naming the edition itself records all its drawn routines but removes no stale file.
        if (all || name.compare(m_edition, Qt::CaseInsensitive) == 0) {
            routines = m_drawn.keys();
            continue;
        }
        // Other items are "edition/routine"; an item for another edition is skipped without a
        // problem.
        const QString edition = name.section(u'/', 0, 0);
        const QString routine = name.section(u'/', 1);
        if (edition.compare(m_edition, Qt::CaseInsensitive) != 0)
            continue;
        // An unknown routine of this edition is reported together with the routines that are
        // drawn.
        if (m_drawn.contains(routine))
            routines << routine;
        else
            problems << QStringLiteral("KV_WRITE_DRAWN_OPS names %1, which no document of %2 "
                                       "draws; its routines: %3")
                            .arg(name, m_edition, m_drawn.keys().join(QStringLiteral(", ")));
    }
    for (const QString& routine : routines)
        writeRoutine(routine, m_drawn.value(routine));
    if (all) {
        for (const QString& routine : recordedRoutines()) {
            if (!m_drawn.contains(routine))
                QFile::remove(routinePath(routine));
        }
    }
    // With nothing written, the manifest is left as it is.
    if (routines.isEmpty())
        return problems;
    QMap<QString, Cases> recorded;
    // Built from all recordings on disk, not only the selected ones, so that it lists every
    // recorded case.
    for (const QString& routine : recordedRoutines())
        recorded.insert(routine, readRecorded(routine));
    const QString text = manifest(recorded);
    QString old;
    if (QFileInfo::exists(manifestPath()))
        old = QString::fromUtf8(kvReadRegularFile(manifestPath(), kMaxRecordBytes));
    // An unchanged manifest is not rewritten.
    if (old != text)
        writeText(manifestPath(), text);
    return problems;
}

QString DrawnRecording::compare(const QString& diffFolder) const
{
    QStringList unreadable;
    QStringList notRecorded;
    QStringList noLongerDrawn;
    QStringList differing; // one line per case
    QString details;       // the first differing case of the first routines, with operations
    QStringList rerecord;  // routines that differ
    int shown = 0;         // routines shown in the details
    int redrawn = 0;       // routines with a case drawn differently

    // The union of drawn and recorded routines, so that both new and vanished routines are seen.
    QStringList routines = m_drawn.keys() + recordedRoutines();
    routines.removeDuplicates();
    routines.sort();
    // Cleared first, so that no diff file from an earlier run outlives the routine it was written
    // for.
    QDir(diffFolder + u'/' + m_edition).removeRecursively();
    for (const QString& routine : routines) {
        QString problem;
        const Cases recorded = readRecorded(routine, &problem);
        // An unreadable recording reads as empty, so each of its drawn cases also shows as not
        // recorded.
        if (!problem.isEmpty())
            unreadable << problem;
        const Cases drawn = m_drawn.value(routine);
        // Sorted and deduplicated union of the drawn and recorded case keys.
        QList<CaseKey> keys = drawn.keys() + recorded.keys();
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        bool differs = false;
        bool detailed = false; // its first differing case is shown
        bool caseDiffers = false;
        for (const CaseKey& key : keys) {
            const QString name = caseName(m_edition, routine, key);
            if (!recorded.contains(key)) {
                notRecorded << name;
                differs = true;
                continue;
            }
            if (!drawn.contains(key)) {
                noLongerDrawn << name;
                differs = true;
                continue;
            }
            // Identical texts need no further work.
            if (recorded.value(key) == drawn.value(key))
                continue;
            differs = true;
            caseDiffers = true;
            const CaseDiff d = diffCase(recorded.value(key), drawn.value(key));
            const QString where = d.firstPage > 0 ? QStringLiteral("from page %1").arg(d.firstPage)
                                                  : QStringLiteral("in its pages");
            differing << QStringLiteral("%1: %2").arg(name, where);
            // Details cover only the first differing case of each routine, and at most 8 routines.
            if (detailed || shown >= kRoutinesShown)
                continue;
            detailed = true;
            ++shown;
            details +=
                QStringLiteral("\n%1, %2 (recorded: %3; drawn now: %4)\n"
                               "  - recorded, not drawn now; + drawn now, not "
                               "recorded:\n%5%6")
                    .arg(name, where, pagesOf(recorded.value(key)), pagesOf(drawn.value(key)),
                         shownLines(d.recordedOnly, u'-'), shownLines(d.drawnOnly, u'+'));
        }
        // Counts routines with a case drawn differently, not those that only gained or lost cases.
        redrawn += caseDiffers ? 1 : 0;
        if (!differs)
            continue;
        // These names feed the KV_WRITE_DRAWN_OPS hint at the end of the report.
        rerecord << m_edition + u'/' + routine;
        const QString base = QStringLiteral("%1/%2/%3").arg(diffFolder, m_edition, routine);
        // The whole routine on both sides, for a diff -u of the two files.
        writeText(base + QStringLiteral(".expected.ops"), routineText(recorded));
        writeText(base + QStringLiteral(".actual.ops"), routineText(drawn));
    }

    QString report;
    // Adds a titled section, with its count, only when it has lines.
    const auto section = [&report](const QString& title, const QStringList& lines) {
        if (!lines.isEmpty())
            report += QStringLiteral("%1 (%2):\n  %3\n")
                          .arg(title)
                          .arg(lines.size())
                          .arg(lines.join(QStringLiteral("\n  ")));
    };
    section(QStringLiteral("Cannot read the recording"), unreadable);
    section(QStringLiteral("Drawn differently than recorded"), differing);
    section(QStringLiteral("Drawn but not recorded"), notRecorded);
    section(QStringLiteral("Recorded but no longer drawn"), noLongerDrawn);
    if (!report.isEmpty()) {
        // Names how many differing routines got no details.
        if (redrawn > shown)
            details += QStringLiteral("\n(and %1 more routines drawn differently, named above)\n")
                           .arg(redrawn - shown);
        return QStringLiteral("The documents of %1 do not draw as recorded in %2.\n")
                   .arg(m_edition, m_folder) +
               report + details +
               QStringLiteral("\nEach routine whole, as recorded and as drawn now (diff -u):\n"
                              "  %1/%2/<Routine>.expected.ops and .actual.ops\n"
                              "After a deliberate change, look at the pages, then record anew "
                              "with\n  KV_WRITE_DRAWN_OPS=%3 ctest -R DrawnDocuments\n")
                   .arg(diffFolder, m_edition, rerecord.join(u','));
    }

    // Every case is as recorded; the list of cases must say so too, or it has gone stale.
    QString recordedManifest;
    // Reached only when every case matches; the manifest built from the drawn cases must then
    // equal the recorded one.
    if (QFileInfo::exists(manifestPath()))
        recordedManifest = QString::fromUtf8(kvReadRegularFile(manifestPath(), kMaxRecordBytes));
    const QString drawnManifest = manifest(m_drawn);
    if (recordedManifest == drawnManifest)
        return QString();
    // Both manifests are sorted so that set_difference shows only the lines on one side but not
    // the other.
    QStringList a = linesOf(recordedManifest);
    QStringList b = linesOf(drawnManifest);
    a.sort();
    b.sort();
    QStringList onlyRecorded;
    QStringList onlyDrawn;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyRecorded));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyDrawn));
    return QStringLiteral("%1 is not the list of the recorded cases:\n%2%3"
                          "Record it anew with KV_WRITE_DRAWN_OPS=%4 ctest -R DrawnDocuments\n")
        .arg(manifestPath(), shownLines(onlyRecorded, u'-'), shownLines(onlyDrawn, u'+'),
             m_edition);
}

void DrawnRecording::dumpRecorded(const QString& folder) const
{
    // Writes each recorded routine uncompressed as "<routine>.ops", so that it can be read
    // directly.
    for (const QString& routine : recordedRoutines())
        writeText(QStringLiteral("%1/%2/%3.ops").arg(folder, m_edition, routine),
                  routineText(readRecorded(routine)));
}
