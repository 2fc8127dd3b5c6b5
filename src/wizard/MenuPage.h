#pragma once

#include "wizard/WizardPage.h"

#include <QMap>

class QPushButton;

// The top page (tbshtMenu): the top menu grpnlMenu1 with the four ways of starting
// work, and the category choice grpnlMenu2 that "新規作成" opens. The frame connects
// the buttons to its flows.
class MenuPage : public WizardPage
{
    Q_OBJECT
public:
    MenuPage(TMainFrame& frame, const PageSpec& spec, const EditionTables& tables);

    QWidget* grpnlMenu1() const { return m_menu1; }
    QWidget* grpnlMenu2() const { return m_menu2; }
    QPushButton* plBtnNew() const { return m_new; }
    QPushButton* plBtnPrint() const { return m_print; }
    QPushButton* plBtnContinue() const { return m_continue; }
    QPushButton* plBtnFileOpen() const { return m_fileOpen; }
    // "前回の提出データから作成": a new entry from an earlier period's file.
    QPushButton* plBtnNextPeriod() const { return m_nextPeriod; }
    // "他の自治体用に作成": an entry of another municipality from a file or a draft.
    QPushButton* plBtnConvert() const { return m_convert; }
    QPushButton* plBtnBack() const { return m_back; }
    // plBtnNew_koji, plBtnNew_consultant, plBtnNew_kenchikubutsu (Velmar), plBtnNew_buppin.
    QPushButton* categoryButton(GyoshuCategory category) const;

    bool makesScrollBoxCurrent() const override { return false; }
    QWidget* firstInput() const override;

    // plBtnNewClick / plBtnBackClick.
    void showCategoryChoice();
    void showTopMenu();

private:
    QPushButton* addMenuRow(QWidget* panel, int row, const QString& name, const QString& caption,
                            const QStringList& explanation);

    QString m_titlePrefix;
    QWidget* m_menu1 = nullptr;
    QWidget* m_menu2 = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_continue = nullptr;
    QPushButton* m_fileOpen = nullptr;
    QPushButton* m_nextPeriod = nullptr;
    QPushButton* m_convert = nullptr;
    QPushButton* m_back = nullptr;
    QMap<GyoshuCategory, QPushButton*> m_categoryButtons;
};
