#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QScrollArea;
class QWidget;

// The page's scroll area as a grid sees it: the nearest QScrollArea above the grid.
// Reports when the page scrolls, and can hold the page still while the grid takes the
// focus (a scroll area brings a widget focused by Tab into view).
class GridPageScroll : public QObject
{
    Q_OBJECT

public:
    explicit GridPageScroll(QWidget* grid);
    ~GridPageScroll() override;

    QScrollArea* area() const;
    // Follows the scroll area the grid now lies in (call when the grid is shown).
    void watch();
    // Puts the page back where it is now once the pending events have run.
    void keepPosition();

signals:
    void pageScrolled();

private:
    QWidget* m_grid;
    QPointer<QScrollArea> m_watched;
    QList<QMetaObject::Connection> m_connections;
};
