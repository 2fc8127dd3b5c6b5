#pragma once

#include "documents/TKV_Docs_Base.h"

#include <QHash>

// The document printer of the Darnow edition (Marsk prefecture). Its document routines are
// registered in the edition's dispatch table (DocTable_Darnow.cpp); a row without a routine is
// listed by name and reports that it is not available.
//
// Every document takes its category from the first two characters of the file's GyoshuType
// ("01" construction, "02" consultants, "03" goods), or from the data module's category code
// when the file has none or there is no working copy.
class TDoc_Darnow_marsk : public TKV_Docs_Base
{
public:
    explicit TDoc_Darnow_marsk(Tfrm_DataModule1& dataModule);

    QString DocVersion() const override;
    DocEdition Edition() const override { return DocEdition::Darnow; }

    // Common documents (any category).
    void C0200_Ininjo();
    void C0300_Shiyoinkantodoke();
    void C1100_UketsukeTsuchihyo();
    void C1200_Sebyoshi();

    // The pages of the application sets: each page's form and data parts, run by
    // RunPages with the mark on every page.
    DocPage C0401_Shinseisho();
    DocPage C0402_Shinseisho();
    DocPage K0403_Shinseisho();
    DocPage G0403_Shinseisho();

    // The application sets: construction and consultants three pages, goods two.
    void K0400_Shinseisho();
    void G0400_Shinseisho();
    void B0400_Shinseisho();

    // Construction, consultant and goods lists.
    void K0600_Jokingijutsushashirabe();
    void K0700_Kojikeirekisho();
    void G0600_Jokingijutsushashirabe();
    void B0600_Jokingijutsushashirabe();
    void G0700_Gyomukeirekisho();
    void B0700_Gyomukeirekisho();
    void G0900_Gyotaichosho();
    void B1000_Kibohimmokuhyo();
    void K0500_Yushikakushasu();
    void K0800_KeishinKakuninhyo();
    void G0500_Yushikakushasu();

    // The line (1–157) of a qualification code on the staff-count pages, 0 for none.
    int k0501_Yushikakushasu(int AShikakuNo) const;

    // The two characters that name the category: the file's GyoshuType, else the data
    // module's current code.
    QString CategoryCode() const;

private:
    void C0200_DrawForm();
    void C0200_DrawData(TXMLIniFile& xml);
    void C0300_DrawForm();
    void C0300_DrawData(TXMLIniFile& xml);
    void C1100_DrawForm(const QString& category);
    void C1100_DrawData(TXMLIniFile& xml);
    void C1200_DrawForm();
    void C1200_DrawData(TXMLIniFile& xml);
    void C0401_DrawForm();
    void C0401_DrawData(TXMLIniFile& xml);
    void C0402_DrawForm();
    void C0402_DrawData(TXMLIniFile& xml);
    void K0403_DrawForm();
    void K0403_DrawData(TXMLIniFile& xml);
    void G0403_DrawForm();
    void G0403_DrawData(TXMLIniFile& xml);

    void K0500_DrawForm(int page);
    void K0800_DrawForm();
    void G0500_DrawForm();
    void K0800_DrawData(TXMLIniFile& xml);
    void G0900_DrawForm();
    // The staff of G0600 and B0600 (goods name the qualification as typed).
    void G0600_Run(const QString& section, bool qualificationsAsText);
    // The services of G0700 and B0700.
    void G0700_Run(const QString& section);
    // The lists' forms (Darnow_K0600_Jokingijutsushashirabe.cpp).
    static const FormDescription& K0600_Form();
    static const FormDescription& G0600_Form();
    static const FormDescription& K0700_Form();
    static const FormDescription& G0700_Form();
    static const FormDescription& B1000_Form();
    // A list document's title and form number (fixed, or an empty text: the slot "FormNo");
    // the one page of an empty list carries the mark alone.
    static FormDescription ListForm(const QString& name, const FormText& title,
                                    const FormBox& formNumberBox, const QString& formNumber);
    // The ruled rows of a list from x 280, "- n -" under them from `footerTop`.
    static FormListBlock ListBlock(int X2, int headTop, int firstRowTop, int rowHeight, int rows,
                                   int ruleWidth, int footerTop);
    // A value in a part of a list row, fitted into it (Gothic, `points`).
    static FormRowPart ListPart(const FormBox& box, const QString& key, KvAnchor anchor,
                                double points = 9);
    // The staff lists, 14 a page: the qualification, its number and date left of `split`,
    // the columns right of it parted at `verticals`, each with its two captions; the person,
    // the employment and the years of experience in their parts.
    static FormDescription StaffListForm(const QString& name, const QString& formNumber, int split,
                                         const QList<int>& verticals,
                                         const QList<QStringList>& captions);
    // A staff record as the staff lists print it: the qualification's name, the dates.
    static FormRecord StaffRecord(const FormRecord& item, const QString& qualification);
    // The records of works and services, 17 a page in rows of 110 ruled at width 4: the
    // columns parted at `verticals`, the first one the client's; the place, the amount and
    // the two dates in their parts; the notes on the `kind`'s records under the table.
    static FormDescription RecordListForm(const QString& name, const QString& formNumber,
                                          int formNumberX2, const QString& title,
                                          const QList<int>& verticals, const QString& kind);
    // A wrapped value in up to three rows of a record (Gothic 8).
    static FormRowPart RecordPart(const FormBox& box, const QString& key);
    // A work or service as the record lists print it: the dates.
    static FormRecord WorkRecord(const FormRecord& item);

protected:
    // The Meisho of a master list's items by their number ("7", "07" and "007" alike).
    QHash<int, QString> MasterNames(const QString& listXPath) const;

    // --- Compositions shared by the Darnow documents (Darnow_Parts.cpp) ---
    // A wrapped value in the rows of its box from Yt: at most (Yb - Yt) / RowH rows, never
    // the row below the box; a text too long for them is set smaller as a whole
    // (kvDrawWrappedFit).
    void DrawWrappedBox(const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH);
    // One line aligned in its box (left/right, top/centre by the anchor); a text wider than
    // the box is fitted into it instead of being clipped.
    void DrawFit(KvAnchor anchor, int X1, int X2, int Y1, int Y2, const QString& text);
    // A value of a section (qx9::section::KeishinJoho), empty when missing; the store's current
    // node is left where it was.
    static QString SectionValue(TXMLIniFile& xml, const QString& section, const QString& key);
    // Whether the applicant has a delegate office (DairininFlag "1" at the root). The
    // delegate's figures stay in the file when the applicant answers 無, so every delegate
    // block asks this, never its values.
    static bool Delegated(TXMLIniFile& xml);
};
