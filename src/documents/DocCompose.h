#pragma once

#include <QString>
#include <QStringList>

class TXMLIniFile;

// The texts nearly every document composes from the working copy and the master
// list. They read from the store's current node (the documents open "/") and never
// fail on a missing value: it reads as empty.

// Whose block a document is filling: the applicant company or its delegate office.
enum class DocParty
{
    Company,
    Delegate
};

// Blank templates of the date fields.
inline const QString kDocBlankEraDate = QStringLiteral("令和　　年　　月　　日");
inline const QString kDocBlankEraYearMonth = QStringLiteral("令和　　年　　月");

// Trim as the forms know it: only blanks and control characters up to U+0020 go; an
// ideographic space that starts a value is part of it.
QString DocTrim(const QString& text);

// The characters of a text as the layout rules count them (a surrogate pair is one).
QStringList DocCharacters(const QString& text);
// `count` characters of `chars` from `first`, joined.
QString DocMid(const QStringList& chars, int first, int count);

// Trim(Todofuken + Shikuchoson + Choiki), or the Inin_ keys of the delegate office.
QString DocAddress(const TXMLIniFile& xml, DocParty party = DocParty::Company);

// The trade name line: the legal form before (HojinZengoKubun "1") or after ("2") the
// name, or left out (any other value, or no legal form), then " " and the office name.
QString DocTradeNameLine(const QString& HojinKubun, const QString& HojinZengoKubun,
                         const QString& ShogoMeisho, const QString& Eigyosho);
// From the store: the delegate office's line keeps the company's legal form and name
// and takes Inin_Eigyosho as its office name.
QString DocTradeNameLine(const TXMLIniFile& xml, DocParty party = DocParty::Company);

// DaihyoshaYakushoku / Daihyosha (Inin_ for the delegate office).
QString DocRepresentativeTitle(const TXMLIniFile& xml, DocParty party = DocParty::Company);
QString DocRepresentativeName(const TXMLIniFile& xml, DocParty party = DocParty::Company);

// A date value through FormatVarText: kind 3 "令和 9 年 4 月 1 日", kind 4 "令和9年4月1日";
// no date (empty, not a date, 1899/12/30, 1899/12/31) gives `blank`.
QString DocDateText(const QString& value, int kind, const QString& blank);
// "ggg e 年 m 月" of a date value, or `blank`.
QString DocYearMonthText(const QString& value, const QString& blank);
// A date through a pattern of the forms: "ggg" era name, "e" era year, "yyyy" year, "m"
// month, "d" day (no leading zeros); any other character stands as it is. Values that
// are not a date (IsDateText) give `blank`.
QString DocDatePatternText(const QString& value, const QString& pattern, const QString& blank);

// A code as a form prints it: as stored, except that one of zeros only ("0", "00", "000",
// what a grid's code combo leaves for no choice) prints as no code at all.
QString DocCodeText(const QString& value);

// An amount: commas removed, a number is printed rounded with thousands separators
// ("#,##0"); with zeroAsBlank a zero prints as nothing ("#,###"). A value that is no
// number prints as stored.
QString DocAmountText(const QString& value, bool zeroAsBlank);

// "ほか n 件", the note a form adds when it has fewer rows than the data.
QString kvMoreText(int leftOut);

// "〒" + the first 3 + "-" + the last 4 of a seven-character postcode (the prefix is
// the caller's); any other length gives an empty text.
QString DocPostcodeText(const QString& code, const QString& prefix = QStringLiteral("〒"));

// Which acceptance period a file's category reads: by the first two characters of
// GyoshuType, "01" construction, "02" consultants (building management too), "03" goods.
enum class DocPeriodCategory
{
    None,
    Koji,
    Gyomu,
    Buppin
};
DocPeriodCategory DocPeriodCategoryOf(const QString& GyoshuType);
// "Koji", "Gyomu", "Buppin", the suffix of the master's period keys; empty for None.
QString DocPeriodKeySuffix(DocPeriodCategory category);

// The examining agency as the master list gives it for one category.
struct DocAgency
{
    QString ShinseikikanMei;
    QString Ininkikan;       // the period text, e.g. "令和9・10年度"
    QString IninkikanKaishi; // start date as stored
    QString IninkikanShuryo; // end date as stored
};
// Reads from the root of the master store; None leaves the period fields empty.
DocAgency DocReadAgency(const TXMLIniFile& master, DocPeriodCategory category);
