#pragma once

class QCoreApplication;

// Qt's own texts in Japanese: the open and save dialogs, the text fields' context menu,
// the print dialog and the standard buttons. They come from Qt's translation catalogue
// qtbase_ja in the translations folder of the Qt installation. Returns false when the
// catalogue is not installed (Qt then stays in English).
bool installQtTranslations(QCoreApplication& app);
