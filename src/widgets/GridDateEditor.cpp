/*
 * A line edit for date cells with a trailing arrow action that opens a calendar popup, made on
 * first use and kept. Picking a date writes yyyy/MM/dd, closes the popup, gives the focus back and
 * emits datePicked, which GridDateDelegate turns into a commit under OnChange.
 */
#include "widgets/GridDateEditor.h"

#include "widgets/ApplyImeMode.h"
#include "widgets/DigitInput.h"
#include "widgets/GridValues.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

GridDateEditor::GridDateEditor(QWidget* parent) : QLineEdit(parent)
{
    // No input mask: era dates (R9/4/1, 令和9年4月1日) are typed here too.
    setPlaceholderText(QStringLiteral("yyyy/mm/dd"));
    applyImeMode(this, ImeMode::Closed);
    setInputMethodHints(inputMethodHints() | Qt::ImhDate);
    // Full-width digits that are typed or pasted become half-width before the text is read.
    digitinput::install(this);
    QAction* drop =
        addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    drop->setText(QStringLiteral("カレンダー"));
    connect(drop, &QAction::triggered, this, &GridDateEditor::showCalendar);
}

bool GridDateEditor::calendarVisible() const
{
    return m_popup && m_popup->isVisible();
}

void GridDateEditor::showCalendar()
{
    // The popup is a child of the editor, so it is deleted along with the editor.
    if (!m_popup) {
        m_popup = new QFrame(this, Qt::Popup);
        m_popup->setFrameShape(QFrame::Box);
        auto* layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(1, 1, 1, 1);
        m_calendar = new QCalendarWidget(m_popup);
        m_calendar->setGridVisible(true);
        layout->addWidget(m_calendar);
        connect(m_calendar, &QCalendarWidget::clicked, this, &GridDateEditor::pick);
        connect(m_calendar, &QCalendarWidget::activated, this, &GridDateEditor::pick);
    }
    // The calendar opens on the date the text stands for, or on today when the text is empty or no
    // date.
    const QString shown = gridvalues::dateCell(text());
    const QDate date = QDate::fromString(shown, QStringLiteral("yyyy/MM/dd"));
    m_calendar->setSelectedDate(date.isValid() ? date : QDate::currentDate());
    m_popup->adjustSize();
    // Placed just below the editor's left edge.
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
    m_calendar->setFocus();
}

void GridDateEditor::hideCalendar()
{
    if (m_popup)
        m_popup->hide();
}

void GridDateEditor::pick(const QDate& date)
{
    setText(date.toString(QStringLiteral("yyyy/MM/dd")));
    hideCalendar();
    // Focus goes back to the editor, so editing the cell goes on there.
    setFocus();
    emit datePicked(date);
}

void GridDateEditor::keyPressEvent(QKeyEvent* event)
{
    // F4 or Alt+Down opens the calendar; the key goes no further, so the line edit never sees it.
    if (event->key() == Qt::Key_F4 ||
        (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
        showCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
