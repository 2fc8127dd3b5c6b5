/*
 * Reads the command line into an edition and a file, then picks the edition to start: the one
 * named, else the one derived from the file, else empty.
 */
#include "app/StartArguments.h"

#include "documents/DocEditionOfFile.h"

#include <QFileInfo>
#include <QUrl>

StartArguments StartArguments::Parse(const QStringList& arguments)
{
    StartArguments out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A trailing --edition with no value is not taken as a file, since it starts with a dash.
        if (argument == QLatin1String("--edition") && i + 1 < arguments.size()) {
            out.edition = arguments.at(++i).toLower();
        } else if (argument.startsWith(QLatin1String("--edition="))) {
            // The prefix is ten characters long, so "--edition=Quell" gives "quell".
            out.edition = argument.mid(10).toLower();
        } else if (!argument.startsWith(u'-') && out.file.isEmpty()) {
            // A launcher may hand over a file: URL.
            QString path = argument;
            if (path.startsWith(QLatin1String("file://")))
                path = QUrl(path).toLocalFile();
            out.file = QFileInfo(path).absoluteFilePath();
        }
    }
    return out;
}

QString StartArguments::EditionToStart() const
{
    if (!edition.isEmpty() || file.isEmpty())
        return edition;
    return DocEditionFolderOfFile(file);
}
