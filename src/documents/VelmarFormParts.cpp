/*
 * Lays out the pieces that several fixed forms share and fills their values from the working copy.
 * Each form function returns a FormDescription of fixed texts, rules and named slots. Its paired
 * values function inserts strings into FormData under the same slot names, so a caller must pass
 * the same `prefix` to both for the slots to receive their text. Descriptions depend only on their
 * arguments and never read the XML. The values functions only read keys from `xml` and add them to
 * `data`.
 */
#include "documents/VelmarFormParts.h"

#include "storage/TXMLIniFile.h"

namespace {

// The values of the application forms are set at a cell height of 30.
const FormFont kValueFont{KvFace::Gothic, 10.5, {}, 30};

// Reads with an empty default, so every value that comes from here is plain text and can go
// straight into a slot.
QString read(const TXMLIniFile& xml, const QString& key)
{
    return xml.ReadString(key, QString());
}

// A value's slot that fits a long text into its box.
FormSlot fitSlot(const QString& name, FormBox box)
{
    // The slot uses the shared 30-high value font and LeftFit placement, so the text is
    // left-aligned and fitted into `box`.
    return FormSlot{name, {box, {}, kValueFont, FormPlace::LeftFit}};
}

// A line written from its top-left corner, fitted to end at `right` when longer.
FormText lineFit(int x, int y, int right, const QString& text, const FormFont& font)
{
    // The box is zero-high, from `y` to `y`, so the text is placed at a point rather than in a
    // cell. `right` only bounds how far a long line may run before it is fitted.
    FormText line{{x, right, y, y}, text, font, FormPlace::PointFit};
    // LT makes (`x`, `y`) the top-left of the text rather than its centre.
    line.fit.anchor = KvAnchor::LT;
    return line;
}

} // namespace

// Fills the four names that a form's own slots expect under `prefix`. The title and name stay
// separate here, unlike velmarPartyBlockValues, which joins them into one "Representative" line.
void velmarPartyValues(FormData& data, TXMLIniFile& xml, DocParty party, const QString& prefix)
{
    data.values.insert(prefix + QStringLiteral("Address"), DocAddress(xml, party));
    data.values.insert(prefix + QStringLiteral("TradeName"), DocTradeNameLine(xml, party));
    data.values.insert(prefix + QStringLiteral("Title"), DocRepresentativeTitle(xml, party));
    data.values.insert(prefix + QStringLiteral("Name"), DocRepresentativeName(xml, party));
}

FormDescription velmarApplicationHeaderForm(const VelmarApplicationHeader& header)
{
    const FormFont gothic{KvFace::Gothic, 10.5};
    FormDescription f;
    FormSlot title{QStringLiteral("Title"),
                   lineFit(290, 320, kVelmarFrameRight, {}, {KvFace::Gothic, 14})};
    FormSlot request{QStringLiteral("Request"), lineFit(170, 490, 1930, {}, gothic)};
    f.fields = {title, request};
    // tops[0] is the Request slot's own line, so the loop starts at index 1.
    const int tops[] = {490, 550, 610, 670};
    for (int i = 1; i < header.request.size() && i < 4; ++i)
        f.texts << lineFit(170, tops[i], 1930, header.request.at(i), gothic);
    f.texts << formAt(230, 860, QStringLiteral("（あて先）Velmar市長"), {KvFace::Gothic, 11});
    return f;
}

QHash<QString, QString> velmarApplicationHeaderValues(const VelmarApplicationHeader& header,
                                                      const QString& period)
{
    // value(0) yields empty text when the request list is empty, so Request is then just the
    // full-width space and the period.
    return {{QStringLiteral("Title"), period + header.title},
            {QStringLiteral("Request"), QStringLiteral("　") + period + header.request.value(0)}};
}

// All heights come from `r`, whose rows are [top, bottom] pairs. Only the columns are fixed, so
// the same block fits any page position the caller chooses.
FormDescription velmarPartyBlockForm(const VelmarPartyRows& r, const QString& heading,
                                     const QString& prefix)
{
    const FormFont small{KvFace::Gothic, 8};
    FormDescription f;
    f.texts << formAt(kVelmarFrameLeft, r.frameTop - 60, heading, {KvFace::Gothic, 10.5});

    // The frame and the caption divider run from `r.frameTop` down to the bottom of the email row,
    // the last row.
    const int bottom = r.email[1];
    // Solid rules between the rows; a dotted one under each reading.
    for (const int y : {(r.address[1] + r.kana[0]) / 2, r.repKana[0], r.post[0], r.email[0]})
        f.rules << formLine(kVelmarFrameLeft, kVelmarFrameRight, y, y);
    f.rules << formLine(kVelmarCaptionRight, kVelmarCaptionRight, r.frameTop, bottom);
    // These verticals split only the post row into postcode, TEL caption, TEL value, FAX caption
    // and FAX value. The slots further down leave 10 on each side of these lines.
    for (const int x : {750, 990, 1330, 1560})
        f.rules << formLine(x, x, r.post[0], r.post[1]);
    // These dotted lines sit in the data column only, at the tops of the name and representative
    // rows, under the readings above them.
    for (const int y : {r.name[0], r.rep[0]})
        f.rules << formLine(kVelmarCaptionRight, kVelmarFrameRight, y, y, 1, psDot);
    f.rules << FormRule{.box = {kVelmarFrameLeft, kVelmarFrameRight, r.frameTop, bottom},
                        .width = 4,
                        .shape = FormRule::Shape::Frame};

    // The address caption is split in half: 住所 above and the reminder to write the house number
    // below.
    const int addressMiddle = (r.address[0] + r.address[1]) / 2;
    const auto caption = [&](int x1, int x2, int y1, int y2, const QString& text) {
        f.texts << FormText{{x1, x2, y1, y2}, text, small};
    };
    caption(kVelmarFrameLeft, kVelmarCaptionRight, r.address[0], addressMiddle,
            QStringLiteral("住所"));
    caption(kVelmarFrameLeft, kVelmarCaptionRight, addressMiddle, r.address[1],
            QStringLiteral("(番地まで記入)"));
    caption(kVelmarFrameLeft, kVelmarCaptionRight, r.kana[0], r.kana[1],
            QStringLiteral("フリガナ"));
    caption(kVelmarFrameLeft, kVelmarCaptionRight, r.name[0], r.name[1],
            QStringLiteral("商号又は名称"));
    caption(kVelmarFrameLeft, kVelmarCaptionRight, r.repKana[0], r.repKana[1],
            QStringLiteral("フリガナ"));
    caption(kVelmarFrameLeft, kVelmarCaptionRight, r.rep[0], r.rep[1],
            QStringLiteral("代表者職・氏名"));
    // The seal mark sits right-aligned from 1800, where the Representative slot ends, so the name
    // cannot run into it.
    f.texts << FormText{{1800, kVelmarDataRight, r.rep[0], r.rep[1]},
                        QStringLiteral("印"),
                        small,
                        FormPlace::Right};
    caption(kVelmarFrameLeft, kVelmarCaptionRight, r.post[0], r.post[1],
            QStringLiteral("郵便番号"));
    caption(750, 990, r.post[0], r.post[1], QStringLiteral("電話番号"));
    caption(1330, 1560, r.post[0], r.post[1], QStringLiteral("FAX番号"));
    f.texts << FormText{{kVelmarFrameLeft, kVelmarCaptionRight, r.email[0], r.email[1]},
                        QStringLiteral("メールアドレス"),
                        {KvFace::Gothic, 7}};

    // The address in rows of 40 from the top, held by where their characters end.
    FormSlot address{prefix + QStringLiteral("Address"),
                     {{kVelmarDataLeft, kVelmarDataRight, r.address[0], r.address[1]},
                      {},
                      kValueFont,
                      FormPlace::WrappedTopFit}};
    // glyphRows makes the rows of the wrapped address end where their characters end, as the
    // comment above says.
    address.cell.fit.glyphRows = true;
    f.fields = {
        address,
        fitSlot(prefix + QStringLiteral("Kana"),
                {kVelmarDataLeft, kVelmarDataRight, r.kana[0], r.kana[1]}),
        fitSlot(prefix + QStringLiteral("TradeName"),
                {kVelmarDataLeft, kVelmarDataRight, r.name[0], r.name[1]}),
        fitSlot(prefix + QStringLiteral("RepresentativeKana"),
                {kVelmarDataLeft, kVelmarDataRight, r.repKana[0], r.repKana[1]}),
        // The line ends before the seal mark "印".
        fitSlot(prefix + QStringLiteral("Representative"),
                {kVelmarDataLeft, 1800, r.rep[0], r.rep[1]}),
        fitSlot(prefix + QStringLiteral("Postcode"), {kVelmarDataLeft, 740, r.post[0], r.post[1]}),
        fitSlot(prefix + QStringLiteral("TEL"), {1000, 1320, r.post[0], r.post[1]}),
        fitSlot(prefix + QStringLiteral("FAX"), {1570, kVelmarDataRight, r.post[0], r.post[1]}),
        fitSlot(prefix + QStringLiteral("Email"),
                {kVelmarDataLeft, kVelmarDataRight, r.email[0], r.email[1]})};
    return f;
}

void velmarPartyBlockValues(FormData& data, TXMLIniFile& xml, DocParty party, const QString& prefix)
{
    // The delegate page keeps its values when the user answers 無: only the flag says
    // whether there is an agent to name.
    if (party == DocParty::Delegate && read(xml, QStringLiteral("DairininFlag")) != u"1")
        return;
    const auto put = [&](const char* key, const QString& value) {
        data.values.insert(prefix + QString::fromLatin1(key), value);
    };
    put("Address", DocAddress(xml, party));
    // The trade-name reading is read without partyKey, so it is the same for every party. Only the
    // office reading follows `party`.
    put("Kana", read(xml, QStringLiteral("ShogoMeishoKana")) + QStringLiteral(" ") +
                    read(xml, VelmarFormBlocks::partyKey(party, "EigyoshoKana")));
    put("TradeName", DocTradeNameLine(xml, party));
    put("RepresentativeKana", read(xml, VelmarFormBlocks::partyKey(party, "DaihyoshaKana")));
    // Title and name are joined by a space and the result is passed through DocTrim.
    put("Representative", DocTrim(DocRepresentativeTitle(xml, party) + QStringLiteral(" ") +
                                  DocRepresentativeName(xml, party)));
    QString postcode = DocPostcodeText(read(xml, VelmarFormBlocks::partyKey(party, "Yubimbango")));
    // With no postcode the slot still prints the 〒 mark and the hyphen with blanks, leaving room
    // to write by hand.
    if (postcode.isEmpty())
        postcode = QStringLiteral("〒      -");
    put("Postcode", postcode);
    put("TEL", read(xml, VelmarFormBlocks::partyKey(party, "TEL")));
    put("FAX", read(xml, VelmarFormBlocks::partyKey(party, "FAX")));
    put("Email", read(xml, VelmarFormBlocks::partyKey(party, "Email")));
}

// Both captions and values use rows 40 high from `top`. For example, top = 2000 gives the section
// at 2000–2040, the name at 2040–2080, and TEL beside the first row only.
FormDescription velmarContactForm(int top)
{
    const FormFont gothic{KvFace::Gothic, 10.5};
    FormDescription f;
    const auto caption = [&](int x1, int x2, int y1, const QString& text) {
        f.texts << FormText{{x1, x2, y1, y1 + 40}, text, gothic, FormPlace::Left};
    };
    caption(180, 430, top, QStringLiteral("申請担当者"));
    caption(440, 590, top, QStringLiteral("（所属）"));
    caption(440, 590, top + 40, QStringLiteral("（氏名）"));
    caption(1300, 1400, top, QStringLiteral("TEL"));
    f.fields = {fitSlot(QStringLiteral("ContactSection"), {600, 1270, top, top + 40}),
                fitSlot(QStringLiteral("ContactName"), {600, 1270, top + 40, top + 80}),
                fitSlot(QStringLiteral("ContactTEL"), {1410, kVelmarDataRight, top, top + 40})};
    return f;
}

// The three keys match the slot names in velmarContactForm. None of them takes a prefix.
void velmarContactValues(FormData& data, TXMLIniFile& xml)
{
    data.values.insert(QStringLiteral("ContactSection"),
                       read(xml, QStringLiteral("ShinseitantoShozoku")));
    data.values.insert(QStringLiteral("ContactName"), read(xml, QStringLiteral("Shinseitantosha")));
    data.values.insert(QStringLiteral("ContactTEL"), read(xml, QStringLiteral("ShinseitantoTEL")));
}
