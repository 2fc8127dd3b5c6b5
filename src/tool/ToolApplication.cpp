#include "ToolApplication.h"

#include <QGuiApplication>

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
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}
