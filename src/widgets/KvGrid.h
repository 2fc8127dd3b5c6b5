#pragma once

#include "pagerows/GridColumn.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QTableView>

class GridModel;
class GridPageScroll;
class QPushButton;

// The editable grid of the entry pages. A page describes its columns (GridColumn) and
// the grid does the rest: cells of plain text, one editor per column kind laid exactly
// over the current cell, the write-back rules of each kind, the keyboard, the input
// method per column, and for list grids the row numbers, "行削除" and row moving.
//
// List grids: column 0 is the row number (1..n, drag it to move the row, saved as
// RowID), column 1 reads "行削除" (a click asks and deletes the row); at least one row
// always remains. Fixed-row grids: the page sets the rows; the user fills in values.
//
// It works as a spreadsheet does. The current cell is selected; typing on it replaces its
// value (the first key or input-method text opens the cell's editor with the value
// selected), F2 or a double-click edits it with the caret at the end, Delete empties it.
// Enter writes an open editor's value back and moves right (list grids) or down
// (fixed-row grids) to the next cell that can be edited, passing over read-only and
// locked cells; in the last such cell it stays. Tab and Shift+Tab go to the next or
// previous editable cell, row after row, and leave the grid after the last one;
// Ctrl+Tab leaves at once. The focus stays in the grid after an editor is closed. The
// arrows move over every cell. Ctrl+F finds a row by its text (F3 the next one), and on
// list grids Ctrl+D (or 「行の複製」 in the context menu) duplicates the current row. A
// read-only or text cell shows its whole text as a tooltip. When the grid scrolls, an
// open editor writes its value back and closes.
class KvGrid : public QTableView
{
    Q_OBJECT

public:
    enum class Kind
    {
        List,      // rows added and deleted by the user; columns 0 and 1 are fixed
        FixedRows, // rows set by the page
    };
    enum class EnterMoves
    {
        Right,
        Down,
    };
    // Keys an editor hands to the grid.
    enum class EditorKey
    {
        None,
        Enter,
        Up,
        Down,
        Left,
        Right,
        Tab,
        Backtab,
    };

    explicit KvGrid(QWidget* parent = nullptr);
    ~KvGrid() override;

    // Sets the grid up afresh: all cells cleared, the columns (widths, editors) taken, and
    // rowCount empty rows (a list grid: one row numbered 1, whatever rowCount says).
    // A list grid's columns must begin with GridColumn::rowNumber() and deleteMark().
    void setup(Kind kind, const QList<GridColumn>& columns, int rowCount = 1);

    Kind gridKind() const { return m_kind; }
    const QList<GridColumn>& columns() const;
    const GridColumn& column(int column) const;
    int rowCount() const;
    int columnCount() const;
    // First column the current cell may be in (2 on list grids).
    int firstDataColumn() const { return m_kind == Kind::List ? 2 : 0; }

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // At least one row. A list grid's new rows get "行削除" and their number.
    void setRowCount(int rowCount);
    QStringList rowTexts(int row) const;
    void setRowTexts(int row, const QStringList& texts);
    QList<QStringList> rows() const;
    // Row count := rows (at least one); a list grid's column 1 always reads "行削除".
    void setRows(const QList<QStringList>& rows);

    // Keys of the columns that have one, in column order (RowID first on list grids).
    QStringList recordKeys() const;
    // One record per row: key -> the cell's text through the column's toFile.
    QList<GridRecord> rowsAsRecords() const;
    // One row per record (at least one row): each keyed column takes its key's value
    // through fromFile (a missing key gives an empty cell); RowID is taken as stored.
    void setRowsFromRecords(const QList<GridRecord>& records);

    // Items of a PickList or CodeCombo column (a page fills them from the master list).
    void setColumnItems(int column, const QStringList& items);
    void setColumnItemsProvider(int column, std::function<QStringList()> provider);
    // A locked cell is painted silver and cannot be edited.
    void setCellLocked(int row, int column, bool locked);
    bool isCellLocked(int row, int column) const;

    void setEnterMoves(EnterMoves moves) { m_enterMoves = moves; }
    EnterMoves enterMoves() const { return m_enterMoves; }
    // When the grid takes the focus, the page's scroll area keeps its position instead of
    // scrolling the grid into view. On by default.
    void setKeepPageScrollOnFocus(bool keep) { m_keepPageScroll = keep; }
    // Height for this many rows below the headings.
    void setVisibleRows(int rows);
    // Shows the column titles as headings above the cells (on when any title is set).
    void setHeadingsVisible(bool visible);

    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int column);
    // Whether the cell's value can be edited (not fixed, hidden, read-only or locked).
    bool isEditableCell(int row, int column) const;
    // The first cell of the row (from column from on) that can be edited; -1 for none.
    int firstEditableColumn(int row, int from = 0) const;
    // Makes the first editable cell of the grid current (row 0 first), as a page does
    // when the user arrives on it.
    void selectFirstEditableCell();

    // The add-row button "新規行追加", wired to addRow(); the page places it.
    QPushButton* createAddRowButton(QWidget* parent);
    // The editor open over the current cell, if any.
    QWidget* activeEditor() const { return m_editor; }
    // Writes an open editor's value back and closes it (before saving or leaving a page).
    void commitEditor();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Used by the column delegates.
    void noteEditor(QWidget* editor, const QModelIndex& index);
    void writeFromEditor(int row, int column, const QString& text);
    bool isWritingFromEditor() const { return m_writingFromEditor; }
    void editorKey(QWidget* editor, EditorKey key);

public slots:
    // Appends an empty row, numbers it, makes its first data cell current and focuses the
    // grid. Returns the new row's index.
    int addRow();
    // Asks "N行目を削除してもよろしいですか？" and deletes the row on Yes.
    bool deleteRowAsk(int row);
    // Deletes without asking; the only row is emptied instead.
    void deleteRow(int row);
    // The row ends up at index to; all rows are renumbered.
    void moveRow(int from, int to);
    // Writes 1, 2, ... into column 0 of a list grid.
    void setRowNumbers();
    // List grids: inserts a copy of the row below it and makes the copy's cell in the
    // current column current. Returns the copy's index, or -1.
    int duplicateRow(int row);
    // Asks for a text (Ctrl+F) and finds the next row holding it.
    void findRowAsk();
    // The next row after the current one (wrapping) with a cell containing text,
    // full-width and half-width alike; it becomes current. False when none does.
    bool findRow(const QString& text);

signals:
    // An editor wrote a new text into the cell.
    void cellEdited(int row, int column);
    void rowAdded(int row);
    void rowDeleted(int row);
    void rowMoved(int from, int to);

protected:
    using QTableView::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyboardSearch(const QString& search) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool isFixedColumn(int column) const;
    bool isNavigableColumn(int column) const;
    bool moveBy(int rows, int columns);
    bool moveOnEnter();
    // Tab: the next (or previous) editable cell, row after row; false at the end.
    bool moveTab(bool forward);
    // Keys the grid itself handles while no editor is open; true when taken.
    bool spreadsheetKey(QKeyEvent* event);
    void clearCurrentCell();
    // Opens the current cell's editor with its drop-down (F4, Alt+Down).
    void openPopupAtCurrent();
    void openEditorAtCurrent();
    void closeActiveEditor(bool commit);
    void closePopups();
    void updateInputMethod(const QModelIndex& current);
    void ensureDeleteMarks();
    void applyColumnLayout();
    int firstNavigableColumn() const;
    int dropTargetRow(const QPoint& viewportPos) const;

    GridModel* m_model;
    GridPageScroll* m_pageScroll;
    Kind m_kind = Kind::FixedRows;
    EnterMoves m_enterMoves = EnterMoves::Down;
    bool m_keepPageScroll = true;
    int m_visibleRows = 0;

    QPointer<QWidget> m_editor;
    QPersistentModelIndex m_editorIndex;
    bool m_closingEditor = false;
    bool m_writingFromEditor = false;

    QString m_lastFind;

    QPersistentModelIndex m_pressedFixed; // fixed cell under a pending click
    int m_dragFrom = -1;
    int m_dragTarget = -1;
    bool m_dragging = false;
    QPoint m_dragStart;
};
