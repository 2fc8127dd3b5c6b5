#pragma once

#include <QByteArray>

// Conversions between the UTF-8 text the XML DOM works in and the encodings files come in.
// Files are written in Windows code page 932 (what Windows means by "shift-jis": it holds
// ①, ㈱, 髙 and 﨑, which plain Shift_JIS does not). Everything goes through glibc iconv.
namespace Cp932 {

// UTF-8 to CP932. A character CP932 cannot hold is written as the numeric character
// reference &#xHHHH; so that an XML reader gets it back unchanged; *referenced (when
// given) tells whether that happened. Raises KvError on input that is not UTF-8.
//
// Seven characters are deliberately folded to their CP932 look-alikes and read back as
// those: 〜 U+301C → ～ U+FF5E, − U+2212 → － U+FF0D, ‖ U+2016 → ∥ U+2225,
// — U+2014 → ― U+2015, ¢ → ￠, £ → ￡, ¬ → ￢. A file written on the municipality's side
// (by Windows) holds them that way, so ours do too. ¥ and ‾, which would come back as
// \ and ~, are written as references instead.
QByteArray fromUtf8(const QByteArray& utf8, bool* referenced = nullptr);

// Whether every character of the UTF-8 text has a CP932 code.
bool canEncode(const QByteArray& utf8);

// The iconv name for an encoding named in an XML declaration: the Shift_JIS family
// (shift-jis, shift_jis, sjis, x-sjis, windows-31j, cp932, ms932, ...) is CP932, utf8 is
// UTF-8, any other name is passed on as it stands.
QByteArray iconvName(const QByteArray& declared);

// Bytes in the named encoding (an XML name or an iconv name) to UTF-8. An undecodable
// or truncated byte sequence, or an unknown encoding, raises KvError; nothing is dropped.
QByteArray toUtf8(const QByteArray& bytes, const QByteArray& encoding);

} // namespace Cp932
