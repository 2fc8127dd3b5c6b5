#include "tool/ToolOutputPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// The file a write to path replaces: the target of a link that points somewhere, else the
// path itself in its folder's real place.
QString landingOf(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

bool isDataFileName(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("qx9"), Qt::CaseInsensitive) == 0;
}

// The same file by another name too (a hard link).
bool sameFile(const QString& a, const QString& b)
{
    struct stat sa
    {
    };
    struct stat sb
    {
    };
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace

QString refusedOutputReason(const QString& output, const QString& input)
{
    const QString landing = landingOf(output);
    if (landing == landingOf(input) || sameFile(output, input))
        return QStringLiteral("出力先が読み込むファイルそのものです: %1").arg(output);
    if (isDataFileName(output) || isDataFileName(landing))
        return QStringLiteral("提出データ（.qx9）には出力できません: %1").arg(output);
    return QString();
}
