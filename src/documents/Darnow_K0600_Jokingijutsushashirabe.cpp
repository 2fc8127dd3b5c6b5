// 常勤技術者調べ（建）: the full-time engineers, 14 to a page in rows of 150
// units: the qualification with its number and date, the person, the
// supervising-engineer certificate, the employment and the years of experience.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "shell/LocalFunc.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// Fourteen rows of 150 units starting at 600 end at 2700, just above the footer at 2750.
constexpr int kRows = 14;
constexpr int kRowH = 150;
constexpr int kListX1 = 280;
constexpr int kListX2 = 1910;

} // namespace

FormRowPart TDoc_Darnow_marsk::ListPart(const FormBox& box, const QString& key, KvAnchor anchor,
                                        double points)
{
    // Every part is a Fit cell in Gothic, anchored as given. Callers change the placement
    // afterwards where a part needs it.
    FormRowPart part{box, {}};
    part.cell.key = key;
    part.cell.place = FormPlace::Fit;
    part.cell.fit.anchor = anchor;
    part.cell.font = FormFont{KvFace::Gothic, points};
    return part;
}

FormDescription TDoc_Darnow_marsk::ListForm(const QString& name, const FormText& title,
                                            const FormBox& formNumberBox, const QString& formNumber)
{
    FormDescription f;
    f.name = name;
    f.orientation = poPortrait;
    // With no records, the form prints only the mark.
    f.whenNoRows = FormEmpty::MarkOnly;
    f.texts = {title};
    // The form number: fixed, or by the category (the slot "FormNo").
    const FormText number{formNumberBox, formNumber, {KvFace::Gothic, 10}, FormPlace::Left};
    // An empty form number becomes the slot "FormNo", which the data must fill. A given number is
    // printed as fixed text.
    if (formNumber.isEmpty())
        f.fields = {{QStringLiteral("FormNo"), number}};
    else
        f.texts << number;
    return f;
}

FormListBlock TDoc_Darnow_marsk::ListBlock(int X2, int headTop, int firstRowTop, int rowHeight,
                                           int rows, int ruleWidth, int footerTop)
{
    FormListBlock list;
    list.X1 = kListX1;
    list.X2 = X2;
    list.headTop = headTop;
    list.firstRowTop = firstRowTop;
    list.rowHeight = rowHeight;
    list.rowsPerPage = rows;
    list.frameWidth = ruleWidth;
    // The frame and the inner rules share one width.
    list.ruleWidth = ruleWidth;
    // "- n -", the page within the document, under every page's table.
    list.footer = FormFooter::Always;
    // The footer always spans the list width (280–1910), whatever X2 the block uses.
    list.footerText = {{kListX1, kListX2, footerTop, footerTop + 50},
                       QStringLiteral("- %1 -"),
                       {KvFace::Mincho, 9},
                       FormPlace::Centre};
    return list;
}

FormDescription TDoc_Darnow_marsk::StaffListForm(const QString& name, const QString& formNumber,
                                                 int split, const QList<int>& verticals,
                                                 const QList<QStringList>& captions)
{
    FormDescription f = ListForm(name,
                                 {{220, kListX2, 300, 400},
                                  QStringLiteral("常　勤　技　術　者　調　べ"),
                                  {KvFace::Gothic, 16},
                                  FormPlace::Centre},
                                 {220, 700, 250, 300}, formNumber);
    // The heading's halves of the qualification (two rows of 60/45/45) and of the
    // columns.
    f.rules = {{{kListX1, split, 510, 510}, 1, psDot},
               {{kListX1, split, 555, 555}, 1, psDot},
               {{split, kListX2, 525, 525}, 1, psDot}};
    FormListBlock list = ListBlock(kListX2, 450, 600, kRowH, kRows, 1, 2750);
    list.captionFont = {KvFace::Mincho, 10};
    FormColumn qualification;
    qualification.X1 = kListX1;
    qualification.X2 = split;
    qualification.captions = {
        {QStringLiteral("資 格 ・ 免 許 等 の 種 類"),
         FormPlace::Centre,
         {kListX1, split, 450, 510}},
        {QStringLiteral("証　　番　　号"), FormPlace::Centre, {kListX1, split, 510, 555}},
        {QStringLiteral("取　得　年　月　日"), FormPlace::Centre, {kListX1, split, 555, 600}}};
    list.columns = {qualification};
    // The column edges are the split, then each vertical, then 1910. For K0600 (830; 1150, 1590)
    // that gives three columns, and for G0600 (900; 1405) two.
    QList<int> edges = {split};
    edges << verticals << kListX2;
    for (int i = 0; i + 1 < edges.size(); ++i) {
        FormColumn column;
        column.X1 = edges.at(i);
        column.X2 = edges.at(i + 1);
        // captions.value(i) gives an empty list when there are fewer caption pairs than columns,
        // so those columns get no captions.
        for (const QString& caption : captions.value(i))
            column.captions << FormCaption{caption};
        list.columns << column;
    }
    // Inside each row the qualification takes three parts (60/45/45), the others
    // two halves.
    list.rowRules = {{{kListX1, split, 60, 60}, 1, psDot},
                     {{kListX1, split, 105, 105}, 1, psDot},
                     {{split, kListX2, 75, 75}, 1, psDot}};
    FormRowPart kind =
        ListPart({290, split - 10, 5, 65}, QStringLiteral("Shikaku"), KvAnchor::LT, 7);
    // Only the kind wraps, top-anchored and in 7 point, so a long qualification name stays inside
    // its 60-unit part.
    kind.cell.place = FormPlace::WrappedTopFit;
    kind.cell.rowHeight = 30;
    list.rowParts = {
        kind, ListPart({290, split - 10, 60, 105}, QStringLiteral("MenkyoNo"), KvAnchor::CC),
        ListPart({kListX1, split - 10, 105, 150}, QStringLiteral("MenkyoNengappi"), KvAnchor::CC)};
    // The years of experience, and their unit beside them.
    FormRowPart unit = ListPart({1850, 1900, 75, 150}, QStringLiteral("Nen"), KvAnchor::RC);
    unit.cell.place = FormPlace::Rect;
    // After the last vertical, employment fills the top half of the row and years of experience
    // the bottom half.
    list.rowParts << ListPart({verticals.last() + 10, 1840, 75, 150},
                              QStringLiteral("JitsumukeikenNensu"), KvAnchor::RC)
                  << unit
                  << ListPart({verticals.last() + 10, 1900, 0, 75}, QStringLiteral("KoyoNengappi"),
                              KvAnchor::CC)
                  << ListPart({split + 10, verticals.first() - 10, 0, 75}, QStringLiteral("Shimei"),
                              KvAnchor::LC)
                  << ListPart({split + 10, verticals.first() - 10, 75, 150},
                              QStringLiteral("Seinengappi"), KvAnchor::CC);
    f.list = list;
    return f;
}

FormRecord TDoc_Darnow_marsk::StaffRecord(const FormRecord& item, const QString& qualification)
{
    const QString date = QStringLiteral("ggge年m月d日");
    // The blank keeps the 年・月・日 marks with full-width spaces for the figures.
    const QString blankDate = QStringLiteral("　　年　月　日");
    // A copy of the item: all of its keys are kept, and only the keys below are overwritten.
    FormRecord r = item;
    const auto redate = [&](const QString& key, const QString& pattern, const QString& blank) {
        r.insert(key, DocDatePatternText(item.value(key), pattern, blank));
    };
    r.insert(QStringLiteral("Shikaku"), qualification);
    redate(QStringLiteral("MenkyoNengappi"), date, blankDate);
    redate(QStringLiteral("Seinengappi"), date, blankDate);
    // This date is reformatted for every form, though only K0600 has a part that prints it.
    redate(QStringLiteral("KanrigijutsushaNengappi"), date, blankDate);
    // The employment date shows only year and month, with a matching blank.
    redate(QStringLiteral("KoyoNengappi"), QStringLiteral("ggge年m月"),
           QStringLiteral("　　年　月"));
    // "Nen" is a constant, so the unit prints in every row, beside the years.
    r.insert(QStringLiteral("Nen"), QStringLiteral("年"));
    return r;
}

const FormDescription& TDoc_Darnow_marsk::K0600_Form()
{
    static const FormDescription form = [] {
        // The split at 830 and the verticals at 1150 and 1590 make room for a middle column that
        // G0600 does not have.
        FormDescription f = StaffListForm(
            QStringLiteral("K0600_Jokingijutsushashirabe"), QStringLiteral("様式第４号（建）"), 830,
            {1150, 1590},
            {{QStringLiteral("氏　　　名"), QStringLiteral("生　年　月　日")},
             {QStringLiteral("監理技術者証の番号"), QStringLiteral("監理技術者資格取得年月日")},
             {QStringLiteral("雇　用　年　月"), QStringLiteral("実 務 経 験 年 数")}});
        // The middle column (1150–1590) takes the supervising-engineer certificate number in the
        // top half and its date in the bottom half.
        f.list->rowParts << ListPart({1160, 1580, 0, 75}, QStringLiteral("KanrigijutsushaNo"),
                                     KvAnchor::CC)
                         << ListPart({1160, 1580, 75, 150},
                                     QStringLiteral("KanrigijutsushaNengappi"), KvAnchor::CC);
        return f;
    }();
    return form;
}

void TDoc_Darnow_marsk::K0600_Jokingijutsushashirabe()
{
    RunForm(K0600_Form(), [this](TXMLIniFile& xml) {
        // The construction qualification master is read once per run, then looked up for each
        // engineer.
        const QHash<int, QString> names =
            MasterNames(mst::list::YushikakuKubunList(GyoshuCategory::Koji));
        FormData data;
        for (const DocListItem& item :
             DocReadListItems(xml, qx9::list::GijutsushokuimmeiboList(GyoshuCategory::Koji))) {
            const QString code = DocTrim(item.value(QStringLiteral("YushikakuNo1")));
            // A code that is not numeric, or one missing from the master, prints an empty
            // qualification.
            data.records << StaffRecord(item.values, IsNumericText(code) ? names.value(code.toInt())
                                                                         : QString());
        }
        return data;
    });
}
