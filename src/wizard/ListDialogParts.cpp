/*
 * Builds the pieces that list windows share: a button that never takes Enter, an empty read-only
 * table with one column per header, and a filler that puts one row of text cells into that table.
 */
#include "wizard/ListDialogParts.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

QPushButton* listDialogButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Enter belongs to the table: it opens the chosen row there.
    b->setAutoDefault(false);
    // Neither auto-default nor default, so a focused button cannot take Enter away from the table.
    b->setDefault(false);
    b->setMinimumSize(120, 32);
    return b;
}

QTableWidget* listDialogTable(QWidget* parent, const QString& name, const QString& accessibleName,
                              const QStringList& headers)
{
    // Starts with zero rows, so a caller must add rows before setListRow can fill them.
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of walking its cells, so it reaches the buttons.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void setListRow(QTableWidget* table, int row, const QStringList& cells)
{
    // Each item goes to the table, which owns it from then on; cells past the end of the given
    // list keep whatever item they had, and the tooltip shows text that a narrow column cuts off.
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells.at(c));
        item->setToolTip(cells.at(c));
        table->setItem(row, c, item);
    }
}
