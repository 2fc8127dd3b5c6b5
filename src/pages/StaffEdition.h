#pragma once

// The edition a staff page is built for; the staff pages differ by edition in their
// columns, keys and reading rules, so each page takes its edition when it is made.
enum class StaffEdition
{
    Velmar,
    Quell,
    Darnow,
};
