// The whole set of a print page as one run of pages: which documents, in which order,
// and that the set holds exactly the pages each document draws on its own.
#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "documents/PageCanvas.h"
#include "documents/TKV_Docs_Base.h"
#include "support/DocInstallation.h"

#include <gtest/gtest.h>

namespace {

// An edition with the folder its installation is read from and its number.
struct EditionName
{
    DocEdition edition;
    QString folder;
    QString number;
};

const QList<EditionName> kEditions = {
    {DocEdition::Velmar, "velmar", "990017"},
    {DocEdition::Quell, "quell", "990033"},
    {DocEdition::Darnow, "darnow", "990025"},
};
// Working-copy names for each category. Their first two characters decide the category.
const QList<std::pair<DocCategory, QString>> kCategories = {
    {DocCategory::Koji, "0100000000"},
    {DocCategory::Gyomu, "0200000000"},
    {DocCategory::Tatemono, "0200000001"},
    {DocCategory::Buppin, "0300000000"},
};

// Collects each page's orientation, so two runs of pages can be compared page by page.
std::vector<KvOrientation> orientations(const std::vector<KvPage>& pages)
{
    std::vector<KvOrientation> out;
    for (const KvPage& page : pages)
        out.push_back(page.orientation);
    return out;
}

} // namespace

TEST(DocumentSetTest, VelmarConstructionOffersItsShownRowsInOrder)
{
    // Without a delegate, Velmar construction offers six documents. With one, document 4 (the
    // power of attorney) is added between 3 and 6. Quell buildings offers nothing even with a
    // delegate.
    EXPECT_EQ(DocumentSet::Offered(DocEdition::Velmar, DocCategory::Koji, false),
              QList<int>({1, 2, 3, 6, 7, 8}));
    EXPECT_EQ(DocumentSet::Offered(DocEdition::Velmar, DocCategory::Koji, true),
              QList<int>({1, 2, 3, 4, 6, 7, 8}));
    EXPECT_TRUE(DocumentSet::Offered(DocEdition::Quell, DocCategory::Tatemono, true).isEmpty());
}

// Every edition and page: what is offered is what the page shows, in its row order,
// each document once, the power of attorney only with a delegate.
TEST(DocumentSetTest, OfferedFollowsThePrintPageRowsOfEveryEdition)
{
    for (const EditionName& e : kEditions) {
        for (const auto& [category, code] : kCategories) {
            for (bool delegate : {false, true}) {
                SCOPED_TRACE((e.folder + " " + code + (delegate ? " delegate" : "")).toStdString());
                const QList<int> offered = DocumentSet::Offered(e.edition, category, delegate);
                QList<int> expected;
                // Rebuilds the expectation from the catalogue's print rows, keeping their order.
                for (const DocPrintRow& row : DocumentCatalog::PrintRows(e.edition, category)) {
                    // Hidden rows, rows without a document (index 0 or less) and documents already
                    // taken are skipped, so each document appears once at its first row.
                    if (row.Hidden || row.DocIndex <= 0 || expected.contains(row.DocIndex))
                        continue;
                    if (row.Name == QStringLiteral("委任状") && !delegate)
                        continue;
                    expected << row.DocIndex;
                }
                EXPECT_EQ(offered, expected);
            }
        }
    }
}

// The set's pages are the documents' own pages one after the other, each page in the
// orientation its document draws it in. Runs over every document that is drawn today
// and those added later.
TEST(DocumentSetTest, SetHoldsEachDocumentsPagesInOrderAndOrientation)
{
    for (const EditionName& e : kEditions) {
        for (const auto& [category, code] : kCategories) {
            // The delegate is assumed, so the power of attorney is included. A category with
            // nothing offered has no set to draw.
            const QList<int> offered = DocumentSet::Offered(e.edition, category, true);
            if (offered.isEmpty())
                continue;
            SCOPED_TRACE((e.folder + " " + code).toStdString());
            DocInstallation install(e.folder);
            // The working copy gets only a few values, so every offered document has something to
            // draw.
            install.writeWorkingCopy(code, {{"DairininFlag", "1"},
                                            {"ShogoMeisho", "セット確認建設"},
                                            {"HojinKubun", "株式会社"}});
            auto printer = DocumentCatalog::CreatePrinter(e.edition, install.dm());

            QList<int> seen;
            // The callback receives the index into offered and the total. Returning true lets the
            // set go on to the next document.
            const DocumentSet::Result set = DocumentSet::Draw(
                *printer, offered, [&seen, &offered](int i, int count, const QString&) {
                    EXPECT_EQ(count, offered.size());
                    seen << offered.at(i);
                    return true;
                });
            EXPECT_EQ(seen, offered);
            EXPECT_FALSE(set.cancelled);
            // Every offered document ends up either drawn or not available, none lost and none
            // twice. Both lists are sorted because the two groups split the offered order.
            QList<int> accounted = set.drawn + set.notAvailable;
            std::sort(accounted.begin(), accounted.end());
            QList<int> sortedOffered = offered;
            std::sort(sortedOffered.begin(), sortedOffered.end());
            EXPECT_EQ(accounted, sortedOffered);

            std::vector<KvOrientation> expected;
            size_t total = 0;
            // Each drawn document is drawn again alone on a fresh canvas. Its page count must
            // match pageCounts at the same position, and its orientations, appended in turn, must
            // equal the set's.
            for (int i = 0; i < set.drawn.size(); ++i) {
                PageCanvas alone;
                ASSERT_EQ(DocumentCatalog::Draw(*printer, alone, set.drawn[i]),
                          DocDrawResult::Drawn);
                EXPECT_EQ(set.pageCounts[i], int(alone.pages().size())) << set.drawn[i];
                const auto own = orientations(alone.pages());
                expected.insert(expected.end(), own.begin(), own.end());
                total += alone.pages().size();
            }
            EXPECT_EQ(set.pages.size(), total);
            EXPECT_EQ(orientations(set.pages), expected);
        }
    }
}

TEST(DocumentSetTest, CancelStopsBeforeTheNextDocument)
{
    DocInstallation install("velmar");
    install.writeWorkingCopy("0100000000", {});
    auto printer = DocumentCatalog::CreatePrinter(DocEdition::Velmar, install.dm());
    const QList<int> offered = DocumentSet::Offered(DocEdition::Velmar, DocCategory::Koji, false);
    // The callback is asked before each document. It returns true for i = 0 and 1 and false for i
    // = 2, so documents 1 and 2 are drawn, document 3 is not, and the set reports cancelled.
    const DocumentSet::Result set =
        DocumentSet::Draw(*printer, offered, [](int i, int, const QString&) { return i < 2; });
    EXPECT_TRUE(set.cancelled);
    EXPECT_EQ(set.drawn, QList<int>({1, 2}));
}
