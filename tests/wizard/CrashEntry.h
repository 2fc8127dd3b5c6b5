#pragma once

// What crash_entry types before it waits to be killed: two values on page 1, one on
// page 2 (each page left with 次へ, so the working copy holds them), and one on page 3,
// which no page change has written yet.
namespace crashentry {
inline const char* const kTradeName = "株式会社青葉建設";
inline const char* const kDaihyosha = "青葉 太郎";
inline const char* const kEigyosho = "仙台支店";
inline const char* const kIsoType = "ISO9001";
inline const char* const kReady = "READY";
} // namespace crashentry
