#include "FieldWarning.h"

#include "Messages.h"

#include <QTimer>

namespace fieldwarning {

void later(QObject* context, const QString& text)
{
    QTimer::singleShot(0, context, [text] {
        kvmsg::show({text, QStringLiteral("確認"), kvmsg::Icon::Warning, kvmsg::Buttons::Ok,
                     kvmsg::Answer::Ok});
    });
}

QString invalidDateText(const QString& fieldName, const QString& typed)
{
    QString text = QStringLiteral("日付が正しくありません");
    if (!fieldName.isEmpty() || !typed.isEmpty()) {
        text += QStringLiteral("\r\n");
        if (!fieldName.isEmpty())
            text += fieldName + QStringLiteral("：");
        text += typed;
    }
    return text;
}

} // namespace fieldwarning
