#pragma once

#include "documents/DocCompose.h"
#include "documents/KvCanvas.h"

#include <QString>
#include <QStringList>

class TXMLIniFile;

// The pieces the Velmar application forms of the consultant, building-management and
// goods categories share: the title and request lines, the applicant and delegate blocks
// with the person in charge, the founding / staff / seal blocks, and the text fitting
// every one of them relies on so that no value leaves its box.

// The party blocks' columns: the frame's edges, the captions' right edge and the data
// column.
inline constexpr int kVelmarFrameLeft = 170;
inline constexpr int kVelmarFrameRight = 1910;
inline constexpr int kVelmarCaptionRight = 460;
inline constexpr int kVelmarDataLeft = 470;
inline constexpr int kVelmarDataRight = 1900;

// The rows of one party block (applicant or delegate): a y range per row, top to bottom.
struct VelmarPartyRows
{
    int address[2];
    int kana[2];
    int name[2];
    int repKana[2];
    int rep[2];
    int post[2];
    int email[2];
    // The frame's top; its bottom is the e-mail row's.
    int frameTop;
};

// The consultants' form (G1100): compact rows.
inline constexpr VelmarPartyRows kVelmarG1100Applicant{{1070, 1140}, {1150, 1190}, {1190, 1280},
                                                       {1280, 1320}, {1320, 1400}, {1400, 1450},
                                                       {1450, 1500}, 1060};
inline constexpr VelmarPartyRows kVelmarG1100Delegate{{1650, 1720}, {1730, 1770}, {1780, 1850},
                                                      {1860, 1900}, {1900, 1980}, {1980, 2030},
                                                      {2030, 2080}, 1640};
// The building-management and goods forms (T1600, B1800 page 1): taller rows.
inline constexpr VelmarPartyRows kVelmarWideApplicant{{1110, 1210}, {1220, 1260}, {1260, 1400},
                                                      {1400, 1440}, {1440, 1580}, {1580, 1640},
                                                      {1640, 1700}, 1100};
inline constexpr VelmarPartyRows kVelmarWideDelegate{{1850, 1960}, {1960, 2000}, {2000, 2140},
                                                     {2140, 2180}, {2180, 2320}, {2320, 2380},
                                                     {2380, 2440}, 1840};

// The 17 building-management types in the order of the forms, with their type numbers.
struct VelmarBuildingType
{
    int number;
    const char* name;
};
inline constexpr VelmarBuildingType kVelmarBuildingTypes[] = {{6, "清掃業"},
                                                              {7, "警備業"},
                                                              {8, "機械警備業"},
                                                              {9, "空気環境測定業"},
                                                              {11, "飲料水貯水槽清掃業"},
                                                              {10, "ねずみ昆虫等防除業"},
                                                              {12, "浄化槽維持管理業務"},
                                                              {13, "空調設備保守管理業"},
                                                              {14, "消防設備保守管理業"},
                                                              {15, "電気設備保守管理業"},
                                                              {16, "電話設備保守管理業"},
                                                              {17, "昇降機保守管理業"},
                                                              {18, "設備機器運転監視業"},
                                                              {19, "一般廃棄物処理業"},
                                                              {20, "産業廃棄物収集運搬業"},
                                                              {40, "その他の保守管理業"},
                                                              {43, "樹木等の維持管理業"}};

// The title, the request lines and the addressee of an application form.
struct VelmarApplicationHeader
{
    QString title;       // the fixed part after the period text
    QStringList request; // four lines; the first follows "　" + the period
    DocPeriodCategory category;
};

class VelmarFormBlocks
{
public:
    explicit VelmarFormBlocks(KvCanvas& canvas) : m_c(canvas) {}

    // "ほか n 件": what a form adds to its last row when items are left out.
    static QString moreText(int n);
    // One pick-list mark: a lone blank means "not chosen".
    static bool marked(const QString& value) { return !DocTrim(value).isEmpty(); }
    // The key of a party's value: the delegate's carry "Inin_".
    static QString partyKey(DocParty party, const char* key);
    // Codes compared as numbers ("7" = "007"); -1 for anything else.
    static int codeNumber(const QString& value);

    // --- Text that stays in its box ---
    // One line, left / centred / right and vertically centred; a text wider than the box
    // is fitted into it instead of losing its end to the clip.
    void leftFit(int x1, int x2, int y1, int y2, const QString& text);
    void centreFit(int x1, int x2, int y1, int y2, const QString& text);
    void rightFit(int x1, int x2, int y1, int y2, const QString& text);
    // A fixed line with its top-left at (x, y); fitted to end at `right` when longer.
    void textOutFit(int x, int y, int right, const QString& text);
    // A wrapped value inside the box, rows of rowH (scaled with the font); when it needs
    // more rows than the box holds, the font is made smaller until it fits, and only at
    // the smallest size is a rest left out. Centred vertically, or from the top.
    void wrapFit(const QString& text, int xl, int xr, int y1, int y2, int rowH,
                 bool centred = true);

    // --- Application page ---
    // The period text of the master list for the category (empty without the master).
    void drawApplicationHeader(const VelmarApplicationHeader& header, const QString& period);
    // The heading line, the frame, the rules and the captions of a party block.
    void drawPartyForm(const VelmarPartyRows& rows, const QString& heading);
    // The party's values; the delegate's only when DairininFlag is "1".
    void drawPartyData(TXMLIniFile& xml, const VelmarPartyRows& rows, DocParty party);
    // "申請担当者" with its two rows from `top` (rows of 40).
    void drawContactForm(int top);
    void drawContactData(TXMLIniFile& xml, int top);
    // The first page of the wide application forms (building management, goods): the
    // header with the category's period, the applicant and delegate blocks under their
    // headings and the contact rows; then its values (date, both parties, contact).
    void drawWideApplicationForm(const VelmarApplicationHeader& header, const QString& period,
                                 const QString& applicantHeading, const QString& delegateHeading);
    void drawWideApplicationData(TXMLIniFile& xml);

    // --- Founding, staff and seals ---
    // The founding row: year in four cells, month in two, the years in business.
    void drawFoundingForm(int y1, int y2, const QString& heading);
    void drawFoundingData(TXMLIniFile& xml, int y1, int y2);
    // The seal boxes (company seal, representative's seal, an individual's seal) from
    // `top`, with the notes under them; returns the y under the last note.
    int drawSealForm(int top, const QStringList& notes);

private:
    KvCanvas& m_c;
};
