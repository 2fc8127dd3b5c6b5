#pragma once

#include "wizard/TMainFrame.h"

// The Quell edition's main window: the frame with Quell's tables.
class Tfrm_Main_Quell_Marsk : public TMainFrame
{
    Q_OBJECT
public:
    explicit Tfrm_Main_Quell_Marsk(QWidget* parent = nullptr);

    static EditionTables Tables();
};
