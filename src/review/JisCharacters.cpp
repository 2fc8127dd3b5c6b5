#include "review/JisCharacters.h"

#include <QHash>
#include <QList>
#include <cerrno>
#include <iconv.h>
#include <vector>

namespace {

// A character is in JIS X 0208 when CP932 puts it in a row the standard defines: lead
// bytes 0x81-0x84 (rows 1-8) and 0x88-0x9F, 0xE0-0xEA (rows 16-84). Asking CP932 rather
// than EUC-JP keeps the Windows forms of the same characters (～ U+FF5E, － U+FF0D, ∥)
// that the input method types, which EUC-JP maps to other code points.
bool convertsIntoJisRows(char32_t c)
{
    static iconv_t cd = iconv_open("CP932", "UTF-32LE");
    if (cd == iconv_t(-1))
        return false;
    char in[4] = {char(c & 0xFF), char((c >> 8) & 0xFF), char((c >> 16) & 0xFF),
                  char((c >> 24) & 0xFF)};
    char out[8];
    char* inp = in;
    char* outp = out;
    size_t inLeft = sizeof in;
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == size_t(-1))
        return false;
    const size_t n = sizeof out - outLeft;
    if (n != 2)
        return false; // single bytes above ASCII are half-width katakana
    const auto lead = static_cast<unsigned char>(out[0]);
    return (lead >= 0x81 && lead <= 0x84) || (lead >= 0x88 && lead <= 0x9F) ||
           (lead >= 0xE0 && lead <= 0xEA);
}

} // namespace

namespace jischars {

bool isAccepted(char32_t c)
{
    if (c < 0x80)
        return c >= 0x20 ? c != 0x7F : (c == u'\t' || c == u'\n' || c == u'\r');
    if (c > 0xFFFF)
        return false;
    // One conversion per character ever: a large entry repeats the same few thousand.
    static std::vector<signed char> known(0x10000, -1);
    signed char& k = known[c];
    if (k < 0)
        k = convertsIntoJisRows(c) ? 1 : 0;
    return k == 1;
}

QString replacementFor(char32_t c)
{
    static const QHash<char32_t, QString> table = [] {
        QHash<char32_t, QString> t;
        const auto put = [&t](const char* from, const char* to) {
            const QList<uint> ucs = QString::fromUtf8(from).toUcs4();
            t.insert(char32_t(ucs.first()), QString::fromUtf8(to));
        };
        put("髙", "高");
        put("﨑", "崎");
        put("德", "徳");
        put("塚", "塚");
        put("濵", "濱");
        put("栁", "柳");
        put("㈱", "（株）");
        put("㈲", "（有）");
        put("㈹", "（代）");
        put("№", "Ｎｏ．");
        put("℡", "ＴＥＬ");
        put("㍻", "平成");
        put("㍼", "昭和");
        put("㍽", "大正");
        put("㍾", "明治");
        put("令", "令");
        const char* circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                 "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
        const char* roman[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};
        const char* romanAs[] = {"Ｉ",   "ＩＩ",   "ＩＩＩ",   "ＩＶ", "Ｖ",
                                 "ＶＩ", "ＶＩＩ", "ＶＩＩＩ", "ＩＸ", "Ｘ"};
        for (int i = 0; i < 20; ++i) {
            QString digits = QString::number(i + 1);
            for (QChar& d : digits)
                d = QChar(d.unicode() - u'0' + 0xFF10); // full-width digits
            t.insert(char32_t(QString::fromUtf8(circled[i]).toUcs4().first()), digits);
        }
        for (int i = 0; i < 10; ++i)
            put(roman[i], romanAs[i]);
        return t;
    }();
    const auto it = table.constFind(c);
    if (it != table.constEnd())
        return *it;
    // Half-width katakana and the like have a compatibility form inside the accepted set.
    const QString folded = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC);
    if (folded == QString::fromUcs4(&c, 1))
        return {};
    for (char32_t f : folded.toUcs4())
        if (!isAccepted(f))
            return {};
    return folded;
}

} // namespace jischars
