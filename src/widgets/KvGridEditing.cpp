// KvGrid as a spreadsheet: which cells take a value, where Enter and Tab go, the keys a
// selected cell takes, finding a row and duplicating one.
#include "widgets/KvGrid.h"

#include "widgets/GridDateEditor.h"
#include "widgets/GridModel.h"
#include "widgets/StatusNote.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

// NFKC maps full-width digits and letters to their half-width forms and case folding drops case,
// so "ＡＢ１" and "ab1" fold alike for findRow.
QString folded(const QString& text)
{
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

// Key_Enter is the keypad's key, Key_Return the main one; both count.
bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// An index outside the model is invalid, so out-of-range rows or columns give false before the
// flags are read.
bool KvGrid::isEditableCell(int row, int column) const
{
    const QModelIndex index = m_model->index(row, column);
    return index.isValid() && isNavigableColumn(column) &&
           (m_model->flags(index) & Qt::ItemIsEditable);
}

// Scans left to right from from, a negative from starting at 0; e.g. with from 3, columns 3 and 4
// read-only and 5 editable, it returns 5.
int KvGrid::firstEditableColumn(int row, int from) const
{
    for (int c = qMax(0, from); c < m_model->columnCount(); ++c) {
        if (isEditableCell(row, c))
            return c;
    }
    return -1;
}

// When no row has an editable cell, the first navigable cell of row 0 becomes current; with no
// rows that index is invalid.
void KvGrid::selectFirstEditableCell()
{
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const int c = firstEditableColumn(r);
        if (c >= 0) {
            setCurrentIndex(m_model->index(r, c));
            return;
        }
    }
    setCurrentIndex(m_model->index(0, firstNavigableColumn()));
}

// With no current cell, Enter only selects the first editable cell. Right stays in the row and
// never wraps; Down keeps the column. False leaves the current cell where it is, which is how
// Enter stays in the last editable cell.
bool KvGrid::moveOnEnter()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        selectFirstEditableCell();
        return currentIndex().isValid();
    }
    // The next cell that takes a value, to the right or below; read-only and locked
    // cells are passed over, so that the keys typed next land in a field.
    if (m_enterMoves == EnterMoves::Right) {
        const int c = firstEditableColumn(current.row(), current.column() + 1);
        if (c < 0)
            return false;
        selectionModel()->setCurrentIndex(m_model->index(current.row(), c),
                                          QItemSelectionModel::ClearAndSelect);
        return true;
    }
    for (int r = current.row() + 1; r < m_model->rowCount(); ++r) {
        if (isEditableCell(r, current.column())) {
            selectionModel()->setCurrentIndex(m_model->index(r, current.column()),
                                              QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    return false;
}

// Cells are numbered row by row as row * columns + column; e.g. with 3 columns cell (1, 2) is 5,
// and forward Tab tries 6, that is (2, 0), and onward. Without a current cell, forward starts at
// cell 0 and backward at the last cell. False once an end is passed, so the focus can leave.
bool KvGrid::moveTab(bool forward)
{
    const QModelIndex current = currentIndex();
    const int columns = m_model->columnCount();
    const int cells = m_model->rowCount() * columns;
    int at = current.isValid() ? current.row() * columns + current.column() : -1;
    if (!current.isValid() && !forward)
        at = cells;
    for (at += forward ? 1 : -1; at >= 0 && at < cells; at += forward ? 1 : -1) {
        if (isEditableCell(at / columns, at % columns)) {
            selectionModel()->setCurrentIndex(m_model->index(at / columns, at % columns),
                                              QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    return false;
}

namespace {

// Alt+← and Alt+→ turn the wizard's pages; the cursor keys with Alt are not the grid's.
bool isPageKey(const QKeyEvent* key)
{
    return (key->modifiers() & Qt::AltModifier) &&
           (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right);
}

} // namespace

// Ignoring the ShortcutOverride lets the window's Alt+arrow shortcuts take the key instead of the
// view; a KeyPress that still arrives is ignored and returned unhandled so it goes on to the
// parent.
bool KvGrid::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && isPageKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress && isPageKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    return QTableView::event(event);
}

bool KvGrid::focusNextPrevChild(bool next)
{
    // Tab walks the cells that take a value and leaves the grid after the last one.
    if (hasFocus() && !m_editor && moveTab(next))
        return true;
    return QTableView::focusNextPrevChild(next);
}

void KvGrid::inputMethodEvent(QInputMethodEvent* event)
{
    // A text the input method commits without composing first (full-width digits and
    // letters in its direct mode) opens the editor like a key; the view itself would
    // open the editor and drop the text.
    if (!m_editor && !event->commitString().isEmpty() && event->preeditString().isEmpty()) {
        const QModelIndex current = currentIndex();
        // AnyKeyPressed opens the editor as a typed key would; the text then goes to the editor's
        // innermost focus proxy, the widget that takes typing.
        if (edit(current, QAbstractItemView::AnyKeyPressed, nullptr) && m_editor) {
            QWidget* target = m_editor;
            while (target->focusProxy())
                target = target->focusProxy();
            QCoreApplication::sendEvent(target, event);
        }
        // Accepted even when no editor opened, so on a read-only cell the text goes nowhere.
        event->accept();
        return;
    }
    QTableView::inputMethodEvent(event);
}

void KvGrid::keyboardSearch(const QString&)
{
    // A key that opens no editor (on a read-only cell) must not move the current cell to
    // some row starting with that letter.
}

// Keypad modifier is stripped so keypad Enter and Delete count as plain keys. Enter is taken even
// when moveOnEnter finds no cell, so it never leaves the grid. F4 and F3 are taken with any
// modifiers.
bool KvGrid::spreadsheetKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    if (isEnter(event) && !ctrl && !alt) {
        moveOnEnter();
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Delete:
        if (mods != Qt::NoModifier)
            return false;
        clearCurrentCell();
        return true;
    case Qt::Key_F4:
        openPopupAtCurrent();
        return true;
    case Qt::Key_Down:
        if (!alt)
            return false;
        openPopupAtCurrent();
        return true;
    case Qt::Key_F:
        if (mods != Qt::ControlModifier)
            return false;
        findRowAsk();
        return true;
    case Qt::Key_F3:
        if (m_lastFind.isEmpty())
            findRowAsk();
        else
            findRow(m_lastFind);
        return true;
    case Qt::Key_D:
        if (mods != Qt::ControlModifier || m_kind != Kind::List)
            return false;
        duplicateRow(currentRow());
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ctrl+Tab leaves the grid at once, as in any table.
        if (!ctrl)
            return false;
        // Shift or Backtab goes backward. The base class is called directly, bypassing this
        // class's focusNextPrevChild, which would walk the cells.
        QTableView::focusNextPrevChild(event->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return true;
    default:
        return false;
    }
}

// Goes through writeFromEditor, the write-back an editor uses; read-only and locked cells are left
// as they are.
void KvGrid::clearCurrentCell()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && isEditableCell(current.row(), current.column()))
        writeFromEditor(current.row(), current.column(), QString());
}

// An open editor is reused; otherwise one opens as by the edit key. An editor that is neither a
// combo box nor a date editor is just opened.
void KvGrid::openPopupAtCurrent()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !isEditableCell(current.row(), current.column()))
        return;
    if (!m_editor)
        edit(current, QAbstractItemView::EditKeyPressed, nullptr);
    if (auto* combo = qobject_cast<QComboBox*>(m_editor.data()))
        combo->showPopup();
    else if (auto* date = qobject_cast<GridDateEditor*>(m_editor.data()))
        date->showCalendar();
}

// The open editor is committed first so a value still being typed is copied too. The copy is
// appended, then moved to row + 1; e.g. with five rows, duplicating row 1 fills new row 5 and
// moves it to index 2. Numbers are rewritten because every row below the copy has shifted.
int KvGrid::duplicateRow(int row)
{
    if (m_kind != Kind::List || row < 0 || row >= m_model->rowCount())
        return -1;
    closeActiveEditor(true);
    // Chosen before the rows change: the current column if a cell is current, else the row's first
    // editable column.
    const int column = currentIndex().isValid() ? currentColumn() : firstEditableColumn(row);
    const QStringList texts = m_model->rowTexts(row);
    const int last = m_model->rowCount();
    m_model->resizeRows(last + 1);
    m_model->setRowTexts(last, texts);
    m_model->moveRowTo(last, row + 1);
    ensureDeleteMarks();
    setRowNumbers();
    selectionModel()->setCurrentIndex(m_model->index(row + 1, column),
                                      QItemSelectionModel::ClearAndSelect);
    scrollTo(currentIndex());
    emit rowAdded(row + 1);
    // Totals and the like follow the copied values as they follow typed ones.
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (!isFixedColumn(c) && !m_model->text(row + 1, c).isEmpty())
            emit cellEdited(row + 1, c);
    }
    // The message counts from 1: duplicating index 1 reports rows 2 and 3.
    statusnote::show(this,
                     QStringLiteral("%1行目を複製しました（%2行目）").arg(row + 1).arg(row + 2));
    return row + 1;
}

// The text is trimmed; Cancel or a blank text finds nothing and leaves m_lastFind as it was.
void KvGrid::findRowAsk()
{
    closeActiveEditor(true);
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("行の検索"),
                                               QStringLiteral("探す文字（次を探すにはF3）："),
                                               QLineEdit::Normal, m_lastFind, &ok);
    // Back in the window, whatever the window system made active meanwhile: its
    // shortcuts (Alt+arrows) work on.
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    if (ok && !text.trimmed().isEmpty())
        findRow(text.trimmed());
}

// Starts on the row after the current one and wraps, so the current row is tried last; e.g. with
// five rows and row 2 current, rows 3, 4, 0, 1, 2. Without a current cell it starts at row 0.
// Fixed and hidden columns are not searched; an empty grid or folded text finds nothing.
// m_lastFind is stored even on failure, so F3 repeats it.
bool KvGrid::findRow(const QString& text)
{
    m_lastFind = text;
    const QString wanted = folded(text);
    const int rows = m_model->rowCount();
    const int start = currentIndex().isValid() ? currentRow() : -1;
    for (int step = 1; step <= rows && !wanted.isEmpty(); ++step) {
        const int r = (start + step) % rows;
        for (int c = 0; c < m_model->columnCount(); ++c) {
            if (isFixedColumn(c) || isColumnHidden(c) ||
                !folded(m_model->text(r, c)).contains(wanted))
                continue;
            // The found row keeps the current column when that is navigable; otherwise the row's
            // first editable column, but never one before the first navigable column.
            int column = currentIndex().isValid() ? currentColumn() : -1;
            if (!isNavigableColumn(column))
                column = qMax(firstEditableColumn(r), firstNavigableColumn());
            selectionModel()->setCurrentIndex(m_model->index(r, column),
                                              QItemSelectionModel::ClearAndSelect);
            scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
            statusnote::show(this, QStringLiteral("「%1」：%2行目").arg(text).arg(r + 1));
            return true;
        }
    }
    statusnote::show(this, QStringLiteral("「%1」は見つかりません").arg(text));
    return false;
}

// Right-click moves the current cell only onto a navigable column, so the menu acts on that row.
// The shortcuts shown are the keys spreadsheetKey takes.
void KvGrid::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex at = indexAt(event->pos());
    if (at.isValid() && isNavigableColumn(at.column()))
        setCurrentIndex(at);
    QMenu menu(this);
    QAction* duplicate = menu.addAction(QStringLiteral("行の複製"));
    duplicate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    duplicate->setEnabled(m_kind == Kind::List && currentIndex().isValid());
    QAction* find = menu.addAction(QStringLiteral("行の検索..."));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    const QAction* chosen = menu.exec(event->globalPos());
    if (chosen == duplicate)
        duplicateRow(currentRow());
    else if (chosen == find)
        findRowAsk();
}
