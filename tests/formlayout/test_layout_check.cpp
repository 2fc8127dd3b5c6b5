// The layout check over every form: every description an edition draws, and every
// document of every edition rendered from every fixture entry under tests/*/fixtures.
// A new document joins by being in a dispatch table; a new fixture by being there.
#include "DocInstallation.h"
#include "DocumentCatalog.h"
#include "FormLayoutCheck.h"
#include "RecordingCanvas.h"
#include "TKV_Docs_Base.h"
#include "TXMLIniFile.h"

#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

FormDescription brokenForm()
{
    FormDescription f;
    f.name = QStringLiteral("Broken");
    f.orientation = poPortrait;
    // Off the sheet, and too long for a centred box.
    f.texts = {
        {{1800, 2300, 100, 160}, QStringLiteral("表題"), {kFormGothic, 12}},
        {{100, 300, 200, 260}, QStringLiteral("とても長い見出しの文字列"), {kFormMincho, 12}}};
    FormListBlock list;
    list.X1 = 100;
    list.X2 = 2000;
    list.headTop = 300;
    list.firstRowTop = 400;
    list.rowHeight = 100;
    list.rowsPerPage = 10;
    FormColumn a;
    a.X1 = 100;
    a.X2 = 900;
    a.captions = {{.text = QStringLiteral("名称"), .box = {}}};
    FormColumn b;
    b.X1 = 850; // overlaps a
    b.X2 = 2000;
    b.captions = {{.text = QStringLiteral("所在地"), .box = {}}};
    list.columns = {a, b};
    f.list = list;
    return f;
}

TEST(LayoutCheck, FindsWhatABrokenDescriptionGetsWrong)
{
    const QStringList problems = formLayoutProblems(brokenForm());
    const QString all = problems.join(u'\n');
    EXPECT_EQ(problems.size(), 3) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\"表題\" (1800-2300, 100-160) lies off the sheet")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\"とても長い見出しの文字列\" is wider than its box")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("columns 100-900 and 850-2000 overlap")))
        << all.toStdString();
}

TEST(LayoutCheck, FindsTextCutOffOrOffTheSheetInWhatWasDrawn)
{
    DocInstallation install(QStringLiteral("velmar"));
    RecordingCanvas c;
    c.SetOrientation(poPortrait);
    c.BeginDoc();
    c.FontName(kFormMincho);
    c.FontSize(10.5);
    c.TextRectLC(100, 200, 100, 150, QStringLiteral("株式会社髙﨑建設工業"));
    c.TextRectFit(300, 400, 100, 150, 3, QStringLiteral("1234"));
    c.TextOutRC(50, 300, QStringLiteral("右寄せの長い文字列"));
    c.TextRectLC(100, 1000, 400, 450, QStringLiteral("収まる"));
    c.EndDoc();
    const QStringList problems = drawnLayoutProblems(c, QStringLiteral("test"));
    ASSERT_EQ(problems.size(), 3) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems.at(0).endsWith(QStringLiteral("cut off")));
    EXPECT_TRUE(problems.at(1).endsWith(QStringLiteral("more characters than cells")));
    EXPECT_TRUE(problems.at(2).endsWith(QStringLiteral("off the sheet")));
}

// Every submission data file kept as a fixture by the test folders.
QStringList fixtureEntries()
{
    QStringList files;
    QDirIterator it(QStringLiteral(KV_SOURCE_DIR "/tests"), {QStringLiteral("*.qx9")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.contains(QStringLiteral("/fixtures/")))
            files << file;
    }
    files.sort();
    return files;
}

QString installationName(DocEdition edition)
{
    return DocEditionName(edition).toLower();
}

TEST(LayoutCheck, EveryDocumentOfEveryFixtureEntryKeepsItsTextInItsBoxes)
{
    const QStringList files = fixtureEntries();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        QString agency;
        {
            TXMLIniFile xml(file);
            xml.OpenNode(QStringLiteral("/"), false);
            agency = xml.ReadString(QStringLiteral("ShinseikikanNo"), QString());
        }
        const std::optional<DocEdition> edition = DocEditionOf(agency);
        if (!edition)
            continue;
        for (const int mode : {0, 4}) {
            DocInstallation install(installationName(*edition));
            install.dm().FOperationMode = mode;
            const auto printer = DocumentCatalog::CreatePrinter(*edition, install.dm());
            printer->SetSourceFile(file);
            for (const DocEntry& entry : DocumentCatalog::Entries(*edition)) {
                if (!entry.Available())
                    continue;
                RecordingCanvas canvas;
                const QString name =
                    QStringLiteral("%1 %2").arg(QFileInfo(file).fileName(), entry.Routine);
                ASSERT_EQ(DocumentCatalog::Draw(*printer, canvas, entry.DocIndex),
                          DocDrawResult::Drawn)
                    << name.toStdString();
                // The orientation the document is listed with is the one it is drawn in.
                for (const KvOrientation o : canvas.pageOrientations())
                    EXPECT_EQ(o, entry.Preview) << name.toStdString();
                const QStringList problems = drawnLayoutProblems(canvas, name);
                EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
            }
            for (const FormDescription* form : printer->FormsDrawn()) {
                const QStringList problems = formLayoutProblems(*form);
                EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
            }
        }
    }
}

} // namespace
