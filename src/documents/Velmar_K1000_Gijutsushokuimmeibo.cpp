// K1000 技術職員名簿: the technical staff list, A4 portrait, 30 staff to a page, with the
// number of supervising-engineer certificate holders after the last row.
#include "DocCompose.h"
#include "DocListItems.h"
#include "TDoc_velmar_ostrel.h"
#include "TXMLIniFile.h"

namespace {

const QString kMincho = QStringLiteral("ＭＳ 明朝");

constexpr int kRowsPerPage = 30;
constexpr int kLeft = 150;
constexpr int kRight = 1940;
constexpr int kTop = 320;
constexpr int kFirstRowTop = 460;
constexpr int kRowHeight = 75;
constexpr int kBottom = kFirstRowTop + kRowsPerPage * kRowHeight; // 2710

// Code boxes: five qualification codes of three cells, two trade codes of two cells and
// the certificate number in eight cells, every cell 43 wide.
constexpr int kCell = 43;
constexpr int kQualificationLeft = 700;
constexpr int kQualificationBox = 129;
constexpr int kTradeLeft = 1345;
constexpr int kTradeBox = 86;
constexpr int kCertificateLeft = 1517;
constexpr int kCertificateRight = 1861;

} // namespace

void TDoc_velmar_ostrel::K1000_Gijutsushokuimmeibo()
{
    // The form comes with the first staff row: an empty list prints no form.
    RunDocument(poPortrait, nullptr, [this](TXMLIniFile& xml) { K1000_DrawData(xml); });
}

void TDoc_velmar_ostrel::K1000_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(kMincho);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(1);

    c.FontSize(20);
    c.TextRectJust(810, 1290, 220, 300, QStringLiteral("技術職員名簿"));

    c.FontSize(9);
    c.TextRectCC(kLeft, 210, kTop, kFirstRowTop, QStringLiteral("No."));
    c.TextRectCC(210, 450, kTop, kFirstRowTop, QStringLiteral("氏　　名"));
    c.TextRectCC(450, 700, kTop, kFirstRowTop, QStringLiteral("生　年　月　日"));
    c.TextRectCC(kQualificationLeft, kTradeLeft, kTop, kFirstRowTop,
                 QStringLiteral("有　資　格　区　分　コ　ー　ド"));
    c.TextRectCC(kTradeLeft, kCertificateLeft, 330, 373, QStringLiteral("実務経験者"));
    c.TextRectCC(kTradeLeft, kCertificateLeft, 373, 416, QStringLiteral("担当業種"));
    c.TextRectCC(kTradeLeft, kCertificateLeft, 416, 459, QStringLiteral("コード"));
    c.TextRectCC(kCertificateLeft, kCertificateRight, 340, 390,
                 QStringLiteral("監理技術者資格者証"));
    c.TextRectCC(kCertificateLeft, kCertificateRight, 390, 440, QStringLiteral("交付番号"));
    c.TextRectJustTate(kCertificateRight, kRight, 345, 435, QStringLiteral("備考"));

    for (int m = 0; m < kRowsPerPage; ++m) {
        const int y = kFirstRowTop + m * kRowHeight;
        c.Line(kLeft, kRight, y, y);
    }
    for (const int x :
         {210, 450, kQualificationLeft, kTradeLeft, kCertificateLeft, kCertificateRight})
        c.Line(x, x, kTop, kBottom);
    // Solid rules between the code boxes, dotted ones between their cells.
    for (int k = 1; k < 5; ++k) {
        const int x = kQualificationLeft + kQualificationBox * k;
        c.Line(x, x, kFirstRowTop, kBottom);
    }
    c.Line(kTradeLeft + kTradeBox, kTradeLeft + kTradeBox, kFirstRowTop, kBottom);
    c.PenStyle(psDot);
    for (int k = 0; k < 5; ++k) {
        for (int cell = 1; cell < 3; ++cell) {
            const int x = kQualificationLeft + kQualificationBox * k + kCell * cell;
            c.Line(x, x, kFirstRowTop, kBottom);
        }
    }
    for (int k = 0; k < 2; ++k) {
        const int x = kTradeLeft + kTradeBox * k + kCell;
        c.Line(x, x, kFirstRowTop, kBottom);
    }
    for (int cell = 1; cell < 8; ++cell) {
        const int x = kCertificateLeft + kCell * cell;
        c.Line(x, x, kFirstRowTop, kBottom);
    }
    c.PenStyle(psSolid);
    c.PenWidth(4);
    c.RectLine(kLeft, kRight, kTop, kBottom);
    c.PenWidth(1);
}

void TDoc_velmar_ostrel::K1000_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    const QList<DocListItem> staff = DocReadListItems(
        xml, QStringLiteral("/GijutsushokuimmeiboJoho_Koji/GijutsushokuimmeiboList_Koji"));
    const int count = static_cast<int>(staff.size());
    if (count == 0)
        return;
    const int pages = (count - 1) / kRowsPerPage + 1;

    for (int n = 1; n <= count; ++n) {
        const int m = (n - 1) % kRowsPerPage;
        if (m == 0) {
            const int page = (n - 1) / kRowsPerPage + 1;
            if (page == 1)
                K1000_DrawForm();
            else
                NextPage([this] { K1000_DrawForm(); });
            c.FontName(kMincho);
            c.FontStyle({});
            c.FontSize(9);
            if (count > kRowsPerPage)
                DrawPageFooter(page, pages, 1050, 2800);
        }
        const DocListItem& person = staff.at(n - 1);
        const int top = kFirstRowTop + m * kRowHeight;
        const int bottom = top + kRowHeight;
        c.TextRectCC(kLeft, 210, top, bottom, QString::number(n));
        c.TextRectLC(215, 445, top, bottom, person.value(QStringLiteral("Shimei")));
        c.TextRectCC(450, 700, top, bottom, person.value(QStringLiteral("Seinengappi")));
        for (int k = 0; k < 5; ++k) {
            const int x = kQualificationLeft + kQualificationBox * k;
            c.TextRectFit(x, x + kQualificationBox, top, bottom, 3,
                          person.value(QStringLiteral("YushikakuNo%1").arg(k + 1)));
        }
        for (int k = 0; k < 2; ++k) {
            const int x = kTradeLeft + kTradeBox * k;
            c.TextRectFit(x, x + kTradeBox, top, bottom, 2,
                          person.value(QStringLiteral("GyoshuNo%1").arg(k + 1)));
        }
        c.TextRectFit(kCertificateLeft, kCertificateRight, top, bottom, 8,
                      person.value(QStringLiteral("KanrigijutsushaNo")));
    }

    // The certificate holders, under the last page's table.
    c.PenWidth(1);
    c.PenStyle(psSolid);
    c.RectLine(1173, kRight, 2740, 2800);
    c.TextRectJust(1183, 1679, 2740, 2800, QStringLiteral("監理技術者資格者証被交付者人数"));
    xml.OpenNode(QStringLiteral("/GijutsushokuimmeiboJoho_Koji"), false);
    c.TextRectRC(1679, 1880, 2740, 2800,
                 xml.ReadString(QStringLiteral("KanrigijutsushaSu"), QString()));
    xml.OpenNode(QStringLiteral("/"), false);
    c.TextRectCC(1880, kRight, 2740, 2800, QStringLiteral("名"));
}
