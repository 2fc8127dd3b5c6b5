#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class CalcEdit;
class KvGrid;
class QLabel;

// The totals under the construction business types grid: each total field sits exactly
// under its column, its caption above it ("完成工事高" "合計"; one "技術職員数合計"
// over all staff columns).
class KibogyoshuKojiTotals : public QWidget
{
    Q_OBJECT
public:
    explicit KibogyoshuKojiTotals(KvGrid* grid, QWidget* parent = nullptr);

    // A total field under a column, named "plKEdt" + key.
    CalcEdit* addTotal(const QString& key, int column);
    // A caption over the columns first to last; it names the first total under it.
    QLabel* addCaption(const QString& text, int first, int last);

    CalcEdit* total(const QString& key) const { return m_totals.value(key); }
    QStringList keys() const { return m_order; }

    // Lines the fields up with the grid's columns again (after KvGrid::setup).
    void relayout();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placed
    {
        QWidget* widget = nullptr;
        int first = 0;
        int last = 0;
        bool caption = false;
    };
    // Left edge and width of the columns first to last, in the grid's coordinates.
    QPair<int, int> span(int first, int last) const;
    int captionHeight() const;
    int fieldHeight() const;

    KvGrid* m_grid;
    QList<Placed> m_placed;
    QMap<QString, CalcEdit*> m_totals;
    QStringList m_order;
};
