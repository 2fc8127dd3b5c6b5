/*
 * Shared styling helpers: a character-width unit, the page and panel palettes, row labels coloured
 * by whether they are required, and the notice under a page title. The palettes are set on
 * containers so that their child widgets inherit them.
 */
#include "pages/PageStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

namespace pagestyle {

int em(const QWidget* widget)
{
    // Measured in the widget's current font, so the result follows any font set on the widget
    // before the call.
    return QFontMetrics(widget->font()).horizontalAdvance(QChar(0x3042));
}

void paintPage(QWidget* body, QWidget* gridPanel)
{
    QPalette bodyPalette = body->palette();
    bodyPalette.setColor(QPalette::Window, pageBackground());
    body->setPalette(bodyPalette);
    // Without auto-fill the widget would not paint its Window colour, and the new background would
    // not show.
    body->setAutoFillBackground(true);

    // Every field below the panel inherits this: a disabled field is silver, and its
    // text stays dark enough to read on silver.
    QPalette p = gridPanel->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, silver());
    p.setColor(QPalette::Disabled, QPalette::Button, silver());
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(64, 64, 64));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(64, 64, 64));
    gridPanel->setPalette(p);
}

QLabel* rowLabel(const QString& text, bool required, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // As with the page body, auto-fill makes the grey Window colour actually paint behind the
    // text.
    label->setAutoFillBackground(true);
    label->setContentsMargins(6, 2, 6, 2);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, labelBackground());
    label->setPalette(p);
    setRequired(label, required);
    return label;
}

void setRequired(QLabel* label, bool required)
{
    QPalette p = label->palette();
    const QColor text = required ? requiredText() : QColor(Qt::black);
    // Only the active and inactive groups change, so a disabled label keeps the disabled text
    // colour it inherits.
    p.setColor(QPalette::Active, QPalette::WindowText, text);
    p.setColor(QPalette::Inactive, QPalette::WindowText, text);
    label->setPalette(p);
    // Stored as a dynamic property so that other code can read the state back from the label.
    label->setProperty("kvRequired", required);
}

QLabel* addNotice(QVBoxLayout* titleLayout, const QStringList& lines, const QString& name)
{
    // Created without a parent; adding it to the layout reparents it to the layout's widget.
    auto* notice = new QLabel(lines.join(QLatin1Char('\n')));
    notice->setObjectName(name);
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notice->setWordWrap(true);
    titleLayout->addWidget(notice);
    return notice;
}

QStringList standardNotice()
{
    return {QStringLiteral("　【注意事項】"),
            QStringLiteral("　・赤文字の項目は入力必須項目です。"),
            QStringLiteral("　・右または下にスクロールバーが表示されている場合は入力項目が隠れて"
                           "いる場合がありますのでご注意ください。")};
}

} // namespace pagestyle
