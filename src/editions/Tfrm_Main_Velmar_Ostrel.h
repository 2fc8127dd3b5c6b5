#pragma once

#include "wizard/TMainFrame.h"

// The Velmar edition's main window: the frame with Velmar's tables.
class Tfrm_Main_Velmar_Ostrel : public TMainFrame
{
    Q_OBJECT
public:
    explicit Tfrm_Main_Velmar_Ostrel(QWidget* parent = nullptr);

    static EditionTables Tables();
};
