#pragma once

#include "pagerows/PageKind.h"
#include "shell/GyoshuCategory.h"

#include <QString>

// Operation modes of the data module.
inline constexpr int kModeNew = 0;
inline constexpr int kModeResume = 1;
inline constexpr int kModeCorrection = 2;
inline constexpr int kModePrint = 4;

// The sections of the submission data file, one per section routine pair. The whole
// file is read and written by walking an edition's order of these.
enum class WizardSection
{
    Sub1,                 // applicant
    Sub2,                 // delegate office
    Sub3,                 // company figures
    Sub4,                 // forestry (RingyoJoho)
    RingyoGijutsushokuin, // forestry staff careers
    Keishin,              // construction business types
    Kibogyoshu_Gyomu,
    Kibogyoshu_Tatemono,
    Kibogyoshu_Buppin,
    TorokuKyokaNo_Gyomu,
    Jisseki_Koji,
    Jisseki_Gyomu,
    Jisseki_Tatemono,
    Jisseki_Buppin,
    GijutsushokuinSokatsu_Koji,
    GijutsushokuinSokatsu_Gyomu,
    GijutsushokuinSokatsu_Tatemono,
    Gijutsushokuimmeibo_Koji,
    Gijutsushokuimmeibo_Gyomu,
    Gijutsushokuimmeibo_Tatemono,
    Gijutsushokuimmeibo_Buppin,
    EigyoyoKikaikigu_Koji,
};

// The routine family's name, e.g. "XMLINI_ReadSub1" or "XMLINI_Write_Jisseki_Koji".
// A page may report its errors under its own edition's routine name.
QString sectionRoutineName(WizardSection section, bool write);
