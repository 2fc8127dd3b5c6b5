/*
 * Shows the result of a conversion as a table with one row per note, in the order given, and
 * counts the left-out and still-empty parts in the label above it. Opening a row stores a copy of
 * its note, sets the outcome to Open and accepts. The close button sets Closed and rejects.
 * Because m_outcome starts as Closed, a dialog dismissed any other way also reports Closed.
 * present() hands the dialog to the installed presenter and then returns whatever outcome those
 * handlers left.
 */
#include "wizard/ConversionReportDialog.h"

#include "wizard/ListDialogParts.h"
#include "wizard/ReviewDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ConversionReportDialog::Presenter ConversionReportDialog::setPresenter(Presenter p)
{
    return DialogPresenter<ConversionReportDialog>::set(std::move(p));
}

ConversionReportDialog::Outcome ConversionReportDialog::present()
{
    // The outcome is read only after the presenter returns; if a presenter never opens a row or
    // presses a button, the result stays Closed.
    DialogPresenter<ConversionReportDialog>::present(*this);
    return m_outcome;
}

ConversionReportDialog::ConversionReportDialog(const QString& intro,
                                               const QList<ConversionNote>& notes, QWidget* parent)
    : QDialog(parent), m_notes(notes)
{
    setObjectName(QStringLiteral("dlgConversionReport"));
    setWindowTitle(QStringLiteral("他の自治体用に作成（引継ぎの結果）"));
    resize(1000, 560);

    // For example, notes holding two LeftOut entries and one Empty entry produce "2 件" and "1 件"
    // in the label.
    const int leftOut = countOutcome(notes, ConversionOutcome::LeftOut);
    const int empty = countOutcome(notes, ConversionOutcome::Empty);
    auto* label = new QLabel(
        intro + QStringLiteral("\n引き継げなかったもの %1 件、この申請先で入力が必要なもの %2 件。"
                               "行をダブルクリック（または Enter）するとその項目へ移動します。")
                    .arg(leftOut)
                    .arg(empty),
        this);
    label->setObjectName(QStringLiteral("lblConversionReport"));
    label->setWordWrap(true);

    m_table =
        listDialogTable(this, QStringLiteral("tblConversionReport"), QStringLiteral("引継ぎの結果"),
                        {QStringLiteral("区分"), QStringLiteral("画面"), QStringLiteral("項目"),
                         QStringLiteral("内容"), QStringLiteral("変換元の値")});
    m_table->setColumnWidth(0, 90);
    m_table->setColumnWidth(1, 220);
    m_table->setColumnWidth(2, 200);
    m_table->setColumnWidth(3, 330);
    label->setBuddy(m_table);
    // Table row r shows notes.at(r), so a row number from the table indexes m_notes directly,
    // which openRow relies on.
    m_table->setRowCount(int(notes.size()));
    for (int r = 0; r < notes.size(); ++r) {
        const ConversionNote& n = notes.at(r);
        setListRow(m_table, r,
                   {conversionOutcomeText(n.outcome), n.at.pageCaption, reviewFieldText(n.at),
                    n.at.message, n.at.value});
    }
    // Selecting the first row lets Enter open it straight away; an empty list has no current cell
    // and nothing to open.
    if (!notes.isEmpty())
        m_table->setCurrentCell(0, 0);

    m_close =
        listDialogButton(QStringLiteral("閉じる"), QStringLiteral("btnConversionClose"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(m_table, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { openRow(index.row()); });
    connect(m_close, &QPushButton::clicked, this, [this] {
        m_outcome = Closed;
        reject();
    });
    // The table takes the focus so that Enter acts on the current row instead of the close button.
    m_table->setFocus(Qt::OtherFocusReason);
}

void ConversionReportDialog::openRow(int row)
{
    // A part the new entry has no place for cannot be opened there.
    if (row < 0 || row >= m_notes.size() || m_notes.at(row).at.page.isEmpty())
        return;
    // This copy keeps opened() valid after the dialog has closed.
    m_opened = m_notes.at(row);
    m_outcome = Open;
    accept();
}
