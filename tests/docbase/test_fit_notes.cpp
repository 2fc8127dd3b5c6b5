// The texts a set of documents cannot show legibly (DocumentSet::NotFitting), and that
// every document draws the same whether anyone watches its texts or not.
#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "documents/RecordingCanvas.h"
#include "documents/TKV_Docs_Base.h"
#include "storage/TXMLIniFile.h"
#include "support/DocInstallation.h"
#include "support/TestPaths.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Maximal
{
    DocEdition edition;
    QString installation;
    QString file;
};

// The fixtures whose values fill every field to its limit: many of their texts are
// squeezed, set smaller or cut.
const QList<Maximal> kMaximal = {
    {DocEdition::Velmar, "velmar",
     kvtest::fixture(u"velmardocs_koji/fixtures/velmar_koji_maximal.qx9")},
    {DocEdition::Quell, "quell", kvtest::fixture(u"quelldocs_common/fixtures/quell_maximal.qx9")},
    {DocEdition::Darnow, "darnow",
     kvtest::fixture(u"darnowdocs_entry/fixtures/darnow_koji_max.qx9")},
};

struct Counting : KvFitObserver
{
    int count = 0;
    void textNotFitting(const KvFitNote&) override { ++count; }
};

} // namespace

TEST(FitNotes, EveryDocumentDrawsTheSameWithAnObserver)
{
    for (const Maximal& m : kMaximal) {
        DocInstallation install(m.installation);
        const auto printer = DocumentCatalog::CreatePrinter(m.edition, install.dm());
        printer->SetSourceFile(m.file);
        int observed = 0;
        for (const DocEntry& entry : DocumentCatalog::Entries(m.edition)) {
            if (!entry.Available())
                continue;
            SCOPED_TRACE((m.installation + " " + entry.Routine).toStdString());
            RecordingCanvas plain;
            DocumentCatalog::Draw(*printer, plain, entry.DocIndex);
            Counting notes;
            RecordingCanvas watched;
            watched.setFitObserver(&notes);
            DocumentCatalog::Draw(*printer, watched, entry.DocIndex);
            EXPECT_EQ(watched.dump(), plain.dump());
            observed += notes.count;
        }
        // Otherwise the comparison above would have watched nothing.
        EXPECT_GT(observed, 0) << m.installation.toStdString();
    }
}

TEST(FitNotes, EachTextOnceWithTheDocumentThatDrewItFirst)
{
    const Maximal& m = kMaximal.first();
    DocInstallation install(m.installation);
    const auto printer = DocumentCatalog::CreatePrinter(m.edition, install.dm());
    printer->SetSourceFile(m.file);
    const QList<int> offered = DocumentSet::Offered(m.edition, DocCategory::Koji, true);
    const QList<DocumentSet::TextNotFitting> found = DocumentSet::NotFitting(*printer, offered);
    ASSERT_FALSE(found.isEmpty());

    QSet<QString> texts;
    int lastDocument = 0;
    for (const DocumentSet::TextNotFitting& t : found) {
        EXPECT_FALSE(texts.contains(t.note.text)) << t.note.text.toStdString();
        texts.insert(t.note.text);
        // In drawing order, with the title the print page shows, without its 『』.
        const qsizetype position = offered.indexOf(t.docIndex);
        ASSERT_GE(position, 0);
        EXPECT_GE(position, lastDocument);
        lastDocument = int(position);
        const DocEntry* entry = DocumentCatalog::Find(m.edition, t.docIndex);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(u'『' + t.title + u'』', entry->Title);
        EXPECT_GE(t.note.page, 1);
        EXPECT_TRUE(t.note.restLeftOut || t.note.scale < kKvLegibleScale);
    }

    // Read from a store in memory, the documents find the same.
    const TXMLIniFile store(m.file);
    printer->SetSourceStore(&store);
    const QList<DocumentSet::TextNotFitting> again = DocumentSet::NotFitting(*printer, offered);
    ASSERT_EQ(again.size(), found.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        EXPECT_EQ(again.at(i).docIndex, found.at(i).docIndex);
        EXPECT_EQ(again.at(i).note.text, found.at(i).note.text);
    }
}
