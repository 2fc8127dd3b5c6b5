/*
 * Compiles postcode records into a single little-endian byte image and looks addresses up in it
 * without unpacking it. The image is a seven-word header, then a place table of prefecture and
 * city text offsets, then a record table sorted by postcode, and last a pool of NUL-terminated
 * UTF-8 texts. Each record holds its postcode, a place index and two text offsets. compile builds
 * the image, and the constructor checks every offset once so that find and addressAt can read
 * words directly. installedpostcodes loads the installed book on first use and remembers either
 * the book or the error text; useFile resets that state for another file.
 */
#include "storage/PostcodeBook.h"

#include "shell/DigitText.h"
#include "shell/KvError.h"
#include "shell/RegularFile.h"
#include "storage/Tfrm_DataModule1.h"

#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <algorithm>

namespace {

constexpr char kMagic[4] = {'K', 'V', 'P', 'C'};
constexpr quint32 kVersion = 1;
constexpr qsizetype kHeaderWords = 7; // magic, version, places, records, text bytes, source
constexpr qsizetype kPlaceWords = 2;
constexpr qsizetype kRecordWords = 4;
// Japan Post's data compiles to a few megabytes; anything far larger is no such file.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// Values are appended little-endian, so the layout does not depend on the host's byte order.
void put(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

KvError damaged(const QString& why)
{
    return KvError(QStringLiteral("郵便番号データが壊れています（%1）").arg(why));
}

} // namespace

PostcodeBook::PostcodeBook(QByteArray bytes) : m_bytes(std::move(bytes))
{
    // The 28 header bytes must be present before any header word is read.
    if (m_bytes.size() < kHeaderWords * 4 || !m_bytes.startsWith(QByteArray(kMagic, 4)))
        throw damaged(QStringLiteral("形式"));
    if (word(4) != kVersion)
        throw damaged(QStringLiteral("版"));
    m_placeCount = word(8);
    m_recordCount = word(12);
    m_textBytes = word(16);
    m_source = word(20);
    // Table offsets follow from the counts: with 3 places and 10 records, places start at 28,
    // records at 28+3*8=52, texts at 52+10*16=212, and the file must be exactly 212 plus the text
    // bytes long.
    m_places = kHeaderWords * 4;
    m_records = m_places + qsizetype(m_placeCount) * kPlaceWords * 4;
    m_texts = m_records + qsizetype(m_recordCount) * kRecordWords * 4;
    // The text pool must be non-empty and end in NUL, so a text read from any in-range offset
    // stops inside the buffer.
    if (m_places > m_records || m_records > m_texts || m_texts + m_textBytes != m_bytes.size() ||
        m_textBytes == 0 || m_bytes.at(m_bytes.size() - 1) != '\0')
        throw damaged(QStringLiteral("大きさ"));
    // Every reference points inside its table, so that a lookup never reads outside.
    for (quint32 p = 0; p < m_placeCount; ++p) {
        // Each place holds two text offsets, the prefecture's and then the city's.
        if (word(m_places + p * 8) >= m_textBytes || word(m_places + p * 8 + 4) >= m_textBytes)
            throw damaged(QStringLiteral("地名"));
    }
    quint32 previous = 0;
    for (quint32 r = 0; r < m_recordCount; ++r) {
        const qsizetype at = m_records + qsizetype(r) * kRecordWords * 4;
        // Postcodes must not decrease from one record to the next, which find's binary search
        // relies on; repeated postcodes are allowed.
        if (word(at) < previous || word(at + 4) >= m_placeCount || word(at + 8) >= m_textBytes ||
            word(at + 12) >= m_textBytes)
            throw damaged(QStringLiteral("番号"));
        previous = word(at);
    }
    if (m_source >= m_textBytes)
        throw damaged(QStringLiteral("出典"));
}

PostcodeBook PostcodeBook::read(const QString& path)
{
    // Reading is capped at kMaxFileBytes, so an oversized file is rejected before it is parsed.
    return PostcodeBook(kvReadRegularFile(path, kMaxFileBytes));
}

QByteArray PostcodeBook::compile(const QList<PostcodeRecord>& records, const QString& source)
{
    QByteArray texts(1, '\0'); // offset 0: the empty text
    QHash<QString, quint32> textAt{{QString(), 0}};
    // Each distinct text is stored once and shared by every record that uses it; the first new
    // text after the leading NUL gets offset 1.
    const auto textOffset = [&](const QString& text) {
        const auto found = textAt.constFind(text);
        if (found != textAt.cend())
            return *found;
        const quint32 offset = quint32(texts.size());
        texts.append(text.toUtf8());
        texts.append('\0');
        textAt.insert(text, offset);
        return offset;
    };
    QList<PostcodeRecord> sorted = records;
    // The stable sort keeps records of one postcode in their input order, which is the order find
    // returns them in.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const PostcodeRecord& a, const PostcodeRecord& b) { return a.postcode < b.postcode; });
    QByteArray places;
    QHash<QString, quint32> placeAt;
    QByteArray body;
    for (const PostcodeRecord& r : sorted) {
        // A NUL character separates prefecture and city in the key, so different splits of the
        // same characters stay distinct places.
        const QString key = r.address.prefecture + QChar(0) + r.address.city;
        auto place = placeAt.constFind(key);
        if (place == placeAt.cend()) {
            put(places, textOffset(r.address.prefecture));
            put(places, textOffset(r.address.city));
            // Places are numbered in first-seen order, matching their position in the places
            // table.
            place = placeAt.insert(key, quint32(placeAt.size()));
        }
        put(body, r.postcode);
        put(body, *place);
        put(body, textOffset(r.address.town));
        put(body, textOffset(r.address.street));
    }
    const quint32 sourceOffset = textOffset(source);
    QByteArray out(kMagic, 4);
    put(out, kVersion);
    put(out, quint32(placeAt.size()));
    put(out, quint32(sorted.size()));
    put(out, quint32(texts.size()));
    put(out, sourceOffset);
    put(out, 0); // reserved
    // Places, records and texts follow the header in the order the constructor computes their
    // offsets.
    return out + places + body + texts;
}

quint32 PostcodeBook::word(qsizetype offset) const
{
    return qFromLittleEndian<quint32>(m_bytes.constData() + offset);
}

QString PostcodeBook::text(quint32 offset) const
{
    // The text runs to the next NUL, which the constructor's checks keep inside the pool.
    return QString::fromUtf8(m_bytes.constData() + m_texts + offset);
}

QString PostcodeBook::source() const
{
    return text(m_source);
}

PostcodeAddress PostcodeBook::addressAt(quint32 record) const
{
    const qsizetype at = m_records + qsizetype(record) * kRecordWords * 4;
    const qsizetype place = m_places + qsizetype(word(at + 4)) * kPlaceWords * 4;
    // The record's place index leads to the prefecture and city offsets; the record's own two
    // offsets give town and street.
    return {text(word(place)), text(word(place + 4)), text(word(at + 8)), text(word(at + 12))};
}

std::optional<quint32> PostcodeBook::postcodeNumber(const QString& text)
{
    // Full-width digits are converted first and a hyphen after the third digit is dropped, so
    // "123-4567" and "1234567" both give 1234567.
    QString digits = halfWidthDigits(text.trimmed());
    if (digits.size() == 8 && digits.at(3) == QLatin1Char('-'))
        digits.remove(3, 1);
    if (digits.size() != 7)
        return std::nullopt;
    for (const QChar ch : digits) {
        // Any character that is not a digit rejects the text.
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    }
    return digits.toUInt();
}

QList<PostcodeAddress> PostcodeBook::find(const QString& postcode) const
{
    const auto number = postcodeNumber(postcode);
    return number ? find(*number) : QList<PostcodeAddress>();
}

QList<PostcodeAddress> PostcodeBook::find(quint32 postcode) const
{
    // The first record not below the postcode, then every record of it.
    quint32 low = 0;
    quint32 high = m_recordCount;
    // The search finds the first record not below the postcode: for postcodes 100, 200, 200, 300
    // and a query of 200, the loop ends with low at 1.
    while (low < high) {
        const quint32 mid = low + (high - low) / 2;
        if (word(m_records + qsizetype(mid) * kRecordWords * 4) < postcode)
            low = mid + 1;
        else
            high = mid;
    }
    QList<PostcodeAddress> found;
    for (quint32 r = low;
         r < m_recordCount && word(m_records + qsizetype(r) * kRecordWords * 4) == postcode; ++r) {
        const PostcodeAddress address = addressAt(r);
        // Records with equal addresses under one postcode are returned once, in table order.
        if (!found.contains(address))
            found.append(address);
    }
    return found;
}

namespace installedpostcodes {

namespace {

struct State
{
    // tried makes book() attempt the load only once; after a failure it keeps returning null with
    // error set until useFile resets it.
    bool tried = false;
    QString path;
    std::unique_ptr<PostcodeBook> book;
    QString error;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

const PostcodeBook* book()
{
    State& s = state();
    if (s.tried)
        return s.book.get();
    // tried is set before loading, so a missing or damaged file is not read again on every call.
    s.tried = true;
    QString path = s.path;
    if (path.isEmpty()) {
        // Without a path from useFile, the data module's configured path is used when the module
        // exists.
        if (const Tfrm_DataModule1* module = DataModule1())
            path = module->PostcodefilePath();
    }
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        s.error = QStringLiteral("郵便番号データがインストールされていません");
        return nullptr;
    }
    try {
        s.book = std::make_unique<PostcodeBook>(PostcodeBook::read(path));
    } catch (const std::exception& e) {
        // A load failure is kept as text for error(), and book stays null.
        s.error = kvErrorText(e);
    }
    return s.book.get();
}

QString error()
{
    return state().error;
}

void useFile(const QString& path)
{
    State& s = state();
    // Resetting the whole state drops any loaded book and error text, so the next book() call
    // loads from the new path.
    s = State();
    s.path = path;
}

} // namespace installedpostcodes
