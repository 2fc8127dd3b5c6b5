// The recording every document is compared with: what one case keeps of a drawing, and that
// a routine drawn differently than recorded is found, named and recorded anew only on request.
#include "DrawnOps.h"
#include "DrawnRecording.h"
#include "documents/RecordingCanvas.h"
#include "shell/AtomicFile.h"
#include "shell/RegularFile.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DrawnOps, KeepsWhatPrintsAndWhatAFillCovers)
{
    RecordingCanvas c;
    DrawnFitNotes notes;
    c.setFitObserver(&notes);
    c.SetOrientation(poLandscape);
    c.BeginDoc();
    c.FontName(QStringLiteral("ＭＳ 明朝"));
    c.FontSize(10.5);
    c.TextRectLC(100, 400, 100, 150, QStringLiteral("　 ")); // prints nothing
    c.TextRectLC(100, 400, 100, 150, QStringLiteral("名称\n二行目"));
    c.NewPage();
    c.Line(0, 500, 120, 120);
    c.BrushColor(clSilver);
    c.BrushStyle(bsSolid);
    c.FillRect(50, 600, 100, 200);   // over the line
    c.FillRect(50, 600, 1000, 1200); // over nothing
    // Ten characters squeezed into ten units: far below the legible width.
    c.TextRectJust(100, 110, 300, 350, QStringLiteral("株式会社髙﨑建設工業"));
    c.EndDoc();

    const QStringList lines =
        drawnCaseText(QStringLiteral("entry"), QStringLiteral("edit"), c, notes.notes())
            .split(u'\n');
    const QString font = QStringLiteral("|font ＭＳ 明朝 -37 0 #000000");
    ASSERT_EQ(lines.size(), 9) << lines.join(u'\n').toStdString();
    EXPECT_EQ(
        lines.mid(0, 7),
        QStringList(
            {QStringLiteral("# entry edit"), QStringLiteral("pages 2 L,L"),
             QStringLiteral("001|TextRectLC|100,400,100,150|0|名称\\n二行目") + font,
             QStringLiteral("002|FillRect|50,600,100,200|0||brush #c0c0c0 0|under 1"),
             QStringLiteral("002|FillRect|50,600,1000,1200|0||brush #c0c0c0 0|under 0"),
             QStringLiteral("002|Line|0,500,120,120|0||pen #000000 1 0"),
             QStringLiteral("002|TextRectJust|100,110,300,350|0|株式会社髙﨑建設工業") + font}));
    EXPECT_TRUE(lines.at(7).startsWith(QStringLiteral("002|fit|0.")));
    EXPECT_TRUE(lines.at(7).endsWith(QStringLiteral("|0|株式会社髙﨑建設工業")));
    EXPECT_EQ(lines.at(8), QString()); // the case ends with a line break
}

QString caseText(const QString& header, const QString& pages, const QStringList& ops)
{
    return QStringList({header, pages}).join(u'\n') + u'\n' + ops.join(u'\n') + u'\n';
}

TEST(DrawnRecording, FindsAndNamesWhatIsDrawnDifferentlyAndRecordsOnlyOnRequest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("drawn"));
    const QString diff = dir.filePath(QStringLiteral("diff"));
    const QString line1 = QStringLiteral("001|Line|0,10,0,0|0||pen #000000 1 0");
    const QString line2 = QStringLiteral("002|Line|0,10,5,5|0||pen #000000 1 0");
    const QString moved = QStringLiteral("002|Line|0,10,6,6|0||pen #000000 1 0");
    const QString a =
        caseText(QStringLiteral("# a edit"), QStringLiteral("pages 2 P,P"), {line1, line2});
    const QString b = caseText(QStringLiteral("# b file"), QStringLiteral("pages 1 P"), {line1});
    const QString manifest = folder + QStringLiteral("/Velmar.cases");
    {
        DrawnRecording r(QStringLiteral("Velmar"), folder);
        r.add(QStringLiteral("K0600_X"), a);
        r.add(QStringLiteral("K0600_X"), b);
        // Without a request, or with another edition's routine, nothing is written.
        EXPECT_TRUE(r.record(QString()).isEmpty());
        EXPECT_TRUE(r.record(QStringLiteral("Quell/K0600_X")).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(folder));
        EXPECT_TRUE(r.compare(diff).contains(QStringLiteral(
            "Drawn but not recorded (2):\n  Velmar/K0600_X a edit\n  Velmar/K0600_X b file")));
        EXPECT_TRUE(r.record(QStringLiteral("all")).isEmpty());
        EXPECT_EQ(r.compare(diff).toStdString(), "");
    }
    const QString cases = QString::fromUtf8(kvReadRegularFile(manifest, 1 << 20));
    EXPECT_TRUE(cases.startsWith(QStringLiteral("K0600_X a edit pages=2 ops=2 fit=0 sha1=")))
        << cases.toStdString();

    DrawnRecording r(QStringLiteral("Velmar"), folder);
    r.add(QStringLiteral("K0600_X"),
          caseText(QStringLiteral("# a edit"), QStringLiteral("pages 2 P,P"), {line1, moved}));
    r.add(QStringLiteral("K0600_X"),
          caseText(QStringLiteral("# c edit"), QStringLiteral("pages 1 P"), {line1}));
    const QString report = r.compare(diff);
    for (const QString& part :
         {QStringLiteral("Drawn differently than recorded (1):\n  Velmar/K0600_X a edit: from "
                         "page 2\n"),
          QStringLiteral("    - ") + line2 + u'\n', QStringLiteral("    + ") + moved + u'\n',
          QStringLiteral("Drawn but not recorded (1):\n  Velmar/K0600_X c edit\n"),
          QStringLiteral("Recorded but no longer drawn (1):\n  Velmar/K0600_X b file\n"),
          QStringLiteral("KV_WRITE_DRAWN_OPS=Velmar/K0600_X ctest -R DrawnDocuments")})
        EXPECT_TRUE(report.contains(part)) << part.toStdString() << "\n" << report.toStdString();
    // The whole routine as recorded and as drawn, for diff -u.
    EXPECT_EQ(QString::fromUtf8(kvReadRegularFile(diff + "/Velmar/K0600_X.expected.ops", 1 << 20)),
              a + b);
    EXPECT_TRUE(QFileInfo::exists(diff + "/Velmar/K0600_X.actual.ops"));

    // A misspelt routine is not taken for recorded; the one named is, and only then passes.
    EXPECT_EQ(r.record(QStringLiteral("Velmar/K0600_Y")).size(), 1);
    EXPECT_FALSE(r.compare(diff).isEmpty());
    EXPECT_TRUE(r.record(QStringLiteral("Velmar/K0600_X")).isEmpty());
    EXPECT_EQ(r.compare(diff).toStdString(), "");

    // A list of cases that no longer matches the recording is stale.
    kvWriteFileAtomic(manifest, QByteArray("K0600_X a edit pages=2 ops=2 fit=0 sha1=0\n"));
    EXPECT_TRUE(r.compare(diff).contains(QStringLiteral("is not the list of the recorded cases")));
}

} // namespace
