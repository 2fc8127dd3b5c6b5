#include "documents/DocEditionOfFile.h"

#include "documents/DocTypes.h"
#include "storage/StoreFile.h"
#include "storage/TXMLIniFile.h"

QString DocEditionFolderOfFile(const QString& path)
{
    // Read through the safe reader: the path comes from the command line or a desktop,
    // and may name a FIFO or a device, which must neither block nor be read without end.
    // Opening a path with the store would create a missing file.
    try {
        const auto xml = readStoreFile(path);
        if (!xml->OpenNode(QStringLiteral("/"), false))
            return QString();
        const auto edition =
            DocEditionOf(xml->ReadString(QStringLiteral("ShinseikikanNo"), QString()));
        return edition ? DocEditionName(*edition).toLower() : QString();
    } catch (const std::exception&) {
        return QString();
    }
}
