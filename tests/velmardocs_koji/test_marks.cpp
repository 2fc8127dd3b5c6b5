// Every construction document through the dispatch table: its pages and orientation, the
// confirmation mark on every page except when printing from a file, and the empty forms
// without a working copy.
#include "KojiDocTest.h"
#include "documents/DocumentCatalog.h"
#include "storage/Tfrm_DataModule1.h"

#include <QFile>

namespace {

const QString kMarkTop = QStringLiteral("※※※ 提出データ確認用 ※※※");
const QString kMarkBottom = QStringLiteral("これは提出しないでください");

struct Doc
{
    int index;
    KvOrientation orientation;
    int pages;        // from the full entry
    const char* form; // a caption of the form
};

const Doc kDocs[] = {
    {1, poPortrait, 1, "（あて先）Velmar市長"}, {2, poPortrait, 1, "経 審 確 認 表"},
    {6, poLandscape, 4, "工事経歴書"},          {7, poPortrait, 1, "資　　格"},
    {8, poPortrait, 2, "技術職員名簿"},
};

class KojiDocs : public KojiDocTest
{
protected:
    void draw(int index)
    {
        ASSERT_EQ(DocumentCatalog::Draw(m_printer, m_canvas, index), DocDrawResult::Drawn) << index;
    }
    int pagesWith(const QString& text) const
    {
        QSet<int> pages;
        for (const auto& e : m_canvas.withText(text, QStringLiteral("TextRectJust")))
            pages.insert(e.page);
        return static_cast<int>(pages.size());
    }
};

} // namespace

TEST_F(KojiDocs, MarkOnEveryPageInEditingModesAndNoneWhenPrintingFromAFile)
{
    for (const Doc& doc : kDocs) {
        for (const int mode : {0, 1, 2, 4}) {
            m_install.dm().FOperationMode = mode;
            draw(doc.index);
            ASSERT_EQ(m_canvas.PageCount(), doc.pages) << doc.index;
            for (const KvOrientation o : m_canvas.pageOrientations())
                EXPECT_EQ(o, doc.orientation) << doc.index;
            const int marked = mode == 4 ? 0 : doc.pages;
            EXPECT_EQ(pagesWith(kMarkTop), marked) << doc.index << " mode " << mode;
            EXPECT_EQ(pagesWith(kMarkBottom), marked) << doc.index << " mode " << mode;
            EXPECT_EQ(m_canvas.withText(kMarkTop).size(), marked) << doc.index << " mode " << mode;
        }
    }
}

TEST_F(KojiDocs, WithoutAWorkingCopyOnlyTheForms)
{
    ASSERT_TRUE(QFile::remove(m_install.dm().TemporaryfilePath()));
    for (const Doc& doc : kDocs) {
        draw(doc.index);
        EXPECT_EQ(m_canvas.PageCount(), 1) << doc.index;
        // The list documents draw their form with their first row only.
        const bool listDocument = doc.index == 6 || doc.index == 8;
        EXPECT_EQ(m_canvas.find(QString::fromUtf8(doc.form)).has_value(), !listDocument)
            << doc.index;
        for (const auto& e : m_canvas.entries())
            EXPECT_FALSE(e.text.contains(QStringLiteral("ヴェルマー"))) << doc.index;
    }
}
