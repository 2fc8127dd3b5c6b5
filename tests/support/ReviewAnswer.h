#pragma once

#include "wizard/ReviewDialog.h"

#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <functional>

// Answers the report of the check before saving while it lives: by default "このまま保存",
// as a user who has read it and saves anyway. What each report listed is kept.
class ReviewAnswer
{
public:
    explicit ReviewAnswer(std::function<void(ReviewDialog&)> answer = {})
    {
        m_previous = ReviewDialog::setPresenter([this, answer](ReviewDialog& report) {
            QStringList rows;
            for (int r = 0; r < report.table()->rowCount(); ++r)
                rows << report.table()->item(r, 1)->text() + " | " +
                            report.table()->item(r, 2)->text();
            reports.append(rows);
            if (answer)
                answer(report);
            else
                report.saveButton()->click();
        });
    }
    ~ReviewAnswer() { ReviewDialog::setPresenter(m_previous); }
    ReviewAnswer(const ReviewAnswer&) = delete;
    ReviewAnswer& operator=(const ReviewAnswer&) = delete;

    QList<QStringList> reports; // "field | message", one list per report shown

private:
    ReviewDialog::Presenter m_previous;
};
