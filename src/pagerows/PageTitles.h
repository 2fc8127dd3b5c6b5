#pragma once

#include "shell/Edition.h"

#include <QList>
#include <QString>

// The entry pages of each edition as the wizard shows them: place in the page stack,
// object name, title, and the screen heading Darnow shows above its pages. The main
// windows build their page stacks from this table and the entry check names its pages
// from it, so the save page's report and the tool say the same.
struct EntryPageTitle
{
    int index = 0;
    QString name;    // "tbshtHonten"
    QString title;   // "申請者（本店等）"
    QString heading; // "【入力画面-共通1】" (Darnow), else empty
};

// The edition's entry pages in page-stack order (the menu, print and save pages are not
// entry pages).
const QList<EntryPageTitle>& entryPageTitles(Edition edition);

// The title of one entry page of the edition; the name itself when the edition has no
// such page.
QString entryPageTitle(Edition edition, const QString& name);
