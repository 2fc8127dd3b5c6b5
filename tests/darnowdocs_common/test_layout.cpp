// Every Darnow document the edition offers, drawn from the ordinary and the maximal entry of
// each category, in editing and in print-from-file mode: no text outside its box or the
// sheet, no text written over another.
#include "DarnowDocTest.h"
#include "DarnowLayoutCheck.h"
#include "documents/DocTables.h"
#include "storage/Tfrm_DataModule1.h"

namespace {

class DarnowLayout : public DarnowDocTest
{
};

} // namespace

TEST_F(DarnowLayout, NoDocumentDrawsOutsideItsBoxesOrOverItself)
{
    const DocEditionTable& table = darnowDocTable();
    const struct
    {
        DarnowEntryKind kind;
        const char* name;
    } kinds[] = {{DarnowEntryKind::Koji, "koji"},
                 {DarnowEntryKind::Gyomu, "gyomu"},
                 {DarnowEntryKind::Buppin, "buppin"}};
    int drawn = 0;
    for (const auto& k : kinds) {
        for (const bool maximal : {false, true}) {
            useEntry(k.kind, {}, maximal);
            for (const int mode : {0, 4}) {
                m_install.dm().FOperationMode = mode;
                for (const DocEntry& doc : table.entries) {
                    // The CD label is the base's, checked with it.
                    if (!doc.Available() || doc.DocIndex == table.labelDocIndex)
                        continue;
                    doc.Draw(m_printer);
                    ++drawn;
                    const QStringList problems = darnowLayoutProblems(m_canvas);
                    EXPECT_TRUE(problems.isEmpty()) << k.name << (maximal ? " max" : "") << " mode "
                                                    << mode << " doc " << doc.DocIndex << ":\n"
                                                    << problems.join(u'\n').toStdString();
                }
            }
        }
    }
    EXPECT_GT(drawn, 0);
}

// The check itself: a clipped one-line text, two texts on one spot, a rule off the sheet.
TEST_F(DarnowLayout, TheCheckSeesClippedOverlappingAndOffSheetDrawing)
{
    m_canvas.SetOrientation(poPortrait);
    m_canvas.BeginDoc();
    m_canvas.FontName(QStringLiteral("ＭＳ 明朝"));
    m_canvas.FontSize(10);
    m_canvas.FontColor(clBlack);
    m_canvas.PenColor(clBlack);
    m_canvas.TextRectLC(100, 300, 100, 150, QStringLiteral("幅に収まらない長い見出しの文字列"));
    m_canvas.TextRectLC(100, 1000, 400, 450, QStringLiteral("重なる文字"));
    m_canvas.TextRectLC(120, 1000, 410, 460, QStringLiteral("重なる文字"));
    m_canvas.Line(100, 2200, 800, 800);
    m_canvas.TextRectLC(100, 1000, 1000, 1050, QStringLiteral("離れた文字"));
    m_canvas.TextRectLC(100, 1000, 1050, 1100, QStringLiteral("次の行の文字"));
    m_canvas.EndDoc();

    const QStringList problems = darnowLayoutProblems(m_canvas);
    ASSERT_EQ(problems.size(), 3) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("wider than its box")))
        << problems[0].toStdString();
    EXPECT_TRUE(problems[1].startsWith(QStringLiteral("outside the sheet")))
        << problems[1].toStdString();
    EXPECT_TRUE(problems[2].startsWith(QStringLiteral("overlap"))) << problems[2].toStdString();
}
