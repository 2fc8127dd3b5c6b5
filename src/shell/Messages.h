#pragma once

#include <QString>
#include <functional>

// One place through which every message box of the program goes. The GUI installs a
// handler that shows a QMessageBox; tests install one that records the message and
// answers; without a handler (the command-line tool) the text goes to stderr and the
// default answer is taken.
namespace kvmsg {

enum class Icon { None, Information, Warning, Error, Question };
enum class Buttons { Ok, YesNo, OkCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Message
{
    QString text;
    QString caption;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
};

using Handler = std::function<Answer(const Message&)>;

// Installs a handler and returns the one it replaces.
Handler setHandler(Handler handler);

Answer show(const Message& message);

// The system's usual boxes.
void error(const QString& text, const QString& caption = QStringLiteral("エラー"));
void info(const QString& text, const QString& caption = QStringLiteral("確認"));
// A "確認" question; true for Yes.
bool confirm(const QString& text, const QString& caption = QStringLiteral("確認"),
             Answer defaultAnswer = Answer::No);

} // namespace kvmsg
