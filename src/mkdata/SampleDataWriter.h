#pragma once

#include <QString>

class SampleDataSource;
class TXMLIniFile;

// Turns a sample data source into an installed XML file. Everything is written through
// the program's XML ini store, so the result has exactly the form the program reads and
// writes itself (Shift_JIS, tab indentation, every value a text of Type 10).
class SampleDataWriter
{
public:
    // Writes the source's keys and lists below the store's document element, in source
    // order; each list row becomes one "Item" element.
    static void write(const SampleDataSource& source, TXMLIniFile& store);

    // Reads sourcePath and replaces outPath with a new file holding it. The source is
    // read and checked in full before outPath is touched.
    static void generate(const QString& sourcePath, const QString& outPath);
};
