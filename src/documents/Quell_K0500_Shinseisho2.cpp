// K0500: the completed works of the business types applied for, one A4 portrait
// page of 31 numbered rows and a total. Types not applied for leave no gap;
// more than 31 applied types end in "ほか n 件" on the last row instead of
// running into the total.
#include "documents/CanvasCompose.h"
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/QuellDraw.h"
#include "documents/TDoc_quell_marsk.h"
#include "shell/LocalFunc.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

constexpr int kRows = 31;
constexpr int kRowTop = 520;
constexpr int kRowHeight = 70;
constexpr int kTotalTop = kRowTop + kRows * kRowHeight; // 2690
constexpr int kBottom = 2760;

} // namespace

void TDoc_quell_marsk::K0500_Shinseisho2()
{
    RunDocument(
        poPortrait, [this] { K0500_DrawForm(); },
        [this](TXMLIniFile& xml) { K0500_DrawData(xml); });
}

void TDoc_quell_marsk::K0500_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontSize(10.5);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);

    c.RectLine(270, 330, 320, 360);
    c.TextRectCC(270, 330, 320, 360, QStringLiteral("1"));
    c.RectLine(250, 1900, 300, kBottom);
    c.TextRectJustTate(250, 350, 1040, 2015, QStringLiteral("完成工事高"));
    c.TextRectCC(350, 1300, 300, kRowTop, QStringLiteral("①競争参加資格希望工事区分"));
    c.TextRectCC(1300, 1900, 300, 400, QStringLiteral("②２年間平均完成工事高"));
    c.TextRectRC(1300, 1890, 400, kRowTop, QStringLiteral("（千円）"));
    c.Line(350, 350, 300, kBottom);
    c.Line(1300, 1300, 300, kBottom);
    c.Line(420, 420, kRowTop, kTotalTop);
    for (int i = 0; i <= kRows; ++i) {
        const int y = kRowTop + kRowHeight * i;
        c.Line(350, 1900, y, y);
    }
    for (int r = 0; r < kRows; ++r) {
        const int y = kRowTop + kRowHeight * r;
        c.TextRectCC(350, 420, y, y + kRowHeight,
                     QStringLiteral("%1").arg(r + 1, 2, 10, QLatin1Char('0')));
    }
    c.TextRectCC(350, 1300, kTotalTop, kBottom, QStringLiteral("合　　計"));
    c.TextRectLC(
        250, 1900, 2810, 2860,
        QStringLiteral("（注）完成工事高については、消費税を含まない金額を記載すること。"));
    c.PenWidth(1);
}

void TDoc_quell_marsk::K0500_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(8);

    QHash<int, QString> names;
    {
        const auto master = OpenMaster();
        names = QuellMasterNames(master.get(), mst::list::KeishinList);
    }
    // The types applied for, in list order; a blank pick is no application.
    QList<DocListItem> applied;
    for (const DocListItem& item : DocReadListItems(xml, qx9::list::KeishinList)) {
        if (QuellMarkSet(item.value(QStringLiteral("ShinseiFlag"))))
            applied << item;
    }
    const int leftOut = std::max(0, static_cast<int>(applied.size()) - kRows);
    double total = 0;
    for (int r = 0; r < applied.size(); ++r) {
        const DocListItem& item = applied.at(r);
        const QString amount = item.value(QStringLiteral("KanseikojidakaNenheikin"));
        QString digits = DocTrim(amount);
        digits.remove(QLatin1Char(','));
        if (IsNumericText(digits))
            total += digits.toDouble();
        if (r >= kRows)
            continue;
        const int top = kRowTop + kRowHeight * r;
        // The last row gives the end of its name cell to "ほか n 件".
        const bool noteRow = leftOut > 0 && r == kRows - 1;
        int no = 0;
        kvDrawLeftFit(c, 430, noteRow ? 1110 : 1290, top, top + kRowHeight,
                      QuellCode(item.value(QStringLiteral("No1")), no) ? names.value(no)
                                                                       : QString());
        QuellRightFit(c, 1310, 1890, top, top + kRowHeight, DocAmountText(amount, true));
        if (noteRow)
            kvDrawLeftFit(c, 1120, 1290, top, top + kRowHeight, kvMoreText(leftOut));
    }
    QuellRightFit(c, 1310, 1890, kTotalTop, kBottom,
                  DocAmountText(QString::number(total, 'f', 0), true));
}
