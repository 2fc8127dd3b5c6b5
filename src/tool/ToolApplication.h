#pragma once

#include <QCoreApplication>
#include <memory>

// The tool's application object. Commands that draw documents need fonts and so a GUI
// application; it runs on the offscreen platform unless one was chosen, so that no
// window and no display are ever needed. Every other command keeps a plain one.
std::unique_ptr<QCoreApplication> makeToolApplication(int& argc, char** argv);

// Whether a subcommand draws documents.
bool toolCommandDraws(const QString& name);
