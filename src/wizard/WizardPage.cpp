/*
 * Builds a wizard page's frame: a borderless scroll box holding a body with a tinted title panel
 * (an optional heading, then a bold title) above a grid panel at the top left. The default section
 * routines throw a KvError naming the page and the missing routine. firstInput walks the focus
 * chain to find the first field in the grid panel that a user can tab to.
 */
#include "wizard/WizardPage.h"

#include "shell/KvError.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

WizardPage::WizardPage(TMainFrame& frame, const PageSpec& spec)
    : QWidget(nullptr), m_frame(frame), m_spec(spec)
{
    setObjectName(spec.name);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("Scrlbx") + spec.suffix());
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    // Resizable, so the body follows the scroll area's size; the stretch added below keeps the
    // panels at the top.
    m_scrollBox->setWidgetResizable(true);
    outer->addWidget(m_scrollBox);

    // Created without a parent; setWidget at the end makes the scroll area its owner.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("body") + spec.suffix());
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(8);

    m_titlePanel = new QWidget(body);
    m_titlePanel->setObjectName(QStringLiteral("pnlTitle") + spec.suffix());
    m_titlePanel->setAutoFillBackground(true);
    QPalette pal = m_titlePanel->palette();
    pal.setColor(QPalette::Window, QColor(0xdd, 0xe6, 0xf2));
    m_titlePanel->setPalette(pal);
    m_titleLayout = new QVBoxLayout(m_titlePanel);
    m_titleLayout->setContentsMargins(12, 8, 12, 8);
    m_titleLayout->setSpacing(2);

    m_headingLabel = new QLabel(spec.heading, m_titlePanel);
    m_headingLabel->setObjectName(QStringLiteral("lblHeading") + spec.suffix());
    // An empty heading is hidden so it leaves no blank line above the title.
    m_headingLabel->setVisible(!spec.heading.isEmpty());
    m_titleLayout->addWidget(m_headingLabel);

    m_titleLabel = new QLabel(spec.title, m_titlePanel);
    m_titleLabel->setObjectName(QStringLiteral("lblTitle") + spec.suffix());
    QFont titleFont = m_titleLabel->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(22);
    m_titleLabel->setFont(titleFont);
    m_titleLayout->addWidget(m_titleLabel);
    bodyLayout->addWidget(m_titlePanel);

    m_gridPanel = new QWidget(body);
    m_gridPanel->setObjectName(QStringLiteral("grpnl") + spec.suffix());
    m_gridLayout = new QGridLayout(m_gridPanel);
    m_gridLayout->setContentsMargins(12, 0, 12, 12);
    bodyLayout->addWidget(m_gridPanel, 0, Qt::AlignLeft | Qt::AlignTop);
    bodyLayout->addStretch(1);

    m_scrollBox->setWidget(body);
}

WizardPage::~WizardPage() = default;

void WizardPage::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

void WizardPage::readSection(WizardSection section, TXMLIniFile&)
{
    // Only reached when a page lists a section without reading it.
    throw KvError(objectName() + QStringLiteral(": ") + sectionRoutineName(section, false) +
                  QStringLiteral(" がありません"));
}

void WizardPage::writeSection(WizardSection section, TXMLIniFile&)
{
    // Passes true where the reader passes false, so the message names the writing routine.
    throw KvError(objectName() + QStringLiteral(": ") + sectionRoutineName(section, true) +
                  QStringLiteral(" がありません"));
}

QWidget* WizardPage::firstInput() const
{
    // The focus chain runs through the whole window, so only widgets inside the grid panel count.
    const QList<QWidget*> children = m_gridPanel->findChildren<QWidget*>();
    // Tab order, not creation order, is what the user walks.
    for (QWidget* w = m_gridPanel->nextInFocusChain(); w && w != m_gridPanel;
         w = w->nextInFocusChain()) {
        if (!children.contains(w))
            continue;
        // isVisibleTo checks visibility relative to the panel, so it still works while the page
        // itself is hidden, but skips rows the page has hidden.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(m_gridPanel))
            return w;
    }
    return nullptr;
}
