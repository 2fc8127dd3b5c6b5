#pragma once

#include "convert/ConversionNote.h"

#include <QDialog>
#include <QList>
#include <functional>

class QPushButton;
class QTableWidget;

// What a conversion to another municipality did, one line per part: carried, left out
// (and why), or still to enter, with the page and field. Opening a line (double-click or
// Enter) closes the report to go to its field; a line whose part has no place in the new
// entry only says what it was.
class ConversionReportDialog : public QDialog
{
    Q_OBJECT
public:
    enum Outcome
    {
        Closed,
        Open,
    };

    // intro: what was made, in a sentence.
    ConversionReportDialog(const QString& intro, const QList<ConversionNote>& notes,
                           QWidget* parent);

    // Modal by default; tests install one that answers it.
    using Presenter = std::function<void(ConversionReportDialog&)>;
    static Presenter setPresenter(Presenter presenter);
    Outcome present();

    Outcome outcome() const { return m_outcome; }
    const ConversionNote& opened() const { return m_opened; }

    QTableWidget* table() const { return m_table; }
    QPushButton* closeButton() const { return m_close; }
    void openRow(int row);

private:
    QList<ConversionNote> m_notes;
    QTableWidget* m_table = nullptr;
    QPushButton* m_close = nullptr;
    Outcome m_outcome = Closed;
    ConversionNote m_opened;
};
