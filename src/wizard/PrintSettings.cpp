/*
 * Keeps the user's last printer, copy count and sides in an XML file and turns them into a print
 * job request or QPrinter settings, and back. load reads the /PrintSetting node, clamping copies
 * and accepting only the two duplex values, and falls back to the defaults when the file is
 * missing, lacks the node or raises; save writes the same three keys back. printerNow checks the
 * kept printer against the print service's current printer list, and both request and applyTo go
 * through it, so a printer that has gone becomes the user's default printer. from reads a QPrinter
 * back after the dialog so the choice can be saved.
 */
#include "wizard/PrintSettings.h"

#include "printing/CupsPrinting.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <algorithm>

namespace {

const QString kSection = QStringLiteral("/PrintSetting");
// Upper bound for copies, both when read from the file and when taken from the dialog: a stored
// 5000 loads as 999, and a stored 0 or negative value loads as 1.
constexpr int kMaxCopies = 999;

} // namespace

QString PrintSettings::path()
{
    const Tfrm_DataModule1* module = DataModule1();
    // Without a data module there is no path, and load and save both treat an empty path as
    // nothing to read or write.
    return module ? module->UserDataFolder() + QStringLiteral("PrintSetting.xml") : QString();
}

PrintSettings PrintSettings::load(const QString& path)
{
    PrintSettings settings;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return settings;
    try {
        TXMLIniFile xml(path);
        if (!xml.OpenNode(kSection, false))
            return settings;
        settings.printer = xml.ReadString(QStringLiteral("Printer"), QString());
        settings.copies = std::clamp(xml.ReadInteger(QStringLiteral("Copies"), 1), 1, kMaxCopies);
        const int sides = xml.ReadInteger(QStringLiteral("Sides"), 0);
        // Only the two duplex values are taken from the file; any other stored number leaves sides
        // at its default, OneSided.
        if (sides == int(PrintSides::LongEdge) || sides == int(PrintSides::ShortEdge))
            settings.sides = PrintSides(sides);
    } catch (const std::exception&) {
        // A damaged file only costs the remembered choice.
        return PrintSettings();
    }
    return settings;
}

void PrintSettings::save(const QString& path) const
{
    if (path.isEmpty())
        return;
    TXMLIniFile xml(path);
    xml.OpenNode(kSection, true);
    xml.WriteString(QStringLiteral("Printer"), printer);
    xml.WriteInteger(QStringLiteral("Copies"), copies);
    xml.WriteInteger(QStringLiteral("Sides"), int(sides));
    xml.UpdateFile();
}

QString PrintSettings::printerNow() const
{
    // The kept printer is used only while the print service still lists that exact name.
    if (!printer.isEmpty() && kvcups::printerNames().contains(printer))
        return printer;
    return kvcups::defaultPrinter();
}

PrintRequest PrintSettings::request(const QString& title) const
{
    return {printerNow(), copies, sides, true, title, {}};
}

void PrintSettings::applyTo(QPrinter& printer) const
{
    if (const QString name = printerNow(); !name.isEmpty())
        printer.setPrinterName(name);
    // The layout is always A4 portrait with zero margins, whatever paper the chosen printer
    // defaults to.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                      QPageLayout::Millimeter));
    printer.setCopyCount(copies);
    switch (sides) {
    case PrintSides::LongEdge:
        printer.setDuplex(QPrinter::DuplexLongSide);
        break;
    case PrintSides::ShortEdge:
        printer.setDuplex(QPrinter::DuplexShortSide);
        break;
    case PrintSides::OneSided:
        printer.setDuplex(QPrinter::DuplexNone);
        break;
    }
}

PrintSettings PrintSettings::from(const QPrinter& printer)
{
    PrintSettings settings;
    settings.printer = printer.printerName();
    settings.copies = std::clamp(printer.copyCount(), 1, kMaxCopies);
    switch (printer.duplex()) {
    // DuplexAuto has no PrintSides value of its own, so it is remembered as long-edge; DuplexNone
    // leaves the default one-sided.
    case QPrinter::DuplexAuto:
    case QPrinter::DuplexLongSide:
        settings.sides = PrintSides::LongEdge;
        break;
    case QPrinter::DuplexShortSide:
        settings.sides = PrintSides::ShortEdge;
        break;
    case QPrinter::DuplexNone:
        break;
    }
    return settings;
}
