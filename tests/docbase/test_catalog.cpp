// The editions' dispatch tables: what each DocIndex draws, and which rows have no routine.
#include "documents/DocumentCatalog.h"
#include "documents/RecordingCanvas.h"
#include "documents/TKV_Docs_Base.h"
#include "support/DocInstallation.h"

#include <gtest/gtest.h>

// Edition codes map to an edition, and an unknown or non-numeric code gives an empty optional. A
// bare two-character category code also gives none.
TEST(DocCatalog, EditionsAndCategoriesFromTheirCodes)
{
    EXPECT_EQ(DocEditionOf("990017"), DocEdition::Velmar);
    EXPECT_EQ(DocEditionOf("990025"), DocEdition::Darnow);
    EXPECT_EQ(DocEditionOf("990033"), DocEdition::Quell);
    EXPECT_FALSE(DocEditionOf("990018"));
    EXPECT_FALSE(DocEditionOf("abc"));
    EXPECT_EQ(DocCategoryOf("0200000001"), DocCategory::Tatemono);
    EXPECT_EQ(DocCategoryOf("0300000000"), DocCategory::Buppin);
    EXPECT_FALSE(DocCategoryOf("03"));
}

// Per edition, the test checks the number of entries, the DocIndex of the CD label, and the
// indexes that have no entry.
TEST(DocCatalog, EntriesPerEdition)
{
    const struct
    {
        DocEdition edition;
        int count;
        int label;
        QList<int> missing;
    } cases[] = {{DocEdition::Velmar, 19, 20, {0, 5, 21}},
                 {DocEdition::Quell, 18, 1, {13, 14, 19, 20, 23}},
                 {DocEdition::Darnow, 21, 1, {0, 22}}};
    for (const auto& c : cases) {
        const auto& entries = DocumentCatalog::Entries(c.edition);
        EXPECT_EQ(entries.size(), c.count) << DocEditionName(c.edition).toStdString();
        EXPECT_EQ(DocumentCatalog::LabelDocIndex(c.edition), c.label);
        // DocIndex must strictly increase through the table, so no index appears twice.
        for (int i = 1; i < entries.size(); ++i)
            EXPECT_LT(entries[i - 1].DocIndex, entries[i].DocIndex);
        for (int index : c.missing)
            EXPECT_EQ(DocumentCatalog::Find(c.edition, index), nullptr) << index;
        const DocEntry* label = DocumentCatalog::Find(c.edition, c.label);
        ASSERT_TRUE(label);
        // In every edition the label entry uses the same routine and previews in portrait.
        EXPECT_EQ(label->Routine, "C0100_CDFDLabel");
        EXPECT_EQ(label->Preview, poPortrait);
    }
}

// Darnow's indexes 9, 15 and 20 share one routine and title. The same title maps to different
// routines and orientations in Velmar and Darnow.
TEST(DocCatalog, TitlesRoutinesAndPreviewOrientations)
{
    const struct
    {
        DocEdition edition;
        int docIndex;
        const char* routine;
        const char* title;
        KvOrientation preview;
    } cases[] = {
        {DocEdition::Velmar, 1, "K0600_Shinseisho", "『建設工事競争入札参加資格審査申請書』",
         poPortrait},
        {DocEdition::Velmar, 6, "K0800_JissekiAnken", "『工事経歴書』", poLandscape},
        {DocEdition::Velmar, 15, "T1700_Shinseisho2",
         "『建築物管理業務競争入札参加資格審査申請書2』", poLandscape},
        {DocEdition::Velmar, 16, "G1500_Shokuintoshinsashiryo", "『職員等審査資料』", poPortrait},
        {DocEdition::Velmar, 20, "C0100_CDFDLabel", "『CD/FDラベル』", poPortrait},
        {DocEdition::Quell, 1, "C0100_CDFDLabel", "『CDラベル』", poPortrait},
        {DocEdition::Quell, 3, "C0300_Shiyoinkantodoke", "『使用印鑑届』", poLandscape},
        {DocEdition::Quell, 5, "K0500_Shinseisho2", "『希望工種区分・完成工事高一覧』", poPortrait},
        {DocEdition::Quell, 11, "K1100_Shinseisho8", "『経審確認表』", poPortrait},
        {DocEdition::Quell, 21, "B2100_Shinseisho4", "『業務経歴書』", poLandscape},
        {DocEdition::Quell, 22, "B2200_Shinseisho5", "『委任状』", poPortrait},
        {DocEdition::Darnow, 9, "C1100_UketsukeTsuchihyo", "『受付通知票』", poLandscape},
        {DocEdition::Darnow, 15, "C1100_UketsukeTsuchihyo", "『受付通知票』", poLandscape},
        {DocEdition::Darnow, 20, "C1100_UketsukeTsuchihyo", "『受付通知票』", poLandscape},
        {DocEdition::Darnow, 7, "K0700_Kojikeirekisho", "『工事経歴書』", poPortrait},
        {DocEdition::Darnow, 21, "C1200_Sebyoshi", "『A4個別フォルダ用ラベル』", poPortrait},
    };
    for (const auto& c : cases) {
        const DocEntry* entry = DocumentCatalog::Find(c.edition, c.docIndex);
        ASSERT_TRUE(entry) << c.routine;
        EXPECT_EQ(entry->Routine, QString::fromUtf8(c.routine));
        EXPECT_EQ(entry->Title, QString::fromUtf8(c.title)) << c.routine;
        EXPECT_EQ(entry->Preview, c.preview) << c.routine << " " << c.docIndex;
    }
}

TEST(DocCatalog, PrintPageRowsAndTheDocumentsOfACategory)
{
    // CategoryDocIndexes keeps print order, not numeric order: 18 sits between 4 and 6, and the
    // label index 20 comes last.
    EXPECT_EQ(DocumentCatalog::CategoryDocIndexes(DocEdition::Velmar, DocCategory::Koji),
              QList<int>({1, 2, 3, 4, 18, 6, 7, 8, 9, 20}));
    // I8 leads nowhere.
    EXPECT_EQ(DocumentCatalog::CategoryDocIndexes(DocEdition::Velmar, DocCategory::Gyomu),
              QList<int>({10, 3, 4, 19, 11, 12, 13, 20}));
    EXPECT_EQ(DocumentCatalog::CategoryDocIndexes(DocEdition::Quell, DocCategory::Tatemono),
              QList<int>({1}));
    EXPECT_EQ(DocumentCatalog::CategoryDocIndexes(DocEdition::Darnow, DocCategory::Buppin),
              QList<int>({16, 2, 17, 18, 3, 19, 20, 21, 1}));

    // Velmar's row K5 points at DocIndex 18 and is hidden, while the row after it is shown.
    const auto& velmarKoji = DocumentCatalog::PrintRows(DocEdition::Velmar, DocCategory::Koji);
    ASSERT_EQ(velmarKoji.size(), 9);
    EXPECT_EQ(velmarKoji[4].Row, "K5");
    EXPECT_EQ(velmarKoji[4].DocIndex, 18);
    EXPECT_TRUE(velmarKoji[4].Hidden);
    EXPECT_EQ(velmarKoji[4].FormNote, "申請者作成様式でも可");
    EXPECT_FALSE(velmarKoji[5].Hidden);
    const auto& quellKoji = DocumentCatalog::PrintRows(DocEdition::Quell, DocCategory::Koji);
    ASSERT_EQ(quellKoji.size(), 10);
    EXPECT_EQ(quellKoji[4].FormNote, "Quell町指定様式（県内業者のみ）");
    EXPECT_EQ(quellKoji[9].Name, "経審確認表");
    EXPECT_EQ(DocumentCatalog::PrintRows(DocEdition::Darnow, DocCategory::Gyomu).size(), 10);
    EXPECT_TRUE(DocumentCatalog::PrintRows(DocEdition::Darnow, DocCategory::Tatemono).isEmpty());
    // Every row leads to an entry of its edition (or nowhere at all).
    for (DocEdition edition : {DocEdition::Velmar, DocEdition::Quell, DocEdition::Darnow}) {
        for (DocCategory category :
             {DocCategory::Koji, DocCategory::Gyomu, DocCategory::Tatemono, DocCategory::Buppin}) {
            for (const DocPrintRow& row : DocumentCatalog::PrintRows(edition, category)) {
                // DocIndex 0 marks a print row with no document. Every other row must resolve to
                // an entry in its own edition.
                if (row.DocIndex != 0) {
                    EXPECT_TRUE(DocumentCatalog::Find(edition, row.DocIndex))
                        << row.Row.toStdString();
                }
            }
        }
    }
}

// Each case builds its own installation, so the editions do not share files.
TEST(DocCatalog, DrawingReportsUnbuiltDocumentsAndMissingEntriesWithoutDrawing)
{
    const struct
    {
        const char* folder;
        DocEdition edition;
        const char* version;
        int missing;
    } cases[] = {{"velmar", DocEdition::Velmar, "VLM-20120724-1352", 5},
                 {"quell", DocEdition::Quell, "QLL-20161220-1014", 13},
                 {"darnow", DocEdition::Darnow, "dnw-20191127-1709", 22}};
    for (const auto& c : cases) {
        DocInstallation install(QString::fromUtf8(c.folder));
        const auto printer = DocumentCatalog::CreatePrinter(c.edition, install.dm());
        EXPECT_EQ(printer->DocVersion(), QString::fromUtf8(c.version));
        EXPECT_EQ(printer->Edition(), c.edition);

        RecordingCanvas canvas;
        // A row without a routine, where the edition has one.
        int unbuilt = 0;
        // The first entry that has no routine, if the edition has one, should be reported as
        // NotYetAvailable.
        for (const DocEntry& e : DocumentCatalog::Entries(c.edition)) {
            if (!e.Available() && unbuilt == 0)
                unbuilt = e.DocIndex;
        }
        if (unbuilt != 0) {
            EXPECT_EQ(DocumentCatalog::Draw(*printer, canvas, unbuilt),
                      DocDrawResult::NotYetAvailable);
        }
        // Neither failure may open a page or record anything on the canvas.
        EXPECT_EQ(DocumentCatalog::Draw(*printer, canvas, c.missing), DocDrawResult::NoEntry);
        EXPECT_EQ(canvas.PageCount(), 0);
        EXPECT_TRUE(canvas.entries().isEmpty());

        install.writeWorkingCopy("0100000000", {{"ShogoMeisho", "テスト"}});
        // A successful Draw points the printer's FplPrev at the canvas passed in and draws the one
        // label page.
        EXPECT_EQ(
            DocumentCatalog::Draw(*printer, canvas, DocumentCatalog::LabelDocIndex(c.edition)),
            DocDrawResult::Drawn);
        EXPECT_EQ(printer->FplPrev, &canvas);
        EXPECT_EQ(canvas.PageCount(), 1);
        EXPECT_TRUE(canvas.find(QStringLiteral("受付番号")));
    }
}
