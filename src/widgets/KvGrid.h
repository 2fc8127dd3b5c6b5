#pragma once

#include "GridColumn.h"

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
// The editor of an editable cell opens when the cell becomes current while the grid has
// the focus. Enter writes the value back and moves right (list grids) or down
// (fixed-row grids); in the last column or row it stays. Tab leaves the grid. When the
// grid scrolls, an open editor writes its value back and closes.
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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool isFixedColumn(int column) const;
    bool isNavigableColumn(int column) const;
    bool moveBy(int rows, int columns);
    bool moveOnEnter();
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
    bool m_suppressAutoOpen = false;
    bool m_writingFromEditor = false;

    QPersistentModelIndex m_pressedFixed; // fixed cell under a pending click
    int m_dragFrom = -1;
    int m_dragTarget = -1;
    bool m_dragging = false;
    QPoint m_dragStart;
};
