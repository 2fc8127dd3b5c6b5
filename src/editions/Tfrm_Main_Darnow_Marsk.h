#pragma once

#include "wizard/TMainFrame.h"

// The Darnow edition's main window: the frame with Darnow's tables.
class Tfrm_Main_Darnow_Marsk : public TMainFrame
{
    Q_OBJECT
public:
    explicit Tfrm_Main_Darnow_Marsk(QWidget* parent = nullptr);

    static EditionTables Tables();
};
