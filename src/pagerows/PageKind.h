#pragma once

// What sort of page sits at an index of the page stack.
enum class PageKind
{
    Menu,
    Entry,
    Print,
    Save
};
