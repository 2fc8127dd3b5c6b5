#pragma once

#include "pagerows/JissekiLayout.h"

#include <QString>
#include <QStringList>

class Tfrm_DataModule1;

// The items of the track record pages' code combos.
namespace jissekicombo {

// One item per element of the master list, in order: its No with the combo's digits
// (0 when not a number), the separator, its Meisho. Empty when the master file or
// the list is missing.
QStringList fromMaster(const QString& masterPath, const JissekiMasterCombo& combo);

// The construction business types chosen in the working copy (KeishinJoho/KeishinList:
// items whose ShinseiFlag holds a mark), each looked up in the master's
// GyoshuDaiList_Koji: "NN name". skipSubKinds leaves out 91 and 92. Empty when the
// working copy does not exist.
QStringList fromChosenTypes(Tfrm_DataModule1& dm, const QString& workingCopy,
                            const QString& masterPath, bool skipSubKinds);

} // namespace jissekicombo
