/*
 * Edits date cells through GridDateEditor. On a change commit the cell follows the text only while
 * it reads as a date or is empty; on a final commit the text goes through dateCellKept, so a wrong
 * date is written as typed and reported, with its row and column title, when it differs from the
 * cell before.
 */
#include "widgets/GridDateDelegate.h"

#include "pagerows/GridColumn.h"
#include "widgets/FieldWarning.h"
#include "widgets/GridDateEditor.h"
#include "widgets/GridValues.h"
#include "widgets/KvGrid.h"

QWidget* GridDateDelegate::makeEditor(QWidget* parent, const QModelIndex& index) const
{
    auto* editor = new GridDateEditor(parent);
    editor->setFrame(false);
    if (column(index).commit == GridColumn::Commit::OnChange) {
        commitOnChange(editor);
        // commitData is a signal of the delegate and makeEditor is const, hence the cast; under
        // OnChange a picked date commits at once.
        auto* self = const_cast<GridDateDelegate*>(this);
        connect(editor, &GridDateEditor::datePicked, self,
                [self, editor] { emit self->commitData(editor); });
    }
    return editor;
}

void GridDateDelegate::loadEditor(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<GridDateEditor*>(editor)) {
        const QString cell = index.data(Qt::EditRole).toString();
        // A wrong date stays in front of the user until it is put right.
        edit->setText(gridvalues::isWrongDateCell(cell) ? cell : gridvalues::dateCell(cell));
    }
}

void GridDateDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                    const QModelIndex& index) const
{
    auto* edit = qobject_cast<GridDateEditor*>(editor);
    if (!edit)
        return;
    const QString date = gridvalues::dateCell(edit->text());
    if (isChangeCommit()) {
        // Half a date typed so far neither empties the cell nor counts as wrong.
        if (!date.isEmpty() || gridvalues::dateCellKept(edit->text()).isEmpty())
            writeCell(index, date);
        return;
    }
    const QString before = index.data(Qt::EditRole).toString();
    const QString kept = gridvalues::dateCellKept(edit->text());
    writeCell(index, kept);
    // Leaving a cell that already held the same wrong text says nothing again.
    if (gridvalues::isWrongDateCell(kept) && kept != before) {
        // Example: row index 2 and title "開 始 日" give "3行目 開始日".
        QString where = QString::number(index.row() + 1) + QStringLiteral("行目");
        const QString title = column(index).title.simplified().remove(QLatin1Char(' '));
        if (!title.isEmpty())
            where += QStringLiteral(" ") + title;
        fieldwarning::tell(grid(), fieldwarning::invalidDateText(where, kept));
    }
}
