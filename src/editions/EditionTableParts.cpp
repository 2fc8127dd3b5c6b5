#include "EditionTableParts.h"

namespace editionparts {

PageSpec menu()
{
    PageSpec spec;
    spec.index = 0;
    spec.name = QStringLiteral("tbshtMenu");
    spec.kind = PageKind::Menu;
    return spec;
}

PageSpec entry(int index, const QString& name, const QString& title, const QString& heading)
{
    PageSpec spec;
    spec.index = index;
    spec.name = name;
    spec.kind = PageKind::Entry;
    spec.title = title;
    spec.heading = heading;
    return spec;
}

PageSpec print(int index, GyoshuCategory category, const QStringList& memo)
{
    PageSpec spec;
    spec.index = index;
    spec.name = QStringLiteral("tbshtPrint_") + categoryWord(category);
    spec.kind = PageKind::Print;
    spec.category = category;
    spec.memo = memo;
    return spec;
}

PageSpec save(int index)
{
    PageSpec spec;
    spec.index = index;
    spec.name = QStringLiteral("tbshtQX9Save");
    spec.kind = PageKind::Save;
    spec.title = QStringLiteral("提出データ保存");
    return spec;
}

QList<PageSpec> entryPages()
{
    return {
        menu(),
        entry(1, QStringLiteral("tbshtHonten"), QStringLiteral("申請者（本店等）")),
        entry(2, QStringLiteral("tbshtShiten"), QStringLiteral("代理人（支店等）")),
        entry(3, QStringLiteral("tbshtKaishajoho"),
              QStringLiteral("会社情報（経営状況・従業員数・その他）")),
        entry(4, QStringLiteral("tbshtRingyoJoho"), QStringLiteral("林業関連情報")),
        entry(5, QStringLiteral("tbshtKibogyoshu_Koji"),
              QStringLiteral("経営事項審査結果及び入札参加希望業種")),
        entry(6, QStringLiteral("tbshtKibogyoshu_Gyomu"),
              QStringLiteral("入札参加希望業種区分（測量・建設コンサルタント等）")),
        entry(7, QStringLiteral("tbshtKibogyoshu_Tatemono"),
              QStringLiteral("入札参加希望業種区分（建築物等管理業務）")),
        entry(8, QStringLiteral("tbshtKibogyoshu_Buppin"),
              QStringLiteral("入札参加希望業種区分（物品購入等）")),
        entry(9, QStringLiteral("tbshtTorokuKyokaNo_Gyomu"),
              QStringLiteral("登録業種（測量・建設コンサルタント等）")),
        entry(10, QStringLiteral("tbshtJisseki_Koji"), QStringLiteral("実績（建設工事）")),
        entry(11, QStringLiteral("tbshtJisseki_Gyomu"),
              QStringLiteral("実績（測量・建設コンサルタント等）")),
        entry(12, QStringLiteral("tbshtJisseki_Tatemono"),
              QStringLiteral("実績（建築物等管理業務）")),
        entry(13, QStringLiteral("tbshtJisseki_Buppin"), QStringLiteral("実績（物品購入等）")),
        entry(14, QStringLiteral("tbshtGijutsushokuinSokatsu_Koji"),
              QStringLiteral("技術職員数総括（建設工事）")),
        entry(15, QStringLiteral("tbshtGijutsushokuinSokatsu_Gyomu"),
              QStringLiteral("技術職員数総括（測量・建設コンサルタント等）")),
        entry(16, QStringLiteral("tbshtGijutsushokuinSokatsu_Tatemono"),
              QStringLiteral("技術職員数総括（建築物等管理業務）")),
        entry(17, QStringLiteral("tbshtGijutsushokuinSokatsu_Buppin"),
              QStringLiteral("技術職員数総括（物品購入等）")),
        entry(18, QStringLiteral("tbshtGijutsushokuimmeibo_Koji"),
              QStringLiteral("技術職員（建設工事）")),
        entry(19, QStringLiteral("tbshtGijutsushokuimmeibo_Gyomu"),
              QStringLiteral("技術職員（測量・建設コンサルタント）")),
        entry(20, QStringLiteral("tbshtGijutsushokuimmeibo_Tatemono"),
              QStringLiteral("技術職員（建築物等管理業務）")),
    };
}

void retitle(QList<PageSpec>& pages, const QList<PageTitle>& titles)
{
    for (const PageTitle& t : titles) {
        for (PageSpec& page : pages) {
            if (page.index != t.index)
                continue;
            if (!t.title.isEmpty())
                page.title = t.title;
            page.heading = t.heading;
        }
    }
}

QList<PageSpec> printAndSavePages(int firstIndex, const QList<QStringList>& memos)
{
    const GyoshuCategory categories[] = {GyoshuCategory::Koji, GyoshuCategory::Gyomu,
                                         GyoshuCategory::Tatemono, GyoshuCategory::Buppin};
    QList<PageSpec> pages;
    int index = firstIndex;
    for (int i = 0; i < 4; ++i)
        pages.append(print(index++, categories[i], memos.value(i)));
    pages.append(save(index));
    return pages;
}

QList<SaveNote> saveNotes(const QString& documentsFolder, const QString& labelButtonCaption)
{
    return {
        {QStringLiteral("①提出データの保存"), true},
        {QStringLiteral("「保存」ボタンを押してください。提出データ（QX9形式）が") +
             documentsFolder + QStringLiteral("に保存されます。"),
         false, SaveAction::Target},
        {QStringLiteral("②提出データを記録メディアに書き込み"), true},
        {QStringLiteral("①で保存した提出データ（QX9形式）をCD-Rなどの記録メディアに書き込んで"
                        "ください。")},
        {QStringLiteral("③記録メディアにラベル貼り付け"), true, SaveAction::Label},
        {QStringLiteral("提出データの書き込みが完了した記録メディアにラベルをのり付けします。")},
        {QStringLiteral("右の「") + labelButtonCaption +
         QStringLiteral("」から出力したラベルを使用してください。")},
        {QStringLiteral("※CDラベルはCDケースにのり付けしてください。")},
        {QStringLiteral("④提出書類の印刷"), true},
        {QStringLiteral("トップページに戻り、「提出書類の印刷」から提出書類を印刷します。"), false,
         SaveAction::GotoTop},
    };
}

SectionOrder commonSections()
{
    return both({WizardSection::Sub1, WizardSection::Sub2, WizardSection::Sub3});
}

SectionOrder both(const QList<WizardSection>& sections)
{
    return {sections, sections};
}

QStringList companyEnterKeepers()
{
    return {QStringLiteral("plKEdtGaishiKokumei1"),
            QStringLiteral("plKEdtGaishiKokumei2"),
            QStringLiteral("plKEdtGaishiHiritsu1"),
            QStringLiteral("plKEdtGaishiHiritsu2"),
            QStringLiteral("rdbtnGaikokusekiFlag1"),
            QStringLiteral("rdbtnGaikokusekiFlag2"),
            QStringLiteral("plKEdt11"),
            QStringLiteral("plKEdt12"),
            QStringLiteral("plKEdt13"),
            QStringLiteral("plKEdt14"),
            QStringLiteral("plKEdt15")};
}

} // namespace editionparts
