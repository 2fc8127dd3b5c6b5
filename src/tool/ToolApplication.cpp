#include "tool/ToolApplication.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The runtime folder the session gives the user, when there is a usable one.
bool hasRuntimeFolder()
{
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat st
    {
    };
    return !folder.isEmpty() && ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 0777) == 0700;
}

// Qt looks into the user's runtime folder while a GUI application starts and, where the
// session gives none (a cron job, a shell over ssh), makes one in the temporary folder
// that outlives the tool. A private folder of the tool's own, removed when it ends,
// stands in for it.
void provideRuntimeFolder()
{
    if (hasRuntimeFolder())
        return;
    static QTemporaryDir folder;
    if (folder.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
}

} // namespace

bool toolCommandDraws(const QString& name)
{
    // review draws the documents to learn which values they cannot show.
    return name == u"render" || name == u"print" || name == u"review";
}

std::unique_ptr<QCoreApplication> makeToolApplication(int& argc, char** argv)
{
    if (argc > 1 && toolCommandDraws(QString::fromLocal8Bit(argv[1]))) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        provideRuntimeFolder();
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}
