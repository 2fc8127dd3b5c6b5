#pragma once

// The three municipalities one build serves. The agency number of the installation
// picks one when the main window is chosen; from there it travels as this value (in
// the edition tables, to the pages and to the document printer), never as a name.
enum class Edition : int
{
    Velmar,
    Quell,
    Darnow
};
