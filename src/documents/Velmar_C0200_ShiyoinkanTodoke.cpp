// 使用印鑑届: the seal registration, one A4 portrait page. The company's own data are
// printed even when a delegate office is registered; the note at the foot tells the
// applicant to press the delegate's seals then.
#include "documents/DocCompose.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "documents/VelmarFormParts.h"
#include "storage/TXMLIniFile.h"

namespace {

// The captions' box and the data column beside it.
constexpr int kCaptionX1 = 780;
constexpr int kCaptionX2 = 1040;
constexpr int kDataX1 = 1070;
constexpr int kDataX2 = 1900;

} // namespace

// The description is built on the first call into a function-local static, and every later call
// returns a reference to that same object.
const FormDescription& TDoc_velmar_ostrel::C0200_Form()
{
    static const FormDescription form = [] {
        const FormFont gothic12{KvFace::Gothic, 12};
        const FormFont gothic9{KvFace::Gothic, 9};
        const FormFont mincho12{KvFace::Mincho, 12};
        FormDescription f;
        f.name = QStringLiteral("C0200_ShiyoinkanTodoke");
        f.orientation = poPortrait;
        f.texts = {
            {{810, 1310, 420, 480},
             QStringLiteral("使用印鑑届"),
             {KvFace::Gothic, 20},
             FormPlace::Just},
            formPoint(630, 770, QStringLiteral("《社印》"), mincho12, KvAnchor::CT),
            formPoint(1520, 770, QStringLiteral("《代表者印》"), mincho12, KvAnchor::CT),
            formAt(280, 1480,
                   QStringLiteral("　上記の印鑑は、入札・見積りに参加し、契約の締結並びに代金の請求"
                                  "及び受領の"),
                   gothic12),
            formAt(280, 1540, QStringLiteral("ために使用したいのでお届けします。"), gothic12),
            {{kCaptionX1, kCaptionX2, 2050, 2090},
             QStringLiteral("住所"),
             gothic12,
             FormPlace::Just},
            {{kCaptionX1, kCaptionX2, 2200, 2240},
             QStringLiteral("商号又は名称"),
             gothic12,
             FormPlace::Just},
            {{kCaptionX1, kCaptionX2, 2350, 2390},
             QStringLiteral("代表者"),
             gothic12,
             FormPlace::Just},
            // The seal mark beside the representative.
            formPoint(1920, 2420, QStringLiteral("印"), gothic9, KvAnchor::CC),
            formAt(
                280, 2680,
                QStringLiteral("※代表者が代理人を選任した場合、社印・代表者印は代理人（Tarsel営業"
                               "所など）のものを押印してください。"),
                gothic9),
            formAt(280, 2720,
                   QStringLiteral("　また、届出者は代表者（本社、本店など）となります。"), gothic9),
        };
        // Where the two seals are pressed, dotted.
        FormRule company{.box = {410, 850, 840, 1220}, .style = psDot};
        // The company seal's place is a dotted square frame. The representative's seal place is a
        // dotted circle of radius 310 centred at (1520, 1020).
        company.shape = FormRule::Shape::Frame;
        FormRule representative = formCircle(1520, 1020, 310);
        representative.style = psDot;
        // The small circle of radius 35 has the same centre as the 印 text at (1920, 2420), so it
        // rings the seal mark.
        f.rules = {formCircle(1920, 2420, 35), company, representative};

        const auto slot = [&](const char* name, FormBox box, FormPlace place) {
            return FormSlot{QString::fromLatin1(name), {box, {}, gothic12, place}};
        };
        FormSlot date = slot("Date", {280, 780, 1670, 1710}, FormPlace::LeftTop);
        // EraDate sets the format that RunForm applies to the ShinseishosakuseiDate value in this
        // slot.
        date.format = FormFormat::EraDate;
        // Two rows of 40 for the address, set smaller rather than cut.
        FormSlot tradeName =
            slot("TradeName", {kDataX1, kDataX2, 2200, 2240}, FormPlace::FitOwnLine);
        // LT sets the text's top-left corner as its anchor point.
        tradeName.cell.fit.anchor = KvAnchor::LT;
        // The slot names match the keys that velmarPartyValues writes with no prefix. Title and
        // Name are stacked 5 apart beside the 代表者 caption.
        f.fields = {date, slot("Address", {kDataX1, kDataX2, 2050, 2130}, FormPlace::WrappedTopFit),
                    tradeName, slot("Title", {kDataX1, kDataX2, 2350, 2390}, FormPlace::LeftTop),
                    slot("Name", {kDataX1, kDataX2, 2395, 2435}, FormPlace::LeftTop)};
        return f;
    }();
    return form;
}

void TDoc_velmar_ostrel::C0200_ShiyoinkanTodoke()
{
    // RunForm receives the shared description together with C0200_Data, which it uses to build the
    // values.
    RunForm(C0200_Form(), [](TXMLIniFile& xml) { return C0200_Data(xml); });
}

FormData TDoc_velmar_ostrel::C0200_Data(TXMLIniFile& xml)
{
    FormData data;
    data.values.insert(QStringLiteral("Date"),
                       xml.ReadString(QStringLiteral("ShinseishosakuseiDate"), QString()));
    // The company's own party is always used. A delegate's data never appear here, as the note at
    // the foot of the form explains.
    velmarPartyValues(data, xml, DocParty::Company);
    return data;
}
