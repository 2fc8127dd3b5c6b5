#pragma once

#include "documents/TKV_Docs_Base.h"

struct QuellFirstPage;

// The document printer of the Quell edition (Marsk prefecture). Its document routines are
// registered in the edition's dispatch table (DocTable_Quell.cpp); a row without a routine is
// listed by name and reports that it is not available.
class TDoc_quell_marsk : public TKV_Docs_Base
{
public:
    explicit TDoc_quell_marsk(Tfrm_DataModule1& dataModule);

    QString DocVersion() const override;
    DocEdition Edition() const override { return DocEdition::Quell; }

    // Common documents (every category).
    void C0200_Eigyoshoichiran();
    void C0300_Shiyoinkantodoke();
    // The powers of attorney: one body, the category's title and item 4.
    void K1000_Shinseisho7();
    void G1700_Shinseisho6();
    void B2200_Shinseisho5();

    // List documents.
    void K0700_Shinseisho4();
    void K0800_Shinseisho5();
    void K0900_Shinseisho6();
    void G1600_Shinseisho5();
    void B2100_Shinseisho4();

    // Goods application form.
    void B1800_Shinseisho1();

    // Construction application documents.
    void K0400_Shinseisho1();
    void K0500_Shinseisho2();
    void K0600_Shinseisho3();
    // The line of a qualification code on the three staff-count pages (1–142), 0 for none.
    int k0600_Yushikakushasu(int AShikakuNo) const;
    void K1100_Shinseisho8();

    // Consultant application documents.
    void G1200_Shinseisho1();
    void G1500_Shinseisho4();

private:
    static const FormDescription& C0200_Form();
    void C0300_DrawForm();
    void C0300_DrawData(TXMLIniFile& xml);

    // Powers of attorney.
    enum class IninKind
    {
        Koji,
        Gyomu,
        Buppin
    };
    void Ininjo(IninKind kind);
    void K1000_DrawForm();
    void G1700_DrawForm();
    void B2200_DrawForm();
    void Ininjo_DrawForm(IninKind kind);
    void Ininjo_DrawData(TXMLIniFile& xml);

    // Lists, as form descriptions (one per form; the record of works and the surveying
    // record share their body).
    static const FormDescription& K0700_Form();
    static const FormDescription& K0800_Form();
    static const FormDescription& G1600_Form();
    static const FormDescription& K0900_Form();
    static const FormDescription& B2100_Form();
    FormData K0700_Data(TXMLIniFile& xml);
    FormData Jisseki_Data(TXMLIniFile& xml, bool surveying);
    FormData K0900_Data(TXMLIniFile& xml);
    FormData B2100_Data(TXMLIniFile& xml);

    // Goods application form, three pages.
    void B1800_DrawForm1();
    void B1800_DrawForm2();
    void B1800_DrawForm3();
    void B1800_DrawData1(TXMLIniFile& xml);
    void B1800_DrawData2(TXMLIniFile& xml);
    void B1800_DrawData3(TXMLIniFile& xml);

    // Construction application documents.
    void K0400_DrawForm();
    void K0400_DrawData(TXMLIniFile& xml);
    void K0500_DrawForm();
    void K0500_DrawData(TXMLIniFile& xml);
    void K0600_DrawForm(int page);
    void K0600_DrawForm1() { K0600_DrawForm(1); }
    void K0600_DrawForm2() { K0600_DrawForm(2); }
    void K0600_DrawForm3() { K0600_DrawForm(3); }
    void G1200_DrawForm1();
    void G1200_DrawForm2();
    void G1200_DrawForm3();
    void G1200_DrawData1(TXMLIniFile& xml);
    void G1200_DrawData2(TXMLIniFile& xml);
    void G1200_DrawData3(TXMLIniFile& xml);
    void G1500_DrawForm();
    void G1500_DrawData(TXMLIniFile& xml);
    static const FormDescription& K1100_Form();
    FormData K1100_Data(TXMLIniFile& xml);

    // The first page shared by the three application forms (Quell_FirstPage.cpp).
    void FirstPage_DrawForm(const QuellFirstPage& page);
    void FirstPage_DrawData(TXMLIniFile& xml, const QuellFirstPage& page);
};
