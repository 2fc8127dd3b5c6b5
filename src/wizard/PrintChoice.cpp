/*
 * Turns the system print dialog into a print choice. The dialog opens on the remembered settings
 * through the kvprint seam; the printer it returns is read back into PrintSettings and a
 * PrintRequest, with the collate flag, title and driver options, plus any page range. The paper
 * warning can still cancel the print, and the settings are saved only once it goes ahead.
 * printWithDialog runs choosePrint and then PrintChoice::chosen, so a range that hits no page
 * raises before anything is sent.
 */
#include "wizard/PrintChoice.h"

#include "printing/CupsPrinting.h"
#include "shell/KvError.h"
#include "shell/Messages.h"
#include "storage/Tfrm_DataModule1.h"
#include "wizard/PrintSeams.h"
#include "wizard/PrintSettings.h"

#include <QPrintEngine>
#include <QPrinter>

namespace {

// Qt's print dialog keeps the driver options of its properties (colour, tray, job
// options) with the printer under this engine key, as name, value pairs.
constexpr auto kDriverOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QStringList driverOptions(QPrinter& printer)
{
    const QPrintEngine* engine = printer.printEngine();
    const QStringList options =
        engine ? engine->property(kDriverOptionsKey).toStringList() : QStringList();
    // An odd count means a value without its name, so the whole list is dropped rather than sent
    // as broken pairs: three entries give an empty list.
    return options.size() % 2 == 0 ? options : QStringList();
}

void remember(const PrintSettings& settings)
{
    try {
        settings.save();
    } catch (const std::exception& e) {
        // The print goes on; only the next print starts from the old choice.
        if (const Tfrm_DataModule1* module = DataModule1(); module && module->AFileLogger())
            module->AFileLogger()->Report(QStringLiteral("印刷設定を保存できません: ") +
                                          QString::fromLocal8Bit(e.what()));
    }
}

} // namespace

std::optional<PrintChoice> choosePrint(QWidget* parent, const QString& title, int pageCount)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    // The dialog starts from the last saved printer and options, not from the system default.
    PrintSettings::load().applyTo(printer);
    if (!kvprint::printDialog(printer, pageCount, parent))
        return std::nullopt;

    const PrintSettings chosen = PrintSettings::from(printer);
    PrintChoice choice;
    choice.request = {chosen.printer,          chosen.copies, chosen.sides,
                      printer.collateCopies(), title,         driverOptions(printer)};
    // In any other range mode `pages` stays empty, which `chosen` reads as every page.
    if (printer.printRange() == QPrinter::PageRange)
        choice.pages = printer.pageRanges();
    // This is checked after the dialog closes, for the printer actually chosen; declining returns
    // nothing and leaves the saved settings untouched.
    if (const QString warning = kvcups::paperWarning(chosen.printer); !warning.isEmpty()) {
        if (!kvmsg::confirm(warning + QStringLiteral("\r\n\r\nこのまま印刷しますか？")))
            return std::nullopt;
    }
    // Saved only after every check has passed, so a cancelled print never changes the remembered
    // choice.
    remember(chosen);
    return choice;
}

PrintRequest rememberedPrintRequest(const QString& title)
{
    return PrintSettings::load().request(title);
}

std::vector<KvPage> PrintChoice::chosen(const std::vector<KvPage>& all) const
{
    if (pages.isEmpty())
        return all;
    std::vector<KvPage> out;
    // Walks the pages 1-based in document order, so parts of a range beyond the end are ignored:
    // with 3 pages, range 2-5 yields pages 2 and 3, while 4-6 yields none and raises "3ページまで".
    for (int page = 1; page <= int(all.size()); ++page)
        if (pages.contains(page))
            out.push_back(all[size_t(page - 1)]);
    if (out.empty())
        throw KvError(
            QStringLiteral("指定したページはありません（%1ページまで）。").arg(all.size()));
    return out;
}

bool printWithDialog(const std::vector<KvPage>& pages, const QString& title, QWidget* parent)
{
    // No pages means no dialog, and the caller sees the same false as a cancel.
    if (pages.empty())
        return false;
    const std::optional<PrintChoice> choice = choosePrint(parent, title, int(pages.size()));
    if (!choice)
        return false;
    kvprint::printPages(choice->chosen(pages), choice->request);
    return true;
}
