#pragma once

#include "convert/Installations.h"
#include "shell/GyoshuCategory.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A draft offered as the source of a conversion.
struct ConvertDraftChoice
{
    QString caption; // "ヴェルマー建設／建設工事／2027/01/15 10:20"
    QString path;
};

// 「他の自治体用に作成」: which entry to start from (a file, or one of the drafts), and the
// municipality (installation) and category of the entry to make. The category follows
// the chosen source until the user picks another.
class ConvertDialog : public QDialog
{
    Q_OBJECT
public:
    enum Outcome
    {
        Cancelled,
        Create,
    };

    // chooseFile: the open-file dialog; gives the chosen file or an empty text.
    // current: the edition of this window, which the target list does not start on.
    ConvertDialog(const QList<ConvertDraftChoice>& drafts, const QList<Installation>& targets,
                  Edition current, std::function<QString()> chooseFile, QWidget* parent);

    // Modal by default; tests install one that answers it.
    using Presenter = std::function<void(ConvertDialog&)>;
    static Presenter setPresenter(Presenter presenter);
    Outcome present();

    QString sourcePath() const;
    const Installation& target() const;
    GyoshuCategory category() const;

    QRadioButton* fromFileButton() const { return m_fromFile; }
    QRadioButton* fromDraftButton() const { return m_fromDraft; }
    QLineEdit* fileEdit() const { return m_file; }
    QPushButton* browseButton() const { return m_browse; }
    QComboBox* draftCombo() const { return m_draft; }
    QComboBox* targetCombo() const { return m_target; }
    QComboBox* categoryCombo() const { return m_category; }
    QPushButton* createButton() const { return m_create; }
    QPushButton* cancelButton() const { return m_cancel; }

    // What 「参照...」 does: the file chosen becomes the source.
    void browse();

private:
    void sourceChanged();
    void targetChanged();
    void fillCategories(const std::optional<GyoshuCategory>& wanted);

    QList<ConvertDraftChoice> m_drafts;
    QList<Installation> m_targets;
    std::function<QString()> m_chooseFile;
    std::optional<GyoshuCategory> m_sourceCategory;
    QRadioButton* m_fromFile = nullptr;
    QRadioButton* m_fromDraft = nullptr;
    QLineEdit* m_file = nullptr;
    QPushButton* m_browse = nullptr;
    QComboBox* m_draft = nullptr;
    QLabel* m_sourceNote = nullptr;
    QComboBox* m_target = nullptr;
    QComboBox* m_category = nullptr;
    QPushButton* m_create = nullptr;
    QPushButton* m_cancel = nullptr;
    Outcome m_outcome = Cancelled;
};
