#pragma once

#include "documents/DocCompose.h"

#include <QList>
#include <QString>

// The first page the three Quell application forms share (construction, consultants,
// goods): the code boxes 01–03 and their circles, the title, the declaration with the
// acceptance period, the addressee, the date, the postcode cells and the justified name
// rows. Each form gives its own positions; its numbered items, captions and contact
// fields are its own.

// What a justified name row prints.
enum class QuellNameField
{
    ShozaichiKana,          // the address reading, as typed
    Address,                // Trim(Todofuken + Shikuchoson + Choiki)
    TradeNameKana,          // ShogoMeishoKana + " " + EigyoshoKana
    TradeName,              // the trade name line with Eigyosho
    DaihyoshaYakushokuKana, // trimmed
    DaihyoshaYakushoku,     // trimmed
    DaihyoshaKana,          // trimmed
    Daihyosha,              // trimmed
    ShinseitantoshaKana,    // trimmed
    Shinseitantosha         // trimmed
};

struct QuellNameRow
{
    QuellNameField field;
    int x;
    int y;
    int maxWidth;
};

struct QuellBox
{
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
};

struct QuellFirstPage
{
    QString title;
    QuellBox titleBox;
    bool titleAtTop = true; // centred at the top of its box, or in its middle

    // The declaration: "　" + the period text of the category + declarationTail, then
    // declarationSecond on the next line.
    DocPeriodCategory period = DocPeriodCategory::Koji;
    QString declarationTail;
    QString declarationSecond;
    QuellBox declarationLine1;
    QuellBox declarationLine2;
    double declarationPoints = 10.5;

    QuellBox addressee;
    double addresseePoints = 10.5;

    // Data.
    double dataPoints = 9;
    QuellBox date;
    QuellBox postcode3; // three cells
    QuellBox postcode4; // four cells (y taken from postcode3)
    double namePoints = 10;
    int nameCharWidth = 35;
    int nameRowHeight = 40;
    QList<QuellNameRow> names;
};

// The text of a name row from the store's root.
QString QuellNameText(const TXMLIniFile& xml, QuellNameField field);
