/*
 * Holds the column builders that the edition files share, plus the entry point that picks a track
 * record layout. Each edition file composes a JissekiLayout from these builders. jissekiLayout
 * first checks that the edition has the page and then hands off to that edition's function.
 */
#include "pagerows/JissekiLayout.h"

#include "shell/KvError.h"

namespace jissekicolumns {

QStringList motoShita()
{
    return {QStringLiteral("元請"), QStringLiteral("下請")};
}

GridColumn hira(const QString& title, const QString& key, int width)
{
    return GridColumn::text(title, key, width, ImeMode::Hiragana);
}

GridColumn plain(const QString& title, const QString& key, int width)
{
    return GridColumn::text(title, key, width, ImeMode::Disabled);
}

// Every contract column reads and writes the MotokeshitaukeType key and offers 元請 and 下請; only the
// title, width and input mode vary.
GridColumn pick(const QString& title, int width, ImeMode ime)
{
    return GridColumn::pickList(title, QStringLiteral("MotokeshitaukeType"), width, motoShita(),
                                ime);
}

GridColumn code(const QString& title, int width, int codeWidth)
{
    // The file keys of the code are written by the page (No1, or No2 and No1).
    return GridColumn::codeCombo(title, QStringLiteral("No1"), width, codeWidth);
}

GridColumn amount(const QString& title, const QString& key, int width)
{
    return GridColumn::number(title, key, width);
}

GridColumn day(const QString& title, const QString& key, int width)
{
    return GridColumn::date(title, key, width);
}

// The code column always lands at position 2, which each layout built from this list records as
// codeColumn. Velmar's consultant page inserts a column at position 6, so its later columns shift
// by one.
QList<GridColumn> worksColumns(const WorksCaptions& c, int codeWidth, ImeMode splitIme)
{
    return {
        GridColumn::rowNumber(53),
        GridColumn::deleteMark(44),
        code(c.code, 99, codeWidth),
        hira(c.orderer, QStringLiteral("Hatchusha"), 124),
        pick(c.split, 99, splitIme),
        hira(c.name, QStringLiteral("Kemmei"), 199),
        hira(c.place, QStringLiteral("Basho"), 174),
        amount(c.amount, QStringLiteral("Ukeoikingaku"), 99),
        day(c.start, QStringLiteral("Chakkonengatsu"), 124),
        day(c.end, QStringLiteral("Kanseinengatsu"), 124),
    };
}

} // namespace jissekicolumns

bool hasJissekiPage(Edition edition, GyoshuCategory category)
{
    // Building management is a Velmar category only.
    return edition == Edition::Velmar || category != GyoshuCategory::Tatemono;
}

JissekiLayout jissekiLayout(Edition edition, GyoshuCategory category)
{
    // The check runs before dispatch, so Quell and Darnow never fall through to their goods layout
    // for building management. Instead a KvError naming the category is thrown.
    if (!hasJissekiPage(edition, category))
        throw KvError(
            QStringLiteral("この版には実績（%1）のページがありません").arg(categoryWord(category)));
    switch (edition) {
    case Edition::Velmar:
        return jissekicolumns::velmar(category);
    case Edition::Quell:
        return jissekicolumns::quell(category);
    case Edition::Darnow:
        break;
    }
    return jissekicolumns::darnow(category);
}
