/*
 * Builds the line editor for a share-of-sales cell and writes its text into the cell on two paths:
 * on each keystroke, and when the grid commits the editor. Both paths pass the text through
 * salesratio::fromEditor and then shortest before calling writeCell.
 */
#include "pages/SalesRatioDelegate.h"

#include "pagerows/SalesRatio.h"

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QRegularExpressionValidator>

QWidget* SalesRatioDelegate::makeEditor(QWidget* parent, const QModelIndex& index) const
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("jvclcEdt_Kibogyoshu_Buppin"));
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // ",0.0": one decimal, at most five characters ("100.0").
    edit->setMaxLength(5);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9,]*\\.?[0-9]?")), edit));
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The persistent index follows the cell if rows move and becomes invalid if the cell is
    // removed, so a late signal from an editor whose cell is gone writes nothing.
    const QPersistentModelIndex cell(index);
    connect(edit, &QLineEdit::textEdited, this, [this, cell](const QString& text) {
        if (cell.isValid())
            writeCell(cell, salesratio::shortest(salesratio::fromEditor(text)));
    });
    return edit;
}

void SalesRatioDelegate::loadEditor(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::EditRole).toString());
}

void SalesRatioDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                      const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (edit && edit->isModified())
        writeCell(index, salesratio::shortest(salesratio::fromEditor(edit->text())));
}
