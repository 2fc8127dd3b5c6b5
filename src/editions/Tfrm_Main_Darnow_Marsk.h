#pragma once

#include "TMainFrame.h"

class Tfrm_Main_Darnow_Marsk : public TMainFrame
{
    Q_OBJECT
public:
    explicit Tfrm_Main_Darnow_Marsk(QWidget* parent = nullptr);
};
