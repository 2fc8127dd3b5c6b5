#pragma once

#include "widgets/GridDelegate.h"

// Editor of the number columns: a right-aligned line edit of at most 17 characters
// that shows the cell without separators and writes "#,##0" back (text that is no
// number goes back without its commas).
class GridNumberDelegate : public GridDelegate
{
    Q_OBJECT

public:
    using GridDelegate::GridDelegate;

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    QWidget* makeEditor(QWidget* parent, const QModelIndex& index) const override;
    void loadEditor(QWidget* editor, const QModelIndex& index) const override;
};
