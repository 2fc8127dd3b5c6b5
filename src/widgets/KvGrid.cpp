/*
 * A spreadsheet-like entry grid built on a table view over its own GridModel, set up either as a
 * list grid (row number and "行削除" columns first, rows added, deleted and dragged by the user) or
 * as a fixed grid with a set row count. The one open cell editor is tracked through noteEditor and
 * closeEditor, and every change to rows or columns first commits or drops it so that no editor is
 * left over a cell that moved or vanished. Keys the editor reports come back through editorKey,
 * which commits, closes and moves the current cell. Rows convert to keyed records and back through
 * each column's toFile and fromFile.
 */
#include "widgets/KvGrid.h"

#include "shell/KvError.h"
#include "shell/Messages.h"
#include "widgets/GridComboBox.h"
#include "widgets/GridComboDelegate.h"
#include "widgets/GridDateDelegate.h"
#include "widgets/GridDateEditor.h"
#include "widgets/GridDelegate.h"
#include "widgets/GridModel.h"
#include "widgets/GridNumberDelegate.h"
#include "widgets/GridPageScroll.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Shown in column 1 of every list row; a click on it asks to delete that row.
const QString kDeleteMark = QStringLiteral("行削除");
// Used both for the vertical header's fixed sections and for sizeHint's height, so the two must
// agree.
constexpr int kRowHeight = 20;

// The delegate a column of this kind is edited through.
const QMetaObject* delegateClassOf(GridColumn::Kind kind)
{
    // PickList and CodeCombo share the combo delegate; kinds not listed here use the plain
    // GridDelegate.
    switch (kind) {
    case GridColumn::Kind::PickList:
    case GridColumn::Kind::CodeCombo:
        return &GridComboDelegate::staticMetaObject;
    case GridColumn::Kind::Date:
        return &GridDateDelegate::staticMetaObject;
    case GridColumn::Kind::Number:
        return &GridNumberDelegate::staticMetaObject;
    default:
        return &GridDelegate::staticMetaObject;
    }
}

// Compares meta objects by identity, one per class; it must handle every class delegateClassOf
// returns, or applyColumnLayout would find the wrong class on each setup and replace that delegate
// every time.
GridDelegate* makeDelegate(const QMetaObject* kind, KvGrid* grid)
{
    if (kind == &GridComboDelegate::staticMetaObject)
        return new GridComboDelegate(grid);
    if (kind == &GridDateDelegate::staticMetaObject)
        return new GridDateDelegate(grid);
    if (kind == &GridNumberDelegate::staticMetaObject)
        return new GridNumberDelegate(grid);
    return new GridDelegate(grid);
}

} // namespace

KvGrid::KvGrid(QWidget* parent)
    : QTableView(parent), m_model(new GridModel(this)), m_pageScroll(new GridPageScroll(this))
{
    // A page scroll moves the cells but not a dropped-down list or calendar, so those are hidden.
    connect(m_pageScroll, &GridPageScroll::pageScrolled, this, &KvGrid::closePopups);
    setModel(m_model);
    // One cell at a time is current and selected; whole rows are never selected.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A spreadsheet's cell: selected on arrival, replaced by typing, edited on F2 or a
    // double-click (or a click on the selected cell).
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Tab moves from cell to cell here (focusNextPrevChild), and out after the last one.
    setTabKeyNavigation(false);
    // The width is fitted to the visible columns by sizeHint, so there is nothing to scroll
    // sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // With a fixed policy the layout gives the grid exactly its sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // List grids show their row numbers as a model column, so the header is not needed.
    verticalHeader()->hide();
    // A minimum of 1 lets the style's larger default minimum not override kRowHeight.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    // Clicking a heading neither selects the column nor sorts.
    horizontalHeader()->setSectionsClickable(false);
    // Lets a column be narrower than the style's minimum section.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    // Commits the value rather than dropping it, since scrolling is no reason to lose an edit.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // An editor never stays over a cell that scrolled away from under it.
        if (m_editor)
            closeActiveEditor(true);
    });
}

KvGrid::~KvGrid() = default;

// A list grid needs at least three columns, row number then delete mark; anything else throws
// before any state changes. The editor is dropped uncommitted, as its column may no longer exist.
void KvGrid::setup(Kind kind, const QList<GridColumn>& columns, int rowCount)
{
    if (kind == Kind::List &&
        (columns.size() < 3 || columns.at(0).kind != GridColumn::Kind::RowNumber ||
         columns.at(1).kind != GridColumn::Kind::DeleteMark))
        throw KvError(QStringLiteral("KvGrid.setup: a list grid begins with the row number "
                                     "and the delete mark columns"));
    // Runs before the model reset, so the editor never refers to a cell of the old layout.
    closeActiveEditor(false);
    m_kind = kind;
    // A list row is filled across its columns; a fixed grid is filled down a column.
    m_enterMoves = kind == Kind::List ? EnterMoves::Right : EnterMoves::Down;
    // A list grid always starts with one row, whatever rowCount says; a fixed grid gets at least
    // one.
    m_model->reset(columns, kind == Kind::List ? 1 : qMax(1, rowCount));
    // Applied after the reset so that widths and delegates match the new columns; marks and
    // numbers follow once the rows exist.
    applyColumnLayout();
    ensureDeleteMarks();
    setRowNumbers();
    selectFirstEditableCell();
}

// Returns column 0 when no column is navigable, even though that column may be fixed or hidden.
int KvGrid::firstNavigableColumn() const
{
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (isNavigableColumn(c))
            return c;
    }
    return 0;
}

// A width of 0 or less hides a column; the heading row is shown only when some column has a title.
void KvGrid::applyColumnLayout()
{
    const QList<GridColumn>& cols = m_model->columns();
    bool anyTitle = false;
    for (int c = 0; c < cols.size(); ++c) {
        const GridColumn& col = cols.at(c);
        anyTitle = anyTitle || !col.title.isEmpty();
        setColumnHidden(c, col.width <= 0);
        if (col.width > 0)
            setColumnWidth(c, col.width);
        // A column keeps its delegate while its kind keeps the same one: a page set up
        // again for every file it reads would otherwise replace every delegate each time.
        const QMetaObject* wanted = delegateClassOf(col.kind);
        QAbstractItemDelegate* old = itemDelegateForColumn(c);
        if (old && old->metaObject() == wanted)
            continue;
        setItemDelegateForColumn(c, makeDelegate(wanted, this));
        // Deleted later, not now, as the view may still be using the old delegate within the
        // current event.
        if (old)
            old->deleteLater();
    }
    horizontalHeader()->setVisible(anyTitle);
    updateGeometry();
}

const QList<GridColumn>& KvGrid::columns() const
{
    return m_model->columns();
}

const GridColumn& KvGrid::column(int column) const
{
    // The column must be in range; QList::at does not check it in release builds.
    return m_model->columns().at(column);
}

int KvGrid::rowCount() const
{
    return m_model->rowCount();
}

int KvGrid::columnCount() const
{
    return m_model->columnCount();
}

QString KvGrid::cell(int row, int column) const
{
    return m_model->text(row, column);
}

void KvGrid::setCell(int row, int column, const QString& text)
{
    m_model->setText(row, column, text);
}

// The editor is dropped only when its row goes away. Rows added to a list grid get their number
// and mark: from 3 rows to 5, rows 3 and 4 get "4" and "5".
void KvGrid::setRowCount(int rowCount)
{
    const int before = m_model->rowCount();
    if (m_editor && m_editorIndex.row() >= rowCount)
        closeActiveEditor(false);
    // The grid never has fewer than one row.
    m_model->resizeRows(qMax(1, rowCount));
    if (m_kind == Kind::List) {
        for (int r = before; r < m_model->rowCount(); ++r) {
            m_model->setText(r, 0, QString::number(r + 1));
            m_model->setText(r, 1, kDeleteMark);
        }
    }
}

QStringList KvGrid::rowTexts(int row) const
{
    return m_model->rowTexts(row);
}

void KvGrid::setRowTexts(int row, const QStringList& texts)
{
    // The given texts may overwrite column 1, so the marks are written back afterwards.
    m_model->setRowTexts(row, texts);
    ensureDeleteMarks();
}

QList<QStringList> KvGrid::rows() const
{
    QList<QStringList> all;
    for (int r = 0; r < m_model->rowCount(); ++r)
        all.append(m_model->rowTexts(r));
    return all;
}

// Every cell is replaced, so an open editor is dropped without writing its value.
void KvGrid::setRows(const QList<QStringList>& rows)
{
    closeActiveEditor(false);
    m_model->resizeRows(qMax<int>(1, int(rows.size())));
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_model->setRowTexts(r, rows.value(r));
    if (rows.isEmpty())
        setRowNumbers();
    ensureDeleteMarks();
}

// Keys in column order, from keyed columns only.
QStringList KvGrid::recordKeys() const
{
    QStringList keys;
    for (const GridColumn& col : m_model->columns()) {
        if (!col.key.isEmpty())
            keys.append(col.key);
    }
    return keys;
}

// Every row, blank ones included, gives one record; toFile turns the shown text into its stored
// form.
QList<GridRecord> KvGrid::rowsAsRecords() const
{
    QList<GridRecord> records;
    const QList<GridColumn>& cols = m_model->columns();
    for (int r = 0; r < m_model->rowCount(); ++r) {
        GridRecord record;
        for (int c = 0; c < cols.size(); ++c) {
            const GridColumn& col = cols.at(c);
            if (col.key.isEmpty())
                continue;
            const QString text = m_model->text(r, c);
            record.insert(col.key, col.toFile ? col.toFile(text) : text);
        }
        records.append(record);
    }
    return records;
}

// Columns with no key get empty text; fromFile turns stored values into shown text. setRows then
// fills the marks.
void KvGrid::setRowsFromRecords(const QList<GridRecord>& records)
{
    const QList<GridColumn>& cols = m_model->columns();
    QList<QStringList> rows;
    for (const GridRecord& record : records) {
        QStringList texts;
        for (const GridColumn& col : cols) {
            if (col.key.isEmpty()) {
                texts.append(QString());
                continue;
            }
            const QString stored = record.value(col.key);
            texts.append(col.fromFile ? col.fromFile(stored) : stored);
        }
        rows.append(texts);
    }
    setRows(rows);
}

// An out-of-range column is ignored without notice.
void KvGrid::setColumnItems(int column, const QStringList& items)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    m_model->columnRef(column).items = items;
}

void KvGrid::setColumnItemsProvider(int column, std::function<QStringList()> provider)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    m_model->columnRef(column).itemsProvider = std::move(provider);
}

void KvGrid::setCellLocked(int row, int column, bool locked)
{
    // Locking the cell under the open editor drops the edit in progress uncommitted.
    if (locked && m_editor && m_editorIndex.row() == row && m_editorIndex.column() == column)
        closeActiveEditor(false);
    m_model->setLocked(row, column, locked);
}

bool KvGrid::isCellLocked(int row, int column) const
{
    return m_model->isLocked(row, column);
}

// Fixes the height at this many rows (at least one) in place of the row count sizeHint uses
// otherwise.
void KvGrid::setVisibleRows(int rows)
{
    m_visibleRows = qMax(1, rows);
    updateGeometry();
}

void KvGrid::setHeadingsVisible(bool visible)
{
    horizontalHeader()->setVisible(visible);
    updateGeometry();
}

int KvGrid::currentRow() const
{
    return currentIndex().row();
}

int KvGrid::currentColumn() const
{
    return currentIndex().column();
}

// An index outside the model is ignored and the current cell stays.
void KvGrid::setCurrentCell(int row, int column)
{
    const QModelIndex index = m_model->index(row, column);
    if (index.isValid())
        setCurrentIndex(index);
}

// The button belongs to the given parent, not the grid; each click adds a row through addRow.
QPushButton* KvGrid::createAddRowButton(QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral("新規行追加"), parent);
    // Several pages carry this caption; the grid's name tells them apart.
    if (!accessibleName().isEmpty())
        button->setAccessibleName(accessibleName() + QStringLiteral(" 新規行追加"));
    connect(button, &QPushButton::clicked, this, &KvGrid::addRow);
    return button;
}

// Writes the open editor's value to its cell and closes it, so that the cell texts read next are
// up to date.
void KvGrid::commitEditor()
{
    closeActiveEditor(true);
}

QSize KvGrid::sizeHint() const
{
    // The vertical scroll bar's width is always counted, so the grid's width does not change when
    // the bar appears.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (!isColumnHidden(c))
            width += columnWidth(c);
    }
    // Without setVisibleRows the height follows the row count, 1 to 10 rows: 3 rows give 60
    // pixels, 25 rows give 200, plus frame and heading.
    const int rows = m_visibleRows > 0 ? m_visibleRows : qMin(qMax(1, rowCount()), 10);
    int height = 2 * frameWidth() + rows * kRowHeight;
    if (!horizontalHeader()->isHidden())
        height += horizontalHeader()->sizeHint().height();
    return QSize(width, height);
}

QSize KvGrid::minimumSizeHint() const
{
    // The grid is never squeezed below its full size.
    return sizeHint();
}

// ----------------------------------------------------------------- rows

int KvGrid::addRow()
{
    // Commits first so that the value being typed lands on its own row before the new one appears.
    closeActiveEditor(true);
    const int row = m_model->rowCount();
    m_model->resizeRows(row + 1);
    ensureDeleteMarks();
    setRowNumbers();
    setFocus(Qt::OtherFocusReason);
    const int column = firstEditableColumn(row);
    // The new row's first editable cell becomes current; with none, the first navigable column.
    setCurrentIndex(m_model->index(row, column >= 0 ? column : firstNavigableColumn()));
    scrollTo(currentIndex());
    emit rowAdded(row);
    return row;
}

bool KvGrid::deleteRowAsk(int row)
{
    // An out-of-range row returns false without asking anything.
    if (row < 0 || row >= m_model->rowCount())
        return false;
    // The editor's value is saved before the modal question takes the focus.
    closeActiveEditor(true);
    kvmsg::Message question;
    question.text = QString::number(row + 1) + QStringLiteral("行目を削除してもよろしいですか？");
    question.caption = QStringLiteral("確認");
    question.icon = kvmsg::Icon::Warning;
    question.buttons = kvmsg::Buttons::YesNo;
    // Pressing Enter on the question keeps the row.
    question.defaultAnswer = kvmsg::Answer::No;
    if (kvmsg::show(question) != kvmsg::Answer::Yes)
        return false;
    deleteRow(row);
    return true;
}

// The grid never drops to zero rows: its only row is cleared instead, the last row is cut off, any
// other row is removed and the rest move up.
void KvGrid::deleteRow(int row)
{
    const int count = m_model->rowCount();
    if (row < 0 || row >= count)
        return;
    closeActiveEditor(true);
    const QModelIndex current = currentIndex();
    if (count == 1)
        m_model->clearRow(0);
    else if (row == count - 1)
        m_model->resizeRows(count - 1);
    else
        m_model->removeRowAt(row);
    ensureDeleteMarks();
    setRowNumbers();
    // The current cell stays in its column, on the last row at most.
    const int currentRow = qMin(current.isValid() ? current.row() : 0, m_model->rowCount() - 1);
    const int currentColumn = current.isValid() ? current.column() : firstDataColumn();
    selectionModel()->setCurrentIndex(m_model->index(currentRow, currentColumn),
                                      QItemSelectionModel::ClearAndSelect);
    emit rowDeleted(row);
}

// Out-of-range rows and a move onto itself are ignored. Every row keeps its delete mark, so only
// the numbers are rewritten.
void KvGrid::moveRow(int from, int to)
{
    const int count = m_model->rowCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    closeActiveEditor(true);
    const QModelIndex current = currentIndex();
    m_model->moveRowTo(from, to);
    setRowNumbers();
    // The current cell stays on the row it was on.
    if (current.isValid()) {
        // Rows between the two positions shift by one: moving row 1 to 3 takes a current cell on
        // row 3 to row 2, and one on row 1 to row 3.
        int r = current.row();
        if (r == from)
            r = to;
        else if (from < r && r <= to)
            --r;
        else if (to <= r && r < from)
            ++r;
        selectionModel()->setCurrentIndex(m_model->index(r, current.column()),
                                          QItemSelectionModel::ClearAndSelect);
    }
    emit rowMoved(from, to);
}

void KvGrid::setRowNumbers()
{
    // Only list grids have a row-number column.
    if (m_kind != Kind::List)
        return;
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_model->setText(r, 0, QString::number(r + 1));
}

void KvGrid::ensureDeleteMarks()
{
    if (m_kind != Kind::List)
        return;
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_model->setText(r, 1, kDeleteMark);
}

// ----------------------------------------------------------------- editors

bool KvGrid::isFixedColumn(int column) const
{
    // Out-of-range columns count as not fixed.
    return column >= 0 && column < m_model->columnCount() &&
           m_model->columns().at(column).isFixed();
}

bool KvGrid::isNavigableColumn(int column) const
{
    // Hidden and fixed columns are skipped by keyboard movement and never hold the current cell.
    return column >= 0 && column < m_model->columnCount() && !isFixedColumn(column) &&
           !isColumnHidden(column);
}

// Opens the cell's editor and then sets its selection by how it was opened.
bool KvGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!index.isValid() || !(m_model->flags(index) & Qt::ItemIsEditable))
        return false;
    // The base view asks for an edit whenever the current cell changes; refusing it keeps arrival
    // at a cell a selection only.
    if (trigger == QAbstractItemView::CurrentChanged)
        return false;
    if (trigger == QAbstractItemView::AnyKeyPressed)
        scrollTo(index);
    // The editor opens with its whole text selected (GridDelegate), so that a key or a
    // composition handed to it replaces the value.
    const bool opened = QTableView::edit(index, trigger, event);
    // A typed key keeps the whole-text selection, so the key replaces the value.
    if (!opened || !m_editor || trigger == QAbstractItemView::AnyKeyPressed)
        return opened;
    QLineEdit* edit = qobject_cast<QLineEdit*>(m_editor.data());
    // An editable combo's text is in its line edit; a non-editable combo has none and is left as
    // it is.
    if (auto* combo = qobject_cast<QComboBox*>(m_editor.data()))
        edit = combo->lineEdit();
    if (!edit || edit->text().isEmpty())
        return opened;
    if (trigger == QAbstractItemView::AllEditTriggers) {
        // Opened by the program: selected, but shown from its start, not its tail.
        edit->setSelection(int(edit->text().size()), -int(edit->text().size()));
    } else {
        // F2, a double-click: the value is edited, the caret at its end.
        edit->deselect();
        edit->setCursorPosition(int(edit->text().size()));
    }
    return opened;
}

void KvGrid::noteEditor(QWidget* editor, const QModelIndex& index)
{
    // A persistent index follows its cell when rows move or are removed.
    m_editor = editor;
    m_editorIndex = index;
}

void KvGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Flagged while the base view closes the editor, so that focusInEvent, reached when focus
    // comes back to the grid, does not keep the page position; the old value is restored for
    // nested closes.
    const bool wasClosing = m_closingEditor;
    m_closingEditor = true;
    QTableView::closeEditor(editor, hint);
    m_closingEditor = wasClosing;
    // Only the tracked editor clears the record; closing another editor leaves it alone.
    if (editor == m_editor) {
        m_editor = nullptr;
        m_editorIndex = QPersistentModelIndex();
    }
}

void KvGrid::closeActiveEditor(bool commit)
{
    // Copied first, since closeEditor clears m_editor.
    QWidget* editor = m_editor;
    if (!editor)
        return;
    if (commit)
        commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Does nothing while an editor is open or when the current cell is not editable; AllEditTriggers
// tells edit the program opened it.
void KvGrid::openEditorAtCurrent()
{
    const QModelIndex current = currentIndex();
    if (m_editor || !current.isValid() || !(m_model->flags(current) & Qt::ItemIsEditable))
        return;
    edit(current, QAbstractItemView::AllEditTriggers, nullptr);
}

void KvGrid::writeFromEditor(int row, int column, const QString& text)
{
    // Out-of-range cells are ignored; unchanged text writes nothing and emits no cellEdited.
    if (row < 0 || row >= m_model->rowCount() || column < 0 || column >= m_model->columnCount())
        return;
    if (m_model->text(row, column) == text)
        return;
    // True only while this one model write runs.
    m_writingFromEditor = true;
    m_model->setText(row, column, text);
    m_writingFromEditor = false;
    emit cellEdited(row, column);
}

// The editor's value is committed and the editor closed before the current cell moves, so the
// value stays with the cell it was typed into.
void KvGrid::editorKey(QWidget* editor, EditorKey key)
{
    if (key == EditorKey::None)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    // The focus stays in the grid, wherever the editor had it (its drop-down, say).
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    switch (key) {
    case EditorKey::Enter:
        // Goes right in a list grid and down in a fixed grid, as setup chose.
        moveOnEnter();
        break;
    case EditorKey::Up:
        moveBy(-1, 0);
        break;
    case EditorKey::Down:
        moveBy(1, 0);
        break;
    case EditorKey::Left:
        moveBy(0, -1);
        break;
    case EditorKey::Right:
        moveBy(0, 1);
        break;
    case EditorKey::Tab:
    case EditorKey::Backtab:
        focusNextPrevChild(key == EditorKey::Tab);
        return;
    case EditorKey::None:
        return;
    }
}

// Returns whether the current cell moved. With no current cell it goes to row 0's first data
// column instead.
bool KvGrid::moveBy(int rows, int columns)
{
    QModelIndex current = currentIndex();
    if (!current.isValid()) {
        setCurrentCell(0, firstDataColumn());
        return currentIndex().isValid();
    }
    // The row is clamped to the grid, so moving past the top or bottom stays on the edge row.
    const int row = qBound(0, current.row() + rows, m_model->rowCount() - 1);
    int column = current.column();
    if (columns != 0) {
        int c = column + columns;
        // Steps past hidden and fixed columns in the same direction; with columns row number,
        // delete mark, a hidden one, then 3, moving left from 3 finds none and stays.
        while (c >= 0 && c < m_model->columnCount() && !isNavigableColumn(c))
            c += columns;
        if (c >= 0 && c < m_model->columnCount())
            column = c;
    }
    if (row == current.row() && column == current.column())
        return false;
    selectionModel()->setCurrentIndex(m_model->index(row, column),
                                      QItemSelectionModel::ClearAndSelect);
    return true;
}

void KvGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Normally the base view commits and closes the editor itself; if it is still recorded at
    // another cell, it is closed here with its value kept.
    if (m_editor && m_editorIndex != current) {
        // Qt commits and closes the previous editor; keep our record in step.
        QTableView::currentChanged(current, previous);
        if (m_editor && m_editorIndex != current)
            closeActiveEditor(true);
    } else {
        QTableView::currentChanged(current, previous);
    }
    updateInputMethod(current);
}

void KvGrid::updateInputMethod(const QModelIndex& current)
{
    // Item views enable the input method only on editable cells; here it follows the
    // column, so that Japanese typed onto a name cell starts its editor in Japanese.
    bool enabled = false;
    Qt::InputMethodHints hints = Qt::ImhNone;
    // A cell that is not editable, or no current cell, leaves the input method off.
    if (current.isValid() && (m_model->flags(current) & Qt::ItemIsEditable)) {
        const GridColumn& col = column(current.column());
        switch (col.ime) {
        // Disabled turns the input method off; Closed keeps it available but starting in Latin;
        // Hiragana and Katakana just turn it on.
        case ImeMode::Disabled:
            hints = Qt::ImhLatinOnly;
            break;
        case ImeMode::Closed:
            enabled = true;
            hints = Qt::ImhPreferLatin;
            break;
        case ImeMode::Hiragana:
        case ImeMode::Katakana:
            enabled = true;
            break;
        }
        // Numbers take no input method; a date may be typed in the era calendar (令和).
        if (col.kind == GridColumn::Kind::Number)
            enabled = false;
        if (col.kind == GridColumn::Kind::Date) {
            enabled = true;
            hints = Qt::ImhPreferLatin;
        }
    }
    setAttribute(Qt::WA_InputMethodEnabled, enabled);
    setInputMethodHints(hints);
    // Without focus the input method is not asked to re-read the hints.
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

// A step that lands on a fixed column, as Home does on a list grid's row number, is pushed right
// to the first navigable column of that row; with none, the current cell stays.
QModelIndex KvGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    QModelIndex index = QTableView::moveCursor(action, modifiers);
    if (!index.isValid() || !isFixedColumn(index.column()))
        return index;
    // The fixed columns of a list grid never hold the current cell.
    for (int c = index.column(); c < m_model->columnCount(); ++c) {
        if (isNavigableColumn(c))
            return m_model->index(index.row(), c);
    }
    return currentIndex();
}

void KvGrid::keyPressEvent(QKeyEvent* event)
{
    // Keys that reach the grid while its editor is open (sent to the grid before the
    // first of them opened the editor) go on into the editor, in their order.
    if (m_editor && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        QWidget* target = m_editor;
        while (target->focusProxy())
            target = target->focusProxy();
        QCoreApplication::sendEvent(target, event);
        return;
    }
    // Keys the spreadsheet handling consumes never reach the base view; the rest may open an
    // editor through AnyKeyPressed.
    if (spreadsheetKey(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void KvGrid::focusInEvent(QFocusEvent* event)
{
    // A scroll area brings a widget that takes the focus by Tab into view, which would
    // throw the page to the grid's top; the page stays where the user had it.
    if (m_keepPageScroll && !m_closingEditor)
        m_pageScroll->keepPosition();
    QTableView::focusInEvent(event);
    // Arriving by Tab with no current cell selects the first editable one.
    if (!currentIndex().isValid())
        selectFirstEditableCell();
}

// ----------------------------------------------------------------- page scrolling

void KvGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Called on every show, as the grid may have been moved into another scroll area while hidden.
    m_pageScroll->watch();
}

void KvGrid::closePopups()
{
    // The editor moves with its cell, but a dropped-down list or calendar is a window of
    // its own and would stay behind.
    if (auto* combo = qobject_cast<QComboBox*>(m_editor.data()))
        combo->hidePopup();
    else if (auto* date = qobject_cast<GridDateEditor*>(m_editor.data()))
        date->hideCalendar();
}

// ----------------------------------------------------------------- mouse

int KvGrid::dropTargetRow(const QPoint& viewportPos) const
{
    // Returns -1 only with no rows.
    if (m_model->rowCount() == 0)
        return -1;
    int row = rowAt(viewportPos.y());
    // Above the viewport the target is the first visible row; below it, or under the last row, it
    // is the last row.
    if (row < 0)
        row = viewportPos.y() < 0 ? rowAt(0) : m_model->rowCount() - 1;
    return qBound(0, row, m_model->rowCount() - 1);
}

void KvGrid::mousePressEvent(QMouseEvent* event)
{
    // Presses on fixed columns never reach the base view, so those cells never become current or
    // selected.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && isFixedColumn(index.column())) {
        m_pressedFixed = QPersistentModelIndex();
        m_dragFrom = -1;
        m_dragging = false;
        // A left press on a row number may become a drag; on the delete mark it may become a
        // click.
        if (event->button() == Qt::LeftButton) {
            m_pressedFixed = index;
            if (column(index.column()).kind == GridColumn::Kind::RowNumber) {
                m_dragFrom = index.row();
                m_dragTarget = index.row();
                m_dragStart = event->position().toPoint();
            }
        }
        // Focus comes to the grid so its keys work after the press.
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void KvGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragFrom >= 0 && (event->buttons() & Qt::LeftButton)) {
        const QPoint pos = event->position().toPoint();
        // A drag starts only once the pointer has moved the platform's drag distance, measured as
        // the Manhattan length.
        if (!m_dragging &&
            (pos - m_dragStart).manhattanLength() >= QApplication::startDragDistance()) {
            m_dragging = true;
            viewport()->setCursor(Qt::SizeVerCursor);
        }
        if (m_dragging) {
            // Dragging past the edge scrolls the grid a row at a time.
            if (pos.y() < 0)
                verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
            else if (pos.y() > viewport()->height())
                verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
            m_dragTarget = dropTargetRow(pos);
            viewport()->update();
        }
        event->accept();
        return;
    }
    // Moving after a press on a fixed cell without dragging is swallowed, so the base view does
    // not extend a selection.
    if (m_pressedFixed.isValid()) {
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void KvGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // State is copied and reset before acting, so moveRow and the modal question in deleteRowAsk
    // run with no drag under way.
    const QPersistentModelIndex pressed = m_pressedFixed;
    const bool dragging = m_dragging;
    const int from = m_dragFrom;
    const int to = m_dragTarget;
    m_pressedFixed = QPersistentModelIndex();
    m_dragFrom = -1;
    m_dragTarget = -1;
    m_dragging = false;
    if (dragging) {
        viewport()->unsetCursor();
        viewport()->update();
        // Dropping back on the pressed row is ignored by moveRow.
        moveRow(from, to);
        event->accept();
        return;
    }
    if (pressed.isValid()) {
        event->accept();
        // A click is a press and release on the same cell; only "行削除" acts on it.
        if (event->button() == Qt::LeftButton &&
            indexAt(event->position().toPoint()) == QModelIndex(pressed) &&
            column(pressed.column()).kind == GridColumn::Kind::DeleteMark)
            deleteRowAsk(pressed.row());
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

// Qt sends press, release, double-click, release; clearing the press here sends the last release
// to the base view, so a double-click on "行削除" asks only once.
void KvGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && isFixedColumn(index.column())) {
        // The first click of the pair has already acted.
        m_pressedFixed = QPersistentModelIndex();
        m_dragFrom = -1;
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void KvGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!m_dragging || m_dragTarget < 0 || m_dragTarget == m_dragFrom)
        return;
    // Where the dragged row will land: above the target when moving up, below it when
    // moving down.
    int y = rowViewportPosition(m_dragTarget);
    // Moving row 2 to row 5 draws the line under row 5, where the moved row will sit.
    if (m_dragTarget > m_dragFrom)
        y += rowHeight(m_dragTarget);
    QPainter painter(viewport());
    // A 3-pixel bar centred on the row boundary, in the highlight colour.
    painter.fillRect(QRect(0, y - 1, viewport()->width(), 3), palette().highlight());
}
