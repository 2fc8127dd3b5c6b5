#pragma once

#include <QString>

// The program's version, set once in the build and compiled in.
struct TVersion
{
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
    int Build = 0;
    QString StringVersion;

    // Splits a version text at its dots in the order Major, Minor, Revision, Build.
    static TVersion FromText(const QString& text);
    // The running program's version ("1.0.1.1121").
    static const TVersion& Current();
};
