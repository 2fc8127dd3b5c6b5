#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class KvGrid;
struct GridColumn;

// Editor of the text columns and the base of the other column kinds' delegates. The
// editor covers exactly its cell; keys that leave the cell (Enter, Up, Down, Tab, and
// Left/Right at the edge of the text) are handed to the grid, which writes the value
// back and moves on.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(KvGrid* grid);

    // Builds the column's editor (makeEditor) and tells the grid about it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const final;
    // Loads the cell into the editor (loadEditor), except while that editor is writing
    // the cell: its own text must not be put back under the caret.
    void setEditorData(QWidget* editor, const QModelIndex& index) const final;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    virtual QWidget* makeEditor(QWidget* parent, const QModelIndex& index) const;
    virtual void loadEditor(QWidget* editor, const QModelIndex& index) const;
    bool eventFilter(QObject* object, QEvent* event) override;

    KvGrid* grid() const { return m_grid; }
    const GridColumn& column(const QModelIndex& index) const;
    // Writes an editor's value into the cell (the grid reports the edit).
    void writeCell(const QModelIndex& index, const QString& text) const;
    // Writes the value of this editor back on every change of its text.
    void commitOnChange(QWidget* editor) const;
    // True while setModelData runs for a change of the editor's text rather than for
    // the user leaving the cell: a value on its way is not yet wrong.
    bool isChangeCommit() const { return m_changeCommit; }

private:
    KvGrid* m_grid;
    bool m_changeCommit = false;
    // The editor made last, until its value is first loaded.
    mutable QPointer<QWidget> m_freshEditor;
};
