/*
 * Holds the table that runTool dispatches on and that the usage text lists, in this order. Each
 * row pairs a name with its usage arguments, summary, exact argument count and handler.
 */
#include "tool/ToolCommand.h"

// The handlers are defined in files of their own; only their signatures are needed here.
int runGet(const QStringList& arguments);
int runSet(const QStringList& arguments);
int runDump(const QStringList& arguments);
int runRender(const QStringList& arguments);
int runPrint(const QStringList& arguments);
int runDocs(const QStringList& arguments);
int runCheck(const QStringList& arguments);
int runReview(const QStringList& arguments);
int runConvert(const QStringList& arguments);

const QList<ToolCommand>& toolCommands()
{
    // Built once, on the first call. A count of -1 leaves argument checking to the handler, since
    // commands with options take a varying number, e.g. "render f.qx9 --doc 3 -o a.pdf".
    static const QList<ToolCommand> commands = {
        {"get", "FILE XPATH KEY", "値を表示します", 3, runGet},
        {"set", "FILE XPATH KEY VALUE", "値を書き込みます", 4, runSet},
        {"dump", "FILE", "文書全体を UTF-8 で表示します", 1, runDump},
        {"render",
         "FILE (--doc N | --all) [--final] [--systemdata DIR] [-o OUT.pdf] [--png DIR] [--dpi N]",
         "帳票を PDF/PNG に描画します", -1, runRender},
        {"print",
         "FILE (--doc N | --all) [--final] [--printer NAME] [--copies N] [--systemdata DIR]",
         "帳票を印刷サービス (CUPS) で A4 に印刷します", -1, runPrint},
        {"docs", "FILE [--systemdata DIR]", "ファイルの業種の帳票を一覧します", -1, runDocs},
        {"check", "FILE [--systemdata DIR]", "提出データをこのシステムで受理できるか確認します", -1,
         runCheck},
        {"review", "FILE [--systemdata DIR]", "審査で差し戻される入力内容を一覧します", -1,
         runReview},
        {"convert",
         "FILE --to velmar|quell|darnow [--category koji|gyomu|tatemono|buppin] -o OUT "
         "[--installations DIR]",
         "他の自治体用の申請データを作成し、引き継いだ内容を一覧します", -1, runConvert},
    };
    return commands;
}
