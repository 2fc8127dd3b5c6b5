// The documents of the three categories as a whole: every print-page row leads to a built
// document, the listed orientation is the drawn one, and nothing drawn from the maximal
// entries leaves its box.
#include "GtbDocTest.h"
#include "documents/DocumentCatalog.h"
#include "documents/FormLayoutCheck.h"

namespace {

struct CategoryCase
{
    DocCategory category;
    const char* GyoshuType;
    QList<int> documents; // the category's own documents
};

const CategoryCase kCategories[] = {
    {DocCategory::Gyomu, "0200000000", {10, 11, 12, 13}},
    {DocCategory::Tatemono, "0200000001", {14, 15}},
    {DocCategory::Buppin, "0300000000", {17}},
};

class GtbLayout : public GtbDocTest
{
};

} // namespace

TEST_F(GtbLayout, EveryRowOfThePrintPagesIsOffered)
{
    for (const CategoryCase& k : kCategories) {
        for (const DocPrintRow& row : DocumentCatalog::PrintRows(DocEdition::Velmar, k.category)) {
            if (row.DocIndex == 0)
                continue;
            const DocEntry* entry = DocumentCatalog::Find(DocEdition::Velmar, row.DocIndex);
            ASSERT_NE(entry, nullptr) << row.Row.toStdString();
            EXPECT_TRUE(entry->Available()) << entry->Routine.toStdString();
        }
        for (const int index : k.documents)
            EXPECT_TRUE(
                DocumentCatalog::CategoryDocIndexes(DocEdition::Velmar, k.category).contains(index))
                << index;
    }
    // The staff review sheet has no content and no button: not offered.
    const DocEntry* review = DocumentCatalog::Find(DocEdition::Velmar, 16);
    ASSERT_NE(review, nullptr);
    EXPECT_FALSE(review->Available());
    EXPECT_EQ(DocumentCatalog::Find(DocEdition::Velmar, 11)->Preview, poLandscape);
}

TEST_F(GtbLayout, MaximalEntriesStayInsideTheirBoxes)
{
    for (const CategoryCase& k : kCategories) {
        writeMaximalEntry(m_install.dm().TemporaryfilePath(), QString::fromLatin1(k.GyoshuType));
        for (const int mode : {0, 4}) {
            m_install.dm().FOperationMode = mode;
            for (const int index : k.documents) {
                const DocEntry* entry = DocumentCatalog::Find(DocEdition::Velmar, index);
                ASSERT_EQ(DocumentCatalog::Draw(m_printer, m_canvas, index), DocDrawResult::Drawn);
                for (const KvOrientation o : m_canvas.pageOrientations())
                    EXPECT_EQ(o, entry->Preview) << entry->Routine.toStdString();
                const QStringList problems = drawnLayoutProblems(m_canvas, entry->Routine);
                EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
                // Printing from a file: no page carries the mark.
                if (mode == 4) {
                    for (int p = 1; p <= m_canvas.PageCount(); ++p)
                        EXPECT_FALSE(markOn(p)) << entry->Routine.toStdString() << " " << p;
                }
            }
        }
    }
    for (const FormDescription* form : m_printer.FormsDrawn()) {
        const QStringList problems = formLayoutProblems(*form);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    }
}

TEST_F(GtbLayout, MaximalEntriesKeepTheirLongValuesWhole)
{
    writeMaximalEntry(m_install.dm().TemporaryfilePath(), QStringLiteral("0200000001"));
    m_printer.T1600_Shinseisho1();
    // The 140-character business description of page 3 is all there, inside its box.
    const QString shown = textsWithin(750, 1610, 2322, 2600, 3).join(QString());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("自動ドア保守点検")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("業務一式"))) << shown.toStdString();
}
