#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TXMLIniFile;

// Filled Velmar entries of the consultant ("Gyomu"), building-management ("Tatemono")
// and goods ("Buppin") categories, built on the construction entry's applicant, delegate
// and company figures, with the category's own sections. The trade name carries "&" and
// 髙﨑 so that every document shows whether it prints values unescaped.

using KeyValueList = QList<QPair<QString, QString>>;

void writeGyomuEntry(const QString& path);
void writeTatemonoEntry(const QString& path);
void writeBuppinEntry(const QString& path);

// The longest values the pages take, every list one past a page's capacity: the entry
// that is rendered and looked at page by page.
void writeMaximalEntry(const QString& path, const QString& GyoshuType);

// --- List sections, rewritten whole as the pages save them (the caller saves) ---
// Items of one list: each item's values in order (RowID is added from 1 unless given).
void writeListSection(TXMLIniFile& xml, const QString& section, const QString& list,
                      const QList<KeyValueList>& items);

// A record-of-services / contracts row.
struct CategoryWork
{
    QString No1;
    QString Hatchusha;
    QString MotokeshitaukeType;
    QString Kemmei;
    QString Kibo;
    QString Basho;
    QString Ukeoikingaku;
    QString Chakkonengatsu;
    QString Kanseinengatsu;
};
void writeWorks(TXMLIniFile& xml, const QString& category, const QList<CategoryWork>& works);
// `count` works of one business type, numbered in their names.
QList<CategoryWork> numberedWorks(const QString& No1, int count);

// A staff row; codes of up to 15 qualifications.
struct CategoryStaff
{
    QString Shimei;
    QString Seinengappi;
    QString GyoshuNo1;
    QStringList codes;
};
void writeStaff(TXMLIniFile& xml, const QString& category, const QList<CategoryStaff>& staff);
QList<CategoryStaff> numberedStaff(int count, const QStringList& codes);
