#pragma once

#include "wizard/DraftListDialog.h"

#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <functional>

// Answers the list of drafts ("中断を再開") while it lives: by default it resumes the
// first (newest) draft, as a user who suspended one entry does. What each list showed is
// kept, one line per draft: company | category | page | when | note.
class DraftListAnswer
{
public:
    explicit DraftListAnswer(std::function<void(DraftListDialog&)> answer = {})
        : m_answer(std::move(answer))
    {
        m_previous = DraftListDialog::setPresenter([this](DraftListDialog& list) {
            lists.append(rows(list));
            if (m_answer)
                m_answer(list);
            else
                list.resumeButton()->click();
        });
    }
    ~DraftListAnswer() { DraftListDialog::setPresenter(m_previous); }
    DraftListAnswer(const DraftListAnswer&) = delete;
    DraftListAnswer& operator=(const DraftListAnswer&) = delete;

    void setAnswer(std::function<void(DraftListDialog&)> answer) { m_answer = std::move(answer); }

    static QStringList rows(const DraftListDialog& list)
    {
        QStringList rows;
        QTableWidget* table = list.table();
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << table->item(r, c)->text();
            rows << cells.join(" | ");
        }
        return rows;
    }

    QList<QStringList> lists;

private:
    std::function<void(DraftListDialog&)> m_answer;
    DraftListDialog::Presenter m_previous;
};
