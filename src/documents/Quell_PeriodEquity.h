#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class KvCanvas;
class TXMLIniFile;

// Two pieces the Quell application forms share on their figures pages.

// The four business-year periods over the track-record columns: EigyonendoKaishi<j> and
// EigyonendoShuryo<j> of a section, each in a date pattern ("ggge年m月から"); a value that
// is no date prints `startBlank`/`endBlank`, or itself when those are null.
struct QuellPeriodHeader
{
    QString section; // e.g. qx9::section::JissekiSokatsuJoho(GyoshuCategory::Buppin)
    int x1[4];
    int x2[4];
    int startY1, startY2, endY1, endY2;
    QString startPattern;
    QString endPattern;
    QString startBlank;
    QString endBlank;
};
// Draws nothing when the section is missing.
void QuellDrawPeriodHeader(KvCanvas& c, TXMLIniFile& xml, const QuellPeriodHeader& header);

// The equity table (自己資本額): value columns over rows, each cell a key of
// /JikoshihonJoho printed "#,##0" right-aligned at its column's value edge.
struct QuellEquityTable
{
    struct Column
    {
        QString caption;
        int x1;
        int x2;
        int valueX; // right edge of the values
    };
    struct Row
    {
        QString number; // "①" …, empty for a sub-line
        QString caption;
        int y1;
        int y2;
        QStringList keys;           // one per column; empty: nothing printed there
        bool parenthesised = false; // "(#,##0)", a foreign-capital line
        int right = 0;              // where the row's rules end; 0: the whole width
    };
    QString itemNumber;  // "13"
    QString itemCaption; // written vertically
    int left;            // the number box starts here
    int captionX1;       // the 区分 column
    int captionX2;
    QString captionHeading; // "区　　分"
    int headY1;
    int headY2;
    QList<Column> columns;
    QList<Row> rows;
    QList<QPair<int, int>> struck; // (column, row) cells crossed out by a diagonal
    int parenthesisShift = 0;      // a parenthesised value moves this far right
};
void QuellDrawEquityForm(KvCanvas& c, const QuellEquityTable& table);
// Draws nothing when /JikoshihonJoho is missing.
void QuellDrawEquityData(KvCanvas& c, TXMLIniFile& xml, const QuellEquityTable& table);
