#include "widgets/DateEdit.h"

#include "shell/DateInput.h"
#include "shell/LocalFunc.h"
#include "widgets/ApplyImeMode.h"
#include "widgets/DigitInput.h"
#include "widgets/FieldWarning.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFormat = QStringLiteral("yyyy/MM/dd");
const QDate kNoDate0(1899, 12, 30);
const QDate kNoDate1(1899, 12, 31);

bool isBlankMaskedText(const QString& shown)
{
    for (const QChar ch : shown) {
        if (ch != QLatin1Char('_') && ch != QLatin1Char('/') && ch != QLatin1Char(' '))
            return false;
    }
    return true;
}

} // namespace

DateEdit::DateEdit(QWidget* parent) : QWidget(parent)
{
    m_edit = new QLineEdit(this);
    // No input mask: an era date (R9/4/1, 令和9年4月1日) has other characters than a
    // yyyy/mm/dd date, and a mask would refuse them.
    m_edit->setPlaceholderText(QStringLiteral("yyyy/mm/dd"));
    applyImeMode(m_edit, ImeMode::Closed);
    m_edit->setInputMethodHints(m_edit->inputMethodHints() | Qt::ImhDate);
    digitinput::install(m_edit);
    m_edit->installEventFilter(this);

    m_button = new QToolButton(this);
    m_button->setText(QStringLiteral("▼"));
    m_button->setAccessibleName(QStringLiteral("カレンダーを開く"));
    m_button->setToolTip(QStringLiteral("カレンダーを開く"));
    // Not a tab stop: Tab and Enter go from the date straight to the next field.
    m_button->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);

    setFocusProxy(m_edit);
    setFocusPolicy(m_edit->focusPolicy());
    setSizePolicy(m_edit->sizePolicy());

    connect(m_edit, &QLineEdit::textEdited, this, &DateEdit::takeEdited);
    connect(m_button, &QToolButton::clicked, this, &DateEdit::showCalendar);
}

void DateEdit::setStoredText(const QString& text)
{
    if (const auto date = DateFromText(text)) {
        setDate(*date);
        return;
    }
    if (text.trimmed().isEmpty() || isBlankMaskedText(text)) {
        setDate(QDate());
        return;
    }
    // A value that is no date stays what the file holds, shown as it stands and
    // marked, until the user puts it right.
    m_edit->setText(text);
    m_reported = text;
    setStored(text);
    setInvalid(true);
}

QDate DateEdit::date() const
{
    return m_stored.isEmpty() ? QDate() : QDate::fromString(m_stored, kFormat);
}

void DateEdit::setDate(const QDate& date)
{
    const bool noDate = !date.isValid() || date == kNoDate0 || date == kNoDate1;
    const QString stored = noDate ? QString() : date.toString(kFormat);
    m_edit->setText(stored);
    setStored(stored);
    setInvalid(false);
}

void DateEdit::clear()
{
    setDate(QDate());
}

void DateEdit::showCalendar()
{
    if (!m_popup) {
        m_popup = new QWidget(this, Qt::Popup);
        m_popup->setAccessibleName(QStringLiteral("カレンダー"));
        m_calendar = new QCalendarWidget(m_popup);
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // A Japanese calendar sheet: 日 to 土, Saturday in blue, Sunday in red.
        m_calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
        m_calendar->setFirstDayOfWeek(Qt::Sunday);
        QTextCharFormat saturday = m_calendar->weekdayTextFormat(Qt::Saturday);
        saturday.setForeground(Qt::blue);
        m_calendar->setWeekdayTextFormat(Qt::Saturday, saturday);
        auto* layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_calendar);
        connect(m_calendar, &QCalendarWidget::clicked, this, &DateEdit::pickDate);
        connect(m_calendar, &QCalendarWidget::activated, this, &DateEdit::pickDate);
    }
    const QDate current = date();
    m_calendar->setSelectedDate(current.isValid() ? current : QDate::currentDate());

    m_popup->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.y() + m_popup->height() > room.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
        at.setX(qBound(room.left(), at.x(), room.right() - m_popup->width()));
    }
    m_popup->move(at);
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

bool DateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keys that open a date picker's list on the desktop.
        if (key->key() == Qt::Key_F4 ||
            (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier))) {
            showCalendar();
            return true;
        }
        // Enter finishes the date and then goes on to whoever moves the focus.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            settleText();
    } else if (event->type() == QEvent::FocusOut) {
        // Opening the calendar is no leaving of the field.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            settleText();
    }
    return QWidget::eventFilter(watched, event);
}

void DateEdit::takeEdited()
{
    // A date counts while it is typed only once it is one: "2027/02/3" on the way to
    // "2027/02/30" is no date the user meant, and a wrong one is told on leaving.
    const DateInput input = parseDateInput(m_edit->text());
    if (input.kind == DateInput::Kind::Empty) {
        setStored(QString());
        setInvalid(false);
    } else if (input.isDate()) {
        setStored(input.date.toString(kFormat));
        setInvalid(false);
    }
}

void DateEdit::settleText()
{
    // Untouched since it was set, the field keeps what it was given, even a stored text
    // that is no date.
    if (!m_edit->isModified())
        return;
    m_edit->setModified(false);
    const DateInput input = parseDateInput(m_edit->text());
    switch (input.kind) {
    case DateInput::Kind::Empty:
        setStored(QString());
        setInvalid(false);
        break;
    case DateInput::Kind::Date:
        setStored(input.date.toString(kFormat));
        setInvalid(false);
        break;
    case DateInput::Kind::Wrong:
        markAndTell(m_edit->text().trimmed());
        return;
    }
    // A date is shown in its full form once the user is done.
    if (m_edit->text() != m_stored)
        m_edit->setText(m_stored);
}

void DateEdit::markAndTell(const QString& typed)
{
    // Kept as typed, so that the user sees what to put right; told once per text, in
    // the status bar, so that the click or the keys that left the field go where meant.
    setStored(typed);
    setInvalid(true);
    if (typed != m_reported) {
        m_reported = typed;
        fieldwarning::tell(this, fieldwarning::invalidDateText(fieldName(), typed));
    }
}

void DateEdit::pickDate(const QDate& date)
{
    if (m_popup)
        m_popup->hide();
    setDate(date);
    m_edit->setFocus(Qt::PopupFocusReason);
}

void DateEdit::setStored(const QString& stored)
{
    if (stored == m_stored)
        return;
    m_stored = stored;
    emit storedTextChanged(m_stored);
}

void DateEdit::setInvalid(bool invalid)
{
    if (!invalid)
        m_reported.clear();
    if (invalid == m_invalid)
        return;
    m_invalid = invalid;
    QPalette palette = m_edit->palette();
    if (invalid) {
        palette.setColor(QPalette::Base, QColor(QRgb(fieldwarning::kMarkRgb)));
        m_edit->setPalette(palette);
    } else {
        m_edit->setPalette(QPalette());
    }
    const QString why = invalid ? fieldwarning::invalidDateText(QString(), QString()) +
                                      QStringLiteral("\n") + fieldwarning::dateFormatsHint()
                                : QString();
    m_edit->setToolTip(why);
    m_edit->setAccessibleDescription(why);
}

QString DateEdit::fieldName() const
{
    // The page gives the line edit its row's caption; a label's buddy names it too.
    if (!m_edit->accessibleName().isEmpty())
        return m_edit->accessibleName();
    return accessibleName();
}
