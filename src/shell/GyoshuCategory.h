#pragma once

#include <QString>

// Business categories. The category decides the page list, the print page, the
// sections of the file and the default file name.
enum class GyoshuCategory : int
{
    Koji = 0,
    Gyomu = 1,
    Tatemono = 2,
    Buppin = 3
};

// Full category codes of the submission data file (GyoshuType).
inline constexpr const char* kGyoshuKoji = "0100000000";
inline constexpr const char* kGyoshuGyomu = "0200000000";
inline constexpr const char* kGyoshuTatemono = "0200000001";
inline constexpr const char* kGyoshuBuppin = "0300000000";

QString gyoshuCode(GyoshuCategory category);
// The word that ends the names of the category's pages and sections.
QString categoryWord(GyoshuCategory category);
// "-koji.qx9" etc.: the end of the default file name.
QString categoryFileSuffix(GyoshuCategory category);
