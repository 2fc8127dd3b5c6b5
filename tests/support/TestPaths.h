#pragma once

#include <QString>
#include <QStringView>

// Where the tests find the source tree, the build tree and the programs they run. Only
// TestPaths.cpp knows the absolute paths of this build: every other test file compiles to
// the same object in any clone, so a compiler cache serves a fresh clone at another path.
namespace kvtest {

// A path inside the source tree ("data/velmar/systemdata"); the tree itself when empty.
QString sourcePath(QStringView relative = {});
// A path inside the build tree; the build folder itself when empty.
QString binaryPath(QStringView relative = {});
// The sample system data folder of an edition ("velmar", "quell", "darnow").
QString systemdata(QStringView edition);
// A committed fixture entry, relative to tests/ ("velmardocs_koji/fixtures/…qx9").
QString fixture(QStringView relative);

// The programs of this build.
QString toolPath();       // KV_QX9Tool
QString programPath();    // KV_QX9
QString crashEntryPath(); // the wizard tests' program that is killed mid-entry

// The compiled postcode data, or empty when the build has none.
QString postcodeFile();

} // namespace kvtest
