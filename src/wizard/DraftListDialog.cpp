/*
 * Lists the saved drafts and lets the user resume one or delete some. Resuming, by activating a
 * row or pressing 再開, records the row index, sets Resume and accepts. Deleting, by pressing 削除 or
 * the Delete key on the table, asks first. It then passes the row to the remove callback, which
 * returns the new list of rows, and redraws the table with the selection kept near the same
 * position. 閉じる only rejects.
 */
#include "wizard/DraftListDialog.h"

#include "shell/KvError.h"
#include "shell/Messages.h"
#include "wizard/ListDialogParts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

DraftListDialog::Presenter DraftListDialog::setPresenter(Presenter p)
{
    return DialogPresenter<DraftListDialog>::set(std::move(p));
}

DraftListDialog::Outcome DraftListDialog::present()
{
    DialogPresenter<DraftListDialog>::present(*this);
    return m_outcome;
}

DraftListDialog::DraftListDialog(const QList<DraftRow>& rows,
                                 std::function<QList<DraftRow>(int row)> remove, QWidget* parent)
    : QDialog(parent), m_remove(std::move(remove))
{
    setObjectName(QStringLiteral("dlgDrafts"));
    setWindowTitle(QStringLiteral("中断を再開"));
    resize(1000, 420);

    m_intro = new QLabel(this);
    m_intro->setObjectName(QStringLiteral("lblDrafts"));
    m_intro->setWordWrap(true);

    m_table = listDialogTable(this, QStringLiteral("tblDrafts"), QStringLiteral("中断データ"),
                              {QStringLiteral("商号又は名称"), QStringLiteral("業種"),
                               QStringLiteral("中断したページ"), QStringLiteral("中断した日時"),
                               QStringLiteral("備考")});
    m_table->setColumnWidth(0, 210);
    m_table->setColumnWidth(1, 170);
    m_table->setColumnWidth(2, 280);
    m_table->setColumnWidth(3, 125);
    m_intro->setBuddy(m_table);

    m_resume = listDialogButton(QStringLiteral("再開"), QStringLiteral("btnDraftResume"), this);
    m_delete = listDialogButton(QStringLiteral("削除"), QStringLiteral("btnDraftDelete"), this);
    m_close = listDialogButton(QStringLiteral("閉じる"), QStringLiteral("btnDraftClose"), this);
    m_resume->setToolTip(QStringLiteral("選んだデータの入力を再開します（Enter）"));
    m_delete->setToolTip(QStringLiteral("選んだ中断データを削除します（Delete）"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_resume);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(m_table, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { resumeRow(index.row()); });
    connect(m_resume, &QPushButton::clicked, this, [this] { resumeRow(m_table->currentRow()); });
    connect(m_delete, &QPushButton::clicked, this, &DraftListDialog::deleteCurrent);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // Delete on the list deletes the chosen draft, after the question.
    m_table->installEventFilter(this);

    // Starts with the first row selected.
    showRows(rows, 0);
    m_table->setFocus(Qt::OtherFocusReason);
}

bool DraftListDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only Delete on the table is taken. Returning true keeps the table from handling the key as
    // well; all other events go to the base class.
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteCurrent();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DraftListDialog::showRows(const QList<DraftRow>& rows, int current)
{
    // m_rows is replaced together with the table, so a table row number stays a valid index for
    // resumeRow and deleteCurrent.
    m_rows = rows;
    m_intro->setText(rows.isEmpty() ? QStringLiteral("中断データはありません。")
                                    : QStringLiteral("再開するデータを選んで「再開」（Enter）を"
                                                     "押してください。不要なデータは「削除」"
                                                     "（Delete）で削除できます。"));
    m_table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const DraftRow& row = rows.at(r);
        setListRow(m_table, r, {row.company, row.category, row.page, row.when, row.note});
    }
    if (!rows.isEmpty())
        m_table->setCurrentCell(qBound(0, current, int(rows.size()) - 1), 0);
    // With an empty list both buttons are disabled, and activation cannot reach any row.
    m_resume->setEnabled(!rows.isEmpty());
    m_delete->setEnabled(!rows.isEmpty());
}

void DraftListDialog::resumeRow(int row)
{
    // Covers currentRow() returning -1 when nothing is selected.
    if (row < 0 || row >= m_rows.size())
        return;
    m_chosen = row;
    m_outcome = Resume;
    accept();
}

void DraftListDialog::deleteCurrent()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_rows.size())
        return;
    // This reference is used only to build the question, before showRows replaces m_rows.
    const DraftRow& draft = m_rows.at(row);
    const QString text = QStringLiteral("次の中断データを削除してもよろしいですか？\r\n\r\n") +
                         draft.company + QStringLiteral("（") + draft.category +
                         QStringLiteral("）\r\n中断したページ：") + draft.page +
                         QStringLiteral("\r\n中断した日時：") + draft.when +
                         QStringLiteral("\r\n\r\n※削除したデータは元に戻せません");
    // No is the default answer, so pressing Enter in the message box deletes nothing. Answering No
    // returns before the focus is reset below.
    if (kvmsg::show({text, QStringLiteral("確認"), kvmsg::Icon::Warning, kvmsg::Buttons::YesNo,
                     kvmsg::Answer::No}) != kvmsg::Answer::Yes)
        return;
    try {
        // If remove throws, the error is shown and the table keeps its old rows.
        showRows(m_remove(row), row);
    } catch (const std::exception& e) {
        kvmsg::error(QStringLiteral("中断データを削除できませんでした\r\n") + kvErrorText(e));
    }
    // Puts the focus back on the list so that Enter and Delete act on it again.
    m_table->setFocus(Qt::OtherFocusReason);
}
