#pragma once

#include <QString>

// The characters a municipality's system takes: ASCII and JIS X 0208. Windows writes
// files in CP932, which also holds the NEC and IBM extensions (①, ㈱, 髙, 﨑) and
// half-width katakana; those are the ones the examiners' systems turn into "〓".
namespace jischars {

bool isAccepted(char32_t c);

// The usual stand-in for a character that is not accepted ("髙" -> "高", "①" -> "１",
// "㈱" -> "（株）"); empty when there is none.
QString replacementFor(char32_t c);

} // namespace jischars
