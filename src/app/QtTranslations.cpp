#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Texts of Qt's own dialogs that Qt's Japanese catalogue leaves in English: the
// two-sided choices and the page selection of the print dialog.
class QtTranslationGaps : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        struct Gap
        {
            const char* context;
            const char* source;
            const char* japanese;
        };
        static const Gap gaps[] = {
            {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
            {"QPrintSettingsOutput", "Off", "しない"},
            {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
            {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
            {"QPrintSettingsOutput", "Pages", "ページ指定"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
             "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "ページまたは範囲をカンマで区切って指定します。範囲は2つの番号をハイフンでつなぎます。"
             "例: 3,5-7,9 は 3、5、6、7、9 ページを印刷します。"},
        };
        if (!context || !sourceText)
            return QString();
        for (const Gap& gap : gaps) {
            if (qstrcmp(context, gap.context) == 0 && qstrcmp(sourceText, gap.source) == 0)
                return QString::fromUtf8(gap.japanese);
        }
        return QString();
    }

    bool isEmpty() const override { return false; }
};

} // namespace

bool installQtTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // The program is Japanese whatever the desktop's language, so the locale is fixed.
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    if (!QCoreApplication::installTranslator(translator))
        return false;
    // Asked before Qt's catalogue, for the few texts it lacks.
    return QCoreApplication::installTranslator(new QtTranslationGaps(&app));
}
