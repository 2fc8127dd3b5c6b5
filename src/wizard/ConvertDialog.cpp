/*
 * Collects the source of a conversion (a file returned by chooseFile, or one of the drafts), the
 * target installation and the category. Whenever the source changes, sourceChanged reads that
 * entry's summary to build the note below it and enables 作成 once there is a path and a target. It
 * also remembers the source's category. fillCategories refills the category list for the current
 * target and preselects the category that defaultTargetCategory gives for the remembered one.
 * Changing the target refills the list from that same remembered category. The buttons set the
 * outcome that present() returns.
 */
#include "wizard/ConvertDialog.h"

#include "convert/EntryConversion.h"
#include "storage/EntrySummary.h"
#include "storage/Tfrm_DataModule1.h"
#include "wizard/ListDialogParts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

std::optional<GyoshuCategory> categoryOfCode(const QString& code)
{
    // Tests the code against each of the four categories in turn; a code that matches none gives
    // nullopt, and fillCategories then preselects nothing of its own.
    for (GyoshuCategory c : {GyoshuCategory::Koji, GyoshuCategory::Gyomu, GyoshuCategory::Tatemono,
                             GyoshuCategory::Buppin})
        if (gyoshuCode(c) == code)
            return c;
    return std::nullopt;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ConvertDialog::Presenter ConvertDialog::setPresenter(Presenter p)
{
    return DialogPresenter<ConvertDialog>::set(std::move(p));
}

ConvertDialog::Outcome ConvertDialog::present()
{
    DialogPresenter<ConvertDialog>::present(*this);
    return m_outcome;
}

ConvertDialog::ConvertDialog(const QList<ConvertDraftChoice>& drafts,
                             const QList<Installation>& targets, Edition current,
                             std::function<QString()> chooseFile, QWidget* parent)
    : QDialog(parent), m_drafts(drafts), m_targets(targets), m_chooseFile(std::move(chooseFile))
{
    setObjectName(QStringLiteral("dlgConvert"));
    setWindowTitle(QStringLiteral("他の自治体用に作成"));
    resize(640, 360);

    auto* intro =
        new QLabel(QStringLiteral("元にするデータと、作成する申請先（自治体）を選んでください。"
                                  "元のデータは変更されません。"),
                   this);
    intro->setWordWrap(true);

    auto* sourceBox = new QGroupBox(QStringLiteral("元にするデータ"), this);
    m_fromFile = new QRadioButton(QStringLiteral("提出データ（QX9形式）のファイル"), sourceBox);
    m_fromFile->setObjectName(QStringLiteral("rdbtnConvertFromFile"));
    m_fromDraft = new QRadioButton(QStringLiteral("中断データ"), sourceBox);
    m_fromDraft->setObjectName(QStringLiteral("rdbtnConvertFromDraft"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_fromFile);
    group->addButton(m_fromDraft);
    m_file = new QLineEdit(sourceBox);
    m_file->setObjectName(QStringLiteral("edtConvertFile"));
    // Read-only: the path is set only through browse().
    m_file->setReadOnly(true);
    m_file->setAccessibleName(QStringLiteral("元にするファイル"));
    m_browse =
        listDialogButton(QStringLiteral("参照..."), QStringLiteral("btnConvertBrowse"), this);
    m_browse->setAccessibleName(QStringLiteral("元にするファイルを参照"));
    m_draft = new QComboBox(sourceBox);
    m_draft->setObjectName(QStringLiteral("cmbConvertDraft"));
    m_draft->setAccessibleName(QStringLiteral("元にする中断データ"));
    for (const ConvertDraftChoice& d : m_drafts)
        m_draft->addItem(d.caption);
    // With no drafts the draft radio button cannot be chosen and the combo stays empty.
    m_fromDraft->setEnabled(!m_drafts.isEmpty());
    m_sourceNote = new QLabel(sourceBox);
    m_sourceNote->setObjectName(QStringLiteral("lblConvertSource"));
    auto* sourceGrid = new QGridLayout(sourceBox);
    sourceGrid->addWidget(m_fromFile, 0, 0);
    sourceGrid->addWidget(m_file, 0, 1);
    sourceGrid->addWidget(m_browse, 0, 2);
    sourceGrid->addWidget(m_fromDraft, 1, 0);
    sourceGrid->addWidget(m_draft, 1, 1, 1, 2);
    sourceGrid->addWidget(m_sourceNote, 2, 0, 1, 3);
    sourceGrid->setColumnStretch(1, 1);

    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("cmbConvertTarget"));
    int start = -1;
    for (int i = 0; i < m_targets.size(); ++i) {
        const Installation& in = m_targets.at(i);
        m_target->addItem(QStringLiteral("%1（%2年度）").arg(in.agencyName(), in.year));
        // start is the first target whose edition differs from this window's. For example, targets
        // [current, A, B] give 1. If every target has the current edition, start stays -1 and the
        // combo keeps the first item that addItem made current.
        if (start < 0 && in.edition != current)
            start = i;
    }
    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("cmbConvertCategory"));
    auto* targetGrid = new QGridLayout;
    targetGrid->addWidget(buddyLabel(QStringLiteral("作成する申請先"), m_target, this), 0, 0);
    targetGrid->addWidget(m_target, 0, 1);
    targetGrid->addWidget(buddyLabel(QStringLiteral("業種区分"), m_category, this), 1, 0);
    targetGrid->addWidget(m_category, 1, 1);
    targetGrid->setColumnStretch(1, 1);

    m_create = listDialogButton(QStringLiteral("作成"), QStringLiteral("btnConvertCreate"), this);
    m_cancel =
        listDialogButton(QStringLiteral("キャンセル"), QStringLiteral("btnConvertCancel"), this);
    m_create->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_create);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(sourceBox);
    layout->addLayout(targetGrid);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(m_browse, &QPushButton::clicked, this, &ConvertDialog::browse);
    // The two radio buttons exclude each other, so any switch between them toggles m_fromFile;
    // this single connection covers both directions.
    connect(m_fromFile, &QRadioButton::toggled, this, &ConvertDialog::sourceChanged);
    connect(m_draft, &QComboBox::currentIndexChanged, this, [this] {
        // Picking a draft also switches the source to drafts. If the draft button was already
        // checked, toggled does not fire, so sourceChanged is called directly.
        m_fromDraft->setChecked(true);
        sourceChanged();
    });
    connect(m_target, &QComboBox::currentIndexChanged, this, &ConvertDialog::targetChanged);
    connect(m_create, &QPushButton::clicked, this, [this] {
        m_outcome = Create;
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_outcome = Cancelled;
        reject();
    });

    // The signals are already connected, so this call runs targetChanged; the explicit calls below
    // then set the note, the 作成 button and the categories even when no signal fired.
    if (start >= 0)
        m_target->setCurrentIndex(start);
    (m_drafts.isEmpty() ? m_fromFile : m_fromDraft)->setChecked(true);
    sourceChanged();
    targetChanged();
    m_browse->setFocus(Qt::OtherFocusReason);
}

void ConvertDialog::browse()
{
    // An empty answer, from a cancelled file dialog or a missing chooser, leaves the source as it
    // was.
    const QString file = m_chooseFile ? m_chooseFile() : QString();
    if (file.isEmpty())
        return;
    m_file->setText(file);
    // The text is set before the radio button is checked, so a toggled signal caused by this reads
    // the new path. The explicit call covers the case where the file button was already checked.
    m_fromFile->setChecked(true);
    sourceChanged();
}

QString ConvertDialog::sourcePath() const
{
    if (m_fromDraft->isChecked()) {
        const int i = m_draft->currentIndex();
        // A draft index outside the list gives an empty path, which disables 作成.
        return i >= 0 && i < m_drafts.size() ? m_drafts.at(i).path : QString();
    }
    return m_file->text();
}

const Installation& ConvertDialog::target() const
{
    // An index of -1, meaning no current item, is mapped to the first target.
    return m_targets.at(std::max(0, m_target->currentIndex()));
}

GyoshuCategory ConvertDialog::category() const
{
    return static_cast<GyoshuCategory>(m_category->currentData().toInt());
}

void ConvertDialog::sourceChanged()
{
    const QString path = sourcePath();
    // Cleared first so that an empty or unreadable source does not keep the category of a source
    // chosen earlier.
    m_sourceCategory.reset();
    QString note;
    if (!path.isEmpty()) {
        const EntrySummary entry = EntrySummary::Read(path);
        if (entry.readable) {
            m_sourceCategory = categoryOfCode(entry.gyoshuType);
            note = QStringLiteral("元のデータ：%1　%2　%3")
                       .arg(Tfrm_DataModule1::KV_ShinseikikanNo2Name(entry.shinseikikanNo),
                            entry.tradeName.isEmpty() ? QStringLiteral("（商号又は名称なし）")
                                                      : entry.tradeName,
                            entry.haifunendo + QStringLiteral("年度"));
        } else {
            note = QStringLiteral("読み込めないデータです");
        }
    }
    m_sourceNote->setText(note);
    // Readability is not checked here; an unreadable source still enables 作成, with only the note
    // warning about it.
    m_create->setEnabled(!path.isEmpty() && !m_targets.isEmpty());
    fillCategories(m_sourceCategory);
}

void ConvertDialog::targetChanged()
{
    fillCategories(m_sourceCategory);
}

void ConvertDialog::fillCategories(const std::optional<GyoshuCategory>& wanted)
{
    // After clear(), the first addItem makes the first category current; that is the selection
    // left when there is no wanted category.
    m_category->clear();
    if (m_targets.isEmpty())
        return;
    const Installation& in = target();
    const QList<GyoshuCategory> categories = editionCategories(in.edition);
    for (GyoshuCategory c : categories)
        m_category->addItem(in.categoryName(c), int(c));
    if (wanted)
        m_category->setCurrentIndex(
            int(categories.indexOf(defaultTargetCategory(*wanted, in.edition))));
}
