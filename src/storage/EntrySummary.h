#pragma once

#include <QDateTime>
#include <QString>

class TXMLIniFile;

// What a submission data file says about itself: enough to name an entry to the user
// (company, category, validity year, the page it was on) without loading it into the
// pages. Read from the file alone, so a draft, a working copy left by a crash and a
// saved file are all described the same way.
struct EntrySummary
{
    bool readable = false; // false: missing, not a regular file, or not XML the store reads
    QString tradeName;     // ShogoMeisho (商号又は名称), blanks around it removed
    QString gyoshuType;
    QString shinseikikanNo;
    QString haifunendo;
    int tabPosition = 0;
    QDateTime modified; // the file's last change; invalid when it is missing

    // Never raises: whatever cannot be read leaves readable false.
    static EntrySummary Read(const QString& path);
    // From an open store; raises as the store does on a value it cannot read.
    static EntrySummary Of(const TXMLIniFile& ini);
};
