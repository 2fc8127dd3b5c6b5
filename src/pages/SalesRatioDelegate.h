#pragma once

#include "widgets/GridDelegate.h"

// Darnow goods: the ratio editor laid over a share-of-sales cell. Every change of its
// text writes the clamped value into the cell at once (SalesRatio::fromEditor), so the
// other-sales ratio follows while the user types; a cell the user only passes through
// is left as it is.
class SalesRatioDelegate : public GridDelegate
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
