#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

// Date field with a real empty state: a line edit masked "____/__/__" (always
// yyyy/MM/dd, whatever the locale) and a button that opens a calendar. Empty is empty,
// not a sentinel date. A text that is no date (2027/02/30, a missing day) is kept as
// typed when the user leaves the field: the field is marked and says
// "日付が正しくありません", and the text is what the field stores, so nothing typed goes
// away unseen. The field's focus goes to the line edit, so a label's buddy may be the
// DateEdit itself.
class DateEdit : public QWidget
{
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);

    // "yyyy/MM/dd", "" when the field holds no date, or the text as typed when it is
    // no date (isInvalid()).
    QString storedText() const { return m_stored; }
    // Accepts yyyy/m/d; empty text, 1899/12/30 and 1899/12/31 (the no-date values of
    // the data) give an empty field; any other text that is no date is kept as it
    // stands and marked.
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
