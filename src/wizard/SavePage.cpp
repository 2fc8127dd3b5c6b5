#include "SavePage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* actionButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumSize(200, 40);
    button->setAutoDefault(false);
    return button;
}

QWidget* notesBlock(QWidget* parent, const QString& name, const QList<SaveNote>& notes)
{
    auto* block = new QWidget(parent);
    block->setObjectName(name);
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (const SaveNote& note : notes) {
        auto* label = new QLabel(note.text, block);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        if (note.heading) {
            QFont font = label->font();
            font.setBold(true);
            font.setPixelSize(15);
            label->setFont(font);
            label->setContentsMargins(0, 8, 0, 0);
        } else {
            label->setContentsMargins(20, 0, 0, 0);
        }
        layout->addWidget(label);
    }
    return block;
}

} // namespace

SavePage::SavePage(TMainFrame& frame, const PageSpec& spec, const EditionTables& tables)
    : WizardPage(frame, spec)
{
    QGridLayout* grid = gridLayout();
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(12);

    // The target row first, so that Tab walks path, browse, save, label, back to top.
    auto* targetRow = new QWidget(gridPanel());
    targetRow->setObjectName(QStringLiteral("pnlTargetFilepath"));
    auto* rowLayout = new QHBoxLayout(targetRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("保存先"), targetRow);
    caption->setObjectName(QStringLiteral("lblTargetFilepath"));
    m_target = new QLineEdit(targetRow);
    m_target->setObjectName(QStringLiteral("plKEdtTargetFilepath"));
    m_target->setReadOnly(true);
    m_target->setMinimumWidth(520);
    caption->setBuddy(m_target);
    m_browse =
        actionButton(targetRow, QStringLiteral("plButton416"), QStringLiteral("保存先を参照"));
    m_save = actionButton(targetRow, QStringLiteral("plbtnQX9Save_Save"), QStringLiteral("保存"));
    m_browse->setMinimumWidth(120);
    m_save->setMinimumWidth(120);
    rowLayout->addWidget(caption);
    rowLayout->addWidget(m_target, 1);
    rowLayout->addWidget(m_browse);
    rowLayout->addWidget(m_save);

    m_label = actionButton(gridPanel(), QStringLiteral("plbtnQX9Save_LabelPrint"),
                           tables.labelButtonCaption);
    m_gotoTop = actionButton(gridPanel(), QStringLiteral("plbtnQX9Save_gotoTop"),
                             QStringLiteral("トップページに戻る"));

    grid->addWidget(notesBlock(gridPanel(), QStringLiteral("pnlSaveNotes"), tables.saveNotes), 0,
                    0);
    grid->addWidget(m_label, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(targetRow, 1, 0, 1, 2);
    grid->addWidget(m_gotoTop, 2, 0, Qt::AlignLeft);

    if (tables.secondGotoTop) {
        grid->addWidget(notesBlock(gridPanel(), QStringLiteral("pnlSaveNotes2"), tables.saveNotes2),
                        3, 0);
        m_gotoTop2 = actionButton(gridPanel(), QStringLiteral("plbtnQX9Save_gotoTop2"),
                                  QStringLiteral("トップページに戻る"));
        // Same caption as the first; the name tells them apart.
        m_gotoTop2->setAccessibleName(QStringLiteral("トップページに戻る（電子メール提出）"));
        grid->addWidget(m_gotoTop2, 4, 0, Qt::AlignLeft);
    }
    setGotoTopEnabled(false);
}

void SavePage::setGotoTopEnabled(bool enabled)
{
    m_gotoTop->setEnabled(enabled);
    if (m_gotoTop2)
        m_gotoTop2->setEnabled(enabled);
}
