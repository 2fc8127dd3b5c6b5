/*
 * Decides whether convert may write to the output path by comparing where input and output really
 * lie. Links and other spellings are resolved, an output not there yet is resolved through its
 * folder, and a hard link is caught by device and inode. An empty result allows the write.
 */
#include "tool/ConvertOutputCheck.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

bool sameFile(const QString& a, const QString& b)
{
    struct stat sa = {};
    struct stat sb = {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    // A path that stat cannot read never matches, so a missing output is left to the path
    // comparison.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

QString convertOutputRefusal(const QString& input, const QString& output)
{
    const QFileInfo in(input);
    const QFileInfo out(output);
    const QString inPath = in.canonicalFilePath().isEmpty() ? QDir::cleanPath(in.absoluteFilePath())
                                                            : in.canonicalFilePath();
    // A file not there yet is the file its folder and name will make.
    QString outPath = out.canonicalFilePath();
    if (outPath.isEmpty()) {
        const QString folder = QFileInfo(out.absolutePath()).canonicalFilePath();
        outPath = QDir::cleanPath((folder.isEmpty() ? out.absolutePath() : folder) +
                                  QLatin1Char('/') + out.fileName());
    }
    if (outPath == inPath || (out.exists() && sameFile(input, output)))
        return QStringLiteral(
                   "出力先が変換元のファイルです。変換元のファイルには書き込みません: %1")
            .arg(output);
    // A folder or device at the output path is refused even when it is not the input.
    if (out.exists() && !out.isFile())
        return QStringLiteral("出力先が通常のファイルではありません: %1").arg(output);
    return QString();
}
