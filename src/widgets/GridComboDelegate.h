#pragma once

#include "widgets/GridDelegate.h"

// Editor of the pick-list and code-combo columns: an editable combo box. A pick list
// writes the text as it stands; a code combo writes its leading code characters.
class GridComboDelegate : public GridDelegate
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
