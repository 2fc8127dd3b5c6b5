/*
 * Builds test paths by joining a relative part onto roots fixed at build time by the KV_ macros,
 * or returns the fixed program paths as they are.
 */
#include "TestPaths.h"

namespace kvtest {

namespace {

QString below(QString root, QStringView relative)
{
    // Adding no slash for an empty part makes sourcePath() the bare root, with no trailing
    // separator; fixture("a.qx9") becomes the source root followed by /tests/a.qx9.
    if (!relative.isEmpty()) {
        root += QLatin1Char('/');
        root += relative;
    }
    return root;
}

} // namespace

QString sourcePath(QStringView relative)
{
    return below(QStringLiteral(KV_SOURCE_DIR), relative);
}

QString binaryPath(QStringView relative)
{
    return below(QStringLiteral(KV_BINARY_DIR), relative);
}

QString systemdata(QStringView edition)
{
    return sourcePath(QStringLiteral("data/%1/systemdata").arg(edition));
}

QString fixture(QStringView relative)
{
    return sourcePath(below(QStringLiteral("tests"), relative));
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
