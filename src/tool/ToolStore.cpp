#include "tool/ToolStore.h"

#include "shell/KvError.h"
#include "tool/ToolCommand.h"
#include "tool/ToolOutput.h"

#include <QFile>
#include <QFileInfo>

std::unique_ptr<TXMLIniFile> openToolStore(const QString& path, bool createIfMissing, int* exitCode)
{
    *exitCode = ToolExitFailure;
    const bool exists = QFileInfo::exists(path);
    if (!exists && !createIfMissing) {
        toolErr(QStringLiteral("ファイルが見つかりません: %1").arg(path));
        return {};
    }
    if (exists) {
        // Whether the file can be read at all is settled first, so that whatever the
        // store then refuses is the content. A FIFO or a device is not opened at all: the
        // open itself may block or the read never end.
        if (!QFileInfo(path).isFile()) {
            toolErr(QStringLiteral("通常のファイルではないため読み込めません: %1").arg(path));
            return {};
        }
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            toolErr(QStringLiteral("ファイルを開けません: %1\n%2").arg(path, probe.errorString()));
            return {};
        }
    }
    try {
        auto store = std::make_unique<TXMLIniFile>(path);
        *exitCode = ToolExitOk;
        return store;
    } catch (const KvError& e) {
        if (exists) {
            // The cause goes on one line under the message.
            toolErr(QStringLiteral("データ形式が不正です\n") +
                    QString(e.message()).replace(QStringLiteral("\r\n"), QStringLiteral(": ")));
            *exitCode = ToolExitBadData;
        } else {
            toolErr(e.message());
        }
        return {};
    }
}
