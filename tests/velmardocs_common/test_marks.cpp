// The confirmation mark: on every common document while the user edits, corrects or
// resumes an entry, never when printing the final documents from a file (mode 4).
#include "VelmarDocTest.h"

namespace {

using Marks = VelmarDocTest;

using Routine = void (TDoc_velmar_ostrel::*)();

const struct
{
    const char* name;
    Routine routine;
    const char* formText; // a text of the form, drawn in every mode
} kDocuments[] = {
    {"C0200", &TDoc_velmar_ostrel::C0200_ShiyoinkanTodoke, "使用印鑑届"},
    {"C0300", &TDoc_velmar_ostrel::C0300_Ininjo, "委任状"},
    {"C0500", &TDoc_velmar_ostrel::C0500_Chosahyo, "主観的事項調査票"},
    {"K0400", &TDoc_velmar_ostrel::K0400_Eigyoshoichiran, "営業所一覧"},
    {"G0400", &TDoc_velmar_ostrel::G0400_Eigyoshoichiran, "営業所一覧"},
};

} // namespace

TEST_F(Marks, MarkInEditingModesOnlyNeverWhenPrintingFromAFile)
{
    useFixture();
    for (const auto& doc : kDocuments) {
        for (int mode : {0, 1, 2, 4}) {
            m_install.dm().FOperationMode = mode;
            (m_printer.*doc.routine)();
            ASSERT_EQ(m_canvas.PageCount(), 1) << doc.name;
            EXPECT_EQ(markOn(1), mode != 4) << doc.name << " mode " << mode;
            EXPECT_EQ(m_canvas.withText("※※※ 提出データ確認用 ※※※").isEmpty(), mode == 4)
                << doc.name << " mode " << mode;
            EXPECT_EQ(m_canvas.withText("これは提出しないでください").isEmpty(), mode == 4)
                << doc.name << " mode " << mode;
            EXPECT_TRUE(m_canvas.find(QString::fromUtf8(doc.formText))) << doc.name;
            // Nothing of the document itself is drawn in the mark's silver.
            for (const auto& e : m_canvas.entries()) {
                if (!e.text.isEmpty() && e.font.color == clSilver) {
                    EXPECT_TRUE(e.text.startsWith(u"※※※") || e.text.startsWith(u"これは"))
                        << doc.name << ": " << e.text.toStdString();
                }
            }
        }
    }
}
