/*
 * Builds the name of a section's read or write routine. A direction prefix is joined to a section
 * suffix: Sub1 to Sub4 are appended directly and every other section after an underscore.
 */
#include "pagerows/WizardTypes.h"

QString sectionRoutineName(WizardSection section, bool write)
{
    // The write flag selects XMLINI_Write, and false selects XMLINI_Read.
    const QString prefix = write ? QStringLiteral("XMLINI_Write") : QStringLiteral("XMLINI_Read");
    // For example, Jisseki_Koji with write gives "XMLINI_Write_Jisseki_Koji", and Sub2 with read
    // gives "XMLINI_ReadSub2".
    switch (section) {
    case WizardSection::Sub1:
        return prefix + QStringLiteral("Sub1");
    case WizardSection::Sub2:
        return prefix + QStringLiteral("Sub2");
    case WizardSection::Sub3:
        return prefix + QStringLiteral("Sub3");
    case WizardSection::Sub4:
        return prefix + QStringLiteral("Sub4");
    case WizardSection::RingyoGijutsushokuin:
        return prefix + QStringLiteral("_RingyoGijutsushokuin");
    case WizardSection::Keishin:
        return prefix + QStringLiteral("_Keishin");
    case WizardSection::Kibogyoshu_Gyomu:
        return prefix + QStringLiteral("_Kibogyoshu_Gyomu");
    case WizardSection::Kibogyoshu_Tatemono:
        return prefix + QStringLiteral("_Kibogyoshu_Tatemono");
    case WizardSection::Kibogyoshu_Buppin:
        return prefix + QStringLiteral("_Kibogyoshu_Buppin");
    case WizardSection::TorokuKyokaNo_Gyomu:
        return prefix + QStringLiteral("_TorokuKyokaNo_Gyomu");
    case WizardSection::Jisseki_Koji:
        return prefix + QStringLiteral("_Jisseki_Koji");
    case WizardSection::Jisseki_Gyomu:
        return prefix + QStringLiteral("_Jisseki_Gyomu");
    case WizardSection::Jisseki_Tatemono:
        return prefix + QStringLiteral("_Jisseki_Tatemono");
    case WizardSection::Jisseki_Buppin:
        return prefix + QStringLiteral("_Jisseki_Buppin");
    case WizardSection::GijutsushokuinSokatsu_Koji:
        return prefix + QStringLiteral("_GijutsushokuinSokatsu_Koji");
    case WizardSection::GijutsushokuinSokatsu_Gyomu:
        return prefix + QStringLiteral("_GijutsushokuinSokatsu_Gyomu");
    case WizardSection::GijutsushokuinSokatsu_Tatemono:
        return prefix + QStringLiteral("_GijutsushokuinSokatsu_Tatemono");
    case WizardSection::Gijutsushokuimmeibo_Koji:
        return prefix + QStringLiteral("_Gijutsushokuimmeibo_Koji");
    case WizardSection::Gijutsushokuimmeibo_Gyomu:
        return prefix + QStringLiteral("_Gijutsushokuimmeibo_Gyomu");
    case WizardSection::Gijutsushokuimmeibo_Tatemono:
        return prefix + QStringLiteral("_Gijutsushokuimmeibo_Tatemono");
    case WizardSection::Gijutsushokuimmeibo_Buppin:
        return prefix + QStringLiteral("_Gijutsushokuimmeibo_Buppin");
    case WizardSection::EigyoyoKikaikigu_Koji:
        return prefix + QStringLiteral("_EigyoyoKikaikigu_Koji");
    }
    // This is reached only for a value outside the listed enumerators, which gets the bare prefix.
    return prefix;
}
