#pragma once

#include "shell/Edition.h"
#include "storage/TXMLIniFile.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

class Tfrm_DataModule1;

// Replaces the list `list` under `node` by `count` items, each filled by `fill` (item, index);
// leaves the store at "/".
void writeBenchItems(TXMLIniFile& ini, const QString& node, const QString& list, int count,
                     const std::function<void(TXMLIniFile::Node, int)>& fill);
// The large entry's construction track records: 1,000 works in 29 business types, the
// orderers and places named after `town`.
void writeLargeTrackRecords(TXMLIniFile& ini, const QString& town);

// The complete Velmar construction entry of the test fixtures (velmar_koji_full).
std::unique_ptr<TXMLIniFile> completeEntry();

// The large entry: the complete Velmar construction entry with 1,000 track records in 29
// business types and 300 technical staff (the staff names carry 髙﨑). Its track record list
// (K0800) takes 87 pages, the whole construction set 102.
std::unique_ptr<TXMLIniFile> largeEntry();

// The same for Darnow: the construction fixture (darnow_koji) with 1,000 works in 29 types
// and 300 full-time engineers, for the record of works (K0700) and the engineers (K0600).
std::unique_ptr<TXMLIniFile> largeDarnowKojiEntry();

// A program folder of an edition's sample installation (sys and mst) in a temporary folder,
// with its data module, for drawing documents.
class BenchInstallation
{
public:
    explicit BenchInstallation(Edition edition);
    ~BenchInstallation();

    Tfrm_DataModule1& dm() { return *m_dm; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Tfrm_DataModule1> m_dm;
};
