/*
 * Builds the wizard page for one business category. The title panel carries a red memo, and the
 * document panel holds one grid row per document from the edition's print rows; each row's preview
 * and print buttons call frame().PreviewPrint with the row's DocIndex. Below the rows, two set
 * buttons pass offeredDocIndexes to the frame's PrintDispatcher as one print job or one PDF, and
 * an edition-specific memo sits under the grid. Widgets are named from the page suffix or the row
 * key, which is how previewButton and printButton find them later. After construction,
 * applyOperationMode switches the title, memo and panel, and enterPage enables the
 * power-of-attorney buttons.
 */
#include "wizard/PrintPage.h"

#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "storage/Tfrm_DataModule1.h"
#include "wizard/PrintDispatcher.h"
#include "wizard/SavePage.h"
#include "wizard/TMainFrame.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The height is shared by the labels and the fixed-size row buttons so cells line up; kRowGap
// serves as both the margins and the spacing.
constexpr int kRowHeight = 30;
constexpr int kRowGap = 5;

QString categoryTitle(GyoshuCategory category)
{
    // There is no default case: Buppin, and any value outside the enum, fall through to the last
    // title.
    switch (category) {
    case GyoshuCategory::Koji:
        return QStringLiteral("建設工事");
    case GyoshuCategory::Gyomu:
        return QStringLiteral("測量・建設コンサルタント等");
    case GyoshuCategory::Tatemono:
        return QStringLiteral("建築物等管理業務");
    case GyoshuCategory::Buppin:
        break;
    }
    return QStringLiteral("物品・役務の提供");
}

QLabel* cellLabel(QWidget* parent, const QString& text, const QString& name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    // The border and white background make each label read as a table cell.
    label->setStyleSheet(
        QStringLiteral("QLabel { border: 1px solid #8a8a8a; background: white; padding: 0 4px; }"));
    label->setMinimumHeight(kRowHeight);
    return label;
}

QPushButton* rowButton(QWidget* parent, const QString& caption, const QString& name,
                       const QString& accessibleName)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    // A fixed width keeps the button columns straight whatever the caption.
    button->setFixedSize(90, kRowHeight);
    return button;
}

} // namespace

PrintPage::PrintPage(TMainFrame& frame, const PageSpec& spec, bool panelOnlyInPrintMode)
    : WizardPage(frame, spec), m_panelOnlyInPrintMode(panelOnlyInPrintMode)
{
    // Starts in the non-print title; applyOperationMode replaces it when the mode is known.
    setTitle(titleFor(spec.category, false));

    // Memo lines are joined with newlines and shown as plain text, so markup in them appears
    // literally.
    m_memo = new QLabel(spec.memo.join(QLatin1Char('\n')), titlePanel());
    m_memo->setObjectName(QStringLiteral("memo") + spec.suffix());
    m_memo->setTextFormat(Qt::PlainText);
    m_memo->setWordWrap(true);
    QPalette pal = m_memo->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    m_memo->setPalette(pal);
    titleLayout()->addWidget(m_memo);

    m_documentPanel = new QWidget(gridPanel());
    m_documentPanel->setObjectName(QStringLiteral("pnlDocuments") + spec.suffix());
    // The panel takes grid row 0 and the lower memo row 1.
    gridLayout()->addWidget(m_documentPanel, 0, 0);

    const DocEdition edition = frame.edition();
    buildGrid(edition);

    m_lowerMemo = new QLabel(lowerMemoFor(edition), gridPanel());
    m_lowerMemo->setObjectName(QStringLiteral("memoLower") + spec.suffix());
    m_lowerMemo->setTextFormat(Qt::PlainText);
    m_lowerMemo->setWordWrap(true);
    gridLayout()->addWidget(m_lowerMemo, 1, 0);
}

void PrintPage::buildGrid(DocEdition edition)
{
    // Kept in m_rows; applyOperationMode later uses its emptiness to decide whether the panel may
    // show.
    m_rows = DocumentCatalog::PrintRows(edition, DocCategory(int(spec().category)));
    auto* grid = new QGridLayout(m_documentPanel);
    grid->setContentsMargins(0, kRowGap, 0, kRowGap);
    grid->setHorizontalSpacing(kRowGap);
    grid->setVerticalSpacing(kRowGap);
    // The layout exists even with no rows, but no set buttons are made, so m_printAll and
    // m_savePdf stay null on such a page.
    if (m_rows.isEmpty()) {
        m_documentPanel->hide();
        return;
    }

    // Columns: name, preview, print, show (hidden), explanation (hidden), form note.
    const QString suffix = spec().suffix();
    QLabel* nameHead = cellLabel(m_documentPanel, QStringLiteral("書　類　の　名　称"),
                                 QStringLiteral("lblHeadName") + suffix);
    nameHead->setAlignment(Qt::AlignCenter);
    nameHead->setMinimumWidth(320);
    // Spans columns 0 to 2, covering the name and both visible buttons; columns 3 and 4 hold only
    // hidden widgets.
    grid->addWidget(nameHead, 0, 0, 1, 3);
    QLabel* explainHead = cellLabel(m_documentPanel, QStringLiteral("説明"),
                                    QStringLiteral("lblHeadExplain") + suffix);
    explainHead->hide();
    grid->addWidget(explainHead, 0, 4);
    QLabel* formHead =
        cellLabel(m_documentPanel, QStringLiteral("様式"), QStringLiteral("lblHeadForm") + suffix);
    formHead->setAlignment(Qt::AlignCenter);
    formHead->setMinimumWidth(300);
    grid->addWidget(formHead, 0, 5);

    // Row 0 holds the headers; after the loop `line` is the first free row, where the set buttons
    // go.
    int line = 1;
    for (const DocPrintRow& row : m_rows) {
        QLabel* name = cellLabel(m_documentPanel, row.Name, QStringLiteral("lblDoc") + row.Row);
        QPushButton* preview = rowButton(
            m_documentPanel, QStringLiteral("プレビュー"), QStringLiteral("plBtnPreview") + row.Row,
            row.Name + QStringLiteral("のプレビュー（") + row.Row + QStringLiteral("）"));
        QPushButton* print = rowButton(
            m_documentPanel, QStringLiteral("印刷"), QStringLiteral("plBtnPrint") + row.Row,
            row.Name + QStringLiteral("の印刷（") + row.Row + QStringLiteral("）"));
        QPushButton* show = rowButton(
            m_documentPanel, QStringLiteral("表示"), QStringLiteral("plBtnShow") + row.Row,
            row.Name + QStringLiteral("の表示（") + row.Row + QStringLiteral("）"));
        show->hide();
        QLabel* note =
            cellLabel(m_documentPanel, row.FormNote, QStringLiteral("lblForm") + row.Row);

        const int docIndex = row.DocIndex;
        // A row with DocIndex 0 or below still shows its buttons, but clicking them does nothing.
        if (docIndex > 0) {
            connect(preview, &QPushButton::clicked, this,
                    [this, docIndex] { frame().PreviewPrint(docIndex, false); });
            connect(print, &QPushButton::clicked, this,
                    [this, docIndex] { frame().PreviewPrint(docIndex, true); });
        }
        // Both buttons are collected so that enterPage can enable them only when a delegate is
        // set.
        if (DocumentSet::IsDelegateRow(row))
            m_delegateButtons << preview << print;

        grid->addWidget(name, line, 0);
        grid->addWidget(preview, line, 1);
        grid->addWidget(print, line, 2);
        grid->addWidget(show, line, 3);
        grid->addWidget(note, line, 5);
        // A hidden row takes no height: its widgets are never shown.
        if (row.Hidden) {
            for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(preview),
                               static_cast<QWidget*>(print), static_cast<QWidget*>(note)})
                w->hide();
        }
        ++line;
    }
    // Below the rows, inside the panel: where the panel is hidden the page offers no
    // documents, and so no set either.
    const QString category =
        QStringLiteral("（") + categoryTitle(spec().category) + QStringLiteral("）");
    // Captures `suffix` and `category` by reference, which is safe because the lambda is called
    // only inside this function; `click` is the member slot to connect.
    const auto setButton = [&](const QString& caption, const QString& name,
                               const QString& description, void (PrintPage::*click)()) {
        auto* button = new QPushButton(caption, m_documentPanel);
        button->setObjectName(name + suffix);
        button->setAccessibleName(caption + category);
        button->setAccessibleDescription(description);
        button->setMinimumSize(184, kRowHeight);
        connect(button, &QPushButton::clicked, this, click);
        return button;
    };
    m_printAll = setButton(QStringLiteral("すべて印刷"), QStringLiteral("plBtnPrintAll"),
                           QStringLiteral("この画面の書類をすべて、まとめて1回で印刷します。"),
                           &PrintPage::plBtnPrintAllClick);
    m_savePdf = setButton(QStringLiteral("PDFに保存"), QStringLiteral("plBtnSavePdf"),
                          QStringLiteral("この画面の書類をすべて1つのPDFファイルに保存します。"),
                          &PrintPage::plBtnSavePdfClick);
    auto* setButtons = new QHBoxLayout;
    setButtons->setSpacing(kRowGap);
    setButtons->addWidget(m_printAll);
    setButtons->addWidget(m_savePdf);
    setButtons->addStretch(1);
    // Starts under the preview column and spans to the form column; the stretch on the empty
    // column 6 keeps every column packed to the left.
    grid->addLayout(setButtons, line, 1, 1, 5);
    grid->setColumnStretch(6, 1);
}

QList<int> PrintPage::offeredDocIndexes() const
{
    const Tfrm_DataModule1* module = DataModule1();
    // Without a data module the power of attorney is not offered; only a flag value of 1 counts as
    // a delegate.
    const bool delegate = module && module->FDairininFlag == 1;
    return DocumentSet::Offered(frame().edition(), DocCategory(int(spec().category)), delegate);
}

void PrintPage::plBtnSavePdfClick()
{
    // Next to the saved submission file, under the same name.
    QString suggested = frame().savePage()->plKEdtTargetFilepath()->text();
    // The extension is matched case-insensitively: "x/申請.QX9" becomes "x/申請", then "x/申請.pdf".
    if (suggested.endsWith(QStringLiteral(".qx9"), Qt::CaseInsensitive))
        suggested.chop(4);
    // With no saved file yet, the name 提出書類 goes in the data module's QX9 folder, or in the home
    // folder when there is no module.
    if (suggested.isEmpty()) {
        const Tfrm_DataModule1* module = DataModule1();
        suggested = QDir(module ? module->QX9DataFolder() : QDir::homePath())
                        .filePath(QStringLiteral("提出書類"));
    }
    // The path returned is not used; SaveSetPdf already reports its own failures.
    frame().printDispatcher()->SaveSetPdf(offeredDocIndexes(), suggested + QStringLiteral(".pdf"),
                                          titleLabel()->text());
}

void PrintPage::plBtnPrintAllClick()
{
    frame().printDispatcher()->PrintSet(offeredDocIndexes(), titleLabel()->text());
}

QString PrintPage::titleFor(GyoshuCategory category, bool printMode)
{
    return (printMode ? QStringLiteral("提出書類印刷（")
                      : QStringLiteral("提出データ確認用印刷（")) +
           categoryTitle(category) + QStringLiteral("）");
}

QString PrintPage::lowerMemoFor(DocEdition edition)
{
    // The Velmar case shares the fallback text below with any value outside the switch.
    switch (edition) {
    case DocEdition::Velmar:
        break;
    case DocEdition::Quell:
        return QStringLiteral("※上記の書類のほか、次の書類を添えて提出してください。\n"
                              "　・納税証明書（法人税または所得税、消費税及び地方消費税、町税）\n"
                              "　・登録証明書・許可証明書等の写し\n"
                              "　・商業登記簿謄本（履歴事項全部証明書）の写し\n"
                              "　・財務諸表（直前決算期のもの）\n"
                              "　・印鑑証明書");
    case DocEdition::Darnow:
        return QStringLiteral(
            "※上記の書類のほか、次の書類を添えて提出してください。\n"
            "　・税の滞納がないことの証明書（国税・町税）\n"
            "　・経営事項審査結果通知書等の写し\n"
            "　・許可証明書等の写し、商業登記簿謄本の写し\n"
            "　・退職金共済制度への加入を証明する書類\n"
            "　・印鑑証明書\n"
            "　・郵送で申請する場合は、受付通知票の返信用封筒\n"
            "　・提出データ保存で作成したCD（電子メールでデータを送付した場合は不要）");
    }
    return QStringLiteral("※上記以外の提出書類については、「Velmar市競争入札参加資格審査申請書類"
                          "一覧」をご確認の上、ご提出ください。");
}

QPushButton* PrintPage::previewButton(const QString& row) const
{
    // Searches the panel's children by object name and returns null when the row does not exist or
    // the page has no rows.
    return m_documentPanel->findChild<QPushButton*>(QStringLiteral("plBtnPreview") + row);
}

QPushButton* PrintPage::printButton(const QString& row) const
{
    return m_documentPanel->findChild<QPushButton*>(QStringLiteral("plBtnPrint") + row);
}

void PrintPage::applyOperationMode(int mode)
{
    const bool printMode = mode == kModePrint;
    setTitle(titleFor(spec().category, printMode));
    m_memo->setVisible(!printMode);
    // Pages without the flag leave the panel as the constructor set it; with the flag, an empty
    // page stays hidden even in print mode.
    if (m_panelOnlyInPrintMode)
        m_documentPanel->setVisible(printMode && !m_rows.isEmpty());
}

void PrintPage::enterPage()
{
    const Tfrm_DataModule1* module = DataModule1();
    const bool delegate = module && module->FDairininFlag == 1;
    // Runs on each entry, so a delegate flag changed on another page is picked up here.
    for (QPushButton* button : m_delegateButtons)
        button->setEnabled(delegate);
}
