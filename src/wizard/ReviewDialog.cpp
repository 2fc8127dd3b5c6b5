/*
 * Shows the findings of the check before handing in as a four-column table and reports which of
 * three outcomes closed it. The constructor builds the table and buttons, wires them and calls
 * showFindings. showFindings runs again after each replacement, with the list the replace callback
 * returns, and m_findings always mirrors the table rows, so a row index selects its finding. The
 * save and back buttons and openRow set m_outcome before closing, and present returns it once the
 * presenter has run the dialog.
 */
#include "wizard/ReviewDialog.h"

#include "wizard/ListDialogParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

QString reviewFieldText(const ReviewFinding& f)
{
    if (f.row < 0)
        return f.fieldCaption;
    // Rows are stored zero-based: a finding with row 2 shows as its caption followed by （3行目）. A
    // negative row marks a field outside a grid, which is shown by its caption alone.
    return QStringLiteral("%1（%2行目）").arg(f.fieldCaption).arg(f.row + 1);
}

ReviewDialog::Presenter ReviewDialog::setPresenter(Presenter p)
{
    return DialogPresenter<ReviewDialog>::set(std::move(p));
}

ReviewDialog::Outcome ReviewDialog::present()
{
    // The presenter may be a test's handler instead of the modal default, so the outcome is read
    // from m_outcome rather than from the dialog's result code.
    DialogPresenter<ReviewDialog>::present(*this);
    return m_outcome;
}

ReviewDialog::ReviewDialog(const QList<ReviewFinding>& findings,
                           std::function<QList<ReviewFinding>(const ReviewFinding&)> replace,
                           QWidget* parent)
    : QDialog(parent), m_replaceInEntry(std::move(replace))
{
    setObjectName(QStringLiteral("dlgReview"));
    setWindowTitle(QStringLiteral("入力内容のチェック"));
    resize(900, 480);

    auto* intro = new QLabel(this);
    intro->setObjectName(QStringLiteral("lblReview"));
    intro->setWordWrap(true);

    m_table = listDialogTable(this, QStringLiteral("tblReview"), QStringLiteral("チェック結果"),
                              {QStringLiteral("画面"), QStringLiteral("項目"),
                               QStringLiteral("内容"), QStringLiteral("入力値")});
    m_table->setColumnWidth(0, 200);
    m_table->setColumnWidth(1, 200);
    m_table->setColumnWidth(2, 260);
    intro->setBuddy(m_table);

    m_replace =
        listDialogButton(QStringLiteral("置き換える"), QStringLiteral("btnReviewReplace"), this);
    m_save =
        listDialogButton(QStringLiteral("このまま保存"), QStringLiteral("btnReviewSave"), this);
    m_back = listDialogButton(QStringLiteral("戻って修正"), QStringLiteral("btnReviewBack"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_replace);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_back);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    // Activating a row (double-click or Enter) closes the dialog with Open for that finding.
    connect(m_table, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { openRow(index.row()); });
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &ReviewDialog::updateReplace);
    connect(m_replace, &QPushButton::clicked, this, &ReviewDialog::replaceCurrent);
    connect(m_save, &QPushButton::clicked, this, [this] {
        // Save and Open both accept, so callers must tell them apart by the outcome and not by the
        // dialog's result.
        m_outcome = Save;
        accept();
    });
    connect(m_back, &QPushButton::clicked, this, [this] {
        m_outcome = Back;
        reject();
    });

    showFindings(findings);
    m_table->setFocus(Qt::OtherFocusReason);
}

void ReviewDialog::showFindings(const QList<ReviewFinding>& findings)
{
    m_findings = findings;
    auto* intro = findChild<QLabel*>(QStringLiteral("lblReview"));
    intro->setText(
        findings.isEmpty()
            ? QStringLiteral("入力内容に問題は見つかりませんでした。")
            : QStringLiteral("審査で差し戻されるおそれのある入力が %1 件あります。"
                             "行をダブルクリック（または Enter）するとその項目へ移動します。")
                  .arg(findings.size()));
    // setRowCount shrinks or grows the table to the new list, so rows left over from a longer
    // earlier list disappear after a replacement.
    m_table->setRowCount(int(findings.size()));
    for (int r = 0; r < findings.size(); ++r) {
        const ReviewFinding& f = findings.at(r);
        QString value = f.value;
        // A finding that offers a replacement shows the current value followed by the offered one,
        // e.g. "ABC → XYZ".
        if (!f.replacement.isEmpty())
            value += QStringLiteral(" → ") + f.replacement;
        setListRow(m_table, r, {f.pageCaption, reviewFieldText(f), f.message, value});
    }
    // On an empty list no cell is made current, so the replace button stays disabled.
    if (!findings.isEmpty())
        m_table->setCurrentCell(0, 0);
    updateReplace();
}

void ReviewDialog::updateReplace()
{
    const int row = m_table->currentRow();
    // currentRow can be -1 or past the list, so the button is enabled only for a row inside
    // m_findings whose finding offers a replacement.
    m_replace->setEnabled(row >= 0 && row < m_findings.size() &&
                          !m_findings.at(row).replacement.isEmpty());
}

void ReviewDialog::openRow(int row)
{
    if (row < 0 || row >= m_findings.size())
        return;
    // The finding is copied into m_opened before accept so the caller can read it through
    // opened().
    m_opened = m_findings.at(row);
    m_outcome = Open;
    accept();
}

void ReviewDialog::replaceCurrent()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_findings.size() || m_findings.at(row).replacement.isEmpty())
        return;
    // The callback changes the entry and returns a fresh check, which replaces the whole table.
    showFindings(m_replaceInEntry(m_findings.at(row)));
    // Keeps the cursor at the same position, clamped to the new last row: replacing at index 4
    // when four findings remain selects index 3. With an empty new list the row is -1 and no cell
    // becomes current.
    m_table->setCurrentCell(qMin(row, m_table->rowCount() - 1), 0);
    m_table->setFocus(Qt::OtherFocusReason);
}
