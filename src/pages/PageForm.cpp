#include "pages/PageForm.h"

#include <QLabel>
#include <QWidget>

const BuiltField* PageForm::field(const QString& name) const
{
    for (const BuiltField& f : m_fields)
        if (f.spec.name == name)
            return &f;
    return nullptr;
}

QLabel* PageForm::rowLabel(const QString& rowId) const
{
    return m_rows.value(rowId).label;
}

QList<QWidget*> PageForm::rowWidgets(const QString& rowId) const
{
    return m_rows.value(rowId).widgets;
}

QList<QWidget*> PageForm::rowFields(const QString& rowId) const
{
    return m_rows.value(rowId).fields;
}

int PageForm::gridRow(const QString& rowId) const
{
    return m_rows.value(rowId).gridRow;
}

void PageForm::setRowVisible(const QString& rowId, bool visible) const
{
    // The grid gives a row whose widgets are all hidden no height: the row collapses.
    for (QWidget* w : m_rows.value(rowId).widgets)
        w->setVisible(visible);
}

void PageForm::setRowEnabled(const QString& rowId, bool enabled) const
{
    for (QWidget* w : m_rows.value(rowId).fields) {
        // A field described as disabled stays so whatever its row does.
        const bool fixedOff = w->property("kvAlwaysDisabled").toBool();
        w->setEnabled(enabled && !fixedOff);
    }
}
