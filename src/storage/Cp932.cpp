#include "storage/Cp932.h"

#include "shell/KvError.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

// One conversion descriptor, closed on every path out.
class Converter
{
public:
    Converter(const char* to, const QByteArray& from) : m_cd(iconv_open(to, from.constData()))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw KvError(QStringLiteral("文字コード %1 には対応していません")
                              .arg(QString::fromLatin1(from)));
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // One iconv step; false with errno set when it stopped early.
    bool step(char** in, size_t* inLeft, char** out, size_t* outLeft)
    {
        return iconv(m_cd, in, inLeft, out, outLeft) != size_t(-1);
    }

private:
    iconv_t m_cd;
};

// Output buffer that iconv writes into and that grows on demand.
class Output
{
public:
    explicit Output(qsizetype hint)
    {
        m_bytes.resize(qMax<qsizetype>(hint, 64));
        m_cursor = m_bytes.data();
        m_left = size_t(m_bytes.size());
    }
    char** cursor() { return &m_cursor; }
    size_t* left() { return &m_left; }
    void grow()
    {
        const qsizetype used = m_cursor - m_bytes.data();
        m_bytes.resize(m_bytes.size() * 2);
        m_cursor = m_bytes.data() + used;
        m_left = size_t(m_bytes.size() - used);
    }
    void append(const QByteArray& text)
    {
        while (m_left < size_t(text.size()))
            grow();
        std::memcpy(m_cursor, text.constData(), size_t(text.size()));
        m_cursor += text.size();
        m_left -= size_t(text.size());
    }
    QByteArray take()
    {
        m_bytes.resize(m_cursor - m_bytes.data());
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    char* m_cursor;
    size_t m_left;
};

// Length of the UTF-8 sequence at p (of at most left bytes) and its code point; 0 when
// the sequence is invalid.
int decodeUtf8(const unsigned char* p, size_t left, char32_t* cp)
{
    const unsigned char b = p[0];
    const int len = b < 0x80           ? 1
                    : (b >> 5) == 0x6  ? 2
                    : (b >> 4) == 0xE  ? 3
                    : (b >> 3) == 0x1E ? 4
                                       : 0;
    if (len == 0 || size_t(len) > left)
        return 0;
    char32_t value = len == 1 ? b : b & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    *cp = value;
    return len;
}

QByteArray reference(char32_t cp)
{
    return QByteArrayLiteral("&#x") +
           QByteArray::number(quint32(cp), 16).toUpper().rightJustified(4, '0') + ';';
}

// glibc's CP932 maps ¥ and ‾ onto the ASCII bytes of \ and ~, which read back as those:
// they are written as references, like characters without a code.
class OneWayFinder
{
public:
    explicit OneWayFinder(const QByteArray& utf8) : m_text(utf8)
    {
        for (int i = 0; i < 2; ++i)
            m_next[i] = m_text.indexOf(kPatterns[i]);
    }
    // Position of the first such character at or after pos, or the text's size.
    qsizetype next(qsizetype pos)
    {
        qsizetype nearest = m_text.size();
        for (int i = 0; i < 2; ++i) {
            if (m_next[i] >= 0 && m_next[i] < pos)
                m_next[i] = m_text.indexOf(kPatterns[i], pos);
            if (m_next[i] >= 0)
                nearest = qMin(nearest, m_next[i]);
        }
        return nearest;
    }

private:
    static constexpr const char* kPatterns[2] = {"\xC2\xA5", "\xE2\x80\xBE"};
    const QByteArray& m_text;
    qsizetype m_next[2];
};

// UTF-8 to CP932. With stopAtFirst the conversion ends at the first character CP932
// cannot hold and the result only tells (through referenced) whether there was one.
QByteArray encode(const QByteArray& utf8, bool stopAtFirst, bool* referenced)
{
    if (referenced)
        *referenced = false;
    Converter conv("CP932", QByteArrayLiteral("UTF-8"));
    Output out(utf8.size() + 16);
    const char* const begin = utf8.constData();
    const char* const end = begin + utf8.size();
    OneWayFinder oneWay(utf8);
    char* in = const_cast<char*>(begin);
    const char* stop = begin + oneWay.next(0);
    while (in < end) {
        int len = 0;
        char32_t cp = 0;
        if (in == stop) {
            len = decodeUtf8(reinterpret_cast<const unsigned char*>(in), size_t(end - in), &cp);
        } else {
            size_t runLeft = size_t(stop - in);
            if (conv.step(&in, &runLeft, out.cursor(), out.left()))
                continue;
            if (errno == E2BIG) {
                out.grow();
                continue;
            }
            // glibc says EILSEQ both for bad UTF-8 and for a character without a CP932 code.
            if (errno == EILSEQ)
                len = decodeUtf8(reinterpret_cast<const unsigned char*>(in), size_t(end - in), &cp);
            if (len == 0)
                throw KvError(QStringLiteral("UTF-8 として不正なバイト列があります (位置 %1)")
                                  .arg(in - begin));
        }
        if (referenced)
            *referenced = true;
        if (stopAtFirst)
            return {};
        out.append(reference(cp));
        in += len;
        if (in > stop)
            stop = begin + oneWay.next(in - begin);
    }
    return out.take();
}

} // namespace

namespace Cp932 {

QByteArray fromUtf8(const QByteArray& utf8, bool* referenced)
{
    return encode(utf8, false, referenced);
}

bool canEncode(const QByteArray& utf8)
{
    bool referenced = false;
    encode(utf8, true, &referenced);
    return !referenced;
}

QByteArray iconvName(const QByteArray& declared)
{
    const QByteArray name = declared.trimmed().toLower();
    static const char* const shiftJis[] = {"shift-jis",   "shift_jis",  "sjis",       "x-sjis",
                                           "windows-31j", "cp932",      "ms932",      "ms_kanji",
                                           "csshiftjis",  "x-ms-cp932", "windows-932"};
    for (const char* alias : shiftJis)
        if (name == alias)
            return QByteArrayLiteral("CP932");
    if (name == "utf-8" || name == "utf8")
        return QByteArrayLiteral("UTF-8");
    return declared.trimmed();
}

QByteArray toUtf8(const QByteArray& bytes, const QByteArray& encoding)
{
    Converter conv("UTF-8", iconvName(encoding));
    Output out(bytes.size() + bytes.size() / 2 + 16);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    const auto undecodable = [&] {
        return KvError(QStringLiteral("文字コード %1 として読めないバイト列があります (位置 %2)")
                           .arg(QString::fromLatin1(encoding))
                           .arg(in - bytes.constData()));
    };
    while (inLeft > 0 && !conv.step(&in, &inLeft, out.cursor(), out.left())) {
        if (errno != E2BIG)
            throw undecodable(); // EILSEQ, or EINVAL for a sequence cut off at the end
        out.grow();
    }
    // Ends any shift state of a stateful encoding.
    while (!conv.step(nullptr, nullptr, out.cursor(), out.left())) {
        if (errno != E2BIG)
            throw undecodable();
        out.grow();
    }
    return out.take();
}

} // namespace Cp932
