#pragma once

#include "pagerows/ImeMode.h"
#include "shell/Edition.h"
#include "shell/GyoshuCategory.h"

#include <QList>
#include <QString>
#include <QStringList>

// One data column (from column 2 on) of a staff list grid.
struct MeiboColumn
{
    enum class Kind
    {
        Text,
        Date,
        Number,
        Combo,
    };
    // Where a combo's items come from.
    enum class Items
    {
        None,
        Qualifications, // the master list `list`, codes with `digits` digits, at set-up
        ChosenTypes,    // the working copy's chosen business types, each time it opens
        AllTypes,       // every business type of the working copy's list, each time
    };

    QString caption; // consecutive columns with the same caption share one box
    QString key;
    int width = 49;
    Kind kind = Kind::Text;
    ImeMode ime = ImeMode::Disabled;
    Items items = Items::None;
    QString list;                 // Qualifications: master list; *Types: the working copy's list
    QString typeList;             // *Types: master list naming the business types
    int digits = 3;               // Qualifications: code digits of the items
    int codeWidth = 0;            // characters a combo writes into its cell
    bool integerCode = false;     // written as the integer of its first codeWidth characters
    bool trimCode = false;        // blanks dropped from the code on writing
    bool onChange = false;        // the editor writes its cell on every change
    bool halfWidthDigits = false; // a number typed as text (licence numbers)

    MeiboColumn numbers() const
    {
        MeiboColumn c = *this;
        c.halfWidthDigits = true;
        return c;
    }
    bool plainNumber = true; // Number: written without commas and grouped on reading
};

// The certificate-holder count below a staff list grid (KanrigijutsushaSu).
enum class MeiboCount
{
    None,          // the page has no such value
    Shown,         // shown and typed; written without commas
    HiddenAsShown, // not shown; the value it holds is written with its separators
    HiddenPlain,   // not shown and disabled; written without commas
};

struct MeiboVariant
{
    Edition edition = Edition::Velmar;
    GyoshuCategory category = GyoshuCategory::Koji;
    QStringList notes; // whole lines, "　【注意事項】" included where the page has it
    QList<MeiboColumn> columns;
    MeiboCount count = MeiboCount::None;
    bool keepPageScroll = false;   // focusing the grid leaves the page where it is
    bool focusGridOnEntry = false; // entering the page puts the cursor at column 3, row 0
    QString writeRoutine;          // the name that a write error carries
};

const MeiboVariant* meiboVariant(Edition edition, GyoshuCategory category);
