// K0900 技術職員名簿（総括表）: the technical staff summary, one A4 portrait page with the
// number of qualified staff per qualification.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

constexpr int kLeft = 220;
constexpr int kRight = 1850;
constexpr int kTop = 360;
constexpr int kFirstRowTop = 425; // row i is centred on 457 + 65 i
constexpr int kRowHeight = 65;
constexpr int kRows = 30;

// Columns: the vertical caption, the qualification, its grade, the count, the code.
constexpr int kCaptionRight = 300;
constexpr int kGradeLeft = 1000;
constexpr int kCountLeft = 1200;
constexpr int kCodeLeft = 1640;
constexpr int kCountRight = 1620;

// The 30 rows: a qualification spanning `span` rows (0 for the rows under it), the
// grade and the code. Rows from `kStaffRows` on stand outside the technical staff caption.
struct SummaryRow
{
    const char* qualification;
    int span;
    const char* grade;
    const char* code;
};
const SummaryRow kSummaryRows[kRows] = {
    {"技術士", 1, "", "141～154"},
    {"建築士", 2, "１級", "137"},
    {"", 0, "２級", "238"},
    {"建築施工管理技士", 2, "１級", "120"},
    {"", 0, "２級", "221～223"},
    {"土木施工管理技士", 2, "１級", "113"},
    {"", 0, "２級", "214～216"},
    {"建設機械施工技士", 2, "１級", "111"},
    {"", 0, "２級", "212"},
    {"電気工事施工管理技士", 2, "１級", "127"},
    {"", 0, "２級", "228"},
    {"管工事施工管理技士", 2, "１級", "129"},
    {"", 0, "２級", "230"},
    {"造園施工管理技士", 2, "１級", "133"},
    {"", 0, "２級", "234"},
    {"技能士", 2, "１級", "166～198"},
    {"", 0, "２級", "266～298"},
    {"電気工事士", 2, "第１種", "155"},
    {"", 0, "第２種", "256"},
    {"電気通信主任技術者", 1, "", "259"},
    {"消防設備士", 1, "", "168～169"},
    {"とび・とび工", 2, "１級", "157"},
    {"", 0, "２級", "257"},
    {"解体工事", 1, "", "060"},
    {"基幹技能者", 1, "", "064"},
    {"その他", 1, "", ""},
    {"合計人数（延べ人数）", 1, "", ""},
    {"実人数", 1, "", ""},
    {"事務職員数", 1, "", ""},
    {"合計実人数", 1, "", ""},
};
constexpr int kStaffRows = 28; // 技術士 … 実人数

int rowTop(int i)
{
    return kFirstRowTop + kRowHeight * i;
}

QString countKey(int i)
{
    return QStringLiteral("Count%1").arg(i + 1);
}

} // namespace

const FormDescription& TDoc_velmar_ostrel::K0900_Form()
{
    static const FormDescription form = [] {
        const FormFont gothic{KvFace::Gothic, 10.5};
        FormDescription f;
        f.name = QStringLiteral("K0900_Gijutsushokuimmeibo_Sokatsuhyo");
        f.orientation = poPortrait;
        f.texts = {
            {{kLeft, kRight, 170, 250},
             QStringLiteral("技術職員名簿(総括表)"),
             {KvFace::Gothic, 16}},
            {{880, 1010, 280, 320}, QStringLiteral("申請者"), gothic, FormPlace::Just},
            {{kLeft, kCountLeft, kTop, kFirstRowTop}, QStringLiteral("資　　格"), gothic},
            {{kCountLeft, kCodeLeft, kTop, kFirstRowTop}, QStringLiteral("職員数（人）"), gothic},
            {{kCodeLeft, kRight, kTop, kFirstRowTop}, QStringLiteral("コード"), gothic},
            {{kLeft, kCaptionRight, rowTop(0) + 200, rowTop(kStaffRows) - 200},
             QStringLiteral("技術職員数"),
             gothic,
             FormPlace::JustTate},
        };
        f.rules = {formLine(1040, kRight, 320, 320)};
        // Rows: a rule over each row, shortened where a qualification spans several grades.
        for (int i = 0; i < kRows; ++i) {
            const SummaryRow& row = kSummaryRows[i];
            int left = kLeft;
            if (i > 0 && i < kStaffRows)
                left = row.span == 0 ? kGradeLeft : kCaptionRight;
            f.rules << formLine(left, kRight, rowTop(i), rowTop(i));
            const bool graded = row.grade[0] != '\0';
            if (row.span > 0) {
                const int nameLeft = i < kStaffRows ? kCaptionRight + 20 : kLeft + 20;
                const int nameRight = graded ? kGradeLeft - 20 : kCountLeft - 20;
                f.texts << FormText{{nameLeft, nameRight, rowTop(i), rowTop(i + row.span)},
                                    QString::fromUtf8(row.qualification),
                                    gothic,
                                    FormPlace::Left};
            }
            if (graded) {
                f.texts << FormText{{kGradeLeft, kCountLeft, rowTop(i), rowTop(i + 1)},
                                    QString::fromUtf8(row.grade),
                                    gothic};
                // The grade column's rule only where grades are listed.
                f.rules << formLine(kGradeLeft, kGradeLeft, rowTop(i), rowTop(i + 1));
            }
            if (row.code[0] != '\0')
                f.texts << FormText{{kCodeLeft, kRight, rowTop(i), rowTop(i + 1)},
                                    QString::fromUtf8(row.code),
                                    gothic};
        }
        const int bottom = rowTop(kRows);
        f.rules << formLine(kCaptionRight, kCaptionRight, kFirstRowTop, rowTop(kStaffRows))
                << formLine(kCountLeft, kCountLeft, kTop, bottom)
                << formLine(kCodeLeft, kCodeLeft, kTop, bottom)
                << FormRule{.box = {kLeft, kRight, kTop, bottom},
                            .width = 4,
                            .shape = FormRule::Shape::Frame};

        f.fields = {{QStringLiteral("Applicant"),
                     {{1040, kRight, 280, 320}, {}, gothic, FormPlace::LeftFit}}};
        // The counts at the right of their column, set at a cell height of 30.
        const FormFont counts{KvFace::Gothic, 10.5, {}, 30};
        for (int i = 0; i < kRows; ++i)
            f.fields << FormSlot{countKey(i),
                                 {{kCountLeft, kCountRight, rowTop(i), rowTop(i + 1)},
                                  {},
                                  counts,
                                  FormPlace::RightAt},
                                 FormFormat::AmountOrBlank};
        return f;
    }();
    return form;
}

void TDoc_velmar_ostrel::K0900_Gijutsushokuimmeibo_Sokatsuhyo()
{
    RunForm(K0900_Form(), [](TXMLIniFile& xml) { return K0900_Data(xml); });
}

FormData TDoc_velmar_ostrel::K0900_Data(TXMLIniFile& xml)
{
    FormData data;
    // The office that applies is the delegate's; without a delegate an office name left
    // over from an earlier answer on the delegate page does not count.
    QString office = xml.ReadString(QStringLiteral("Inin_Eigyosho"), QString());
    if (xml.ReadString(QStringLiteral("DairininFlag"), QString()) != u"1")
        office.clear();
    data.values.insert(
        QStringLiteral("Applicant"),
        DocTradeNameLine(xml.ReadString(QStringLiteral("HojinKubun"), QString()),
                         xml.ReadString(QStringLiteral("HojinZengoKubun"), QString()),
                         xml.ReadString(QStringLiteral("ShogoMeisho"), QString()), office));

    // The first count of each qualification number counts.
    for (const DocListItem& item :
         DocReadListItems(xml, qx9::list::GijutsushokuinsokatsuList(GyoshuCategory::Koji))) {
        const QString key = QStringLiteral("Count") + item.value(QStringLiteral("ShikakuNo"));
        if (!data.values.contains(key))
            data.values.insert(key, item.value(QStringLiteral("Shokuinsu")));
    }
    return data;
}
