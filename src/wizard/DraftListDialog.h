#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

// One line of the list of drafts, as the user reads it.
struct DraftRow
{
    QString company;
    QString category;
    QString page; // the page the entry was on
    QString when;
    QString note; // how it came to be, when not by 中断保存
};

// "中断を再開": the drafts, newest first, one line each. Enter (or a double-click, or
// 「再開」) resumes the chosen one; Delete (or 「削除」) deletes it after a question; Esc
// closes the list.
class DraftListDialog : public QDialog
{
    Q_OBJECT
public:
    enum Outcome
    {
        Closed,
        Resume,
    };

    // remove: deletes the draft of a row once the user has agreed, and gives the rows
    // anew; an error it raises is shown and the list stays as it was.
    DraftListDialog(const QList<DraftRow>& rows, std::function<QList<DraftRow>(int row)> remove,
                    QWidget* parent);

    // How the list is shown: modal by default. Tests install one that answers it; an
    // empty presenter restores the default. Returns the previous one.
    using Presenter = std::function<void(DraftListDialog&)>;
    static Presenter setPresenter(Presenter presenter);
    // Shows the list through the presenter and gives its outcome.
    Outcome present();

    Outcome outcome() const { return m_outcome; }
    // The row chosen to resume (Resume).
    int chosenRow() const { return m_chosen; }

    QTableWidget* table() const { return m_table; }
    QPushButton* resumeButton() const { return m_resume; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* closeButton() const { return m_close; }

    void resumeRow(int row);
    // Asks, then deletes the current row's draft.
    void deleteCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRows(const QList<DraftRow>& rows, int current);

    QList<DraftRow> m_rows;
    std::function<QList<DraftRow>(int)> m_remove;
    QLabel* m_intro = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_resume = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_close = nullptr;
    Outcome m_outcome = Closed;
    int m_chosen = -1;
};
