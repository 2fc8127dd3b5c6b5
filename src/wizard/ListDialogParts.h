#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QPushButton;
class QTableWidget;
class QWidget;

// What the program's list windows (the check's report, the drafts) share: buttons that
// leave Enter to the table, a read-only table chosen by whole rows, rows whose cells
// carry their text as tooltip, and the presenter through which tests answer a window.

QPushButton* listDialogButton(const QString& caption, const QString& name, QWidget* parent);
QTableWidget* listDialogTable(QWidget* parent, const QString& name, const QString& accessibleName,
                              const QStringList& headers);
void setListRow(QTableWidget* table, int row, const QStringList& cells);

// How a list window of type Dialog is shown: modal by default; a presenter installed
// by a test answers it instead.
template <class Dialog> class DialogPresenter
{
public:
    using Presenter = std::function<void(Dialog&)>;
    // Installs a presenter (empty: modal again) and returns the previous one.
    static Presenter set(Presenter presenter)
    {
        Presenter previous = std::move(slot());
        slot() = std::move(presenter);
        return previous;
    }
    static void present(Dialog& dialog)
    {
        if (slot())
            slot()(dialog);
        else
            dialog.exec();
    }

private:
    static Presenter& slot()
    {
        static Presenter presenter;
        return presenter;
    }
};
