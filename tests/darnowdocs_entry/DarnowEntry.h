#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TXMLIniFile;

// Filled Darnow entries for the edition's documents, one per category. The ordinary entry
// is what a careful applicant types; the maximal one has the longest values the fields
// take, the characters that need escaping (& < > ") and those outside Shift_JIS's plain
// set (髙﨑①), and every list past what its page holds.
enum class DarnowEntryKind
{
    Koji,
    Gyomu,
    Buppin
};

struct DarnowEntryOptions
{
    DarnowEntryKind kind = DarnowEntryKind::Koji;
    bool maximal = false;
};

// "0100000000", "0200000000", "0300000000".
QString darnowGyoshuType(DarnowEntryKind kind);

// Writes the whole entry to `path` (an existing file is replaced).
void writeDarnowEntry(const QString& path, const DarnowEntryOptions& options);

// One registration row of the consultants' registration page.
struct DarnowRegistration
{
    QString TorokuMei;
    QString TorokuNo;
    QString Torokunengappi;
};

// The registrations of the ordinary consultants' entry: the page's twelve rows, four held.
QList<DarnowRegistration> darnowRegistrations();

// Rewrites the registration list of an open entry, as the page's save does (the caller
// saves).
void writeDarnowRegistrations(TXMLIniFile& xml, const QList<DarnowRegistration>& rows);

// One engineer of the staff lists.
struct DarnowStaff
{
    QString YushikakuNo1;
    QString MenkyoNo;
    QString MenkyoNengappi;
    QString Shimei;
    QString Seinengappi;
    QString KanrigijutsushaNo;
    QString KanrigijutsushaNengappi;
    QString KoyoNengappi;
    QString JitsumukeikenNensu;
};

// One work (construction) or service of the records.
struct DarnowWork
{
    QString No1;
    QString Hatchusha;
    QString MotokeshitaukeType;
    QString Kemmei;
    QString Basho;
    QString Ukeoikingaku;
    QString Chakkonengatsu;
    QString Kanseinengatsu;
};

// `count` engineers of a category (goods name their qualification as text).
QList<DarnowStaff> darnowStaff(DarnowEntryKind kind, int count, bool maximal = false);
// Rewrites the staff list of a category in an open entry (the caller saves).
void writeDarnowStaff(TXMLIniFile& xml, DarnowEntryKind kind, const QList<DarnowStaff>& staff);
// Rewrites the works (construction) or services list of a category.
void writeDarnowWorks(TXMLIniFile& xml, DarnowEntryKind kind, const QList<DarnowWork>& works);
// The works of the ordinary construction entry: types 1, 10 and 2, in that list order.
QList<DarnowWork> darnowWorks(DarnowEntryKind kind, bool maximal = false);

// One row of the goods business types page.
struct DarnowGoodsItem
{
    QString ShinseiFlag;
    QString No1;
    QString No2;
    QString ToriatsukaiHimmoku;
    QString EigyoKubun[4];
    QString EigyoHiritsu[4];
};

// `marked` goods items with the mark, each followed by an unmarked one (a lone blank).
QList<DarnowGoodsItem> darnowGoodsItems(int marked, bool maximal = false);
// Rewrites the goods business types with the share of other business.
void writeDarnowGoodsItems(TXMLIniFile& xml, const QList<DarnowGoodsItem>& items,
                           const QString& SonotaEigyohiritsu);
// Rewrites the consultants' business types: (No2, TorokuFlag, ShinseiFlag) per row.
void writeDarnowServiceKinds(TXMLIniFile& xml, const QList<QStringList>& rows);

// The qualification codes of the staff summaries in the master's row order: construction's
// 157 lines and the consultants' 39 rows.
QStringList darnowSummaryCodes(DarnowEntryKind kind);
// Rewrites a staff summary: (ShikakuNo, ZenshaShokuinsu, Shokuinsu) per row.
void writeDarnowSummary(TXMLIniFile& xml, DarnowEntryKind kind, const QList<QStringList>& rows);

// Rewrites the 31 rows of the construction kinds: ShinseiFlag and
// KanseikojidakaNenheikin of each, in the page's order.
void writeDarnowKinds(TXMLIniFile& xml, const QList<QPair<QString, QString>>& rows);
