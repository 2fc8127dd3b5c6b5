#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// Small stateless helpers shared by the whole program. They never throw (except
// GetKnownFolder, whose caller wants to know): conversion problems give the default,
// so they can be applied to whatever a grid cell or an XML value holds.

// Display kinds of FormatVarText.
enum FormatVarKind : int
{
    fvkPlain = 0,         // the text unchanged
    fvkNumber = 1,        // "#,##0" when numeric (commas removed first), else text without commas
    fvkNoComma = 2,       // the text without commas
    fvkEraDateSpaced = 3, // "令和 1 年 5 月 1 日"
    fvkEraDate = 4,       // "令和1年5月1日"
};

// Display text of a loosely typed value. A null value gives def; dates that are not
// dates, or the empty-date markers 1899/12/30 and 1899/12/31, give def for kinds 3/4;
// an unknown kind gives an empty text.
QString FormatVarText(const QVariant& value, const QString& def, int kind);

// The value as an integer when its text is numeric (rounded half to even); def
// otherwise; 0 when the number does not fit.
int VarToIntDef(const QVariant& value, int def);
// The value as a number when numeric; else the date's serial value (days since
// 1899/12/30, time as fraction) when it is a date; else def.
double VarToFloatDef(const QVariant& value, double def);

// Plain numeric syntax: optional sign, digits with at most one dot, optional exponent.
// No thousands separators, no surrounding blanks.
bool IsNumericText(const QString& text);
// A date written yyyy/mm/dd (month and day may have one digit), whatever the locale.
bool IsDateText(const QString& text);
// The date of such a text (leading/trailing blanks ignored), or nothing.
std::optional<QDate> DateFromText(const QString& text);
// Serial day number of the date scale used by the data (0 = 1899/12/30).
double DateToSerial(const QDate& date);

// Full path of the running executable; empty when unknown.
QString GetExeFilePath();
// kind 1 roaming application data, 2 local application data, 3 documents, 4 desktop,
// -1 the executable's folder; other kinds give an empty text. With trailingSeparator
// the result ends with exactly one '/', otherwise with none.
QString GetKnownFolder(int kind, bool trailingSeparator);
// Creates the folder with all missing parents; false for an empty path or a failure.
bool ForceFolder(const QString& path);

QByteArray ToUTF8(const QString& text);
QString FromUTF8(const QByteArray& bytes);

// A name from a data file used as one folder or file name: path separators, ".." and
// control characters are removed, surrounding blanks trimmed; a result of only dots
// becomes empty. The result never leaves the folder it is appended to.
QString SafePathComponent(const QString& name);

// A name typed by the user (a company's trade name) as one file or folder name that every
// system the file may travel to accepts: the characters Windows forbids (\ / : * ? " < > |)
// and control characters become "_", surrounding blanks and trailing dots go, and the
// name is cut to maxChars characters. A name of nothing but dots gives an empty text.
QString SafeFileName(const QString& name, int maxChars = 64);

// Path with exactly one trailing '/' (an empty path stays empty).
QString IncludeTrailingSeparator(const QString& path);
