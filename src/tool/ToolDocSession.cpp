/*
 * Opens a submission file against an installation in the same steps as printing from a file, and
 * parses the options of the document commands. open picks the system data folder (the --systemdata
 * value, else the installed edition matching the file), builds the installation, reads the file
 * into a store, runs KV_IsQX9XML, and then records the edition, category and delegate flag. Each
 * failure writes its message and sets the exit code before returning null.
 */
#include "tool/ToolDocSession.h"

#include "documents/DocEditionOfFile.h"
#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "shell/ProgramLayout.h"
#include "storage/TXMLIniFile.h"
#include "tool/ToolCommand.h"
#include "tool/ToolOutput.h"
#include "tool/ToolStore.h"

#include <QFileInfo>

namespace {

// An installed tool serves every installed edition: the file's agency number says which
// one's system data it is checked against. Empty when the tool is not installed, or the
// file names no installed edition (the default installation then refuses it).
QString installedSystemDataFor(const QString& file)
{
    // A systemdata folder beside the executable, or no installed data folder, gives an empty
    // result, so the default installation is used.
    const QString exe = GetExeFilePath();
    const QString portable = QFileInfo(exe).absolutePath() + QStringLiteral("/systemdata");
    if (QFileInfo(portable).isDir() || ProgramLayout::InstalledDataFolder(exe).isEmpty())
        return QString();
    const QString edition = DocEditionFolderOfFile(file);
    return edition.isEmpty() ? QString() : ProgramLayout::InstalledSystemData(exe, edition);
}

} // namespace

std::unique_ptr<ToolDocSession> ToolDocSession::open(const QString& file,
                                                     const QString& systemDataDir, int* exitCode)
{
    *exitCode = ToolExitFailure;
    std::unique_ptr<ToolDocSession> session(new ToolDocSession);
    try {
        session->m_installation = std::make_unique<ToolInstallation>(
            systemDataDir.isEmpty() ? installedSystemDataFor(file) : systemDataDir);
    } catch (const KvError& e) {
        toolErr(e.message());
        return {};
    }
    Tfrm_DataModule1& dm = session->dataModule();

    // A file that cannot be read keeps openToolStore's own code: 1 when it is missing or
    // unreadable, 2 when its content is malformed.
    const auto store = openToolStore(file, false, exitCode);
    if (!store)
        return {};
    *exitCode = ToolExitBadData;
    // From here on a refusal counts as bad data (2).
    try {
        // A refusal (another municipality, another year) is shown by the check itself;
        // without a message handler it goes to stderr.
        if (!dm.KV_IsQX9XML(*store, true))
            return {};
    } catch (const KvError& e) {
        toolErr(e.message());
        return {};
    }

    const std::optional<DocEdition> edition = DocEditionOf(dm.FShinseikikanNo_Sys);
    // A file the check accepts but whose agency number maps to no edition is reported by that
    // number's name and counts as a failure (1), not as bad data.
    if (!edition) {
        toolErr(Tfrm_DataModule1::KV_ShinseikikanNo2Name(dm.FShinseikikanNo_Sys));
        *exitCode = ToolExitFailure;
        return {};
    }
    session->m_edition = *edition;
    session->m_gyoshuType = dm.FGyoshuType;
    session->m_category = DocCategoryOf(dm.FGyoshuType);
    // The delegate flag is read from the root node with spaces trimmed; a missing key leaves it
    // false.
    if (store->OpenNode(QStringLiteral("/"), false))
        session->m_delegated =
            store->ReadString(QStringLiteral("DairininFlag"), QString()).trimmed() == u"1";
    *exitCode = ToolExitOk;
    return session;
}

bool ToolDocArguments::parse(const QStringList& arguments, const QStringList& valueOptions,
                             const QStringList& flagOptions)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A value option takes the next argument, e.g. "--doc 20" gives values["--doc"] = "20";
        // when the option is repeated, the last value stays. A lone "-" counts as a positional;
        // any other unlisted argument starting with "-" is refused.
        if (valueOptions.contains(argument)) {
            if (i + 1 >= arguments.size()) {
                toolErr(QStringLiteral("%1 の値がありません").arg(argument));
                return false;
            }
            values.insert(argument, arguments.at(++i));
        } else if (flagOptions.contains(argument)) {
            flags.insert(argument);
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            toolErr(QStringLiteral("不明なオプションです: %1").arg(argument));
            return false;
        } else {
            positionals.append(argument);
        }
    }
    return true;
}
