#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QLabel;
class QVBoxLayout;
class QWidget;

// The look the entry pages share.
namespace pagestyle {

// Disabled fields: silver instead of the window colour.
inline QColor silver()
{
    return QColor(192, 192, 192);
}
// The scroll box behind the rows (money green).
inline QColor pageBackground()
{
    return QColor(192, 220, 192);
}
// The grey panel of a row label.
inline QColor labelBackground()
{
    return QColor(212, 208, 200);
}
inline QColor requiredText()
{
    return QColor(255, 0, 0);
}

// Width of one full-width character in the widget's font.
int em(const QWidget* widget);

// Money-green page, silver disabled fields with readable text.
void paintPage(QWidget* body, QWidget* gridPanel);

// A row label: grey panel, red text when the field is required.
QLabel* rowLabel(const QString& text, bool required, QWidget* parent);
void setRequired(QLabel* label, bool required);

// The read-only notice under a page title, one line per entry.
QLabel* addNotice(QVBoxLayout* titleLayout, const QStringList& lines, const QString& name);

// The notice lines of the applicant and delegate pages.
QStringList standardNotice();

} // namespace pagestyle
