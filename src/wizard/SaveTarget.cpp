#include "wizard/SaveTarget.h"

#include "shell/LocalFunc.h"
#include "storage/EntrySummary.h"

#include <QFileInfo>

namespace {

QString companyText(const QString& tradeName)
{
    return tradeName.isEmpty() ? QStringLiteral("（商号又は名称の入力なし）") : tradeName;
}

} // namespace

QString defaultSaveTarget(const QString& qx9DataFolder, const QString& tradeName,
                          const QString& year, GyoshuCategory category)
{
    QString folder = IncludeTrailingSeparator(qx9DataFolder);
    const QString company = SafeFileName(tradeName);
    if (!company.isEmpty())
        folder += company + QLatin1Char('/');
    // The validity year comes from a file: one file-name component, no more.
    return folder + SafePathComponent(year) + categoryFileSuffix(category);
}

QString correctionSaveTarget(const QString& openedFile)
{
    const QFileInfo file(openedFile);
    // A file marked read-only is not to be changed, even where the user could (as the
    // administrator can); the save replaces the file through a copy beside it, so the
    // folder must take one.
    if (!file.isFile() || !file.isWritable() || !file.permission(QFile::WriteOwner) ||
        !QFileInfo(file.absolutePath()).isWritable())
        return QString();
    return file.absoluteFilePath();
}

QString overwriteQuestion(const QString& target, const EntrySummary& existing,
                          const QString& entryCompany)
{
    QString held;
    if (!existing.readable)
        held = QStringLiteral("（提出データとして読み込めないファイル）");
    else
        held = companyText(existing.tradeName) + QStringLiteral("（") +
               (existing.haifunendo.isEmpty() ? QStringLiteral("年度の記録なし")
                                              : existing.haifunendo + QStringLiteral("年度")) +
               QStringLiteral("）");
    return QStringLiteral("保存先に同名のファイルが存在します\r\n") + target +
           QStringLiteral("\r\n\r\n保存先のファイル：") + held +
           QStringLiteral("\r\n保存するデータ：") + companyText(entryCompany) +
           QStringLiteral("\r\n\r\n上書き保存しますか?");
}
