// Which characters a municipality's system takes, and the stand-ins offered.
#include "review/JisCharacters.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace {

char32_t first(const char* utf8)
{
    return char32_t(QString::fromUtf8(utf8).toUcs4().first());
}

} // namespace

TEST(JisCharacters, AcceptedAndRefusedWithTheirReplacements)
{
    struct Case
    {
        const char* character;
        bool accepted;
        const char* replacement; // for a refused one; "" when none
    };
    const Case cases[] = {
        {"A", true, ""},
        {"~", true, ""},
        {"高", true, ""},
        {"崎", true, ""},
        {"ヴ", true, ""},
        {"ー", true, ""},
        {"　", true, ""},
        // The forms Windows input gives for JIS X 0208 row 1 (EUC-JP maps them elsewhere).
        {"～", true, ""},
        {"－", true, ""},
        {"∥", true, ""},
        {"髙", false, "高"},
        {"﨑", false, "崎"},
        {"①", false, "１"},
        {"⑫", false, "１２"},
        {"㈱", false, "（株）"},
        {"Ⅲ", false, "ＩＩＩ"},
        {"ｱ", false, "ア"},
        {"𠮷", false, ""},
        {"😀", false, ""},
        {"\x7f", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        const char32_t ch = first(c.character);
        EXPECT_EQ(jischars::isAccepted(ch), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(jischars::replacementFor(ch), QString::fromUtf8(c.replacement));
        }
    }
}
