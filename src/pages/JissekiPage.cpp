/*
 * A track record page for one business category, driven entirely by its JissekiLayout. The
 * constructor builds the optional questions, the caption, the add-row button, the grid and the
 * optional summary. setUp resets them, reloads the master combo items and installs the columns.
 * readSection fills questions, summary and grid from the file. writeSection commits any open
 * editor, writes the list and summary nodes in the order the layout asks for, and wraps errors
 * with the writer's name.
 */
#include "pages/JissekiPage.h"

#include "pages/JissekiCodeText.h"
#include "pages/JissekiComboItems.h"
#include "pages/JissekiSummary.h"
#include "pages/PageStyle.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"
#include "storage/ListItems.h"
#include "storage/ListSectionWriter.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "widgets/KvGrid.h"
#include "wizard/TMainFrame.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace {

WizardSection sectionOf(GyoshuCategory category)
{
    // Buppin, and any value that falls out of the switch, maps to the Buppin section.
    switch (category) {
    case GyoshuCategory::Koji:
        return WizardSection::Jisseki_Koji;
    case GyoshuCategory::Gyomu:
        return WizardSection::Jisseki_Gyomu;
    case GyoshuCategory::Tatemono:
        return WizardSection::Jisseki_Tatemono;
    case GyoshuCategory::Buppin:
        break;
    }
    return WizardSection::Jisseki_Buppin;
}

// The grid shows this many rows; longer lists scroll inside it.
constexpr int kVisibleRows = 12;

} // namespace

JissekiPage::JissekiPage(TMainFrame& frame, const PageSpec& spec, Edition edition,
                         GyoshuCategory category)
    : WizardPage(frame, spec), m_edition(edition), m_layout(jissekiLayout(edition, category))
{
    pagestyle::paintPage(scrollBox()->widget(), gridPanel());
    pagestyle::addNotice(titleLayout(), m_layout.notes, QStringLiteral("memJisseki_") + word());

    QGridLayout* grid = gridLayout();
    grid->setVerticalSpacing(6);
    int row = 0;
    // The questions box takes row 0, so the widgets after it start at row 1.
    if (m_layout.yesNoQuestions) {
        buildQuestions();
        row = 1;
    }
    if (!m_layout.groupCaption.isEmpty()) {
        m_groupCaption = new QLabel(m_layout.groupCaption, gridPanel());
        m_groupCaption->setObjectName(QStringLiteral("lblJisseki_") + word());
        QFont bold = m_groupCaption->font();
        bold.setBold(true);
        m_groupCaption->setFont(bold);
        grid->addWidget(m_groupCaption, row++, 0, Qt::AlignLeft);
    }

    m_grid = new KvGrid(gridPanel());
    m_grid->setObjectName(QStringLiteral("jvstrgrJisseki_") + word());
    m_grid->setAccessibleName(spec.title);
    m_grid->setVisibleRows(kVisibleRows);
    m_addRow = m_grid->createAddRowButton(gridPanel());
    m_addRow->setObjectName(QStringLiteral("plbtnNew_Jisseki_") + word());
    grid->addWidget(m_addRow, row++, 0, Qt::AlignLeft);
    grid->addWidget(m_grid, row++, 0, Qt::AlignLeft | Qt::AlignTop);

    if (m_layout.summary != JissekiSummaryKind::None) {
        m_summary = new JissekiSummary(jissekiSummarySpec(m_layout.summary, edition), gridPanel());
        grid->addWidget(m_summary, row++, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    // The grid starts in its empty shape even before the frame's first set-up.
    m_grid->setup(KvGrid::Kind::List, m_layout.columns);
}

void JissekiPage::buildQuestions()
{
    auto* box = new QWidget(gridPanel());
    box->setObjectName(QStringLiteral("pnlJuchuJisseki_Koji"));
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(12);
    const QStringList questions = {QStringLiteral("直前２年間のVelmar市\n発注工事の有無"),
                                   QStringLiteral("直前２年間のその他の\n官公庁発注工事の有無")};
    for (int q = 0; q < questions.size(); ++q) {
        QLabel* caption = pagestyle::rowLabel(questions[q], false, box);
        layout->addWidget(caption, q, 0);
        // Button ids 1 and 2 stand for 無 and 有, and readQuestions, writeQuestions and
        // questionButton all rely on them.
        auto* group = new QButtonGroup(box);
        const QStringList answers = {QStringLiteral("無"), QStringLiteral("有")};
        for (int b = 0; b < answers.size(); ++b) {
            auto* button = new QRadioButton(answers[b], box);
            button->setObjectName(
                QStringLiteral("rdbtnJuchuJissekiFlag%1_%2").arg(q + 1).arg(b + 1));
            // Every pair reads 無/有: the question tells the buttons apart.
            button->setAccessibleName(QString(questions[q]).remove(QLatin1Char('\n')) +
                                      QLatin1Char(' ') + answers[b]);
            group->addButton(button, b + 1);
            layout->addWidget(button, q, 1 + b);
        }
        m_questions.append(group);
    }
    // The stretch after the two button columns keeps the answers packed to the left.
    layout->setColumnStretch(3, 1);
    gridLayout()->addWidget(box, 0, 0, Qt::AlignLeft);
}

QRadioButton* JissekiPage::questionButton(int question, int button) const
{
    if (question < 1 || question > m_questions.size())
        return nullptr;
    // Questions are numbered from 1. An unknown button id gives nullptr from the group.
    return qobject_cast<QRadioButton*>(m_questions[question - 1]->button(button));
}

QStringList JissekiPage::codeItems() const
{
    if (!m_layout.comboFromChosenTypes)
        return m_masterItems;
    Tfrm_DataModule1* dm = DataModule1();
    if (!dm)
        return {};
    // Asked each time the combo opens: the working copy holds the business types as
    // they were when this page was entered. A working copy that cannot be read offers
    // nothing; the error must not escape from inside the click that opens the combo.
    try {
        return jissekicombo::fromChosenTypes(*dm, dm->TemporaryfilePath(), dm->MasterfilePath(),
                                             m_layout.skipSubKinds);
    } catch (const std::exception&) {
        return {};
    }
}

void JissekiPage::setUp()
{
    if (m_summary)
        m_summary->clear();
    for (QButtonGroup* group : std::as_const(m_questions))
        group->button(1)->setChecked(true);

    const Tfrm_DataModule1* dm = DataModule1();
    m_masterItems =
        dm ? jissekicombo::fromMaster(dm->MasterfilePath(), m_layout.master) : QStringList();
    // Works on a copy, so m_layout.columns keeps its combo-free form for the constructor and later
    // set-ups.
    QList<GridColumn> columns = m_layout.columns;
    if (m_layout.codeColumn >= 0) {
        GridColumn& code = columns[m_layout.codeColumn];
        if (m_layout.comboFromChosenTypes)
            code.itemsProvider = [this] { return codeItems(); };
        else
            code.items = m_masterItems;
    }
    m_grid->setup(KvGrid::Kind::List, columns);
}

QList<WizardSection> JissekiPage::sections() const
{
    return {sectionOf(m_layout.category)};
}

void JissekiPage::readSection(WizardSection, TXMLIniFile& ini)
{
    // A reader's errors reach the caller as they are.
    if (m_layout.yesNoQuestions)
        readQuestions(ini);
    if (m_summary)
        m_summary->read(ini);
    readList(ini);
}

void JissekiPage::writeSection(WizardSection, TXMLIniFile& ini)
{
    try {
        // Pushes the text of an open cell editor into the grid, so writeList sees the last edit.
        m_grid->commitEditor();
        if (m_layout.listBeforeSummary) {
            writeList(ini);
            writeSummaryNode(ini);
        } else {
            writeSummaryNode(ini);
            writeList(ini);
        }
    } catch (const std::exception& e) {
        // The context names the writer, for example "<edition
        // class>.XMLINI_Write_Jisseki_<category word>".
        throw KvError::withContext(frame().editionClassName() +
                                       QStringLiteral(".XMLINI_Write_Jisseki_") + word(),
                                   kvErrorText(e));
    }
}

void JissekiPage::enterPage()
{
    m_grid->setCurrentCell(0, 3);
    m_grid->setFocus(Qt::OtherFocusReason);
}

QWidget* JissekiPage::firstInput() const
{
    return m_grid;
}

void JissekiPage::readQuestions(TXMLIniFile& ini)
{
    // A file that does not hold the questions yet (a new entry) keeps the set-up's 無,
    // which is also what saving it writes.
    if (!ini.OpenNode(qx9::section::JissekiSokatsuJoho(GyoshuCategory::Koji), false))
        return;
    for (int q = 0; q < m_questions.size(); ++q) {
        const QString value =
            ini.ReadString(QStringLiteral("JuchuJissekiFlag%1").arg(q + 1), QStringLiteral("0"));
        // Only "1" selects 有 (id 2). A missing key reads as "0", and any other value also gives 無.
        m_questions[q]->button(value == QLatin1String("1") ? 2 : 1)->setChecked(true);
    }
}

void JissekiPage::writeQuestions(TXMLIniFile& ini)
{
    ini.OpenNode(qx9::section::JissekiSokatsuJoho(GyoshuCategory::Koji), true);
    for (int q = 0; q < m_questions.size(); ++q)
        ini.WriteString(QStringLiteral("JuchuJissekiFlag%1").arg(q + 1),
                        m_questions[q]->checkedId() == 2 ? QStringLiteral("1")
                                                         : QStringLiteral("0"));
}

void JissekiPage::writeSummaryNode(TXMLIniFile& ini)
{
    // Only one of these is written: the questions first, then the summary, then an empty summary
    // node if the layout asks for one. A layout with none of them writes nothing.
    if (m_layout.yesNoQuestions)
        writeQuestions(ini);
    else if (m_summary)
        m_summary->write(ini);
    else if (m_layout.emptySokatsuNode)
        ini.OpenNode(qx9::section::JissekiSokatsuJoho(m_layout.category), true);
}

void JissekiPage::readList(TXMLIniFile& ini)
{
    const QString path = qx9::list::JissekiShosaiList(m_layout.category);
    if (!ini.NodeExists(path))
        return;
    // Each field read once, wherever columns and the code (No1, No2) share it.
    const QList<GridColumn>& columns = m_grid->columns();
    QStringList keys;
    // Returns a key's position, adding it the first time. A column that shares a key with another
    // is read only once.
    const auto place = [&keys](const QString& key) {
        qsizetype at = keys.indexOf(key);
        if (at < 0) {
            at = keys.size();
            keys.append(key);
        }
        return at;
    };
    QList<qsizetype> fieldOf;
    for (int c = 0; c < columns.size(); ++c)
        fieldOf.append(
            c == m_layout.codeColumn || columns[c].key.isEmpty() ? -1 : place(columns[c].key));
    // No1 and No2 are always requested, even where no column uses them, so the code column can be
    // rebuilt from them.
    const qsizetype no1 = place(QStringLiteral("No1"));
    const qsizetype no2 = place(QStringLiteral("No2"));
    QList<QStringList> rows;
    // Each row's fields follow the order of keys, so they are indexed by the positions from place.
    for (const QStringList& fields : listitems::readFields(ini, path, keys)) {
        QStringList texts;
        texts.reserve(columns.size());
        for (int c = 0; c < columns.size(); ++c) {
            const GridColumn& col = columns[c];
            if (c == m_layout.codeColumn)
                texts.append(jissekicode::read(
                    ListRow{{keys[no1], fields[no1]}, {keys[no2], fields[no2]}}, m_layout.code));
            else if (fieldOf[c] < 0)
                texts.append(QString());
            else
                texts.append(col.fromFile ? col.fromFile(fields[fieldOf[c]]) : fields[fieldOf[c]]);
        }
        rows.append(std::move(texts));
    }
    m_grid->setRows(rows);
}

void JissekiPage::writeList(TXMLIniFile& ini)
{
    const QString node = qx9::section::JissekiShosaiJoho(m_layout.category);
    const QString listName = qx9::listname::JissekiShosaiList(m_layout.category);
    ListSectionWriter list(ini, node, listName);
    const QList<GridColumn>& columns = m_grid->columns();
    const QString rowId = QStringLiteral("RowID");
    // Every grid row becomes one Item, empty rows included.
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        list.beginItem();
        list.writeString(rowId, m_grid->cell(r, 0));
        if (m_layout.codeColumn >= 0)
            jissekicode::write(list, m_layout.code, m_grid->cell(r, m_layout.codeColumn));
        // Starts at column 2: column 0 has just been written as RowID, and column 1 is not written
        // here.
        for (int c = 2; c < columns.size(); ++c) {
            const GridColumn& col = columns[c];
            if (c == m_layout.codeColumn || col.key.isEmpty())
                continue;
            const QString text = m_grid->cell(r, c);
            // toFile, when a column has one, turns the cell text into the stored form.
            list.writeString(col.key, col.toFile ? col.toFile(text) : text);
        }
    }
    list.finish();
}
