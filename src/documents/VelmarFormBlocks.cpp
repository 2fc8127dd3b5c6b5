/*
 * Draws the shared blocks of the Velmar application forms onto a KvCanvas held by reference. Most
 * blocks come as a pair: a form method draws the fixed frame, rules and captions, and a data
 * method reads values from a TXMLIniFile and writes them at the same coordinates, so both must be
 * given the same rows or top. Each drawing method sets the font face and size it needs on the
 * shared canvas, and several set the size back to 10.5 or the height back to 30 when done. Values
 * go through the fit helpers, which pass the box and an anchor to kvFitLine, kvFitPoint or kvWrap.
 */
#include "documents/VelmarFormBlocks.h"

#include "documents/DocCompose.h"
#include "documents/KvTextFit.h"
#include "storage/TXMLIniFile.h"

namespace {

// The contact rows of the wide application forms.
constexpr int kWideContactTop = 2520;

QString read(const TXMLIniFile& xml, const QString& key)
{
    return xml.ReadString(key, QString());
}

// The digits of a date part, without leading zeros when it is a number ("04" → "4").
QString datePart(const QString& part)
{
    // " 04 " gives "4"; a negative number such as "-3", or text such as "R5", fails the test and
    // comes back only trimmed.
    bool ok = false;
    const int n = DocTrim(part).toInt(&ok);
    return ok && n >= 0 ? QString::number(n) : DocTrim(part);
}

} // namespace

QString VelmarFormBlocks::moreText(int n)
{
    return kvMoreText(n);
}

QString VelmarFormBlocks::partyKey(DocParty party, const char* key)
{
    const QString name = QString::fromLatin1(key);
    // Only the delegate gets the prefix: "TEL" becomes "Inin_TEL" for it and stays "TEL" for any
    // other party.
    return party == DocParty::Delegate ? QStringLiteral("Inin_") + name : name;
}

int VelmarFormBlocks::codeNumber(const QString& value)
{
    bool ok = false;
    const int n = DocTrim(value).toInt(&ok);
    // " 007 " gives 7; negative numbers and non-numbers both give -1.
    return ok && n >= 0 ? n : -1;
}

void VelmarFormBlocks::leftFit(int x1, int x2, int y1, int y2, const QString& text)
{
    // The three line helpers differ only in the anchor passed to kvFitLine.
    kvFitLine(m_c, KvAnchor::LC, x1, x2, y1, y2, text);
}

void VelmarFormBlocks::centreFit(int x1, int x2, int y1, int y2, const QString& text)
{
    kvFitLine(m_c, KvAnchor::CC, x1, x2, y1, y2, text);
}

void VelmarFormBlocks::rightFit(int x1, int x2, int y1, int y2, const QString& text)
{
    kvFitLine(m_c, KvAnchor::RC, x1, x2, y1, y2, text);
}

void VelmarFormBlocks::textOutFit(int x, int y, int right, const QString& text)
{
    // The same y is passed as both vertical bounds, and the span from x to right is the width the
    // line is fitted to.
    kvFitPoint(m_c, KvAnchor::LT, x, right, y, y, text);
}

void VelmarFormBlocks::wrapFit(const QString& text, int xl, int xr, int y1, int y2, int rowH,
                               bool centred)
{
    // A block centred in a ruled row keeps clear of the rules.
    kvWrap(m_c, xl, xr, y1, y2, text,
           {.rowH = rowH,
            .centred = centred,
            .shrink = true,
            .glyphRows = true,
            .margin = centred ? 4 : 0});
}

void VelmarFormBlocks::drawApplicationHeader(const VelmarApplicationHeader& header,
                                             const QString& period)
{
    m_c.FontName(KvFace::Gothic);
    m_c.FontStyle({});
    m_c.FontColor(clBlack);
    m_c.FontSize(14);
    // The title follows the period text on one line, fitted between x = 290 and the frame's right
    // edge.
    textOutFit(290, 320, kVelmarFrameRight, period + header.title);
    m_c.FontSize(10.5);
    const int tops[] = {490, 550, 610, 670};
    // At most four request lines are drawn, at tops 60 apart; further entries are ignored, and a
    // shorter list leaves the lower tops empty.
    for (int i = 0; i < header.request.size() && i < 4; ++i) {
        const QString line =
            i == 0 ? QStringLiteral("　") + period + header.request.at(0) : header.request.at(i);
        textOutFit(170, tops[i], 1930, line);
    }
    m_c.FontSize(11);
    // The addressee is a fixed string drawn with plain TextOut, not fitted.
    m_c.TextOut(230, 860, QStringLiteral("（あて先）Velmar市長"));
}

void VelmarFormBlocks::drawPartyForm(const VelmarPartyRows& r, const QString& heading)
{
    m_c.FontName(KvFace::Gothic);
    m_c.FontStyle({});
    m_c.FontColor(clBlack);
    m_c.PenColor(clBlack);
    m_c.FontSize(10.5);
    // The heading sits 60 units above the frame's top.
    m_c.TextOut(kVelmarFrameLeft, r.frameTop - 60, heading);

    // The frame ends at the bottom of the e-mail row, and the caption column's rule runs from
    // frameTop down to this value.
    const int bottom = r.email[1];
    // The first solid rule falls midway between the address row and the reading row: for the wide
    // applicant rows, (1210 + 1220) / 2 = 1215.
    m_c.PenStyle(psSolid);
    m_c.PenWidth(1);
    // Solid rules between the rows; a dotted one under each reading.
    for (const int y : {(r.address[1] + r.kana[0]) / 2, r.repKana[0], r.post[0], r.email[0]})
        m_c.Line(kVelmarFrameLeft, kVelmarFrameRight, y, y);
    m_c.Line(kVelmarCaptionRight, kVelmarCaptionRight, r.frameTop, bottom);
    // Four verticals divide the postcode row into its captions (telephone at 750–990, fax at
    // 1330–1560) and the value columns that drawPartyData writes just beside them.
    for (const int x : {750, 990, 1330, 1560})
        m_c.Line(x, x, r.post[0], r.post[1]);
    m_c.PenStyle(psDot);
    for (const int y : {r.name[0], r.rep[0]})
        m_c.Line(kVelmarCaptionRight, kVelmarFrameRight, y, y);
    m_c.PenStyle(psSolid);
    // The outer frame is drawn last, four units wide, over the ends of the inner rules.
    m_c.PenWidth(4);
    m_c.RectLine(kVelmarFrameLeft, kVelmarFrameRight, r.frameTop, bottom);
    m_c.PenWidth(1);

    m_c.FontSize(8);
    // The address caption is split between the two halves of its row, the caption above and the
    // note below.
    const int addressMiddle = (r.address[0] + r.address[1]) / 2;
    m_c.TextRectCC(kVelmarFrameLeft, kVelmarCaptionRight, r.address[0], addressMiddle,
                   QStringLiteral("住所"));
    m_c.TextRectCC(kVelmarFrameLeft, kVelmarCaptionRight, addressMiddle, r.address[1],
                   QStringLiteral("(番地まで記入)"));
    m_c.TextRectCC(kVelmarFrameLeft, kVelmarCaptionRight, r.kana[0], r.kana[1],
                   QStringLiteral("フリガナ"));
    m_c.TextRectCC(kVelmarFrameLeft, kVelmarCaptionRight, r.name[0], r.name[1],
                   QStringLiteral("商号又は名称"));
    m_c.TextRectCC(kVelmarFrameLeft, kVelmarCaptionRight, r.repKana[0], r.repKana[1],
                   QStringLiteral("フリガナ"));
    m_c.TextRectCC(kVelmarFrameLeft, kVelmarCaptionRight, r.rep[0], r.rep[1],
                   QStringLiteral("代表者職・氏名"));
    // The seal mark is right-aligned in the span from x = 1800, which is where drawPartyData stops
    // the representative's line.
    m_c.TextRectRC(1800, kVelmarDataRight, r.rep[0], r.rep[1], QStringLiteral("印"));
    m_c.TextRectCC(kVelmarFrameLeft, kVelmarCaptionRight, r.post[0], r.post[1],
                   QStringLiteral("郵便番号"));
    m_c.TextRectCC(750, 990, r.post[0], r.post[1], QStringLiteral("電話番号"));
    m_c.TextRectCC(1330, 1560, r.post[0], r.post[1], QStringLiteral("FAX番号"));
    // The e-mail caption is drawn a size smaller than the other captions.
    m_c.FontSize(7);
    m_c.TextRectCC(kVelmarFrameLeft, kVelmarCaptionRight, r.email[0], r.email[1],
                   QStringLiteral("メールアドレス"));
    // Size 10.5 is set back for whatever the caller draws next.
    m_c.FontSize(10.5);
}

void VelmarFormBlocks::drawPartyData(TXMLIniFile& xml, const VelmarPartyRows& r, DocParty party)
{
    // The delegate page keeps its values when the user answers 無: only the flag says
    // whether there is an agent to name.
    if (party == DocParty::Delegate && read(xml, QStringLiteral("DairininFlag")) != u"1")
        return;
    m_c.FontName(KvFace::Gothic);
    m_c.FontStyle({});
    m_c.FontHeight(30);

    // The address wraps in rows of 40 from the top of its row, not centred, with no margin.
    wrapFit(DocAddress(xml, party), kVelmarDataLeft, kVelmarDataRight, r.address[0], r.address[1],
            40, false);
    // The reading line joins the trade-name reading and the party's office reading with one space.
    leftFit(kVelmarDataLeft, kVelmarDataRight, r.kana[0], r.kana[1],
            read(xml, QStringLiteral("ShogoMeishoKana")) + QStringLiteral(" ") +
                read(xml, partyKey(party, "EigyoshoKana")));
    leftFit(kVelmarDataLeft, kVelmarDataRight, r.name[0], r.name[1], DocTradeNameLine(xml, party));
    leftFit(kVelmarDataLeft, kVelmarDataRight, r.repKana[0], r.repKana[1],
            read(xml, partyKey(party, "DaihyoshaKana")));
    // The representative's line stops at 1800, clear of the seal mark; trimming drops the joining
    // space when the title or the name is blank.
    leftFit(kVelmarDataLeft, 1800, r.rep[0], r.rep[1],
            DocTrim(DocRepresentativeTitle(xml, party) + QStringLiteral(" ") +
                    DocRepresentativeName(xml, party)));
    QString postcode = DocPostcodeText(read(xml, partyKey(party, "Yubimbango")));
    // An empty postcode prints the mark and a hyphen as a blank pattern instead.
    if (postcode.isEmpty())
        postcode = QStringLiteral("〒      -");
    leftFit(kVelmarDataLeft, 740, r.post[0], r.post[1], postcode);
    // The telephone and fax values start 10 units right of their caption boxes, which end at 990
    // and 1560.
    leftFit(1000, 1320, r.post[0], r.post[1], read(xml, partyKey(party, "TEL")));
    leftFit(1570, kVelmarDataRight, r.post[0], r.post[1], read(xml, partyKey(party, "FAX")));
    leftFit(kVelmarDataLeft, kVelmarDataRight, r.email[0], r.email[1],
            read(xml, partyKey(party, "Email")));
}

void VelmarFormBlocks::drawContactForm(int top)
{
    m_c.FontName(KvFace::Gothic);
    m_c.FontStyle({});
    m_c.FontSize(10.5);
    // Two rows of 40 from top: the department caption in the first, the name caption in the
    // second, and TEL beside the first.
    m_c.TextRectLC(180, 430, top, top + 40, QStringLiteral("申請担当者"));
    m_c.TextRectLC(440, 590, top, top + 40, QStringLiteral("（所属）"));
    m_c.TextRectLC(440, 590, top + 40, top + 80, QStringLiteral("（氏名）"));
    m_c.TextRectLC(1300, 1400, top, top + 40, QStringLiteral("TEL"));
}

void VelmarFormBlocks::drawContactData(TXMLIniFile& xml, int top)
{
    m_c.FontName(KvFace::Gothic);
    m_c.FontHeight(30);
    // Values begin 10 units right of the captions that end at 590 and 1400, in the rows
    // drawContactForm labels.
    leftFit(600, 1270, top, top + 40, read(xml, QStringLiteral("ShinseitantoShozoku")));
    leftFit(600, 1270, top + 40, top + 80, read(xml, QStringLiteral("Shinseitantosha")));
    leftFit(1410, kVelmarDataRight, top, top + 40, read(xml, QStringLiteral("ShinseitantoTEL")));
}

void VelmarFormBlocks::drawWideApplicationForm(const VelmarApplicationHeader& header,
                                               const QString& period,
                                               const QString& applicantHeading,
                                               const QString& delegateHeading)
{
    // Only the form is drawn here; drawWideApplicationData writes the values using the same row
    // sets and the same contact top.
    drawApplicationHeader(header, period);
    drawPartyForm(kVelmarWideApplicant, applicantHeading);
    drawPartyForm(kVelmarWideDelegate, delegateHeading);
    drawContactForm(kWideContactTop);
}

void VelmarFormBlocks::drawWideApplicationData(TXMLIniFile& xml)
{
    m_c.FontName(KvFace::Gothic);
    m_c.FontStyle({});
    m_c.FontHeight(30);
    // The application date is right-aligned in a box 40 high at the upper right of the page.
    m_c.TextRectRT(
        1450, 1910, 730, 770,
        DocDateText(read(xml, QStringLiteral("ShinseishosakuseiDate")), 3, kDocBlankEraDate));
    drawPartyData(xml, kVelmarWideApplicant, DocParty::Company);
    drawPartyData(xml, kVelmarWideDelegate, DocParty::Delegate);
    drawContactData(xml, kWideContactTop);
}

void VelmarFormBlocks::drawFoundingForm(int y1, int y2, const QString& heading)
{
    m_c.FontName(KvFace::Gothic);
    m_c.FontStyle({});
    m_c.PenColor(clBlack);
    m_c.PenStyle(psSolid);
    m_c.FontSize(10.5);
    m_c.TextRectLC(kVelmarFrameLeft, 660, y1, y2, heading);
    m_c.PenWidth(2);
    // Two thick boxes: the year's, 400 wide, and the month's, 200 wide.
    m_c.RectLine(680, 1080, y1, y2);
    m_c.RectLine(1260, 1460, y1, y2);
    m_c.PenWidth(1);
    m_c.PenStyle(psDot);
    // Dotted lines at 780, 880 and 980 cut the year box into four cells of 100, and the one at
    // 1360 cuts the month box into two. These are the counts drawFoundingData passes to
    // TextRectFit.
    for (const int x : {780, 880, 980, 1360})
        m_c.Line(x, x, y1, y2);
    m_c.PenStyle(psSolid);
    m_c.TextRectCC(1080, 1260, y1, y2, QStringLiteral("年"));
    m_c.TextRectCC(1460, 1540, y1, y2, QStringLiteral("月"));
    m_c.FontSize(9);
    m_c.TextRectJust(1550, 1670, y1, y2, QStringLiteral("営業年数"));
    m_c.FontSize(10.5);
    m_c.TextRectCC(1780, 1860, y1, y2, QStringLiteral("年"));
    // The underline for the years in business sits 10 above the row's bottom, the same bottom
    // drawFoundingData fits that value to.
    m_c.Line(1680, 1780, y2 - 10, y2 - 10);
}

void VelmarFormBlocks::drawFoundingData(TXMLIniFile& xml, int y1, int y2)
{
    m_c.FontName(KvFace::Gothic);
    // Digits standing one to a cell read better larger than the form's other values.
    m_c.FontSize(14);
    const QString founded = read(xml, QStringLiteral("SogyoDate"));
    // Only the first slash divides the year from the rest: "1998/04/01" gives year "1998" and,
    // from "04/01", month "4". Without a slash, the whole value is the year and the month is
    // empty.
    const qsizetype slash = founded.indexOf(QLatin1Char('/'));
    const QString year = datePart(slash < 0 ? founded : founded.left(slash));
    const QString month =
        slash < 0 ? QString() : datePart(founded.mid(slash + 1).section(QLatin1Char('/'), 0, 0));
    // One digit per cell; a value longer than its cells is fitted into the box instead.
    if (DocCharacters(year).size() <= 4)
        m_c.TextRectFit(680, 1080, y1, y2, 4, year);
    else
        leftFit(680, 1080, y1, y2, year);
    if (DocCharacters(month).size() <= 2)
        m_c.TextRectFit(1260, 1460, y1, y2, 2, month);
    else
        leftFit(1260, 1460, y1, y2, month);
    // The years in business use size 12 and sit right-aligned on the underline, between y1 + 30
    // and y2 - 10.
    m_c.FontSize(12);
    rightFit(1680, 1780, y1 + 30, y2 - 10, read(xml, QStringLiteral("Eigyonensu")));
    // The data height of 30 is set back for the values drawn after this row.
    m_c.FontHeight(30);
}

int VelmarFormBlocks::drawSealForm(int top, const QStringList& notes)
{
    m_c.FontName(KvFace::Gothic);
    m_c.FontStyle({});
    m_c.PenColor(clBlack);
    m_c.PenStyle(psSolid);
    m_c.FontSize(10.5);
    // The group captions take the first 60 units, the seal captions the next 60, and the boxes end
    // 560 below top.
    const int groupBottom = top + 60;
    const int captionBottom = top + 120;
    const int bottom = top + 560;
    // Company seal and representative's seal side by side, an individual's seal apart.
    m_c.TextRectCC(250, 1300, top, groupBottom, QStringLiteral("（法人の場合）"));
    m_c.TextRectCC(1400, 1850, top, groupBottom, QStringLiteral("（個人の場合）"));
    m_c.TextRectCC(250, 775, groupBottom, captionBottom, QStringLiteral("社　　　　　印"));
    m_c.TextRectCC(775, 1300, groupBottom, captionBottom, QStringLiteral("代　表　者　印"));
    m_c.TextRectCC(1400, 1850, groupBottom, captionBottom, QStringLiteral("印"));
    m_c.PenWidth(2);
    m_c.RectLine(250, 1300, groupBottom, bottom);
    m_c.RectLine(1400, 1850, groupBottom, bottom);
    m_c.PenWidth(1);
    // The vertical at 775 splits the left box into the company-seal and representative-seal
    // halves, matching the captions above.
    m_c.Line(775, 775, groupBottom, bottom);
    m_c.Line(250, 1300, captionBottom, captionBottom);
    m_c.Line(1400, 1850, captionBottom, captionBottom);

    m_c.FontSize(9);
    // Notes start 30 under the boxes and step down by 45. With top 2600 and two notes, they sit at
    // 3190 and 3235 and the method returns 3280; with no notes it returns bottom + 30.
    int y = bottom + 30;
    for (const QString& note : notes) {
        textOutFit(kVelmarFrameLeft, y, kVelmarFrameRight, note);
        y += 45;
    }
    m_c.FontSize(10.5);
    return y;
}
