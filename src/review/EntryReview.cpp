#include "review/EntryReview.h"

#include "pagerows/JissekiSummarySpec.h"
#include "pagerows/KibogyoshuKojiLayout.h"
#include "pagerows/PageRegistry.h"
#include "review/JisCharacters.h"
#include "review/ReviewGrids.h"
#include "review/ReviewPages.h"
#include "storage/FileKeys.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"

#include <QDate>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

const QString kEquity = qx9::section::JikoshihonJoho;
const QString kStaff = qx9::section::YakuinJugyoinsuJoho;
const QString kKeishin = qx9::section::KeishinJoho;

// Where a page stands in the wizard, so that findings read in page order: the entry
// pages by their place in the page stack, anything no page holds last.
int pageOrder(const QString& page)
{
    const int index = entryPageIndex(page);
    return index < 0 ? 99 : index;
}

// The words of a caption, blank ones left out.
QString joinWords(const QStringList& words)
{
    QStringList kept;
    for (const QString& w : words)
        if (!w.trimmed().isEmpty())
            kept << w;
    return kept.join(QLatin1Char(' '));
}

// Page first, then the position on the page.
qint64 rankOf(const QString& page, qint64 order)
{
    return (qint64(pageOrder(page)) << 40) + order;
}

// A grid cell's position: row by row, column by column.
qint64 cellOrder(int row, int column)
{
    return (qint64(row) + 1) * 4096 + std::clamp(column, 0, 4095);
}

// Below a page's grid (totals, the summary block), after all of its rows.
constexpr qint64 kBelowGrid = qint64(1) << 38;

// A stored field of a described page, as the check sees it.
struct Place
{
    QString page;
    QString field;
    QString caption;
    const FieldSpec* spec = nullptr;
    qint64 order = 0; // position on its page, so that findings read down the page

    qint64 rank() const { return rankOf(page, order); }
};

bool isNumber(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok && !text.contains(u'e', Qt::CaseInsensitive) && !text.contains(u' ');
}

// A number as a grid cell or a summary field holds it: thousands separators allowed.
bool isAmount(const QString& text)
{
    return isNumber(QString(text).remove(u','));
}

double amountOf(const QString& text)
{
    return QString(text).remove(u',').toDouble();
}

bool isDate(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("yyyy/MM/dd")).isValid();
}

// The date editors of the grids write yyyy/mm/dd; a day or month of one digit
// ("2018/12/1", as the notices suggest) is a date as well.
bool isGridDate(const QString& text)
{
    // By hand: a date format parsed for each of thousands of cells is most of the check.
    const QList<QStringView> parts = QStringView(text).trimmed().split(u'/');
    if (parts.size() != 3 || parts[0].size() != 4 || parts[1].size() > 2 || parts[2].size() > 2)
        return false;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (parts[i].isEmpty() || !std::all_of(parts[i].begin(), parts[i].end(),
                                               [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
        numbers[i] = parts[i].toInt();
    }
    return QDate(numbers[0], numbers[1], numbers[2]).isValid();
}

// The code a cell holds: -1 when it is not one. Empty or all zeros is no code (0): a
// combo left empty writes zeros, an empty row stores its code as 0.
int codeOf(const ReviewColumn& c, const QString& value)
{
    QString text = value.trimmed();
    if (c.codeChars > 0)
        text = text.left(c.codeChars);
    if (text.isEmpty())
        return 0;
    if (!std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
        return -1;
    bool ok = false;
    const int code = text.toInt(&ok);
    return ok ? code : -1;
}

bool isBlankCell(const ReviewColumn& c, const QString& value)
{
    if (value.trimmed().isEmpty())
        return true;
    return c.kind == ReviewCellKind::Code && codeOf(c, value) == 0;
}

GyoshuCategory categoryOf(const QString& code, Edition edition)
{
    // Velmar tells its categories by the whole code, Quell and Darnow by its first digits.
    if (edition == Edition::Velmar) {
        if (code == QLatin1String(kGyoshuKoji))
            return GyoshuCategory::Koji;
        if (code == QLatin1String(kGyoshuGyomu))
            return GyoshuCategory::Gyomu;
        if (code == QLatin1String(kGyoshuTatemono))
            return GyoshuCategory::Tatemono;
        return GyoshuCategory::Buppin;
    }
    if (code.startsWith(QLatin1String("01")))
        return GyoshuCategory::Koji;
    if (code.startsWith(QLatin1String("02")))
        return GyoshuCategory::Gyomu;
    return GyoshuCategory::Buppin;
}

bool isPostcode(const QString& text)
{
    if (text.size() != 7)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Digits typed full-width (０–９) where only a number belongs. They are no number to the
// municipality's system, and the finding says so rather than that the value is no number.
bool hasWideDigits(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19; });
}

// The value with its full-width digits, commas, points and minus signs made half-width.
QString narrowDigits(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            c = QChar(u'0' + (u - 0xFF10));
        else if (u == 0xFF0C)
            c = u',';
        else if (u == 0xFF0E)
            c = u'.';
        else if (u == 0xFF0D)
            c = u'-';
    }
    return out;
}

// What is wrong with a value, and the value to offer in its place (empty: none).
struct Fault
{
    QString message;
    QString replacement = {};
};

// A value where a number belongs, `valid` saying which; full-width digits are named as
// such, with the half-width value offered when that one is valid.
template <typename Valid>
Fault numberFault(const QString& value, Valid valid, const QString& message)
{
    if (valid(value))
        return {};
    if (hasWideDigits(value)) {
        const QString narrow = narrowDigits(value);
        return {QStringLiteral("全角の数字があります"), valid(narrow) ? narrow : QString()};
    }
    return {message};
}

bool isDigits(const QString& text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A reading: katakana, the long vowel mark, spaces, and the digits of an address.
bool isReading(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x30A1 && u <= 0x30FC) || u == u' ' || u == 0x3000 ||
               (u >= u'0' && u <= u'9') || (u >= 0xFF10 && u <= 0xFF19);
    });
}

bool isEmptyStored(Mapping mapping, const QString& value)
{
    // The construction page stores a date left empty as 1899/12/31; it reads back as none.
    if (mapping == Mapping::Date)
        return value.trimmed().isEmpty() || value == QLatin1String("1899/12/31") ||
               value == QLatin1String("1899/12/30");
    if (mapping == Mapping::Radio3)
        return value.trimmed().isEmpty() || value == QLatin1String("0");
    if (mapping == Mapping::Code2 || mapping == Mapping::Flag)
        return false; // a choice is always made; a missing key reads as the first item
    return value.trimmed().isEmpty();
}

class Review
{
public:
    Review(const TXMLIniFile& entry, Edition edition, const ReviewMasters& masters,
           const QList<PrintedText>& printed)
        : m_entry(entry), m_edition(edition), m_masters(masters), m_printed(printed)
    {
        m_category = value(QStringLiteral("/"), QStringLiteral("GyoshuType"));
        m_gyoshu = categoryOf(m_category, edition);
        m_grids = reviewGrids(edition, m_gyoshu);
        for (const ReviewGrid& g : m_grids)
            m_gridOfList.insert(g.listPath, &g);
        // The summary block under the track record grid, where the page has one.
        if (hasJissekiPage(edition, m_gyoshu)) {
            const JissekiSummaryKind kind = jissekiLayout(edition, m_gyoshu).summary;
            if (kind != JissekiSummaryKind::None) {
                m_summary = jissekiSummarySpec(kind, edition);
                m_summaryList = m_summary.section() + QLatin1Char('/') + m_summary.listName;
            }
        }
    }

    QList<ReviewFinding> run()
    {
        collectPlaces();
        checkDescribedPages();
        checkGrids();
        checkTotals();
        checkCharacters(QString());
        checkPrintedLengths();
        std::stable_sort(m_found.begin(), m_found.end(),
                         [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });
        QList<ReviewFinding> out;
        out.reserve(m_found.size());
        for (const Ranked& r : m_found)
            out.append(r.finding);
        return out;
    }

private:
    struct Ranked
    {
        qint64 rank;
        ReviewFinding finding;
    };

    static QString placeKey(const QString& node, const QString& key)
    {
        return node + QLatin1Char('\n') + key;
    }

    bool inEdition(EditionMask m) const { return (m & maskOf(m_edition)) != 0; }

    // The values of a section, read once: the first value of a name, as the store reads it.
    const ListRow& valuesOf(const QString& node)
    {
        const auto it = m_values.find(node);
        if (it != m_values.end())
            return it->second;
        ListRow values;
        for (const listitems::SectionEntry& e : listitems::entries(m_entry, node))
            if (!e.isSection && !values.contains(e.name))
                values.insert(e.name, e.text);
        return m_values.emplace(node, values).first->second;
    }

    // A missing value reads as empty.
    QString value(const QString& node, const QString& key) { return valuesOf(node).value(key); }

    // The rows of a list, read once, numbered as the page numbers them.
    const QList<ListRow>& rowsOf(const QString& listPath)
    {
        const auto it = m_lists.find(listPath);
        if (it != m_lists.end())
            return it->second;
        return m_lists.emplace(listPath, listitems::read(m_entry, listPath)).first->second;
    }

    bool shown(const ReviewPage& page) const
    {
        return !page.category || *page.category == m_gyoshu;
    }

    void collectPlaces()
    {
        for (const ReviewPage& page : reviewPages()) {
            if (!shown(page))
                continue;
            for (const RowSpec& row : page.rows) {
                if (!inEdition(row.editions))
                    continue;
                const QString label = row.label.in(m_edition);
                if (row.kind == RowKind::Table) {
                    for (const TableRowSpec& tr : row.table.rows) {
                        if (!inEdition(tr.editions))
                            continue;
                        for (int c = 0; c < tr.cells.size(); ++c) {
                            const QString column = c < row.table.columns.size()
                                                       ? row.table.columns.at(c).in(m_edition)
                                                       : QString();
                            const QStringList words = {row.table.title.in(m_edition),
                                                       tr.label.in(m_edition), column};
                            addPlace(page.name, tr.cells.at(c), joinWords(words));
                        }
                    }
                    continue;
                }
                for (const FieldSpec& f : row.fields) {
                    const QString caption = f.accessibleName.isEmpty() ? label : f.accessibleName;
                    addPlace(page.name, f, caption);
                }
            }
        }
    }

    void addPlace(const QString& page, const FieldSpec& f, const QString& caption)
    {
        if (f.key.isEmpty() || f.mapping == Mapping::None || !inEdition(f.editions))
            return;
        const QString k = placeKey(f.node, f.key);
        if (!m_places.contains(k))
            m_places.insert(k, {page, f.name, caption, &f, m_places.size()});
    }

    // Every finding is made here: the place where the user fixes it, and where its value
    // lives in the file (a list row counts from 0, -1 for a value of a section).
    void push(const Place& place, const QString& node, const QString& key, int row, ReviewRule rule,
              const QString& message, const QString& value, const QString& replacement = QString())
    {
        ReviewFinding f;
        f.rule = rule;
        f.page = place.page;
        f.pageCaption = entryPageTitle(m_edition, place.page);
        f.field = place.field;
        f.fieldCaption = place.caption.isEmpty() ? key : place.caption;
        f.row = row;
        f.message = message;
        f.value = value;
        f.replacement = replacement;
        f.node = node;
        f.key = key;
        m_found.append({place.rank(), f});
    }

    void add(const Place& place, ReviewRule rule, const QString& message, const QString& value,
             const QString& replacement = QString())
    {
        push(place, place.spec ? place.spec->node : QString(),
             place.spec ? place.spec->key : QString(), -1, rule, message, value, replacement);
    }

    bool delegated()
    {
        return value(QStringLiteral("/"), QStringLiteral("DairininFlag")) == QLatin1String("1");
    }

    void checkDescribedPages()
    {
        for (const ReviewPage& page : reviewPages()) {
            if (!shown(page))
                continue;
            // The delegate office's fields are asked for only when there is a delegate.
            const bool asked = !page.onlyWithDelegate || delegated();
            for (const RowSpec& row : page.rows) {
                if (!inEdition(row.editions))
                    continue;
                if (row.kind == RowKind::Table) {
                    for (const TableRowSpec& tr : row.table.rows)
                        if (inEdition(tr.editions))
                            for (const FieldSpec& f : tr.cells)
                                checkValue(f, page);
                    continue;
                }
                bool empty = true;
                const FieldSpec* first = nullptr;
                for (const FieldSpec& f : row.fields) {
                    if (f.key.isEmpty() || f.mapping == Mapping::None || !inEdition(f.editions))
                        continue;
                    first = first ? first : &f;
                    const QString v = value(f.node, f.key);
                    empty = empty && isEmptyStored(f.mapping, v);
                    checkValue(f, page);
                }
                if (row.required && asked && !row.alwaysHidden && first && empty)
                    add(placeOf(*first, page.name), ReviewRule::Required,
                        QStringLiteral("必須項目が入力されていません"), QString());
            }
        }
    }

    Place placeOf(const FieldSpec& f, const QString& page) const
    {
        return m_places.value(placeKey(f.node, f.key), Place{page, f.name, QString(), &f, 0});
    }

    void checkValue(const FieldSpec& f, const ReviewPage& page)
    {
        if (f.key.isEmpty() || f.mapping == Mapping::None || !inEdition(f.editions))
            return;
        const auto it = m_places.constFind(placeKey(f.node, f.key));
        if (it == m_places.constEnd() || it->spec != &f)
            return; // checked where it first appears
        const ListRow& values = valuesOf(f.node);
        const auto stored = values.constFind(f.key);
        if (stored == values.constEnd())
            return;
        const QString v = *stored;
        if (isEmptyStored(f.mapping, v))
            return;
        QString message;
        QString replacement;
        const auto setFault = [&](const Fault& fault) {
            message = fault.message;
            replacement = fault.replacement;
        };
        switch (f.mapping) {
        case Mapping::Amount:
            setFault(numberFault(v, isNumber, QStringLiteral("数値ではありません")));
            break;
        case Mapping::Date:
            if (!isDate(v))
                message = QStringLiteral("日付ではありません");
            break;
        case Mapping::Postal:
            setFault(
                numberFault(v, isPostcode, QStringLiteral("郵便番号が7桁の数字ではありません")));
            break;
        case Mapping::Master:
            if (!m_masters.lists.value(f.list).contains(v))
                message = QStringLiteral("一覧にない値です");
            break;
        case Mapping::Code2:
            if (v != QLatin1String("1") && v != QLatin1String("2"))
                message = QStringLiteral("選択肢にない値です");
            break;
        case Mapping::Radio3:
            if (v != QLatin1String("0") && v != QLatin1String("1") && v != QLatin1String("2"))
                message = QStringLiteral("選択肢にない値です");
            break;
        case Mapping::Flag:
            if (v != QLatin1String("0") && v != QLatin1String("1"))
                message = QStringLiteral("選択肢にない値です");
            break;
        case Mapping::Text:
            if (f.digitsOnly)
                setFault(numberFault(v, isDigits, QStringLiteral("数字以外の文字があります")));
            else if (page.halfWidthDigits.contains(f.key))
                setFault(numberFault(
                    v, [](const QString& t) { return !hasWideDigits(t); }, QString()));
            else if (f.kind == FieldKind::Edit && f.imeMode.in(m_edition) == ImeMode::Katakana &&
                     !isReading(v))
                message = QStringLiteral("カタカナ以外の文字が含まれています");
            break;
        case Mapping::None:
            break;
        }
        if (!message.isEmpty())
            add(*it, ReviewRule::Value, message, v, replacement);
    }

    // ---- Grids ----

    void addCell(const ReviewGrid& g, const ReviewColumn& c, int row, ReviewRule rule,
                 const QString& message, const QString& value, const QString& replacement = {})
    {
        push(Place{g.page, c.key, c.caption, nullptr, cellOrder(row, c.column)}, g.listPath, c.key,
             row, rule, message, value, replacement);
    }

    // What is wrong with a value that is not blank; an empty message when nothing is.
    Fault cellFault(const ReviewColumn& c, const QString& v) const
    {
        const QString noNumber = QStringLiteral("数値ではありません");
        switch (c.kind) {
        case ReviewCellKind::Number:
            return numberFault(v, isAmount, noNumber);
        case ReviewCellKind::Ratio:
            if (!isAmount(v))
                return numberFault(v, isAmount, noNumber);
            if (amountOf(v) < 0 || amountOf(v) > 100)
                return {QStringLiteral("0から100までの数値ではありません")};
            return {};
        case ReviewCellKind::Date:
            return {isGridDate(v) ? QString() : QStringLiteral("日付ではありません")};
        case ReviewCellKind::Code: {
            const int code = codeOf(c, v);
            return {code > 0 && m_masters.codes.value(c.list).contains(code)
                        ? QString()
                        : QStringLiteral("一覧にない値です")};
        }
        case ReviewCellKind::Choice:
            return {c.items.contains(v.trimmed()) ? QString()
                                                  : QStringLiteral("選択肢にない値です")};
        case ReviewCellKind::Text:
            break;
        }
        return {};
    }

    void checkGrids()
    {
        for (const ReviewGrid& g : m_grids) {
            const QList<ListRow>& rows = rowsOf(g.listPath);
            checkWished(g, rows);
            for (int r = 0; r < rows.size(); ++r)
                checkGridRow(g, r, rows.at(r));
            if (!g.totalNameKey.isEmpty())
                checkTotalRows(g, rows);
        }
    }

    // Desired types: an application that wishes for no type at all is sent back. The
    // finding names the grid: under the fields above it, before its rows.
    void checkWished(const ReviewGrid& g, const QList<ListRow>& rows)
    {
        if (g.wishKey.isEmpty())
            return;
        for (const ListRow& row : rows)
            if (!row.value(g.wishKey).trimmed().isEmpty())
                return;
        const ReviewColumn* c = g.column(g.wishKey);
        push(Place{g.page, g.widget, c ? c->caption : g.wishKey, nullptr, cellOrder(0, 0) - 1},
             g.listPath, g.wishKey, -1, ReviewRule::Required,
             QStringLiteral("入札参加を希望する業種が選ばれていません"), QString());
    }

    void checkGridRow(const ReviewGrid& g, int r, const ListRow& row)
    {
        // An empty row is stored like any other; only a row in use asks for its columns.
        bool inUse = false;
        if (g.inUse.isEmpty()) {
            for (const ReviewColumn& c : g.columns)
                inUse = inUse || !isBlankCell(c, row.value(c.key));
        } else {
            for (const QString& key : g.inUse)
                inUse = inUse || !row.value(key).trimmed().isEmpty();
        }
        if (!g.offeredKey.isEmpty()) {
            const QString v = row.value(g.offeredKey).trimmed();
            inUse = inUse || (!v.isEmpty() && !g.offered.contains(v));
        }
        const bool asked = inUse && !g.exemptRows.contains(r);
        for (const ReviewColumn& c : g.columns) {
            const QString v = row.value(c.key);
            if (isBlankCell(c, v)) {
                if (asked && c.required)
                    addCell(g, c, r, ReviewRule::Required,
                            QStringLiteral("必須項目が入力されていません"), v);
                continue;
            }
            const Fault fault = cellFault(c, v);
            if (!fault.message.isEmpty())
                addCell(g, c, r, ReviewRule::Value, fault.message, v, fault.replacement);
        }
    }

    // The sum of the typed parts when it disagrees with a typed total; nullopt when there
    // is nothing to compare (no total, a total or part that is not a number, no part
    // typed) or they agree. Grid cells and summary fields may hold thousands separators;
    // the fields of the described pages are stored without.
    static std::optional<double> partsSum(const QString& total, const QStringList& parts,
                                          bool separators = true)
    {
        const auto number = [separators](const QString& v) {
            return separators ? isAmount(v) : isNumber(v);
        };
        if (total.trimmed().isEmpty() || !number(total.trimmed()))
            return std::nullopt;
        double sum = 0;
        bool anyPart = false;
        for (const QString& v : parts) {
            if (v.trimmed().isEmpty())
                continue;
            if (!number(v.trimmed()))
                return std::nullopt; // reported as a value that is not a number
            anyPart = true;
            sum += amountOf(v);
        }
        if (!anyPart || std::fabs(sum - amountOf(total)) < 1e-6)
            return std::nullopt;
        return sum;
    }

    static QString totalMessage(double sum)
    {
        return QStringLiteral("内訳の合計（%1）と一致しません").arg(QString::number(sum, 'f', 0));
    }

    // Staff summaries: a 合計 row totals each count column of the rows since the last one.
    void checkTotalRows(const ReviewGrid& g, const QList<ListRow>& rows)
    {
        QHash<QString, QStringList> parts;
        for (int r = 0; r < rows.size(); ++r) {
            const ListRow& row = rows.at(r);
            const bool total = row.value(g.totalNameKey).trimmed().startsWith(u"合計");
            for (const ReviewColumn& c : g.columns) {
                if (!total) {
                    parts[c.key] << row.value(c.key);
                    continue;
                }
                if (const auto sum = partsSum(row.value(c.key), parts.value(c.key)))
                    addCell(g, c, r, ReviewRule::Total, totalMessage(*sum), row.value(c.key));
            }
            if (total)
                parts.clear();
        }
    }

    // ---- Totals typed next to their rows ----

    void checkTotals()
    {
        checkEquityTotals();
        checkStaffTotals();
        if (m_gyoshu == GyoshuCategory::Koji)
            checkKeishinTotals();
        checkSummaryBlock();
    }

    // The capital breakdown: each row's 計 and 合計, and the 計 row of each column. The
    // breakdown is typed in Velmar and Quell outside construction works; Darnow keeps
    // only the capital.
    void checkEquityTotals()
    {
        if (m_edition == Edition::Darnow)
            return;
        if (m_edition == Edition::Quell && m_category.startsWith(QLatin1String("01")))
            return;
        if (!m_entry.NodeExists(kEquity))
            return;
        const QStringList rows = {QStringLiteral("Shihonkin"), QStringLiteral("Shihonkin_Gaishi"),
                                  QStringLiteral("Tsumitatekin"), QStringLiteral("Kurikoshikin"),
                                  QStringLiteral("Kei")};
        const QStringList summed = {QStringLiteral("Shihonkin"), QStringLiteral("Tsumitatekin"),
                                    QStringLiteral("Kurikoshikin")};
        const QStringList columns = {QStringLiteral("Chokuzenkessanji"),
                                     QStringLiteral("Joyokessonkin"), QStringLiteral("Kei"),
                                     QStringLiteral("Zogengaku"), QStringLiteral("Gokei")};
        const auto key = [](const QString& column, const QString& row) {
            return column + QLatin1Char('_') + row;
        };
        for (const QString& r : rows) {
            compareTotal(kEquity, key(QStringLiteral("Kei"), r),
                         {key(QStringLiteral("Chokuzenkessanji"), r),
                          key(QStringLiteral("Joyokessonkin"), r)});
            compareTotal(kEquity, key(QStringLiteral("Gokei"), r),
                         {key(QStringLiteral("Kei"), r), key(QStringLiteral("Zogengaku"), r)});
        }
        for (const QString& c : columns) {
            QStringList parts;
            for (const QString& r : summed)
                parts << key(c, r);
            compareTotal(kEquity, key(c, QStringLiteral("Kei")), parts);
        }
    }

    // The company's full-time staff: Velmar and Quell type the 合計 of the four kinds
    // (うち役員数 is part of it, not a kind); Darnow types 従業員数合計 of the clerical,
    // technical and other staff and the technical staff as the sum of its breakdown, for
    // the whole company and for the delegate office.
    void checkStaffTotals()
    {
        if (m_edition != Edition::Darnow) {
            compareTotal(kStaff, QStringLiteral("GokeiSu"),
                         {QStringLiteral("Shokuinsu1"), QStringLiteral("Shokuinsu2"),
                          QStringLiteral("Shokuinsu3"), QStringLiteral("Shokuinsu4")});
            return;
        }
        for (const QString& office : {QString(), QStringLiteral("_2")}) {
            const QString technical = QStringLiteral("Shokuinsu1") + office;
            compareTotal(kStaff, technical,
                         {technical + QStringLiteral("Uchiwake1"),
                          technical + QStringLiteral("Uchiwake2"),
                          technical + QStringLiteral("Uchiwake3")});
            compareTotal(kStaff, QStringLiteral("GokeiSu") + office,
                         {QStringLiteral("Shokuinsu3") + office, technical,
                          QStringLiteral("Shokuinsu4") + office});
        }
    }

    // Only a typed total with at least one typed part is compared; empty parts count 0.
    void compareTotal(const QString& node, const QString& totalKey, const QStringList& partKeys)
    {
        QStringList parts;
        for (const QString& k : partKeys)
            parts << value(node, k);
        const QString total = value(node, totalKey).trimmed();
        const auto sum = partsSum(total, parts, false);
        // The 計 row's 計 is both a row and a column total: one finding is enough.
        if (!sum || m_totalled.contains(totalKey))
            return;
        m_totalled.insert(totalKey);
        const auto it = m_places.constFind(placeKey(node, totalKey));
        if (it == m_places.constEnd())
            return;
        add(*it, ReviewRule::Total, totalMessage(*sum), total);
    }

    // The totals under the construction types grid, each the total of its column. In
    // Velmar the completed-work total is the company page's sales figure, typed there and
    // only shown here.
    void checkKeishinTotals()
    {
        const KibogyoshuKojiLayout layout = KibogyoshuKojiLayout::forEdition(m_edition);
        const ReviewGrid* grid = m_gridOfList.value(qx9::list::KeishinList);
        if (!grid)
            return;
        const QList<ListRow>& rows = rowsOf(grid->listPath);
        const QStringList keys = layout.writtenKeys();
        const QStringList totals = layout.totalKeys();
        for (int i = 0; i < totals.size(); ++i) {
            const QString& totalKey = totals.at(i);
            if (!keys.contains(totalKey))
                continue;
            const QString columnKey = totalKey.chopped(int(QStringLiteral("Gokei").size()));
            const ReviewColumn* column = grid->column(columnKey);
            if (!column)
                continue;
            Place place{grid->page, QStringLiteral("plKEdt") + totalKey,
                        column->caption + QStringLiteral("合計"), nullptr, kBelowGrid + i};
            const QString total = value(kKeishin, totalKey);
            if (!total.trimmed().isEmpty() && !isAmount(total)) {
                const Fault fault =
                    numberFault(total, isAmount, QStringLiteral("数値ではありません"));
                addAt(place, kKeishin, totalKey, ReviewRule::Value, fault.message, total,
                      fault.replacement);
                continue;
            }
            QStringList parts;
            for (const ListRow& row : rows)
                parts << row.value(columnKey);
            if (const auto sum = partsSum(total, parts))
                addAt(place, kKeishin, totalKey, ReviewRule::Total, totalMessage(*sum), total);
        }
    }

    // The summary block under the track record grid: amounts typed per business field
    // and year. Where it has a 合計 row that is asked for (Quell and Darnow consultants),
    // the row is the total of the fields above it.
    void checkSummaryBlock()
    {
        if (m_summaryList.isEmpty())
            return;
        const JissekiSummarySpec& block = m_summary;
        const QString& listPath = m_summaryList;
        const QList<ListRow>& items = rowsOf(listPath);
        QHash<int, QStringList> parts;
        for (int r = 0; r < block.rows.size() && r < items.size(); ++r) {
            const JissekiSummaryRow& row = block.rows.at(r);
            if (row.hidden || row.disabled)
                continue;
            const bool total = row.caption == u"合計";
            for (int c = 0; c < block.columns.size(); ++c) {
                const JissekiSummaryColumn& column = block.columns.at(c);
                if (column.hidden || column.disabled)
                    continue;
                const QString v = items.at(r).value(column.key);
                Place place;
                summaryPlace(listPath, r, column.key, &place);
                // No replacement: the finding names the block's field, not the list row
                // the value lives in.
                if (!v.trimmed().isEmpty() && !isAmount(v))
                    addAt(place, listPath, column.key, ReviewRule::Value,
                          numberFault(v, isAmount, QStringLiteral("数値ではありません")).message,
                          v);
                if (!total) {
                    parts[c] << v;
                    continue;
                }
                if (const auto sum = partsSum(v, parts.value(c)))
                    addAt(place, listPath, column.key, ReviewRule::Total, totalMessage(*sum), v);
            }
            if (total)
                parts.clear();
        }
    }

    // A finding at a field the described pages do not hold.
    void addAt(const Place& place, const QString& node, const QString& key, ReviewRule rule,
               const QString& message, const QString& value, const QString& replacement = {})
    {
        push(place, node, key, -1, rule, message, value, replacement);
    }

    // ---- Characters, in every value of the file ----

    void checkCharacters(const QString& path)
    {
        const QList<listitems::SectionEntry> entries =
            listitems::entries(m_entry, path.isEmpty() ? QStringLiteral("/") : path);
        // A list: its items are rows, whatever they are named, as the pages read them.
        for (const listitems::SectionEntry& e : entries) {
            if (e.name == QLatin1String("Item")) {
                checkRows(path);
                return;
            }
        }
        QSet<QString> visited;
        for (const listitems::SectionEntry& e : entries) {
            if (e.isSection) {
                // A section is reached by its path: the first of a name is the one read.
                if (!visited.contains(e.name))
                    checkCharacters(path + QLatin1Char('/') + e.name);
                visited.insert(e.name);
                continue;
            }
            if (!hasForeign(e.text))
                continue;
            const QString node = path.isEmpty() ? QStringLiteral("/") : path;
            const auto it = m_places.constFind(placeKey(node, e.name));
            Place place = it != m_places.constEnd()
                              ? *it
                              : Place{pageOfSection(path), e.name, e.name, nullptr, kBelowGrid};
            reportCharacters(place, node, e.name, e.text, -1);
        }
    }

    // The rows of a list: their values are the cells of a grid row, or the fields of a
    // summary block's row.
    void checkRows(const QString& listPath)
    {
        const ReviewGrid* grid = m_gridOfList.value(listPath);
        const QString page = grid ? grid->page : pageOfSection(listPath);
        const QList<ListRow>& rows = rowsOf(listPath);
        for (int r = 0; r < rows.size(); ++r) {
            for (auto it = rows.at(r).constBegin(); it != rows.at(r).constEnd(); ++it) {
                if (!hasForeign(it.value()))
                    continue;
                const ReviewColumn* column = grid ? grid->column(it.key()) : nullptr;
                Place place{page, it.key(), column ? column->caption : it.key(), nullptr,
                            cellOrder(r, column ? column->column : 4095)};
                summaryPlace(listPath, r, it.key(), &place);
                reportCharacters(place, listPath, it.key(), it.value(), r);
            }
        }
    }

    // The field of the summary block that shows a value of its list; place is left as it
    // is for any other list.
    void summaryPlace(const QString& listPath, int r, const QString& key, Place* place)
    {
        if (listPath != m_summaryList || r >= m_summary.rows.size())
            return;
        for (int c = 0; c < m_summary.columns.size(); ++c) {
            if (m_summary.columns.at(c).key != key)
                continue;
            const JissekiSummaryRow& row = m_summary.rows.at(r);
            *place =
                Place{pageOfSection(m_summary.section()), m_summary.editName(c, row.n),
                      joinWords({reviewHeading(m_summary.caption), row.caption, summaryHeading(c)}),
                      nullptr, kBelowGrid + (qint64(r) + 1) * 64 + c};
            return;
        }
    }

    QString summaryHeading(int column) const
    {
        for (const JissekiSummaryHeading& h : m_summary.headings)
            if (column >= h.column && column < h.column + h.span)
                return reviewHeading(h.text);
        return {};
    }

    static bool hasForeign(const QString& value)
    {
        for (QChar c : value)
            if (c.unicode() >= 0x80 || c.unicode() < 0x20)
                return true; // the slow path decides
        return false;
    }

    void reportCharacters(const Place& place, const QString& node, const QString& key,
                          const QString& value, int row)
    {
        QString bad;
        QString replaced;
        bool replaceable = true;
        for (char32_t c : value.toUcs4()) {
            if (jischars::isAccepted(c)) {
                replaced += QString::fromUcs4(&c, 1);
                continue;
            }
            const QString ch = QString::fromUcs4(&c, 1);
            if (!bad.contains(ch))
                bad += ch;
            const QString r = jischars::replacementFor(c);
            replaceable = replaceable && !r.isEmpty();
            replaced += r;
        }
        if (bad.isEmpty())
            return;
        push(place, node, key, row, ReviewRule::Character,
             QStringLiteral("使用できない文字があります: %1").arg(bad), value,
             replaceable ? replaced : QString());
    }

    // The fields the printed forms cannot show, placed as the other findings: a field of a
    // described page where it first appears, any other value on the page of its section.
    void checkPrintedLengths()
    {
        for (const ReviewFinding& f : printedLengthFindings(m_entry, m_printed)) {
            Place p;
            if (f.row < 0) {
                const auto it = m_places.constFind(placeKey(f.node, f.key));
                p = it != m_places.constEnd()
                        ? *it
                        : Place{pageOfSection(f.node), f.key, f.key, nullptr, kBelowGrid};
            } else {
                const ReviewGrid* grid = m_gridOfList.value(f.node);
                const ReviewColumn* column = grid ? grid->column(f.key) : nullptr;
                p = Place{grid ? grid->page : pageOfSection(f.node), f.key,
                          column ? column->caption : f.key, nullptr,
                          cellOrder(f.row, column ? column->column : 4095)};
                summaryPlace(f.node, f.row, f.key, &p);
            }
            push(p, f.node, f.key, f.row, f.rule, f.message, f.value, f.replacement);
        }
    }

    // "/JissekiShosaiJoho_Koji/..." -> "tbshtJisseki_Koji"; a section no page is known
    // for gives an empty name.
    static QString pageOfSection(const QString& path)
    {
        const PageRow* row = ::pageOfSection(path);
        return row ? row->name : QString();
    }

    const TXMLIniFile& m_entry;
    Edition m_edition;
    const ReviewMasters& m_masters;
    const QList<PrintedText>& m_printed;
    QString m_category;
    GyoshuCategory m_gyoshu = GyoshuCategory::Koji;
    QList<ReviewGrid> m_grids;
    QHash<QString, const ReviewGrid*> m_gridOfList;
    JissekiSummarySpec m_summary;
    QString m_summaryList; // empty: no summary block
    // Read once; a map, so that what valuesOf and rowsOf hand out stays where it is.
    std::map<QString, ListRow> m_values;
    std::map<QString, QList<ListRow>> m_lists;
    QHash<QString, Place> m_places;
    QSet<QString> m_totalled;
    QList<Ranked> m_found;
};

} // namespace

ReviewMasters ReviewMasters::load(const QString& masterPath)
{
    ReviewMasters masters;
    QStringList wanted;
    for (const ReviewPage& page : reviewPages())
        for (const RowSpec& row : page.rows)
            for (const FieldSpec& f : row.fields)
                if (f.mapping == Mapping::Master && !wanted.contains(f.list))
                    wanted << f.list;
    // The lists the grids take their codes from, in any edition and category.
    static const QStringList codeLists = [] {
        QStringList lists;
        for (Edition e : {Edition::Velmar, Edition::Quell, Edition::Darnow})
            for (GyoshuCategory c : {GyoshuCategory::Koji, GyoshuCategory::Gyomu,
                                     GyoshuCategory::Tatemono, GyoshuCategory::Buppin})
                for (const ReviewGrid& g : reviewGrids(e, c))
                    for (const ReviewColumn& column : g.columns)
                        if (column.kind == ReviewCellKind::Code && !lists.contains(column.list))
                            lists << column.list;
        return lists;
    }();
    for (const QString& list : wanted)
        masters.lists.insert(list, {});
    for (const QString& list : codeLists)
        masters.codes.insert(list, {});
    // Opening a missing file would create it.
    if (masterPath.isEmpty() || !QFileInfo::exists(masterPath))
        return masters;
    const TXMLIniFile mst(masterPath);
    for (const QString& list : wanted) {
        QStringList names;
        for (const ListRow& item : listitems::read(mst, list))
            names << item.value(QStringLiteral("Meisho"));
        masters.lists.insert(list, names);
    }
    for (const QString& list : codeLists) {
        QSet<int> codes;
        for (const ListRow& item : listitems::read(mst, list)) {
            bool ok = false;
            const int no = item.value(QStringLiteral("No")).trimmed().toInt(&ok);
            if (ok)
                codes.insert(no);
        }
        masters.codes.insert(list, codes);
    }
    return masters;
}

QList<ReviewFinding> reviewEntry(const TXMLIniFile& entry, Edition edition,
                                 const ReviewMasters& masters, const QList<PrintedText>& printed)
{
    return Review(entry, edition, masters, printed).run();
}

QString reviewLine(const ReviewFinding& f)
{
    QString field = f.fieldCaption;
    if (f.row >= 0)
        field += QStringLiteral(" %1行目").arg(f.row + 1);
    QString value = f.value;
    value.replace(u'\n', u' ').replace(u'\t', u' ');
    QString line = f.pageCaption + u'\t' + field + u'\t' + f.message + u'\t' + value;
    if (!f.replacement.isEmpty())
        line += QStringLiteral("\t→ ") + f.replacement;
    return line;
}
