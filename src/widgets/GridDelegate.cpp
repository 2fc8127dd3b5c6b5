/*
 * Supplies the grid's cell editors and hands the keys that leave a cell to the grid. createEditor
 * refuses columns that are not editable, builds the widget through the virtual makeEditor,
 * registers it with the grid and remembers it as fresh. The first load into that fresh editor
 * selects its whole text; later loads leave the caret alone. setModelData and commitOnChange both
 * end in writeCell, which goes through the grid rather than the model passed in. eventFilter turns
 * Enter, plain arrows and Tab into grid moves unless a combo box's list is open.
 */
#include "widgets/GridDelegate.h"

#include "pagerows/GridColumn.h"
#include "widgets/ApplyImeMode.h"
#include "widgets/DigitInput.h"
#include "widgets/KvGrid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The line edit in which Left/Right move the caret, if the editor has one.
QLineEdit* caretEdit(QObject* editor)
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        return edit;
    // A combo box that is not editable has no line edit, so this gives null and eventFilter then
    // lets Left and Right always leave the cell.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return nullptr;
}

// While a combo box's list is shown the keys belong to the list, so eventFilter hands none of them
// to the grid.
bool popupOpen(QObject* editor)
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    return combo && combo->view() && combo->view()->isVisible();
}

// Left leaves the cell when the caret is at the start or the whole text is selected,
// Right when the caret is at the end (the selection, if any, reaching it).
bool atLeftSide(const QLineEdit* edit)
{
    if (!edit->hasSelectedText())
        return edit->cursorPosition() == 0;
    // With "abc" wholly selected, start 0 and length 3 equal the text size and Left leaves; with
    // only "ab" selected the length is 2, so Left stays and just collapses the selection.
    return edit->selectionStart() == 0 && edit->selectionLength() == edit->text().size();
}

bool atRightSide(const QLineEdit* edit)
{
    if (!edit->hasSelectedText())
        return edit->cursorPosition() == edit->text().size();
    // With "abc" and "bc" selected, selectionEnd is 3 and Right leaves; with "ab" selected it is 2
    // and Right only moves the caret.
    return edit->selectionEnd() == edit->text().size();
}

} // namespace

GridDelegate::GridDelegate(KvGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

const GridColumn& GridDelegate::column(const QModelIndex& index) const
{
    return m_grid->column(index.column());
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const
{
    // A null editor keeps the view from opening anything on the cell.
    if (!column(index).isEditable())
        return nullptr;
    QWidget* editor = makeEditor(parent, index);
    if (editor)
        m_grid->noteEditor(editor, index);
    // Assigned even when makeEditor gives null, which forgets the previous fresh editor; the
    // QPointer also reads null once that editor is destroyed.
    m_freshEditor = editor;
    return editor;
}

QWidget* GridDelegate::makeEditor(QWidget* parent, const QModelIndex& index) const
{
    const GridColumn& col = column(index);
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setAlignment(col.effectiveAlignment());
    if (col.maxLength > 0)
        edit->setMaxLength(col.maxLength);
    applyImeMode(edit, col.ime);
    // Number columns get the digit input even when halfWidthDigits is off.
    if (col.halfWidthDigits || col.kind == GridColumn::Kind::Number)
        digitinput::install(edit);
    if (col.commit == GridColumn::Commit::OnChange)
        commitOnChange(edit);
    return edit;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Returning here also skips the fresh-editor check below, so m_freshEditor stays set until a
    // later load.
    if (m_grid->isWritingFromEditor())
        return;
    loadEditor(editor, index);
    // A new editor has its whole value selected, so that a key typed onto the cell
    // replaces it (the view does this for line edits itself, not for a combo box's edit).
    // A value loaded again into an editor in use leaves the user's caret alone.
    if (editor == m_freshEditor) {
        m_freshEditor = nullptr;
        if (QLineEdit* edit = caretEdit(editor))
            edit->selectAll();
    }
}

void GridDelegate::loadEditor(QWidget* editor, const QModelIndex& index) const
{
    // Editors that are not line edits are left as they are.
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::EditRole).toString());
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                const QModelIndex& index) const
{
    // The model argument is not used; the text reaches the cell only through the grid.
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        writeCell(index, edit->text());
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const
{
    // Exactly over the cell, whatever margins the style would give an editor.
    editor->setGeometry(option.rect);
}

void GridDelegate::writeCell(const QModelIndex& index, const QString& text) const
{
    m_grid->writeFromEditor(index.row(), index.column(), text);
}

void GridDelegate::commitOnChange(QWidget* editor) const
{
    // The const_cast lets this const method flag and emit from the lambda; the delegate is the
    // connection's context, so the connection ends when the delegate or the editor is destroyed.
    auto* self = const_cast<GridDelegate*>(this);
    auto commit = [self, editor] {
        // The flag is raised only around the commitData emission, so code reached from it through
        // direct connections sees isChangeCommit true.
        self->m_changeCommit = true;
        emit self->commitData(editor);
        self->m_changeCommit = false;
    };
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        connect(edit, &QLineEdit::textEdited, self, commit);
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        connect(combo, &QComboBox::currentTextChanged, self, commit);
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress && !popupOpen(object)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped so that the keypad's arrows and Enter count as plain keys.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        // Shift does not count against plain: Shift+Up and Shift+Down still move, Shift+Tab
        // becomes Backtab, and Left and Right test Shift themselves so that it extends the
        // selection.
        const bool plain = !(mods & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
        QLineEdit* edit = caretEdit(object);
        KvGrid::EditorKey move = KvGrid::EditorKey::None;
        switch (key->key()) {
        // Enter moves whatever modifiers are held.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            move = KvGrid::EditorKey::Enter;
            break;
        case Qt::Key_Up:
            move = plain ? KvGrid::EditorKey::Up : move;
            break;
        case Qt::Key_Down:
            move = plain ? KvGrid::EditorKey::Down : move;
            break;
        case Qt::Key_Left:
            if (plain && !(mods & Qt::ShiftModifier) && (!edit || atLeftSide(edit)))
                move = KvGrid::EditorKey::Left;
            break;
        case Qt::Key_Right:
            if (plain && !(mods & Qt::ShiftModifier) && (!edit || atRightSide(edit)))
                move = KvGrid::EditorKey::Right;
            break;
        case Qt::Key_Tab:
            if (plain)
                move = (mods & Qt::ShiftModifier) ? KvGrid::EditorKey::Backtab
                                                  : KvGrid::EditorKey::Tab;
            break;
        case Qt::Key_Backtab:
            // Qt reports Shift+Tab as Key_Backtab; it moves back whatever modifiers are held.
            move = KvGrid::EditorKey::Backtab;
            break;
        default:
            break;
        }
        if (move != KvGrid::EditorKey::None) {
            // Returning true consumes the key, so neither the editor nor the base filter sees it.
            m_grid->editorKey(editor, move);
            return true;
        }
    }
    // Every other key, and every key while a list is open, goes to the base filter.
    return QStyledItemDelegate::eventFilter(object, event);
}
