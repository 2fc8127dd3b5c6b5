#pragma once

#include "pages/DescribedPage.h"

#include <QDate>

// The company figures page (tbshtKaishajoho, section XMLINI_ReadSub3/XMLINI_WriteSub3).
// Beyond its table it copies the ratio operands, adapts captions and blocks to the
// business category, computes Darnow's years in business and hands Velmar's sales
// figure to the construction business-types page.
class KaishajohoPage : public DescribedPage
{
    Q_OBJECT
public:
    KaishajohoPage(TMainFrame& frame, const PageSpec& spec);

    void applyCategorySettings(GyoshuCategory category) override;

    // Velmar's sales figure as stored (no separators); empty in the other editions.
    QString salesFigure() const;

    // Whole years from the day before founding to the application date, in years of
    // 365.25 days.
    static int Eigyonensu(const QDate& SogyoDate, const QDate& ShinseiDate);

    // Leaving the founding date (Darnow): the years in business from the application
    // date of the working copy.
    void jvdbdpedtSogyoDateExit();
    // Leaving the sales figure or the capital (Velmar): passes the sales figure on.
    void plKEdtUriagedakaExit();

signals:
    // Velmar: the sales figure, each time it is left and after each read. The
    // construction business-types page shows it in plKEdtKanseikojidakaNenheikinGokei.
    void salesFigureChanged(const QString& storedText);

protected:
    void readFields(TXMLIniFile& ini) override;
    void writeFields(TXMLIniFile& ini) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wireCopies();
    void watchExit(QWidget* field);
    void setRowsVisible(const QStringList& rowIds, bool visible);
    void setRowsEnabled(const QStringList& rowIds, bool enabled);
    void recordISMSPMark();
    void setCaption(const QString& labelName, const QString& text);
    static QStringList financialRows();
};
