/*
 * Turns values read from the working copy or the master store into the texts the forms print.
 * Every read goes through read(), which asks for an empty default, and partyKey, which switches a
 * key to its Inin_ form for the delegate; the address, trade name and representative helpers are
 * built on these two. The date texts all come from FormatVarText: DocDateText and DocYearMonthText
 * keep its answers in static tables through remembered, while DocDatePatternText builds its text
 * token by token and asks the era calendar at most once per call. The remaining helpers tidy
 * codes, amounts and postcodes and map a category code to the master's period keys.
 */
#include "documents/DocCompose.h"

#include "documents/TextLayout.h"
#include "shell/LocalFunc.h"
#include "storage/TXMLIniFile.h"

#include <QHash>
#include <QRegularExpression>
#include <QVariant>

#include <algorithm>

namespace {

QString read(const TXMLIniFile& xml, const QString& key)
{
    return xml.ReadString(key, QString());
}

// partyKey(Delegate, "Eigyosho") gives "Inin_Eigyosho"; for the company the key is the name
// unchanged.
QString partyKey(DocParty party, const char* key)
{
    const QString name = QString::fromLatin1(key);
    return party == DocParty::Delegate ? QStringLiteral("Inin_") + name : name;
}

// Dates of the file in the value formatter's forms. A list repeats few dates over many
// rows and the era calendar is slow to ask, so what it said is kept, in a bounded table:
// the forms depend on the date alone.
template <typename Compute>
QString remembered(QHash<QString, QString>& known, const QString& key, Compute compute)
{
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    const QString text = compute();
    // At 4096 entries the table is emptied whole rather than trimmed, so it never holds more than
    // 4096 and the next lookups start filling it again.
    if (known.size() >= 4096)
        known.clear();
    known.insert(key, text);
    return text;
}

QString eraFormatted(const QString& value, const QString& blank, int kind)
{
    static QHash<QString, QString> known;
    // Kind, blank and value are joined by newlines, so the same value formatted two ways, or with
    // two different blanks, keeps separate entries.
    return remembered(known,
                      QString::number(kind) + QLatin1Char('\n') + blank + QLatin1Char('\n') + value,
                      [&] { return FormatVarText(QVariant(value), blank, kind); });
}

// Era name and era year of a date, as the value formatter writes them ("令和", 9); the
// name is empty when the calendar has no era for the date.
struct EraParts
{
    QString name;
    QString year;
};

EraParts eraParts(const QDate& date)
{
    // A formatter text such as "令和9年4月1日" splits at the first "年": the non-digits before the
    // digits become the name ("令和") and the digits the year ("9"); with no match the Gregorian
    // year stands in, with an empty name.
    const QString text = FormatVarText(QVariant(date), QString(), fvkEraDate);
    static const QRegularExpression head(QStringLiteral("^(\\D*)(\\d+)年"));
    const QRegularExpressionMatch m = head.match(text);
    if (!m.hasMatch())
        return {QString(), QString::number(date.year())};
    return {m.captured(1), m.captured(2)};
}

} // namespace

QString DocTrim(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Each end stops at the first code unit above U+0020; a text of blanks only ends with first ==
    // last and gives an empty text.
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QStringList DocCharacters(const QString& text)
{
    return TextLayout::characters(text);
}

QString DocMid(const QStringList& chars, int first, int count)
{
    QString out;
    // A negative first is clamped to 0 but the end stays first + count, so first -2 with count 3
    // gives only chars[0]; a range past the list stops at its end.
    for (int i = std::max(first, 0); i < first + count && i < chars.size(); ++i)
        out += chars.at(i);
    return out;
}

QString DocAddress(const TXMLIniFile& xml, DocParty party)
{
    // Only the joined text's ends are trimmed; blanks inside a part or between parts stay.
    return DocTrim(read(xml, partyKey(party, "Todofuken")) +
                   read(xml, partyKey(party, "Shikuchoson")) +
                   read(xml, partyKey(party, "Choiki")));
}

QString DocTradeNameLine(const QString& HojinKubun, const QString& HojinZengoKubun,
                         const QString& ShogoMeisho, const QString& Eigyosho)
{
    const QString tail = QStringLiteral(" ") + Eigyosho;
    if (HojinKubun.isEmpty())
        return ShogoMeisho + tail;
    // With "株式会社", "1", "東西建設" and "本店" this gives "株式会社東西建設 本店"; with "2" it gives "東西建設株式会社 本店".
    if (HojinZengoKubun == u"1")
        return HojinKubun + ShogoMeisho + tail;
    if (HojinZengoKubun == u"2")
        return ShogoMeisho + HojinKubun + tail;
    return ShogoMeisho + tail;
}

QString DocTradeNameLine(const TXMLIniFile& xml, DocParty party)
{
    return DocTradeNameLine(
        read(xml, QStringLiteral("HojinKubun")), read(xml, QStringLiteral("HojinZengoKubun")),
        read(xml, QStringLiteral("ShogoMeisho")), read(xml, partyKey(party, "Eigyosho")));
}

QString DocRepresentativeTitle(const TXMLIniFile& xml, DocParty party)
{
    return read(xml, partyKey(party, "DaihyoshaYakushoku"));
}

QString DocRepresentativeName(const TXMLIniFile& xml, DocParty party)
{
    return read(xml, partyKey(party, "Daihyosha"));
}

QString DocDateText(const QString& value, int kind, const QString& blank)
{
    return eraFormatted(value, blank, kind);
}

QString DocYearMonthText(const QString& value, const QString& blank)
{
    static QHash<QString, QString> known;
    // The table is keyed on the value alone because blank is applied only after the lookup; a
    // non-date is cached as empty and shows as whatever blank this call passes.
    const QString month = remembered(known, value, [&] {
        // "令和 9 年 4 月 1 日" without its day.
        static const QRegularExpression day(QStringLiteral("\\s*\\d+ 日$"));
        return FormatVarText(QVariant(value), QString(), fvkEraDateSpaced).remove(day);
    });
    return month.isEmpty() ? blank : month;
}

QString DocDatePatternText(const QString& value, const QString& pattern, const QString& blank)
{
    // Both checks must pass: the trimmed text must look like a date and the untrimmed value must
    // parse to one.
    if (!IsDateText(value.trimmed()))
        return blank;
    const std::optional<QDate> date = DateFromText(value);
    if (!date)
        return blank;
    QString out;
    EraParts era;
    bool eraRead = false;
    // The era is computed only when the pattern has "ggg" or "e", and only once however often they
    // occur; "yyyy/m/d" never calls the era calendar.
    auto needEra = [&]() {
        if (!eraRead)
            era = eraParts(*date);
        eraRead = true;
    };
    // Longer tokens are tried first, and a lone "g" or a "yyy" is copied as it stands; "ggg e 年 m
    // 月" for 2027-04-01 traces to "令和 9 年 4 月". There is no escape, so an e, m or d in literal
    // text is always replaced.
    for (qsizetype i = 0; i < pattern.size();) {
        const QStringView rest = QStringView(pattern).mid(i);
        if (rest.startsWith(u"ggg")) {
            needEra();
            out += era.name;
            i += 3;
        } else if (rest.startsWith(u"yyyy")) {
            out += QString::number(date->year());
            i += 4;
        } else if (rest.front() == u'e') {
            needEra();
            out += era.year;
            ++i;
        } else if (rest.front() == u'm') {
            out += QString::number(date->month());
            ++i;
        } else if (rest.front() == u'd') {
            out += QString::number(date->day());
            ++i;
        } else {
            out += rest.front();
            ++i;
        }
    }
    return out;
}

QString DocCodeText(const QString& value)
{
    const QString code = DocTrim(value);
    // The zero test uses the trimmed text, but any other code comes back untrimmed: " 00 " prints
    // as nothing, " 01 " as " 01 ", and an empty value stays empty.
    if (!code.isEmpty() && std::all_of(code.begin(), code.end(), [](QChar c) { return c == u'0'; }))
        return QString();
    return value;
}

QString DocAmountText(const QString& value, bool zeroAsBlank)
{
    QString digits = value;
    digits.remove(QLatin1Char(','));
    // "1,234,567" loses its commas, passes the numeric check and is formatted back to "1,234,567";
    // "未定" fails the check and comes back as stored.
    if (!IsNumericText(digits))
        return value;
    const QString text = FormatVarText(QVariant(digits), QString(), fvkNumber);
    // The formatted text is compared, so any value that formats as "0" prints blank.
    if (zeroAsBlank && text == u"0")
        return QString();
    return text;
}

QString DocPostcodeText(const QString& code, const QString& prefix)
{
    const QStringList chars = DocCharacters(code);
    // Length is counted in characters, so "1234567" gives "〒123-4567" while "123-4567", eight
    // characters, gives an empty text.
    if (chars.size() != 7)
        return QString();
    return prefix + DocMid(chars, 0, 3) + QStringLiteral("-") + DocMid(chars, 3, 4);
}

DocPeriodCategory DocPeriodCategoryOf(const QString& GyoshuType)
{
    // Only the first two characters count: "0105" is Koji, while "1" or an empty type is None.
    const QStringView head = QStringView(GyoshuType).left(2);
    if (head == u"01")
        return DocPeriodCategory::Koji;
    if (head == u"02")
        return DocPeriodCategory::Gyomu;
    if (head == u"03")
        return DocPeriodCategory::Buppin;
    return DocPeriodCategory::None;
}

QString DocPeriodKeySuffix(DocPeriodCategory category)
{
    switch (category) {
    case DocPeriodCategory::Koji:
        return QStringLiteral("Koji");
    case DocPeriodCategory::Gyomu:
        return QStringLiteral("Gyomu");
    case DocPeriodCategory::Buppin:
        return QStringLiteral("Buppin");
    case DocPeriodCategory::None:
        break;
    }
    return QString();
}

DocAgency DocReadAgency(const TXMLIniFile& master, DocPeriodCategory category)
{
    DocAgency agency;
    agency.ShinseikikanMei = read(master, QStringLiteral("ShinseikikanMei"));
    const QString suffix = DocPeriodKeySuffix(category);
    // ShinseikikanMei is read for every category, the period keys only when there is a suffix;
    // Gyomu, for example, reads "Ininkikan-In-Gyomu".
    if (suffix.isEmpty())
        return agency;
    agency.Ininkikan = read(master, QStringLiteral("Ininkikan-In-") + suffix);
    agency.IninkikanKaishi = read(master, QStringLiteral("IninkikanKaishi-In-") + suffix);
    agency.IninkikanShuryo = read(master, QStringLiteral("IninkikanShuryo-In-") + suffix);
    return agency;
}

QString kvMoreText(int leftOut)
{
    // kvMoreText(3) gives "ほか 3 件".
    return QStringLiteral("ほか %1 件").arg(leftOut);
}
