#pragma once

#include "pagerows/PageRows.h"

#include <QHash>
#include <QList>
#include <QString>

class QLabel;
class QRadioButton;
class QWidget;

// A field as the builder made it.
struct BuiltField
{
    FieldSpec spec;
    QWidget* widget = nullptr;    // the field; for radio buttons the frame holding them
    QList<QRadioButton*> buttons; // Radio only, in caption order
};

// What PageBuilder made of a page's rows: the widgets by object name and the rows by
// id, so that a page can show, hide, enable and re-caption whole rows.
class PageForm
{
public:
    // nullptr when no such widget was built (another edition's row, say).
    QWidget* widget(const QString& name) const { return m_widgets.value(name); }
    template <typename T> T* get(const QString& name) const
    {
        return qobject_cast<T*>(widget(name));
    }

    // Every field of the page in the order of its table, captions excluded.
    const QList<BuiltField>& fields() const { return m_fields; }
    const BuiltField* field(const QString& name) const;

    bool hasRow(const QString& rowId) const { return m_rows.contains(rowId); }
    QStringList rowIds() const { return m_rowOrder; }
    QLabel* rowLabel(const QString& rowId) const;
    // Label, fields, captions, hint and example of the row.
    QList<QWidget*> rowWidgets(const QString& rowId) const;
    // The fields of the row (radio frames, not their buttons).
    QList<QWidget*> rowFields(const QString& rowId) const;
    int gridRow(const QString& rowId) const;

    void setRowVisible(const QString& rowId, bool visible) const;
    // Enables or disables the row's fields; disabled fields show silver.
    void setRowEnabled(const QString& rowId, bool enabled) const;

private:
    friend class PageBuilder;

    struct Row
    {
        QLabel* label = nullptr;
        QList<QWidget*> widgets;
        QList<QWidget*> fields;
        int gridRow = -1;
    };

    QHash<QString, QWidget*> m_widgets;
    QList<BuiltField> m_fields;
    QHash<QString, Row> m_rows;
    QStringList m_rowOrder;
};
