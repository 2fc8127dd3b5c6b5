#pragma once

#include "pagerows/JissekiSummarySpec.h"

#include <QHash>
#include <QWidget>

class CalcEdit;
class DateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class TXMLIniFile;

// The summary block of a track record page (総括表): business-year periods and amount
// edits per row, typed in by the user (nothing is totalled here). Reads and writes its
// section /JissekiSokatsuJoho_<Cat> with the list of one Item per row.
class JissekiSummary : public QWidget
{
    Q_OBJECT
public:
    JissekiSummary(const JissekiSummarySpec& spec, QWidget* parent = nullptr);

    const JissekiSummarySpec& spec() const { return m_spec; }

    // Periods and the business term empty, every amount 0 (shown empty).
    void clear();
    // Only a section that exists is read; a missing key or item leaves its edit empty.
    void read(TXMLIniFile& ini);
    // The single values, then the list rewritten whole.
    void write(TXMLIniFile& ini);

    CalcEdit* amountEdit(int column, int n) const;
    DateEdit* periodStart(int k) const { return m_starts.value(k); }
    DateEdit* periodEnd(int k) const { return m_ends.value(k); }
    QLineEdit* ki2() const { return m_ki2; }

    // What the file receives for an amount edit: no commas, and a zero as empty, since
    // the edit shows a zero as nothing.
    static QString amountValue(const QString& text);

private:
    void buildYears(QGridLayout* grid);
    void buildTatemono(QGridLayout* grid);
    QWidget* makePeriod(int k, const QString& joiner, const QString& endWord, const QString& what);
    CalcEdit* makeAmount(int column, const JissekiSummaryRow& row, const QString& what);
    QLabel* makeCaption(const QString& text, bool boxed = true);

    JissekiSummarySpec m_spec;
    QHash<QString, CalcEdit*> m_edits; // by object name
    QHash<int, DateEdit*> m_starts;
    QHash<int, DateEdit*> m_ends;
    QLineEdit* m_ki2 = nullptr;
};
