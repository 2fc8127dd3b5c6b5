#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class KvGrid;
class QLabel;

// The row of column captions laid above a staff grid. A caption may stand over several
// columns ("有資格区分コード" over five); "\n" breaks a caption into two lines. The
// boxes follow the grid's column widths, so they line up with the cells below.
class StaffCaptionStrip : public QWidget
{
    Q_OBJECT
public:
    struct Caption
    {
        int column = 0;
        int span = 1;
        QString text;
    };

    StaffCaptionStrip(KvGrid* grid, QWidget* parent = nullptr);

    // Lays the captions out again for the grid's current columns.
    void setCaptions(const QList<Caption>& captions);
    QList<QLabel*> labels() const { return m_labels; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int columnLeft(int column) const;
    int columnsWidth(int column, int span) const;

    KvGrid* m_grid;
    QList<QLabel*> m_labels;
    int m_height = 40;
};
