/*
 * Builds the texts of field warnings and hands them to the status note of the widget's window.
 */
#include "widgets/FieldWarning.h"

#include "widgets/StatusNote.h"

namespace fieldwarning {

void tell(const QWidget* widget, const QString& text)
{
    statusnote::show(widget, text);
}

QString invalidDateText(const QString& fieldName, const QString& typed)
{
    QString text = QStringLiteral("日付が正しくありません");
    // With neither part known only the headline comes back, as the tooltip uses it; "開始日" and
    // "2027/02/30" add a line "開始日：2027/02/30".
    if (!fieldName.isEmpty() || !typed.isEmpty()) {
        text += QStringLiteral("\r\n");
        if (!fieldName.isEmpty())
            text += fieldName + QStringLiteral("：");
        text += typed;
    }
    return text;
}

QString dateFormatsHint()
{
    return QStringLiteral("2027/04/01、R9/4/1、令和9年4月1日 のように入力してください");
}

} // namespace fieldwarning
