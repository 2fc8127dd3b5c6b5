#pragma once

#include "documents/TKV_Docs_Base.h"

// The document printer of the Velmar edition (Ostrel prefecture). Its document routines are
// registered in the edition's dispatch table (DocTable_Velmar.cpp); a row without a routine is
// listed by name and reports that it is not available.
class TDoc_velmar_ostrel : public TKV_Docs_Base
{
public:
    explicit TDoc_velmar_ostrel(Tfrm_DataModule1& dataModule);

    QString DocVersion() const override;
    DocEdition Edition() const override { return DocEdition::Velmar; }

    // Common documents (any category).
    void C0200_ShiyoinkanTodoke();
    void C0300_Ininjo();
    void C0500_Chosahyo();
    void K0400_Eigyoshoichiran();
    void G0400_Eigyoshoichiran();

private:
    // Common documents: fixed forms and data parts.
    static const FormDescription& C0200_Form();
    static FormData C0200_Data(TXMLIniFile& xml);
    static const FormDescription& C0300_Form();
    FormData C0300_Data(TXMLIniFile& xml);
    static const FormDescription& C0500_Form();
    static FormData C0500_Data(TXMLIniFile& xml);

public:
    // Construction documents: application form, examination check sheet, record of works,
    // technical staff summary and list.
    void K0600_Shinseisho();
    void K0700_KeishinKakuninhyo();
    void K0800_JissekiAnken();
    void K0900_Gijutsushokuimmeibo_Sokatsuhyo();
    void K1000_Gijutsushokuimmeibo();

    // The forms drawn from descriptions.
    static const FormDescription& K0400_Form();
    static const FormDescription& K0800_Form();
    static const FormDescription& K1000_Form();

private:
    // Construction documents: fixed forms and data parts.
    static const FormDescription& K0600_Form();
    static FormData K0600_Data(TXMLIniFile& xml);
    static const FormDescription& K0700_Form();
    static FormData K0700_Data(TXMLIniFile& xml);
    FormData K0800_Data(TXMLIniFile& xml);
    FirstPage K0800_FirstPage(TXMLIniFile& xml);
    // The office list of both categories: one form, one data part.
    FormData Eigyoshoichiran_Data(TXMLIniFile& xml);
    static const FormDescription& K0900_Form();
    static FormData K0900_Data(TXMLIniFile& xml);

public:
    // Consultant documents: application form, record of services, technical staff summary
    // and list.
    void G1100_Shinseisho();
    void G1200_JissekiAnken();
    void G1300_Gijutsushokuimmeibo_Sokatsuhyo();
    void G1400_Gijutsushokuimmeibo();
    // Building-management and goods application documents.
    void T1600_Shinseisho1();
    void T1700_Shinseisho2();
    void B1800_Shinseisho();

private:
    static const FormDescription& G1100_Form();
    static FormData G1100_Data(TXMLIniFile& xml);
    static const FormDescription& G1200_Form();
    FormData G1200_Data(TXMLIniFile& xml);
    void G1300_DrawForm();
    void G1300_DrawData(TXMLIniFile& xml);
    static const FormDescription& G1400_Form();
    static FormData G1400_Data(TXMLIniFile& xml);
    void T1600_DrawForm1();
    void T1600_DrawForm2();
    void T1600_DrawForm3();
    void T1600_DrawForm4();
    void T1600_DrawForm5();
    void T1600_DrawPages(TXMLIniFile* xml);
    void T1700_DrawForm1();
    void T1700_DrawForm2();
    void T1700_DrawData(TXMLIniFile& xml);
    void B1800_DrawForm1();
    void B1800_DrawForm2();
    void B1800_DrawForm3();
    void B1800_DrawPages(TXMLIniFile* xml);
};
