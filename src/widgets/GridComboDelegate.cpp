/*
 * makeEditor builds an editable GridComboBox from the column's items, loadEditor selects the item
 * that matches the cell, and setModelData writes the text, for a code combo through
 * gridvalues::codeCellOfTyped. A text that matches no item leaves the cell unchanged; on a commit
 * that is not a change commit and when the text differs from the cell, it is reported in the
 * status bar.
 */
#include "widgets/GridComboDelegate.h"

#include "pagerows/GridColumn.h"
#include "widgets/ApplyImeMode.h"
#include "widgets/FieldWarning.h"
#include "widgets/GridComboBox.h"
#include "widgets/GridValues.h"
#include "widgets/KvGrid.h"

#include <QLineEdit>

QWidget* GridComboDelegate::makeEditor(QWidget* parent, const QModelIndex& index) const
{
    const GridColumn& col = column(index);
    auto* combo = new GridComboBox(parent);
    combo->setEditable(true);
    // NoInsert keeps typed text out of the list, so the items stay those of the column.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFrame(false);
    // A provider, when set, is used instead of the fixed list, and is called each time an editor
    // is made.
    combo->addItems(col.itemsProvider ? col.itemsProvider() : col.items);
    if (col.maxLength > 0)
        combo->lineEdit()->setMaxLength(col.maxLength);
    applyImeMode(combo, col.ime);
    if (col.commit == GridColumn::Commit::OnChange)
        commitOnChange(combo);
    return combo;
}

void GridComboDelegate::loadEditor(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    const GridColumn& col = column(index);
    const QString text = index.data(Qt::EditRole).toString();
    int item = combo->findText(text, Qt::MatchExactly);
    // A code cell shows the item it stands for, so the list opens on it.
    if (item < 0 && col.kind == GridColumn::Kind::CodeCombo && col.codeWidth > 0 &&
        !text.isEmpty()) {
        // Example: with codeWidth 3 the cell "012" matches the first item whose text starts with
        // "012".
        for (int i = 0; i < combo->count() && item < 0; ++i) {
            if (combo->itemText(i).left(col.codeWidth) == text)
                item = i;
        }
    }
    // Signals stay blocked while the cell is loaded, so setting the index and text emits nothing
    // that could write the cell back.
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(item);
    // Index -1 clears the edit text, so the cell's own text is put back after it.
    if (item < 0)
        combo->setEditText(text);
}

void GridComboDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                     const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    const GridColumn& col = column(index);
    const QString text = combo->currentText();
    if (col.kind != GridColumn::Kind::CodeCombo) {
        writeCell(index, text);
        return;
    }
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    // codeCellOfTyped gets the typed text, every item text and the code width; a result is what
    // the cell is given.
    if (const auto cell = gridvalues::codeCellOfTyped(text, items, col.codeWidth)) {
        writeCell(index, *cell);
        return;
    }
    // A text in no item keeps the cell as it was. Told only when the user leaves, and
    // not for a stored code the list does not know that the user merely passed over.
    if (isChangeCommit() || text == index.data(Qt::EditRole).toString())
        return;
    fieldwarning::tell(grid(), QStringLiteral("「%1」は一覧にありません。\r\n"
                                              "一覧から選ぶか、コードまたは名称を入力して"
                                              "ください。\r\n（入力は取り消しました）")
                                   .arg(text.trimmed()));
}
