// 様式第１号: page 1 of every application set. The applicant with its contact, and the
// registered office: the delegate office when there is one, else the applicant again.
#include "documents/DarnowCategory.h"
#include "documents/DocCompose.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "storage/TXMLIniFile.h"

namespace {

// The rows of the applicant and registered-office blocks that both print.
struct BlockRows
{
    int postcode;  // y of the 郵便番号 row (50 high)
    int kana;      // address reading, 8 pt
    int address;   // two rows of 40
    int nameKana;  // two split rows
    int nameKanaH; // their height
    int tradeName; // two split rows of 35
    int title;
    int nameReading; // 8 pt
    int name;
    int tel;
    int fax;
};

// Each office row stands 850 below the matching applicant row, except fax, which is 840 lower. The
// office's name reading rows are also 30 high instead of 25.
constexpr BlockRows kApplicant = {1240, 1290, 1340, 1430, 25, 1490, 1570, 1630, 1660, 1730, 1800};
constexpr BlockRows kOffice = {2090, 2140, 2190, 2280, 30, 2340, 2420, 2480, 2510, 2580, 2640};

QString title(DarnowKind kind)
{
    switch (kind) {
    case DarnowKind::Gyomu:
        return QStringLiteral("競争入札参加資格審査申請書（測量等）");
    case DarnowKind::Buppin:
        return QStringLiteral("競争入札参加資格審査申請書（物品等）");
    case DarnowKind::Koji:
        break;
    }
    return QStringLiteral("競争入札参加資格審査申請書（建設工事）");
}

} // namespace

// Hands back this page's two draw steps, the form and the file's values, for the set to run.
TKV_Docs_Base::DocPage TDoc_Darnow_marsk::C0401_Shinseisho()
{
    return {[this] { C0401_DrawForm(); }, [this](TXMLIniFile& xml) { C0401_DrawData(xml); }};
}

void TDoc_Darnow_marsk::C0401_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);

    // Header, title and declaration belong to the category; only the period in the
    // declaration comes from the master list.
    const DarnowKind kind = darnowKindOrKoji(CategoryCode());
    c.FontName(KvFace::Gothic);
    c.FontSize(10);
    c.TextRectLC(220, 670, 240, 290, QStringLiteral("様式第１号（%1）").arg(darnowFormMark(kind)));
    c.FontSize(16);
    c.TextRectCC(220, 1870, 410, 510, title(kind));
    c.FontName(KvFace::Mincho);
    c.FontSize(10);
    QString period;
    // The declaration names this category's delegation period from the master list. Without the
    // list, or with an empty period, full-width spaces leave a gap to fill in by hand.
    if (const auto master = OpenMaster())
        period = DocReadAgency(*master, darnowPeriodCategory(kind)).Ininkikan;
    if (period.isEmpty())
        period = QStringLiteral("　　　　　　");
    QStringList declaration = {
        QStringLiteral("　") + period +
            QStringLiteral("において、Darnow町で行われる競争入札に参加したいので、関係書類を添"
                           "えて資格審査を申請します。"),
        QStringLiteral("　なお、この申請書の記載事項及び添付書類は事実と相違ないことを誓約"
                       "します。")};
    // Five rows of 50 from y 750; the last ends well above the 申請日 row.
    c.StringListOut(declaration, foJustify, 290, 1260, 750, 950, 50, 0);

    c.TextRectLC(290, 670, 590, 640, QStringLiteral("Darnow町長　様"));

    // The receipt box.
    c.PenWidth(4);
    // The receipt box is drawn in the thick pen. Thinner lines split off its right column, and the
    // rules at 910 and 970 divide that column into the 済, 入力 and 済 cells under the 受付通知票 heading.
    c.RectLine(1360, 1870, 640, 1140);
    c.PenWidth(2);
    c.Line(1360, 1870, 750, 750);
    c.Line(1740, 1740, 640, 1140);
    c.Line(1740, 1870, 910, 910);
    c.Line(1740, 1870, 970, 970);
    c.TextRectCC(1360, 1740, 640, 750, QStringLiteral("受　　付　　印"));
    c.TextRectCB(1740, 1870, 640, 690, QStringLiteral("受　付"));
    c.TextRectCT(1740, 1870, 690, 750, QStringLiteral("通知票"));
    c.TextRectCC(1740, 1870, 750, 910, QStringLiteral("済"));
    c.TextRectCC(1740, 1870, 910, 970, QStringLiteral("入　力"));
    c.TextRectCC(1740, 1870, 970, 1140, QStringLiteral("済"));

    c.PenWidth(4);
    const struct
    {
        int y;
        const char* caption;
    } sections[] = {{1090, "申　請　日"}, {1240, "申　請　者"}, {2090, "登録事業所"}};
    // Each section caption is boxed in the thick pen; the applicant and office boxes share their y
    // with the postcode rows of kApplicant and kOffice.
    for (const auto& s : sections) {
        c.RectLine(280, 480, s.y, s.y + 50);
        c.TextRectCC(280, 480, s.y, s.y + 50, QString::fromUtf8(s.caption));
    }

    c.PenWidth(2);
    // Sets the size for one caption and then restores 10 pt, so the 8 pt reading captions do not
    // shrink the text drawn after them.
    auto caption = [&](int y1, int y2, const char* text, double points = 10) {
        c.FontSize(points);
        c.TextRectJust(570, 850, y1, y2, QString::fromUtf8(text));
        c.FontSize(10);
    };
    auto rule = [&](int x1, int x2, int y) { c.Line(x1, x2, y, y); };

    // Applicant.
    caption(1240, 1290, "郵便番号");
    // The postcode rule stops at 1210, the same right edge the data step gives the applicant's
    // postcode.
    rule(570, 1210, 1290);
    caption(1290, 1340, "(フリガナ)", 8);
    caption(1340, 1390, "住所");
    rule(570, 1870, 1420);
    caption(1430, 1480, "(フリガナ)", 8);
    caption(1480, 1530, "商号又は名称");
    rule(570, 1870, 1565);
    caption(1570, 1620, "代表者の役職等");
    rule(570, 1870, 1620);
    caption(1630, 1660, "(フリガナ)", 8);
    caption(1660, 1710, "代表者氏名");
    c.FontSize(8);
    c.TextRectLC(1750, 1870, 1660, 1710, QStringLiteral("(実印)"));
    c.FontSize(10);
    rule(570, 1870, 1710);
    caption(1730, 1780, "電話番号");
    rule(570, 1870, 1780);
    caption(1800, 1850, "ＦＡＸ番号");
    rule(570, 1870, 1850);
    caption(1870, 1920, "内容に関する担当");
    c.TextRectJust(900, 1090, 1870, 1920, QStringLiteral("所属・氏名"));
    rule(570, 1870, 1920);
    c.TextRectJust(900, 1090, 1940, 1990, QStringLiteral("電話番号"));
    rule(900, 1870, 1990);

    // Registered office.
    caption(2090, 2140, "郵便番号");
    rule(570, 1210, 2140);
    caption(2140, 2190, "(フリガナ)", 8);
    caption(2190, 2240, "事業所の所在地");
    rule(570, 1870, 2270);
    caption(2280, 2330, "(フリガナ)", 8);
    caption(2330, 2380, "登録事業所名称");
    rule(570, 1870, 2415);
    caption(2420, 2470, "代表者の役職等");
    rule(570, 1870, 2470);
    caption(2480, 2510, "(フリガナ)", 8);
    caption(2510, 2560, "代表者氏名");
    c.FontSize(8);
    c.TextRectLC(1750, 1870, 2510, 2560, QStringLiteral("(印)"));
    c.FontSize(10);
    rule(570, 1870, 2560);
    caption(2580, 2630, "電話番号");
    rule(570, 1870, 2630);
    caption(2640, 2690, "ＦＡＸ番号");
    rule(570, 1870, 2690);
}

void TDoc_Darnow_marsk::C0401_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Mincho);
    c.FontSize(10);
    const auto value = [&](const QString& key) { return xml.ReadString(key, QString()); };

    // The creation date in the era pattern; full-width spaces hold its place when the file has
    // none.
    c.TextRectLC(570, 1210, 1090, 1140,
                 DocDatePatternText(value(QStringLiteral("ShinseishosakuseiDate")),
                                    QStringLiteral("ggg e 年 m 月 d 日"),
                                    QStringLiteral("　　　　年　　月　　日")));

    // One block: the applicant's, or the registered office's (the delegate office when
    // there is one, its legal form and name the company's).
    auto block = [&](const BlockRows& r, DocParty who, int postcodeRight) {
        const bool delegate = who == DocParty::Delegate;
        // A delegate reads Inin_-prefixed keys: for example, TEL becomes Inin_TEL.
        const auto key = [delegate](const char* name) {
            return (delegate ? QStringLiteral("Inin_") : QString()) + QString::fromLatin1(name);
        };
        c.FontSize(10);
        c.TextRectLC(900, postcodeRight, r.postcode, r.postcode + 50,
                     DocPostcodeText(value(key("Yubimbango")), QString()));
        c.FontSize(8);
        // The delegate's address reading key is not the prefixed form of the company's, so each
        // key is chosen whole.
        DrawFit(KvAnchor::LC, 900, 1870, r.kana, r.kana + 50,
                value(delegate ? QStringLiteral("Inin_ShozaichiFurigana")
                               : QStringLiteral("ShozaichiKana")));
        c.FontSize(10);
        DrawWrappedBox(DocAddress(xml, who), 900, 1870, r.address, r.address + 80, 40);
        c.FontSize(8);
        // The name reading always begins with the company's unprefixed ShogoMeishoKana, followed
        // by this block's own office reading.
        DrawSplitRows(value(QStringLiteral("ShogoMeishoKana")) + QStringLiteral(" ") +
                          value(key("EigyoshoKana")),
                      36, 30, 970, 900, r.nameKana, r.nameKanaH);
        c.FontSize(10);
        // The two rows abut: 35 each from the row's top.
        DrawSplitRows(DocTradeNameLine(xml, who), 28, 35, 970, 900, r.tradeName, 35);
        DrawFit(KvAnchor::LC, 900, 1870, r.title, r.title + 50, DocRepresentativeTitle(xml, who));
        c.FontSize(8);
        // The reading fills the 30-high gap between nameReading and name in both blocks (1630 to
        // 1660 and 2480 to 2510).
        DrawFit(KvAnchor::LC, 900, 1870, r.nameReading, r.name, value(key("DaihyoshaKana")));
        c.FontSize(10);
        // The name stops at 1750, where the seal caption begins.
        DrawFit(KvAnchor::LC, 900, 1750, r.name, r.name + 50, DocRepresentativeName(xml, who));
        DrawFit(KvAnchor::LC, 900, 1870, r.tel, r.tel + 50, value(key("TEL")));
        DrawFit(KvAnchor::LC, 900, 1870, r.fax, r.fax + 50, value(key("FAX")));
    };

    // The applicant's postcode ends at 1210, matching its rule; the office's postcode runs on to
    // 1870.
    block(kApplicant, DocParty::Company, 1210);
    // The contact person's department and name, printed right of the 所属・氏名 caption.
    DrawFit(KvAnchor::LC, 1140, 1870, 1870, 1920,
            value(QStringLiteral("ShinseitantoShozoku")) + QStringLiteral(" ") +
                value(QStringLiteral("Shinseitantosha")));
    DrawFit(KvAnchor::LC, 1140, 1870, 1940, 1990, value(QStringLiteral("ShinseitantoTEL")));

    // Only the value 1 selects the delegate. A missing flag defaults to 0, and then the office
    // block repeats the company.
    const bool delegate =
        xml.ReadString(QStringLiteral("DairininFlag"), QStringLiteral("0")) == u"1";
    block(kOffice, delegate ? DocParty::Delegate : DocParty::Company, 1870);
}
