#pragma once

#include "review/ReviewFinding.h"

#include <QDialog>
#include <QList>
#include <functional>

class QPushButton;
class QTableWidget;

// The field of a finding as the reports name it: its caption, and in a grid its row
// ("種類（3行目）").
QString reviewFieldText(const ReviewFinding& finding);

// The report of the check before handing in: one line per finding. Nothing is blocked:
// "このまま保存" saves anyway, "戻って修正" closes the report, and opening a finding
// (double-click or Enter) closes it to go to the field. "置き換える" puts the offered
// replacement into the entry and the report shows the check run again.
class ReviewDialog : public QDialog
{
    Q_OBJECT
public:
    enum Outcome
    {
        Back,
        Save,
        Open,
    };

    // replace: puts a finding's replacement into the entry and gives the findings anew.
    ReviewDialog(const QList<ReviewFinding>& findings,
                 std::function<QList<ReviewFinding>(const ReviewFinding&)> replace,
                 QWidget* parent);

    // How a report is shown: modal by default. Tests install one that answers it; an
    // empty presenter restores the default. Returns the previous one.
    using Presenter = std::function<void(ReviewDialog&)>;
    static Presenter setPresenter(Presenter presenter);
    // Shows the report through the presenter and gives its outcome.
    Outcome present();

    Outcome outcome() const { return m_outcome; }
    // The finding opened (Open).
    const ReviewFinding& opened() const { return m_opened; }

    QTableWidget* table() const { return m_table; }
    QPushButton* replaceButton() const { return m_replace; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* backButton() const { return m_back; }

private:
    void showFindings(const QList<ReviewFinding>& findings);
    void updateReplace();
    void openRow(int row);
    void replaceCurrent();

    QList<ReviewFinding> m_findings;
    std::function<QList<ReviewFinding>(const ReviewFinding&)> m_replaceInEntry;
    QTableWidget* m_table = nullptr;
    QPushButton* m_replace = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_back = nullptr;
    Outcome m_outcome = Back;
    ReviewFinding m_opened;
};
