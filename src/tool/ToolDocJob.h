#pragma once

#include "documents/KvPage.h"

#include <QString>
#include <vector>

struct ToolDocArguments;

// What a drawing command (render, print) draws: one document (--doc N) or every document
// the file's print page offers (--all), from FILE, as the final documents (--final) or as
// confirmation copies, against the installation of --systemdata.
struct ToolDocChoice
{
    QString file;
    QString systemData;
    int docIndex = 0; // with all false
    bool all = false;
    bool final = false;

    // False when the arguments do not name exactly one file and exactly one of --doc N
    // and --all (the caller shows its usage).
    bool take(const ToolDocArguments& args);
};

// The drawn pages with the names they are written or printed under.
struct ToolDocJob
{
    std::vector<KvPage> pages;
    QString title;   // the document's title without 『』, or "提出書類" for the set
    QString pngBase; // file name of PNG pages without "-<page>.png"
};

// Opens the file the way printing from a file does (ToolDocSession) and draws the chosen
// documents. Returns ToolExitOk with *job filled, or the exit code after the message.
int drawToolDocJob(const ToolDocChoice& choice, ToolDocJob* job);
