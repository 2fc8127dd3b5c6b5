#pragma once

#include <QComboBox>

// Combo box of the grids: its drop-down list opens as wide as its widest item (in the
// combo's font) plus 6 pixels, plus a scroll bar's width when the list scrolls.
class GridComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit GridComboBox(QWidget* parent = nullptr);

    int dropDownWidth() const;
    void showPopup() override;
};
