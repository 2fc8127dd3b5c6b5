#pragma once

#include "TMainFrame.h"

class Tfrm_Main_Velmar_Ostrel : public TMainFrame
{
    Q_OBJECT
public:
    explicit Tfrm_Main_Velmar_Ostrel(QWidget* parent = nullptr);
};
