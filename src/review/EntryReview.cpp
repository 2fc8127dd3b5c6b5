#include "EntryReview.h"

#include "JisCharacters.h"
#include "ReviewPages.h"
#include "TXMLIniFile.h"

#include <QDate>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

using Node = TXMLIniFile::Node;

const QString kEquity = QStringLiteral("/JikoshihonJoho");

// A stored field of a described page, as the check sees it.
struct Place
{
    int pageRank = 0;
    QString page;
    QString field;
    QString caption;
    const FieldSpec* spec = nullptr;
    int order = 0; // position on its page, so that findings read down the page

    int rank() const { return pageRank * 100000 + order; }
};

Node childElement(Node parent, const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    for (Node n = parent.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && utf8 == n.name())
            return n;
    return {};
}

Node nodeAt(const TXMLIniFile& entry, const QString& path)
{
    Node n = entry.RootNode();
    for (const QString& piece : path.split(u'/', Qt::SkipEmptyParts)) {
        n = childElement(n, piece);
        if (!n)
            break;
    }
    return n;
}

// The text of a value element; a missing one reads as empty.
QString valueOf(Node parent, const QString& key)
{
    const Node n = parent ? childElement(parent, key) : Node();
    return n ? QString::fromUtf8(n.child_value()) : QString();
}

bool isNumber(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok && !text.contains(u'e', Qt::CaseInsensitive) && !text.contains(u' ');
}

bool isDate(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("yyyy/MM/dd")).isValid();
}

bool isPostcode(const QString& text)
{
    if (text.size() != 7)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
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
        m_category = valueOf(entry.RootNode(), QStringLiteral("GyoshuType"));
    }

    QList<ReviewFinding> run()
    {
        collectPlaces();
        checkDescribedPages();
        checkTotals();
        checkCharacters(m_entry.RootNode(), QString());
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
        int rank;
        ReviewFinding finding;
    };

    static QString placeKey(const QString& node, const QString& key)
    {
        return node + QLatin1Char('\n') + key;
    }

    bool inEdition(EditionMask m) const { return (m & maskOf(m_edition)) != 0; }

    void collectPlaces()
    {
        int rank = 0;
        for (const ReviewPage& page : reviewPages()) {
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
                            addPlace(rank, page.name, tr.cells.at(c),
                                     row.table.title.in(m_edition) + QLatin1Char(' ') +
                                         tr.label.in(m_edition) + QLatin1Char(' ') + column);
                        }
                    }
                    continue;
                }
                for (const FieldSpec& f : row.fields) {
                    const QString caption = f.accessibleName.isEmpty() ? label : f.accessibleName;
                    addPlace(rank, page.name, f, caption);
                }
            }
            ++rank;
        }
    }

    void addPlace(int rank, const QString& page, const FieldSpec& f, const QString& caption)
    {
        if (f.key.isEmpty() || f.mapping == Mapping::None || !inEdition(f.editions))
            return;
        const QString k = placeKey(f.node, f.key);
        if (!m_places.contains(k))
            m_places.insert(k, {rank, page, f.name, caption, &f, int(m_places.size())});
    }

    void add(const Place& place, ReviewRule rule, const QString& message, const QString& value,
             const QString& replacement = QString())
    {
        ReviewFinding f;
        f.rule = rule;
        f.page = place.page;
        f.pageCaption = reviewPageCaption(place.page);
        f.field = place.field;
        f.fieldCaption = place.caption;
        f.message = message;
        f.value = value;
        f.replacement = replacement;
        if (place.spec) {
            f.node = place.spec->node;
            f.key = place.spec->key;
        }
        m_found.append({place.rank(), f});
    }

    bool delegated() const
    {
        return valueOf(m_entry.RootNode(), QStringLiteral("DairininFlag")) == QLatin1String("1");
    }

    void checkDescribedPages()
    {
        int rank = 0;
        for (const ReviewPage& page : reviewPages()) {
            // The delegate office's fields are asked for only when there is a delegate.
            const bool asked = page.name != QLatin1String("tbshtShiten") || delegated();
            for (const RowSpec& row : page.rows) {
                if (!inEdition(row.editions))
                    continue;
                if (row.kind == RowKind::Table) {
                    for (const TableRowSpec& tr : row.table.rows)
                        if (inEdition(tr.editions))
                            for (const FieldSpec& f : tr.cells)
                                checkValue(f);
                    continue;
                }
                bool empty = true;
                const FieldSpec* first = nullptr;
                for (const FieldSpec& f : row.fields) {
                    if (f.key.isEmpty() || f.mapping == Mapping::None || !inEdition(f.editions))
                        continue;
                    first = first ? first : &f;
                    const QString v = valueOf(nodeAt(m_entry, f.node), f.key);
                    empty = empty && isEmptyStored(f.mapping, v);
                    checkValue(f);
                }
                if (row.required && asked && !row.alwaysHidden && first && empty)
                    add(placeOf(*first, rank, page.name), ReviewRule::Required,
                        QStringLiteral("必須項目が入力されていません"), QString());
            }
            ++rank;
        }
    }

    Place placeOf(const FieldSpec& f, int rank, const QString& page) const
    {
        return m_places.value(placeKey(f.node, f.key), Place{rank, page, f.name, QString(), &f});
    }

    void checkValue(const FieldSpec& f)
    {
        if (f.key.isEmpty() || f.mapping == Mapping::None || !inEdition(f.editions))
            return;
        const auto it = m_places.constFind(placeKey(f.node, f.key));
        if (it == m_places.constEnd() || it->spec != &f)
            return; // checked where it first appears
        const Node parent = nodeAt(m_entry, f.node);
        if (!parent || !childElement(parent, f.key))
            return;
        const QString v = valueOf(parent, f.key);
        if (v.trimmed().isEmpty())
            return;
        QString message;
        switch (f.mapping) {
        case Mapping::Amount:
            if (!isNumber(v))
                message = QStringLiteral("数値ではありません");
            break;
        case Mapping::Date:
            if (!isDate(v))
                message = QStringLiteral("日付ではありません");
            break;
        case Mapping::Postal:
            if (!isPostcode(v))
                message = QStringLiteral("郵便番号が7桁の数字ではありません");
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
            if (f.kind == FieldKind::Edit && f.imeMode.in(m_edition) == ImeMode::Katakana &&
                !isReading(v))
                message = QStringLiteral("カタカナ以外の文字が含まれています");
            break;
        case Mapping::None:
            break;
        }
        if (!message.isEmpty())
            add(*it, ReviewRule::Value, message, v);
    }

    // The capital breakdown: each row's 計 and 合計, and the 計 row of each column. The
    // breakdown is typed in Velmar and Quell outside construction works; Darnow keeps
    // only the capital.
    void checkTotals()
    {
        if (m_edition == Edition::Darnow)
            return;
        if (m_edition == Edition::Quell && m_category.startsWith(QLatin1String("01")))
            return;
        const Node equity = nodeAt(m_entry, kEquity);
        if (!equity)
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
            compareTotal(equity, key(QStringLiteral("Kei"), r),
                         {key(QStringLiteral("Chokuzenkessanji"), r),
                          key(QStringLiteral("Joyokessonkin"), r)});
            compareTotal(equity, key(QStringLiteral("Gokei"), r),
                         {key(QStringLiteral("Kei"), r), key(QStringLiteral("Zogengaku"), r)});
        }
        for (const QString& c : columns) {
            QStringList parts;
            for (const QString& r : summed)
                parts << key(c, r);
            compareTotal(equity, key(c, QStringLiteral("Kei")), parts);
        }
    }

    // Only a typed total with at least one typed part is compared; empty parts count 0.
    void compareTotal(Node parent, const QString& totalKey, const QStringList& partKeys)
    {
        const QString total = valueOf(parent, totalKey).trimmed();
        if (total.isEmpty() || !isNumber(total))
            return;
        double sum = 0;
        bool anyPart = false;
        for (const QString& k : partKeys) {
            const QString v = valueOf(parent, k).trimmed();
            if (v.isEmpty())
                continue;
            if (!isNumber(v))
                return; // reported as a value that is not a number
            anyPart = true;
            sum += v.toDouble();
        }
        // The 計 row's 計 is both a row and a column total: one finding is enough.
        if (!anyPart || std::fabs(sum - total.toDouble()) < 1e-6 || m_totalled.contains(totalKey))
            return;
        m_totalled.insert(totalKey);
        const auto it = m_places.constFind(placeKey(kEquity, totalKey));
        if (it == m_places.constEnd())
            return;
        add(*it, ReviewRule::Total,
            QStringLiteral("内訳の合計（%1）と一致しません").arg(QString::number(sum, 'f', 0)),
            total);
    }

    void checkCharacters(Node node, const QString& path)
    {
        int item = 0;
        for (Node n = node.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element)
                continue;
            const QString name = QString::fromUtf8(n.name());
            const bool isItem = name == QLatin1String("Item");
            if (isItem) {
                checkRow(n, path, item++);
                continue;
            }
            if (n.find_child([](Node c) { return c.type() == pugi::node_element; })) {
                checkCharacters(n, path + QLatin1Char('/') + name);
                continue;
            }
            const QString value = QString::fromUtf8(n.child_value());
            if (hasForeign(value)) {
                const QString node = path.isEmpty() ? QStringLiteral("/") : path;
                const auto it = m_places.constFind(placeKey(node, name));
                Place place = it != m_places.constEnd()
                                  ? *it
                                  : Place{100, pageOfSection(path), name, name, nullptr};
                reportCharacters(place, node, name, value, -1);
            }
        }
    }

    // One row of a list: its values are the cells of a grid row.
    void checkRow(Node item, const QString& listPath, int row)
    {
        for (Node n = item.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element)
                continue;
            const QString value = QString::fromUtf8(n.child_value());
            if (!hasForeign(value))
                continue;
            const QString key = QString::fromUtf8(n.name());
            reportCharacters(Place{100, pageOfSection(listPath), key, key, nullptr}, listPath, key,
                             value, row);
        }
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
        Place p = place;
        if (p.caption.isEmpty())
            p.caption = key;
        ReviewFinding f;
        f.rule = ReviewRule::Character;
        f.page = p.page;
        f.pageCaption = reviewPageCaption(p.page);
        f.field = p.field;
        f.fieldCaption = p.caption;
        f.row = row;
        f.message = QStringLiteral("使用できない文字があります: %1").arg(bad);
        f.value = value;
        f.replacement = replaceable ? replaced : QString();
        f.node = node;
        f.key = key;
        m_found.append({p.rank(), f});
    }

    // The fields the printed forms cannot show, placed as the other findings: a field of a
    // described page where it first appears, any other value on the page of its section.
    void checkPrintedLengths()
    {
        for (ReviewFinding f : printedLengthFindings(m_entry, m_printed)) {
            const auto it =
                f.row < 0 ? m_places.constFind(placeKey(f.node, f.key)) : m_places.constEnd();
            const Place p = it != m_places.constEnd()
                                ? *it
                                : Place{100, pageOfSection(f.node), f.key, f.key, nullptr};
            f.page = p.page;
            f.pageCaption = reviewPageCaption(p.page);
            f.field = p.field;
            f.fieldCaption = p.caption.isEmpty() ? f.key : p.caption;
            m_found.append({p.rank(), f});
        }
    }

    // "/JissekiShosaiJoho_Koji/..." -> "tbshtJisseki_Koji"; a section no page is known
    // for gives an empty name.
    static QString pageOfSection(const QString& path)
    {
        static const QHash<QString, QString> pages = {
            {QStringLiteral("JissekiShosai"), QStringLiteral("tbshtJisseki")},
            {QStringLiteral("JissekiSokatsu"), QStringLiteral("tbshtJisseki")},
            {QStringLiteral("Gijutsushokuimmeibo"), QStringLiteral("tbshtGijutsushokuimmeibo")},
            {QStringLiteral("Gijutsushokuinsokatsu"), QStringLiteral("tbshtGijutsushokuinSokatsu")},
            {QStringLiteral("ShinseiGyoshu"), QStringLiteral("tbshtKibogyoshu")},
            {QStringLiteral("TorokuKyokaNo"), QStringLiteral("tbshtTorokuKyokaNo")},
            {QStringLiteral("EigyoyoKikaikigu"), QStringLiteral("tbshtEigyoyoKikaikigu")},
            {QStringLiteral("Keishin"), QStringLiteral("tbshtKibogyoshu_Koji")},
            {QStringLiteral("Ringyo"), QStringLiteral("tbshtRingyoJoho")},
            {QStringLiteral("Jikoshihon"), QStringLiteral("tbshtKaishajoho")},
            {QStringLiteral("YakuinJugyoinsu"), QStringLiteral("tbshtKaishajoho")},
        };
        const QString top = path.section(u'/', 1, 1);
        const qsizetype cut = top.indexOf(QLatin1String("Joho"));
        if (cut <= 0)
            return {};
        const QString page = pages.value(top.left(cut));
        if (page.isEmpty() || page.contains(u'_') || cut + 4 == top.size())
            return page;
        return page + top.mid(cut + 4); // the category word: "_Koji"
    }

    const TXMLIniFile& m_entry;
    Edition m_edition;
    const ReviewMasters& m_masters;
    const QList<PrintedText>& m_printed;
    QString m_category;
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
    for (const QString& list : wanted)
        masters.lists.insert(list, {});
    // Opening a missing file would create it.
    if (masterPath.isEmpty() || !QFileInfo::exists(masterPath))
        return masters;
    TXMLIniFile mst(masterPath);
    for (const QString& list : wanted) {
        const Node parent = nodeAt(mst, list);
        QStringList names;
        for (Node item = parent.first_child(); item; item = item.next_sibling())
            if (item.type() == pugi::node_element)
                names << QString::fromUtf8(item.child("Meisho").child_value());
        masters.lists.insert(list, names);
    }
    return masters;
}

QList<ReviewFinding> reviewEntry(const TXMLIniFile& entry, Edition edition,
                                 const ReviewMasters& masters, const QList<PrintedText>& printed)
{
    return Review(entry, edition, masters, printed).run();
}

QString reviewPageCaption(const QString& pageName)
{
    static const QHash<QString, QString> captions = [] {
        QHash<QString, QString> c = {
            {QStringLiteral("tbshtHonten"), QStringLiteral("申請者（本店等）")},
            {QStringLiteral("tbshtShiten"), QStringLiteral("代理人（支店等）")},
            {QStringLiteral("tbshtKaishajoho"),
             QStringLiteral("会社情報（経営状況・従業員数・その他）")},
            {QStringLiteral("tbshtRingyoJoho"), QStringLiteral("林業関連情報")},
            {QStringLiteral("tbshtKibogyoshu_Koji"),
             QStringLiteral("経営事項審査結果及び入札参加希望業種")},
            {QStringLiteral("tbshtTorokuKyokaNo_Gyomu"),
             QStringLiteral("登録業種（測量・建設コンサルタント等）")},
            {QStringLiteral("tbshtEigyoyoKikaikigu_Koji"),
             QStringLiteral("営業用機械器具調べ（建設工事）")},
        };
        const QList<QPair<QString, QString>> categories = {
            {QStringLiteral("_Koji"), QStringLiteral("（建設工事）")},
            {QStringLiteral("_Gyomu"), QStringLiteral("（測量・建設コンサルタント等）")},
            {QStringLiteral("_Tatemono"), QStringLiteral("（建築物等管理業務）")},
            {QStringLiteral("_Buppin"), QStringLiteral("（物品購入等）")}};
        for (const auto& [word, words] : categories) {
            c.insert(QStringLiteral("tbshtJisseki") + word, QStringLiteral("実績") + words);
            c.insert(QStringLiteral("tbshtGijutsushokuinSokatsu") + word,
                     QStringLiteral("技術職員数総括") + words);
            c.insert(QStringLiteral("tbshtGijutsushokuimmeibo") + word,
                     QStringLiteral("技術職員") + words);
            if (word != QLatin1String("_Koji"))
                c.insert(QStringLiteral("tbshtKibogyoshu") + word,
                         QStringLiteral("入札参加希望業種区分") + words);
        }
        return c;
    }();
    return captions.value(pageName, pageName);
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
