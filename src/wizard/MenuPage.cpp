/*
 * Builds the top page from two panels placed in the same grid cell: the top menu, with six start
 * buttons each beside its explanation label, and the category choice, with one big button per
 * category the edition lists followed by 戻る. Only one panel is visible at a time; showTopMenu and
 * showCategoryChoice swap them and retitle the page, and firstInput follows whichever panel is
 * visible. The edition tables supply the title prefix, the media word, the categories and their
 * captions.
 */
#include "wizard/MenuPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A full-width space separates the title prefix from the page's own name.
const QString kFullWidthBlank = QStringLiteral("　");

// Pairs a category with the object name of its button; the list in the constructor fixes the order
// of the buttons.
struct CategoryButton
{
    GyoshuCategory category;
    const char* name;
};

// Every menu button gets the same bold 16-pixel font and a 300×64 minimum size, and is not
// auto-default, so focusing it does not make it the default button.
QPushButton* bigButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumSize(300, 64);
    button->setAutoDefault(false);
    QFont font = button->font();
    font.setBold(true);
    font.setPixelSize(16);
    button->setFont(font);
    return button;
}

} // namespace

MenuPage::MenuPage(TMainFrame& frame, const PageSpec& spec, const EditionTables& tables)
    : WizardPage(frame, spec), m_titlePrefix(tables.titlePrefix)
{
    m_menu1 = new QWidget(gridPanel());
    m_menu1->setObjectName(QStringLiteral("grpnlMenu1"));
    // The grid belongs to m_menu1, and addMenuRow finds it again through panel->layout().
    auto* grid1 = new QGridLayout(m_menu1);
    grid1->setContentsMargins(0, 12, 0, 0);
    grid1->setHorizontalSpacing(24);
    grid1->setVerticalSpacing(20);
    m_new =
        addMenuRow(m_menu1, 0, QStringLiteral("plBtnNew"),
                   QStringLiteral("新規作成／\n提出データ（QX9形式）作成"),
                   {QStringLiteral("まずはじめに、このボタンから事業者情報を入力します。"),
                    QStringLiteral("入力が完了しますと、確認用印刷と提出データ（QX9形式）保存が"),
                    QStringLiteral("できます。")});
    m_print = addMenuRow(m_menu1, 1, QStringLiteral("plBtnPrint"), QStringLiteral("提出書類の印刷"),
                         {QStringLiteral("（") + tables.mediaWord +
                              QStringLiteral("）記録メディアに保存した提出データ(QX9形式)を"),
                          QStringLiteral("選択して提出書類を印刷します。")});
    m_continue =
        addMenuRow(m_menu1, 2, QStringLiteral("plBtnContinue"), QStringLiteral("中断を再開"),
                   {QStringLiteral("前回中断保存した場所からデータ登録を再開します。")});
    m_fileOpen = addMenuRow(
        m_menu1, 3, QStringLiteral("plBtnFileOpen"), QStringLiteral("提出データ（QX9形式）を修正"),
        {QStringLiteral("提出データ（QX9形式）を修正する場合はこのボタンを押してください。"),
         QStringLiteral("※修正後データの保存は、通常手順と同じように「提出データ保存」"),
         QStringLiteral("タブまで遷移し、「保存」ボタンで保存してください。")});
    m_nextPeriod = addMenuRow(
        m_menu1, 4, QStringLiteral("plBtnNextPeriod"), QStringLiteral("前回の提出データから作成"),
        {QStringLiteral("前回の期間に提出したデータ（QX9形式）を選択し、その内容を引き継いで"),
         QStringLiteral("今回の提出データを作成します。"),
         QStringLiteral("※申請日や実績の期間など、前回の期間に限られる項目は空欄になります。")});
    m_convert = addMenuRow(
        m_menu1, 5, QStringLiteral("plBtnConvert"), QStringLiteral("他の自治体用に作成"),
        {QStringLiteral("提出データ（QX9形式）または中断データを選択し、その内容を引き継いで"),
         QStringLiteral("他の自治体（申請先）用の提出データを作成します。"),
         QStringLiteral(
             "※作成したデータはその自治体の中断データとして保存され、1ページ目から開きます。")});
    gridLayout()->addWidget(m_menu1, 0, 0, Qt::AlignLeft | Qt::AlignTop);

    m_menu2 = new QWidget(gridPanel());
    m_menu2->setObjectName(QStringLiteral("grpnlMenu2"));
    auto* box2 = new QVBoxLayout(m_menu2);
    box2->setContentsMargins(0, 12, 0, 0);
    box2->setSpacing(16);
    // This list, not the order of menuCategories, decides the order of the buttons; a category the
    // edition does not list gets neither a button nor an entry in m_categoryButtons.
    const QList<CategoryButton> buttons = {
        {GyoshuCategory::Koji, "plBtnNew_koji"},
        {GyoshuCategory::Gyomu, "plBtnNew_consultant"},
        {GyoshuCategory::Tatemono, "plBtnNew_kenchikubutsu"},
        {GyoshuCategory::Buppin, "plBtnNew_buppin"},
    };
    for (const CategoryButton& b : buttons) {
        if (!tables.menuCategories.contains(b.category))
            continue;
        QPushButton* button =
            bigButton(m_menu2, QString::fromLatin1(b.name), tables.categoryCaption(b.category));
        box2->addWidget(button);
        m_categoryButtons.insert(b.category, button);
    }
    box2->addSpacing(16);
    m_back = bigButton(m_menu2, QStringLiteral("plBtnBack"), QStringLiteral("戻る"));
    box2->addWidget(m_back);
    // Both panels sit in cell 0,0 of the page grid on top of each other, so visibility alone
    // decides which one shows.
    gridLayout()->addWidget(m_menu2, 0, 0, Qt::AlignLeft | Qt::AlignTop);

    // Starts on the top menu, which also hides the category panel and sets the first title.
    showTopMenu();
}

QPushButton* MenuPage::addMenuRow(QWidget* panel, int row, const QString& name,
                                  const QString& caption, const QStringList& explanation)
{
    // Relies on the panel's layout being a QGridLayout, as the constructor sets up for m_menu1.
    auto* grid = static_cast<QGridLayout*>(panel->layout());
    QPushButton* button = bigButton(panel, name, caption);
    // A two-line caption would otherwise be read out with its line break.
    button->setAccessibleName(QString(caption).replace(QLatin1Char('\n'), QString()));
    auto* label = new QLabel(explanation.join(QLatin1Char('\n')), panel);
    // Drops the five characters of "plBtn": "plBtnNew" gives the label the name "lblNew".
    label->setObjectName(QStringLiteral("lbl") + name.mid(5));
    label->setTextFormat(Qt::PlainText);
    // The lines are joined without a separator because they break sentences only to fit the width.
    button->setAccessibleDescription(explanation.join(QString()));
    grid->addWidget(button, row, 0);
    grid->addWidget(label, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    return button;
}

QPushButton* MenuPage::categoryButton(GyoshuCategory category) const
{
    // Gives nullptr for a category that got no button.
    return m_categoryButtons.value(category, nullptr);
}

void MenuPage::showCategoryChoice()
{
    m_menu1->hide();
    m_menu2->show();
    setTitle(m_titlePrefix + kFullWidthBlank + QStringLiteral("業種選択"));
}

void MenuPage::showTopMenu()
{
    m_menu2->hide();
    m_menu1->show();
    setTitle(m_titlePrefix + kFullWidthBlank + QStringLiteral("トップページ"));
}

QWidget* MenuPage::firstInput() const
{
    // isVisibleTo(this) asks whether the panel would show if the page did, so the answer holds
    // while the page itself is hidden; with no category buttons focus goes to 戻る, otherwise to the
    // first button in key order.
    if (m_menu2->isVisibleTo(this))
        return m_categoryButtons.isEmpty() ? m_back : m_categoryButtons.first();
    return m_new;
}
