/*
 * Turns the base line edit into a number editor: the validator rather than the edit's maximum
 * length limits what is typed, the editor is loaded without commas and its text goes back through
 * numberCell.
 */
#include "widgets/GridNumberDelegate.h"

#include "pagerows/GridColumn.h"
#include "widgets/AmountValidator.h"
#include "widgets/GridValues.h"

#include <QLineEdit>

QWidget* GridNumberDelegate::makeEditor(QWidget* parent, const QModelIndex& index) const
{
    QWidget* editor = GridDelegate::makeEditor(parent, index);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // A column with no maximum length gets 17 characters.
        const int maxChars = column(index).maxLength > 0 ? column(index).maxLength : 17;
        // The commas do not count against the limit; the validator keeps it.
        edit->setMaxLength(32767);
        edit->setValidator(new AmountValidator(maxChars, edit));
        edit->setInputMethodHints(edit->inputMethodHints() | Qt::ImhFormattedNumbersOnly);
    }
    return editor;
}

void GridNumberDelegate::loadEditor(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::EditRole).toString().remove(QLatin1Char(',')));
}

void GridNumberDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                      const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        writeCell(index, gridvalues::numberCell(edit->text()));
}
