/*
 * Shows the management examination page: two forms built side by side from the edition's score and
 * permit rows, then a fixed-rows KvGrid of construction kinds with a heading band above it and a
 * totals strip below it. Header values pass through storedValue and showStored, which try the
 * HeikinFlag radio pair first, then the date fields, then the totals, then the two binders. Only
 * the Keishin section is handled here. Reading fills the header and rebuilds the grid rows from
 * the saved items or from the master kinds list. Writing commits the open grid editor, writes each
 * key and rewrites the list.
 */
#include "pages/KibogyoshuKojiPage.h"

#include "pagerows/KibogyoshuKojiRows.h"
#include "pagerows/MasterKinds.h"
#include "pages/GridHeadingBand.h"
#include "pages/KaishajohoPage.h"
#include "pages/KeishinDate.h"
#include "pages/KibogyoshuKojiTotals.h"
#include "pages/PageBuilder.h"
#include "pages/PageStyle.h"
#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "shell/Messages.h"
#include "storage/FileKeys.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "widgets/CalcEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/KvGrid.h"
#include "wizard/TMainFrame.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace rows = kibogyoshukojirows;

namespace {

// The section that holds the header keys; on read the list is looked up as kNode + "/" +
// kListName.
const QString kNode = qx9::section::KeishinJoho;
const QString kListName = qx9::listname::KeishinList;
// This key is held by the two radio buttons, not by a binder, so storedValue and showStored handle
// it first.
const QString kHeikinFlag = QStringLiteral("HeikinFlag");

QString masterPath()
{
    // With no data module the path is empty, and the list loaders receive that empty path.
    const Tfrm_DataModule1* dm = DataModule1();
    return dm ? dm->MasterfilePath() : QString();
}

// The date fields by key.
QString dateFieldName(const QString& key)
{
    // Only these two keys have date widgets. Any other key gives an empty name, so field() and
    // dateField() return nullptr, and storedValue and showStored take that to mean "not a date".
    if (key == QLatin1String("ShinsaKijumDate"))
        return QStringLiteral("jvdbdpedtShinsaKijumDate");
    if (key == QLatin1String("KensetsugyoKyokaDate1"))
        return QStringLiteral("jvdbdpedtKensetsugyoKyokaDate1");
    return QString();
}

} // namespace

KibogyoshuKojiPage::KibogyoshuKojiPage(TMainFrame& frame, const PageSpec& spec,
                                       const KibogyoshuKojiLayout& layout)
    : WizardPage(frame, spec), m_layout(layout)
{
    pagestyle::paintPage(scrollBox()->widget(), gridPanel());
    buildHead();
    buildFields();
    buildGrid();
    // resetGrid repeats the setup that buildGrid did. It then adds the Enter direction, the
    // sub-kind locks and the fitted kind column, which buildGrid leaves out.
    resetGrid();
}

// ---- Layout ----------------------------------------------------------------------

void KibogyoshuKojiPage::buildHead()
{
    pagestyle::addNotice(titleLayout(), m_layout.notice, QStringLiteral("mmoKibogyoshu_Koji"));
    // The boxed notice is optional; when present it is drawn in red through its palette's
    // WindowText.
    if (m_layout.boxedNotice.isEmpty())
        return;
    auto* boxed = new QLabel(m_layout.boxedNotice, titlePanel());
    boxed->setObjectName(QStringLiteral("lblKibogyoshu_KojiWish"));
    boxed->setFrameShape(QFrame::Box);
    boxed->setContentsMargins(6, 3, 6, 3);
    boxed->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    QPalette p = boxed->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    boxed->setPalette(p);
    titleLayout()->addWidget(boxed, 0, Qt::AlignLeft);
}

void KibogyoshuKojiPage::buildFields()
{
    // Scores on the left, the examination date and the permit on the right, row by row.
    auto* left = new QWidget(gridPanel());
    left->setObjectName(QStringLiteral("pnlKeishinScores"));
    auto* leftGrid = new QGridLayout(left);
    leftGrid->setContentsMargins(0, 0, 0, 0);
    auto* right = new QWidget(gridPanel());
    right->setObjectName(QStringLiteral("pnlKeishinPermit"));
    auto* rightGrid = new QGridLayout(right);
    rightGrid->setContentsMargins(0, 0, 0, 0);

    m_scoreForm = PageBuilder(left, leftGrid, m_layout.edition).build(m_layout.scoreRows());
    m_permitForm = PageBuilder(right, rightGrid, m_layout.edition).build(m_layout.permitRows());
    // The binders are made from the forms only after both forms are built, because they bind the
    // fields the builder produced.
    m_scoreBinder = PageBinder(m_scoreForm);
    m_permitBinder = PageBinder(m_permitForm);
    // Both grids must already be filled, or their rows would have no size hints to match.
    lineUpRows(leftGrid, rightGrid);

    auto* line = new QHBoxLayout;
    line->setSpacing(24);
    line->addWidget(left, 0, Qt::AlignTop);
    line->addWidget(right, 0, Qt::AlignTop);
    line->addStretch(1);
    gridLayout()->addLayout(line, 0, 0);

    // The event filter watches this line edit so that leaving the date can trigger the validity
    // check in eventFilter.
    if (auto* date = dateField(QStringLiteral("ShinsaKijumDate")))
        date->lineEdit()->installEventFilter(this);
}

void KibogyoshuKojiPage::lineUpRows(QGridLayout* left, QGridLayout* right)
{
    // Paired rows share one height, so that each score stands beside its permit field.
    auto rowHeight = [](QGridLayout* grid, int row) {
        // The tallest size hint among the row's cells; a row with no items gives 0.
        int height = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (QLayoutItem* item = grid->itemAtPosition(row, c))
                height = qMax(height, item->sizeHint().height());
        return height;
    };
    // Runs to the longer grid's row count. A row that one side lacks measures 0 there, so the
    // other side's height wins: left 24 and right 0 gives both 24.
    const int rowsBoth = qMax(left->rowCount(), right->rowCount());
    for (int r = 0; r < rowsBoth; ++r) {
        const int height = qMax(rowHeight(left, r), rowHeight(right, r));
        left->setRowMinimumHeight(r, height);
        right->setRowMinimumHeight(r, height);
    }
}

void KibogyoshuKojiPage::buildGrid()
{
    auto* table = new QVBoxLayout;
    table->setSpacing(0);
    m_grid = new KvGrid(gridPanel());
    m_grid->setObjectName(QStringLiteral("jvstrgrKibogyoshu_Koji"));
    m_grid->setAccessibleName(QStringLiteral("入札参加希望業種"));
    m_grid->setup(KvGrid::Kind::FixedRows, m_layout.columns(), m_layout.initialRows);

    m_band = new GridHeadingBand(m_grid, gridPanel());
    m_band->setObjectName(QStringLiteral("hdrKibogyoshu_Koji"));
    // One heading group spans every staff column, from firstStaffColumn to lastStaffColumn.
    m_band->setGroups(
        {{m_layout.firstStaffColumn(), m_layout.lastStaffColumn(), QStringLiteral("技術職員数")}});
    if (m_layout.blueWishHeading)
        m_band->setColor(0, QColor(0, 0, 255));

    m_totals = new KibogyoshuKojiTotals(m_grid, gridPanel());
    m_totals->setObjectName(QStringLiteral("pnlKibogyoshu_KojiGokei"));
    const int kansei = m_layout.totalColumn(QStringLiteral("KanseikojidakaNenheikinGokei"));
    const int motoke = m_layout.totalColumn(QStringLiteral("MotokeKanseikojidakaNenheikinGokei"));
    // The captions are added before the totals, because addTotal only buddies captions that are
    // already placed. The two single-column captions name their totals; the staff caption names
    // only the first total under it.
    m_totals->addCaption(QStringLiteral("完成工事高\n合計"), kansei, kansei);
    m_totals->addCaption(QStringLiteral("元請完成工事高\n合計"), motoke, motoke);
    m_totals->addCaption(QStringLiteral("技術職員数合計"), m_layout.firstStaffColumn(),
                         m_layout.lastStaffColumn());
    for (const QString& key : m_layout.totalKeys()) {
        CalcEdit* field = m_totals->addTotal(key, m_layout.totalColumn(key));
        // A staff total after the first has no caption left to name it, so it is named "技術職員数合計 "
        // plus its column title with the line breaks removed.
        if (field->accessibleName().isEmpty())
            field->setAccessibleName(
                QStringLiteral("技術職員数合計 ") +
                QString(m_grid->column(m_layout.totalColumn(key)).title).remove(QLatin1Char('\n')));
    }
    if (m_layout.salesTotalFromCompanyPage) {
        // Velmar: the company figures page's sales figure, shown only.
        CalcEdit* kanseiTotal = total(QStringLiteral("KanseikojidakaNenheikinGokei"));
        // The figure arrives only through setSalesTotal once linkCompanyPage has connected it; the
        // field is disabled and tagged with the property.
        kanseiTotal->setEnabled(false);
        kanseiTotal->setProperty("kvAlwaysDisabled", true);
    }

    table->addWidget(m_band);
    table->addWidget(m_grid);
    table->addWidget(m_totals);
    gridLayout()->addLayout(table, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    connect(m_grid, &KvGrid::cellEdited, this, &KibogyoshuKojiPage::onCellEdited);
}

void KibogyoshuKojiPage::resetGrid()
{
    // Calling setup again resets the grid to initialRows, which drops all earlier content; setUp
    // relies on this to empty the grid.
    m_grid->setup(KvGrid::Kind::FixedRows, m_layout.columns(), m_layout.initialRows);
    // Enter moves on along the row, through the kind of work to the figures.
    m_grid->setEnterMoves(KvGrid::EnterMoves::Right);
    lockSubKinds();
    fitGrid();
}

void KibogyoshuKojiPage::lockSubKinds()
{
    if (!m_layout.subKinds)
        return;
    // Only the wish of a sub-kind is entered; the rest belongs to its parent kind.
    for (int r = kKeishinFirstSubKindRow; r <= kKeishinLastSubKindRow && r < m_grid->rowCount();
         ++r)
        for (int c = 1; c < m_grid->columnCount(); ++c)
            m_grid->setCellLocked(r, c, true);
}

void KibogyoshuKojiPage::fitGrid()
{
    // All kinds at once: the page scrolls, not the grid.
    m_grid->setVisibleRows(m_grid->rowCount());
    // A kind's name shows whole; the column is never narrower than the edition's width.
    const QFontMetrics metrics(m_grid->font());
    int kindWidth = m_layout.kindColumnWidth;
    for (int r = 0; r < m_grid->rowCount(); ++r)
        kindWidth =
            qMax(kindWidth, metrics.horizontalAdvance(m_grid->cell(r, rows::kKindColumn)) + 12);
    m_grid->setColumnWidth(rows::kKindColumn, kindWidth);
    m_grid->updateGeometry();
    // The band and the totals position themselves from the column widths, so they must follow
    // every width change.
    m_band->refresh();
    m_totals->relayout();
}

// ---- Fields ----------------------------------------------------------------------

QWidget* KibogyoshuKojiPage::field(const QString& name) const
{
    if (QWidget* w = m_scoreForm.widget(name))
        return w;
    if (QWidget* w = m_permitForm.widget(name))
        return w;
    // The "plKEdt" prefix is 6 characters long; "plKEdtKanseikojidakaNenheikinGokei" looks up the
    // total "KanseikojidakaNenheikinGokei".
    if (name.startsWith(QLatin1String("plKEdt")))
        return m_totals->total(name.mid(6));
    return nullptr;
}

CalcEdit* KibogyoshuKojiPage::total(const QString& key) const
{
    return m_totals->total(key);
}

DateEdit* KibogyoshuKojiPage::dateField(const QString& key) const
{
    return qobject_cast<DateEdit*>(field(dateFieldName(key)));
}

QComboBox* KibogyoshuKojiPage::cmbKensetsugyoKyokaDaijinChiji1() const
{
    return m_permitForm.get<QComboBox>(QStringLiteral("cmbKensetsugyoKyokaDaijinChiji1"));
}

QList<QRadioButton*> KibogyoshuKojiPage::heikinButtons() const
{
    const BuiltField* built = m_scoreForm.field(QStringLiteral("rdbtnHeikinFlag"));
    // Returns an empty list when the score form has no such field; callers then leave the flag
    // alone or store "2".
    return built ? built->buttons : QList<QRadioButton*>();
}

const BuiltField* KibogyoshuKojiPage::binderField(const QString& key, int* which) const
{
    const PageBinder* binders[] = {&m_scoreBinder, &m_permitBinder};
    // The score binder is searched first, so a key that both binders store resolves to the score
    // binder. On a miss, *which is left unchanged.
    for (int i = 0; i < 2; ++i) {
        for (const BuiltField& f : binders[i]->storedFields()) {
            if (f.spec.key == key) {
                *which = i;
                return &f;
            }
        }
    }
    return nullptr;
}

QString KibogyoshuKojiPage::storedValue(const QString& key) const
{
    if (key == kHeikinFlag) {
        const QList<QRadioButton*> buttons = heikinButtons();
        // Returns "3" only when exactly two buttons exist and the second is checked; any other
        // state, including none checked, stores "2".
        return buttons.size() == 2 && buttons[1]->isChecked() ? QStringLiteral("3")
                                                              : QStringLiteral("2");
    }
    if (DateEdit* date = dateField(key))
        return keishindate::stored(date->storedText());
    if (CalcEdit* t = total(key))
        return t->storedText();
    int which = 0;
    if (const BuiltField* f = binderField(key, &which))
        return (which == 0 ? m_scoreBinder : m_permitBinder).storedValue(*f);
    return QString();
}

void KibogyoshuKojiPage::showStored(const QString& key, const QString& stored)
{
    if (key == kHeikinFlag) {
        const QList<QRadioButton*> buttons = heikinButtons();
        for (QRadioButton* b : buttons) {
            // An auto-exclusive button cannot be unchecked while it is the checked one, so
            // exclusivity is switched off for the clear.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        // Only "2" or "3" checks a button, the first or the second. An empty or unknown value
        // leaves both unchecked.
        if (buttons.size() == 2 && (stored == QLatin1String("2") || stored == QLatin1String("3")))
            buttons[stored == QLatin1String("3") ? 1 : 0]->setChecked(true);
        return;
    }
    if (DateEdit* date = dateField(key)) {
        // keishindate::shown reverses the keishindate::stored conversion that storedValue applies.
        date->setStoredText(keishindate::shown(stored));
        return;
    }
    if (CalcEdit* t = total(key)) {
        t->setStoredText(stored);
        return;
    }
    int which = 0;
    if (const BuiltField* f = binderField(key, &which))
        (which == 0 ? m_scoreBinder : m_permitBinder).showStored(*f, stored);
}

void KibogyoshuKojiPage::setSalesTotal(const QString& storedText)
{
    if (CalcEdit* t = total(QStringLiteral("KanseikojidakaNenheikinGokei")))
        t->setStoredText(storedText);
}

// ---- Set-up, read, write ---------------------------------------------------------

void KibogyoshuKojiPage::setUp()
{
    // The company link is made before anything else. The lists are loaded from the master file
    // before each binder is reset, so the combo boxes have their items when the values are
    // cleared.
    linkCompanyPage();
    const QString mst = masterPath();
    for (PageBinder* b : {&m_scoreBinder, &m_permitBinder}) {
        b->loadLists(mst);
        b->reset();
    }
    for (const QString& key : m_layout.readKeys())
        if (key != kHeikinFlag)
            showStored(key, QString());
    // As the page was designed: "2年平均".
    const QList<QRadioButton*> buttons = heikinButtons();
    if (!buttons.isEmpty())
        buttons.first()->setChecked(true);
    resetGrid();
}

void KibogyoshuKojiPage::linkCompanyPage()
{
    // Connects at most once. If the company page is not found, m_companyLinked stays false and the
    // next setUp tries again.
    if (!m_layout.salesTotalFromCompanyPage || m_companyLinked)
        return;
    if (auto* company =
            qobject_cast<KaishajohoPage*>(frame().pageNamed(pageRow(PageId::Kaishajoho).name))) {
        connect(company, &KaishajohoPage::salesFigureChanged, this,
                &KibogyoshuKojiPage::setSalesTotal);
        m_companyLinked = true;
    }
}

void KibogyoshuKojiPage::readSection(WizardSection section, TXMLIniFile& ini)
{
    // Every other section goes to the base class unchanged.
    if (section != WizardSection::Keishin)
        return WizardPage::readSection(section, ini);
    XMLINI_Read_Keishin(ini);
}

void KibogyoshuKojiPage::writeSection(WizardSection section, TXMLIniFile& ini)
{
    if (section != WizardSection::Keishin)
        return WizardPage::writeSection(section, ini);
    XMLINI_Write_Keishin(ini);
}

void KibogyoshuKojiPage::XMLINI_Read_Keishin(TXMLIniFile& ini)
{
    const bool present = ini.OpenNode(kNode, false);
    for (const QString& key : m_layout.readKeys())
        showStored(key, present ? ini.ReadString(key, QString()) : QString());
    ini.CloseNode();

    const QList<GridRecord> saved = listitems::read(ini, kNode + QLatin1Char('/') + kListName);
    const MasterKinds kinds = MasterKinds::load(masterPath(), mst::list::KeishinList);
    const QList<GridColumn> columns = m_layout.columns();
    // When rowsFromSavedItems is set and the saved list is not empty, the rows come from the saved
    // items. Otherwise they come from the master kinds, with the saved items applied, whenever the
    // master list has any. If neither holds, the grid keeps its rows.
    if (m_layout.rowsFromSavedItems && !saved.isEmpty())
        m_grid->setRows(rows::rowsFromSaved(saved, kinds, columns));
    else if (!kinds.isEmpty())
        m_grid->setRows(rows::rowsFromMaster(kinds, saved, columns));
    // Without the master list (the data module leaves an empty master file where the
    // installation lost it) the rows stay as the set-up left them: empty.
    lockSubKinds();
    fitGrid();
}

void KibogyoshuKojiPage::XMLINI_Write_Keishin(TXMLIniFile& ini)
{
    try {
        // Commits a cell that is still being edited, so that its text is in rows() before the list
        // is written.
        m_grid->commitEditor();
        // Passing true asks OpenNode to create the node; a false result is turned into an error.
        if (!ini.OpenNode(kNode, true))
            throw KvError(QStringLiteral("ノード %1 を作成できません").arg(kNode));
        for (const QString& key : m_layout.writtenKeys())
            ini.WriteString(key, storedValue(key));
        ini.CloseNode();
        const QList<GridColumn> columns = m_layout.columns();
        listitems::rewrite(ini, kNode, kListName, rows::items(m_grid->rows(), columns),
                           rows::itemKeys(columns));
    } catch (const std::exception& e) {
        // Any std::exception from the steps above is raised again as a KvError with the edition
        // class and routine name as context.
        throw KvError::withContext(
            frame().editionClassName() + QStringLiteral(".XMLINI_Write_Keishin"), kvErrorText(e));
    }
}

// ---- Reactions -------------------------------------------------------------------

void KibogyoshuKojiPage::onCellEdited(int row, int column)
{
    // Reacts only to edits of the wish column within the sub-kind rows, and only when the layout
    // has sub-kinds.
    if (!m_layout.subKinds || column != 0 || row < kKeishinFirstSubKindRow ||
        row > kKeishinLastSubKindRow)
        return;
    // Wishing for a sub-kind is wishing for its parent kind; unwishing it changes nothing.
    if (m_grid->cell(row, 0).trimmed() == QStringLiteral("○"))
        m_grid->setCell(kKeishinSubKindParentRow, 0, QStringLiteral("○"));
}

bool KibogyoshuKojiPage::eventFilter(QObject* watched, QEvent* event)
{
    // A focus loss to a popup, such as the date edit's own popup, is not a real exit and is
    // skipped.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        DateEdit* date = dateField(QStringLiteral("ShinsaKijumDate"));
        // The date field settles its own text on leaving; judge it once it has.
        if (date && watched == date->lineEdit() && m_layout.validityCheck)
            QTimer::singleShot(0, this, &KibogyoshuKojiPage::jvdbdpedtShinsaKijumDateExit);
    }
    return WizardPage::eventFilter(watched, event);
}

void KibogyoshuKojiPage::jvdbdpedtShinsaKijumDateExit()
{
    DateEdit* date = dateField(QStringLiteral("ShinsaKijumDate"));
    const Tfrm_DataModule1* dm = DataModule1();
    // The check quietly does nothing without a valid date, a data module or an existing temporary
    // file.
    if (!date || !date->date().isValid() || !dm || !QFileInfo(dm->TemporaryfilePath()).isFile())
        return;
    try {
        TXMLIniFile tmp(dm->TemporaryfilePath());
        // The application date is read from the root node of the temporary file.
        tmp.OpenNode(QStringLiteral("/"), false);
        const QString applied = tmp.ReadString(QStringLiteral("ShinseishosakuseiDate"), QString());
        const std::optional<QDate> applicationDate = DateFromText(applied);
        // A date that cannot be read is no more use for the judgement than none.
        if (!applicationDate) {
            kvmsg::info(QStringLiteral("申請日が未入力のため、有効期間判定ができません"));
            return;
        }
        // The message only informs; nothing is cleared or blocked when the base date is
        // kValidMonths or more before the application date.
        if (keishindate::monthsBetween(date->date(), *applicationDate) >= keishindate::kValidMonths)
            kvmsg::info(QStringLiteral("有効期間を過ぎている経審情報は登録しないでください"));
    } catch (const std::exception& e) {
        // Runs from a timer with no caller to receive an error, so a failure is shown as a
        // message.
        kvmsg::error(kvErrorText(e));
    }
}
