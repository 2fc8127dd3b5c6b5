/*
 * Writes the text's UTF-8 bytes between double quotes, without escaping.
 */
#include "Printers.h"

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
