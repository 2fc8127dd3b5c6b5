/*
 * Builds the save page's grid from the edition's save notes. Each note becomes a label in column
 * 0, and the note's action can place the control for that step right after it, so the controls
 * appear in reading order. The target row (path, browse, check, save) follows its note, the label
 * print button sits in column 1 beside the following rows, and each go-to-top button gets its own
 * indented row. After the loop, any control that no note placed is created and appended below, so
 * every accessor except the second go-to-top one returns a widget. The frame connects the buttons,
 * and entering the page asks the frame to update the save target.
 */
#include "wizard/SavePage.h"

#include "wizard/TMainFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QPushButton* actionButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumSize(200, 36);
    // autoDefault is off so a focused button does not become the default button that Enter
    // presses.
    button->setAutoDefault(false);
    return button;
}

QLabel* noteLabel(QWidget* parent, const SaveNote& note)
{
    auto* label = new QLabel(note.text, parent);
    // Plain text, so a note's text is never taken as rich text markup.
    label->setTextFormat(Qt::PlainText);
    // Headings are bold with space above them; other notes are indented 24 pixels, the same indent
    // the control rows use.
    if (note.heading) {
        QFont font = label->font();
        font.setBold(true);
        font.setPixelSize(15);
        label->setFont(font);
        label->setContentsMargins(0, 10, 0, 2);
    } else {
        label->setContentsMargins(24, 0, 0, 0);
    }
    return label;
}

} // namespace

SavePage::SavePage(TMainFrame& frame, const PageSpec& spec, const EditionTables& tables)
    : WizardPage(frame, spec)
{
    QGridLayout* grid = gridLayout();
    grid->setHorizontalSpacing(32);
    grid->setVerticalSpacing(2);

    // Each control follows the instruction of its step, so the page reads (and Tab walks)
    // from top to bottom: path, browse, save, label, back to the top.
    int row = 0;
    for (const SaveNote& note : tables.saveNotes) {
        grid->addWidget(noteLabel(gridPanel(), note), row, 0);
        // row is the next free grid row. An action that adds its own row increments it once before
        // placing the control, and the ++row at the end of the loop moves past that row, so a note
        // and a control never share a row.
        switch (note.action) {
        case SaveAction::None:
            break;
        case SaveAction::Target: {
            auto* targetRow = new QWidget(gridPanel());
            targetRow->setObjectName(QStringLiteral("pnlTargetFilepath"));
            auto* rowLayout = new QHBoxLayout(targetRow);
            rowLayout->setContentsMargins(24, 6, 0, 6);
            auto* caption = new QLabel(QStringLiteral("保存先"), targetRow);
            caption->setObjectName(QStringLiteral("lblTargetFilepath"));
            m_target = new QLineEdit(targetRow);
            m_target->setObjectName(QStringLiteral("plKEdtTargetFilepath"));
            m_target->setReadOnly(true);
            m_target->setMinimumWidth(480);
            caption->setBuddy(m_target);
            m_browse = actionButton(targetRow, QStringLiteral("plButton416"),
                                    QStringLiteral("保存先を参照"));
            m_save = actionButton(targetRow, QStringLiteral("plbtnQX9Save_Save"),
                                  QStringLiteral("保存"));
            m_check = actionButton(targetRow, QStringLiteral("plbtnQX9Save_Check"),
                                   QStringLiteral("入力内容のチェック"));
            m_browse->setMinimumWidth(120);
            m_save->setMinimumWidth(120);
            m_check->setMinimumWidth(150);
            rowLayout->addWidget(caption);
            rowLayout->addWidget(m_target, 1);
            rowLayout->addWidget(m_browse);
            rowLayout->addWidget(m_check);
            rowLayout->addWidget(m_save);
            // The target row spans both columns so the wide line edit is not confined to column 0.
            grid->addWidget(targetRow, ++row, 0, 1, 2);
            break;
        }
        case SaveAction::Label:
            m_label = actionButton(gridPanel(), QStringLiteral("plbtnQX9Save_LabelPrint"),
                                   tables.labelButtonCaption);
            // The button goes into column 1 across the three rows after its note and does not
            // advance row, so the following notes carry on in column 0 beside it: a Label note at
            // row 5 puts the button across rows 6 to 8, and the next note goes to row 6.
            grid->addWidget(m_label, row + 1, 1, 3, 1, Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case SaveAction::GotoTop:
        case SaveAction::GotoTop2: {
            // GotoTop2 is made only when the table lists it; otherwise m_gotoTop2 stays null,
            // which setGotoTopEnabled checks for.
            const bool second = note.action == SaveAction::GotoTop2;
            QPushButton* button = actionButton(gridPanel(),
                                               second ? QStringLiteral("plbtnQX9Save_gotoTop2")
                                                      : QStringLiteral("plbtnQX9Save_gotoTop"),
                                               QStringLiteral("トップページに戻る"));
            if (second) {
                // Same caption as the first; the name tells them apart.
                button->setAccessibleName(QStringLiteral("トップページに戻る（電子メール提出）"));
                m_gotoTop2 = button;
            } else {
                m_gotoTop = button;
            }
            auto* holder = new QWidget(gridPanel());
            auto* holderLayout = new QHBoxLayout(holder);
            holderLayout->setContentsMargins(24, 6, 0, 6);
            holderLayout->addWidget(button);
            holderLayout->addStretch(1);
            grid->addWidget(holder, ++row, 0);
            break;
        }
        }
        ++row;
    }
    // Every edition's notes name the controls; a table without them still gets them.
    if (!m_target) {
        m_target = new QLineEdit(gridPanel());
        m_target->setObjectName(QStringLiteral("plKEdtTargetFilepath"));
        m_target->setReadOnly(true);
        m_target->setAccessibleName(QStringLiteral("保存先"));
        m_browse = actionButton(gridPanel(), QStringLiteral("plButton416"),
                                QStringLiteral("保存先を参照"));
        m_save =
            actionButton(gridPanel(), QStringLiteral("plbtnQX9Save_Save"), QStringLiteral("保存"));
        m_check = actionButton(gridPanel(), QStringLiteral("plbtnQX9Save_Check"),
                               QStringLiteral("入力内容のチェック"));
        grid->addWidget(m_target, row++, 0);
        grid->addWidget(m_browse, row++, 0);
        grid->addWidget(m_check, row++, 0);
        grid->addWidget(m_save, row++, 0);
    }
    // The page is reached through many fields; saving need not be. The shortcut acts only
    // while this page, and so the button, is shown.
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_save->setToolTip(QStringLiteral("保存（Ctrl+S）"));
    // These are also created when no note placed them, so their accessors never return null.
    if (!m_label) {
        m_label = actionButton(gridPanel(), QStringLiteral("plbtnQX9Save_LabelPrint"),
                               tables.labelButtonCaption);
        grid->addWidget(m_label, row++, 0);
    }
    if (!m_gotoTop) {
        m_gotoTop = actionButton(gridPanel(), QStringLiteral("plbtnQX9Save_gotoTop"),
                                 QStringLiteral("トップページに戻る"));
        grid->addWidget(m_gotoTop, row++, 0);
    }
    // Both go-to-top buttons start disabled and stay so until setGotoTopEnabled(true) is called.
    setGotoTopEnabled(false);
}

void SavePage::setGotoTopEnabled(bool enabled)
{
    m_gotoTop->setEnabled(enabled);
    // Present only when the edition's notes included GotoTop2.
    if (m_gotoTop2)
        m_gotoTop2->setEnabled(enabled);
}

void SavePage::enterPage()
{
    // Runs on each entry to the page, so the target path shown reflects the entry as it is now.
    frame().updateSaveTarget();
}
