#pragma once

#include "pagerows/PageRows.h"
#include "pages/PageForm.h"

class QGridLayout;
class QWidget;

// Lays out a page's rows for one edition in the page's grid panel:
//
//   column 0  the row label (grey, red when required), one width for the whole page
//   column 1  the row's fields and captions, each field at its own width
//   column 2  the hint (a caption right of the field; wraps)
//   column 3  the example (wraps)
//
// A row without hint and example lets its fields run on over the free columns. Tables
// sit under the label column with their row labels as wide as the page's labels, so
// their cells line up with the fields above. Rows and fields of other editions are not
// built at all. Every input gets its row label as buddy (table cells and second fields
// of a row get an accessible name instead), and the tab order follows the rows top to
// bottom, left to right.
class PageBuilder
{
public:
    PageBuilder(QWidget* panel, QGridLayout* grid, Edition edition);

    PageForm build(const QList<RowSpec>& rows);

private:
    int labelWidth(const QList<RowSpec>& rows) const;
    void addFieldsRow(const RowSpec& row, int gridRow);
    void addTable(const RowSpec& row, int gridRow);
    // The widgets of one field; captions give a label and no field.
    QWidget* makeField(const FieldSpec& spec, QWidget* parent);
    QWidget* makeRadio(const FieldSpec& spec, QWidget* parent, BuiltField& built);
    int fieldWidth(const FieldSpec& spec) const;
    bool present(EditionMask editions) const;
    void registerWidget(const QString& name, QWidget* widget);
    void noteFocus(QWidget* widget);
    void widen(int column, int width);

    QWidget* m_panel;
    QGridLayout* m_grid;
    Edition m_edition;
    int m_em = 12;
    int m_labelWidth = 0;
    PageForm m_form;
    QList<QWidget*> m_focusOrder;
    int m_columnWidths[4] = {0, 0, 0, 0};
};
