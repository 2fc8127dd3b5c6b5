#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QFrame;

// Date editor of the grids: a line edit that takes a date as the date fields do
// (2027/4/1, R9/4/1, 令和9年4月1日, full-width digits alike) with a calendar that drops down from a
// button at its right end, or on Alt+Down and F4. The calendar is a child of the editor, so opening
// it does not count as leaving the cell.
class GridDateEditor : public QLineEdit
{
    Q_OBJECT

public:
    explicit GridDateEditor(QWidget* parent = nullptr);

    bool calendarVisible() const;

public slots:
    void showCalendar();
    void hideCalendar();

signals:
    // A date was picked in the calendar (the text already holds it).
    void datePicked(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick(const QDate& date);

    QFrame* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
};
