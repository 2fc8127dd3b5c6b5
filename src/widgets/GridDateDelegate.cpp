#include "GridDateDelegate.h"

#include "GridColumn.h"
#include "GridDateEditor.h"
#include "GridValues.h"

QWidget* GridDateDelegate::makeEditor(QWidget* parent, const QModelIndex& index) const
{
    auto* editor = new GridDateEditor(parent);
    editor->setFrame(false);
    if (column(index).commit == GridColumn::Commit::OnChange) {
        commitOnChange(editor);
        auto* self = const_cast<GridDateDelegate*>(this);
        connect(editor, &GridDateEditor::datePicked, self,
                [self, editor] { emit self->commitData(editor); });
    }
    return editor;
}

void GridDateDelegate::loadEditor(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<GridDateEditor*>(editor))
        edit->setText(gridvalues::dateCell(index.data(Qt::EditRole).toString()));
}

void GridDateDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                    const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<GridDateEditor*>(editor))
        writeCell(index, gridvalues::dateCell(edit->text()));
}
