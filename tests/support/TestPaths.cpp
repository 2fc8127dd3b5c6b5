#include "TestPaths.h"

namespace kvtest {

QString sourcePath(QStringView relative)
{
    const QString root = QStringLiteral(KV_SOURCE_DIR);
    return relative.isEmpty() ? root : root + u'/' + relative;
}

QString binaryPath(QStringView relative)
{
    const QString root = QStringLiteral(KV_BINARY_DIR);
    return relative.isEmpty() ? root : root + u'/' + relative;
}

QString systemdata(QStringView edition)
{
    return sourcePath(QString(u"data/" + edition + u"/systemdata"));
}

QString fixture(QStringView relative)
{
    return sourcePath(QString(u"tests/" + relative));
}

QString toolPath()
{
    return QStringLiteral(KV_QX9TOOL_PATH);
}

QString programPath()
{
    return QStringLiteral(KV_QX9_PATH);
}

QString crashEntryPath()
{
    return QStringLiteral(KV_CRASH_ENTRY_PATH);
}

QString postcodeFile()
{
    return QStringLiteral(KV_POSTCODE_FILE);
}

} // namespace kvtest
