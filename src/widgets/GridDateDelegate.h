#pragma once

#include "widgets/GridDelegate.h"

// Editor of the date columns (GridDateEditor): writes "yyyy/mm/dd", or an empty cell
// for an empty, unparsable or zero date.
class GridDateDelegate : public GridDelegate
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
