#include "PrintPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString categoryTitle(GyoshuCategory category)
{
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

} // namespace

PrintPage::PrintPage(TMainFrame& frame, const PageSpec& spec, bool panelOnlyInPrintMode)
    : WizardPage(frame, spec), m_panelOnlyInPrintMode(panelOnlyInPrintMode)
{
    setTitle(titleFor(spec.category, false));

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
    gridLayout()->addWidget(m_documentPanel, 0, 0);
}

QString PrintPage::titleFor(GyoshuCategory category, bool printMode)
{
    return (printMode ? QStringLiteral("提出書類印刷（")
                      : QStringLiteral("提出データ確認用印刷（")) +
           categoryTitle(category) + QStringLiteral("）");
}

void PrintPage::applyOperationMode(int mode)
{
    const bool printMode = mode == kModePrint;
    setTitle(titleFor(spec().category, printMode));
    m_memo->setVisible(!printMode);
    if (m_panelOnlyInPrintMode)
        m_documentPanel->setVisible(printMode);
}
