#include "DocEditionOfFile.h"

#include "DocTypes.h"
#include "TXMLIniFile.h"

#include <QFile>

QString DocEditionFolderOfFile(const QString& path)
{
    // Opening a path with the store would create a missing file; read the bytes instead.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    try {
        const auto xml = TXMLIniFile::fromBytes(file.readAll());
        if (!xml->OpenNode(QStringLiteral("/"), false))
            return QString();
        const auto edition =
            DocEditionOf(xml->ReadString(QStringLiteral("ShinseikikanNo"), QString()));
        return edition ? DocEditionName(*edition).toLower() : QString();
    } catch (const std::exception&) {
        return QString();
    }
}
