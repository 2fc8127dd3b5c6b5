#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

// Date field with a real empty state: a line edit and a button that opens a calendar.
// Empty is empty, not a sentinel date. The user types the date as on paper, with the
// Western year or in the era calendar (2027/4/1, 20270401, R9/4/1, 令和9年4月1日; see
// parseDateInput), full-width digits included; once the field is left it shows the date
// as yyyy/MM/dd, whatever the locale. A text that is no date (2027/02/30, H31/5/1) is
// kept as typed when the user leaves the field: the field is marked (colour, tooltip)
// and the window's status bar says "日付が正しくありません", with no box that would take
// the keys typed next; the text is what the field stores, so nothing typed goes away
// unseen. The field's focus goes to the line edit, so a label's buddy may be the
// DateEdit itself.
class DateEdit : public QWidget
{
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);

    // "yyyy/MM/dd", "" when the field holds no date, or the text as typed when it is
    // no date (isInvalid()).
    QString storedText() const { return m_stored; }
    // Accepts yyyy/m/d; empty text (or the empty mask "    /  /  " of older files),
    // 1899/12/30 and 1899/12/31 (the no-date values of the data) give an empty field; any other
    // text that is no date is kept as it stands and marked.
    void setStoredText(const QString& text);
    // The field holds a text that is no date.
    bool isInvalid() const { return m_invalid; }

    QDate date() const;
    void setDate(const QDate& date); // an invalid date empties the field
    void clear();

    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* calendarButton() const { return m_button; }

public slots:
    void showCalendar();

signals:
    void storedTextChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeEdited();
    void settleText();
    void markAndTell(const QString& typed);
    void pickDate(const QDate& date);
    void setStored(const QString& stored);
    void setInvalid(bool invalid);
    QString fieldName() const;

    QLineEdit* m_edit = nullptr;
    QToolButton* m_button = nullptr;
    QWidget* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    QString m_stored;
    bool m_invalid = false;
    // The wrong text the user was last told about; leaving again says nothing new.
    QString m_reported;
};
