#pragma once

#include "pagerows/GridColumn.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class KvGrid;

// Headings drawn above a grid, lined up with its columns: the columns' own titles
// (from the grid's column table; "\n" breaks a line) and, above them, group headings
// that span several columns ("営業区分" over its five columns). A group whose columns
// have no titles of their own takes the whole height. Narrow columns may show their
// title vertically, one character under the other.
//
// The grid's own header row stays hidden; its titles remain in the model for screen
// readers.
class GridHeadingBand : public QWidget
{
    Q_OBJECT
public:
    using Group = GridHeadingGroup;

    explicit GridHeadingBand(KvGrid* grid, QWidget* parent = nullptr);

    void setGroups(const QList<Group>& groups);
    void setVertical(int column, bool vertical = true);
    void setColor(int column, const QColor& color);
    // Re-reads the grid's columns (after KvGrid::setup).
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The title text as drawn vertically (a long-vowel bar turns upright).
    static QString verticalText(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Cell
    {
        QRect rect;
        QString text;
        bool vertical = false;
        QColor color;
    };
    QList<Cell> cells() const;
    int lineHeight() const;
    int groupRowHeight() const;
    int titleRowHeight() const;
    // The column's left edge and width in band coordinates; width 0 when hidden.
    QPair<int, int> columnSpan(int column) const;
    const Group* groupOf(int column) const;
    bool groupHasTitles(const Group& group) const;

    KvGrid* m_grid;
    QList<Group> m_groups;
    QMap<int, bool> m_vertical;
    QMap<int, QColor> m_colors;
};
