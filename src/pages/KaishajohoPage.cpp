/*
 * Builds the company figures page on DescribedPage from the kaishajoho rows and key order, then
 * adds behaviour the table alone lacks. The constructor wires each ratio operand to its read-only
 * copies. It also installs this page as event filter on the fields whose leaving triggers work,
 * and eventFilter defers that work to the next event-loop turn. Reading and writing go through the
 * binder, after which the ISMS/P-mark choice is recorded on the data module; Velmar's reads also
 * re-emit the sales figure. applyCategorySettings retitles, shows, hides, enables and disables
 * rows by edition and category.
 */
#include "pages/KaishajohoPage.h"

#include "pagerows/PageTables.h"
#include "pages/PageStyle.h"
#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "shell/Messages.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "widgets/CalcEdit.h"
#include "widgets/DateEdit.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString kBreakdown = QStringLiteral("tblJikoshihon");

QStringList companyNotice(Edition edition)
{
    // Only the second line of the standard notice is replaced, for every edition but Velmar.
    QStringList lines = pagestyle::standardNotice();
    if (edition != Edition::Velmar)
        lines[1] = QStringLiteral("　・入力欄がグレー表示の項目は入力の必要がない箇所です。");
    return lines;
}

} // namespace

KaishajohoPage::KaishajohoPage(TMainFrame& frame, const PageSpec& spec)
    : DescribedPage(frame, spec, WizardSection::Sub3, kaishajohoRows())
{
    pagestyle::addNotice(titleLayout(), companyNotice(edition()),
                         QStringLiteral("memoKaishajohoNotice"));
    // The edition decides the order in which the binder handles keys.
    binder().setKeyOrder(kaishajohoKeyOrder(edition()));
    wireCopies();
    if (edition() == Edition::Velmar) {
        // Both the sales figure and the capital are recognised by name in eventFilter, and both
        // lead to plKEdtUriagedakaExit.
        watchExit(field<QWidget>(QStringLiteral("plKEdtUriagedaka")));
        watchExit(field<QWidget>(QStringLiteral("plKEdtChokuzenkessanji_Shihonkin")));
    }
    if (edition() == Edition::Darnow)
        watchExit(field<DateEdit>(QStringLiteral("jvdbdpedtSogyoDate"))->lineEdit());
}

// Rows and fields that applyCategorySettings enables, disables, shows or hides as one set.
QStringList KaishajohoPage::financialRows()
{
    return {QStringLiteral("plKEdtSoshihon1"),
            QStringLiteral("plKEdtKoteishisan1"),
            QStringLiteral("rowShihonkin"),
            QStringLiteral("rowShihonkinGaishi"),
            QStringLiteral("rowTsumitatekin"),
            QStringLiteral("rowKurikoshikin"),
            QStringLiteral("rowKei"),
            QStringLiteral("plKEdtZeibikimaetTokirieki1"),
            QStringLiteral("plKEdtKeijoRieki1"),
            QStringLiteral("plKEdtRyudoShisan1"),
            QStringLiteral("plKEdtRyudoFusai1"),
            QStringLiteral("rowJikoshihonHiritsu"),
            QStringLiteral("rowJikoshihonKoteihiritsu"),
            QStringLiteral("rowRyudoHiritsu"),
            QStringLiteral("rowSoshihonKeijoriekiritsu"),
            QStringLiteral("rowSoshihonJunriekiritsu")};
}

void KaishajohoPage::wireCopies()
{
    // Each figure shows again, read-only, wherever a ratio uses it. Following every
    // change keeps the copies right after typing and after reading alike.
    const QList<QPair<QString, QStringList>> copies = {
        {QStringLiteral("plKEdtSoshihon1"),
         {QStringLiteral("plKEdtSoshihon2"), QStringLiteral("plKEdtSoshihon3"),
          QStringLiteral("plKEdtSoshihon4")}},
        {QStringLiteral("plKEdtKoteishisan1"), {QStringLiteral("plKEdtKoteishisan2")}},
        {QStringLiteral("plKEdtGokei_Kei1"),
         {QStringLiteral("plKEdtGokei_Kei2"), QStringLiteral("plKEdtGokei_Kei3"),
          QStringLiteral("plKEdtGokei_Kei4")}},
        {QStringLiteral("plKEdtZeibikimaetTokirieki1"),
         {QStringLiteral("plKEdtZeibikimaetTokirieki2")}},
        {QStringLiteral("plKEdtKeijoRieki1"), {QStringLiteral("plKEdtKeijoRieki2")}},
        {QStringLiteral("plKEdtRyudoShisan1"), {QStringLiteral("plKEdtRyudoShisan2")}},
        {QStringLiteral("plKEdtRyudoFusai1"), {QStringLiteral("plKEdtRyudoFusai2")}},
    };
    for (const auto& [source, targets] : copies) {
        auto* from = field<CalcEdit>(source);
        QList<CalcEdit*> to;
        for (const QString& t : targets)
            to.append(field<CalcEdit>(t));
        // Copies follow storedTextChanged rather than focus exits, so a value set by read reaches
        // them too.
        connect(from, &CalcEdit::storedTextChanged, this, [to](const QString& text) {
            for (CalcEdit* c : to)
                c->setStoredText(text);
        });
    }
}

void KaishajohoPage::watchExit(QWidget* field)
{
    if (field)
        field->installEventFilter(this);
}

bool KaishajohoPage::eventFilter(QObject* watched, QEvent* event)
{
    // Focus taken by a popup does not count as leaving the field.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // The field settles its own text on leaving; act once it has.
        if (watched->objectName() == QLatin1String("plKEdtUriagedaka") ||
            watched->objectName() == QLatin1String("plKEdtChokuzenkessanji_Shihonkin"))
            QTimer::singleShot(0, this, &KaishajohoPage::plKEdtUriagedakaExit);
        else if (watched->parent() &&
                 watched->parent()->objectName() == QLatin1String("jvdbdpedtSogyoDate"))
            QTimer::singleShot(0, this, &KaishajohoPage::jvdbdpedtSogyoDateExit);
    }
    // The event is always passed on and never consumed here.
    return DescribedPage::eventFilter(watched, event);
}

QString KaishajohoPage::salesFigure() const
{
    auto* sales = field<CalcEdit>(QStringLiteral("plKEdtUriagedaka"));
    // Empty when the page has no such field.
    return sales ? sales->storedText() : QString();
}

void KaishajohoPage::plKEdtUriagedakaExit()
{
    emit salesFigureChanged(salesFigure());
}

int KaishajohoPage::Eigyonensu(const QDate& SogyoDate, const QDate& ShinseiDate)
{
    constexpr qint64 kDayMs = 86'400'000;
    constexpr qint64 kYearMs = 31'557'600'000; // 365.25 days
    // Counting from the day before founding includes the founding day. The absolute value makes
    // the order of the two dates irrelevant. Example: 3653 days gives 3653 × 86,400,000 /
    // 31,557,600,000 ≈ 10.001, so 10 years; 3652 days gives about 9.998, so 9.
    const qint64 days = SogyoDate.addDays(-1).daysTo(ShinseiDate);
    return int(std::abs(days * kDayMs) / kYearMs);
}

void KaishajohoPage::jvdbdpedtSogyoDateExit()
{
    auto* sogyo = field<DateEdit>(QStringLiteral("jvdbdpedtSogyoDate"));
    const Tfrm_DataModule1* module = DataModule1();
    // Without a valid founding date, the data module or an existing working copy file, nothing
    // happens and no message is shown.
    if (!sogyo || !sogyo->date().isValid() || !module ||
        !QFileInfo::exists(module->TemporaryfilePath()))
        return;
    try {
        // The application date as the last page change saved it.
        TXMLIniFile tmp(module->TemporaryfilePath());
        QString stored;
        if (tmp.OpenNode(QStringLiteral("/"), false))
            stored = tmp.ReadString(QStringLiteral("ShinseishosakuseiDate"), QString());
        // Only a missing application date is reported to the user; an unreadable one returns
        // silently below.
        if (stored.isEmpty()) {
            kvmsg::info(QStringLiteral("申請日が未入力のため、営業年数が計算できません"));
            return;
        }
        const std::optional<QDate> applied = DateFromText(stored);
        if (!applied)
            return;
        field<QLineEdit>(QStringLiteral("plKEdtEigyonensu"))
            ->setText(QString::number(Eigyonensu(sogyo->date(), *applied)));
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e));
    }
}

void KaishajohoPage::readFields(TXMLIniFile& ini)
{
    binder().read(ini);
    // The data module's flag follows what was just read, as well as what is written.
    recordISMSPMark();
    // After a read, the business-types page gets the loaded sales figure without the field having
    // been left.
    if (edition() == Edition::Velmar)
        emit salesFigureChanged(salesFigure());
}

void KaishajohoPage::writeFields(TXMLIniFile& ini)
{
    binder().write(ini);
    recordISMSPMark();
}

void KaishajohoPage::recordISMSPMark()
{
    auto* yes = field<QRadioButton>(QStringLiteral("rdbtnISMSPMarkFlag2"));
    Tfrm_DataModule1* module = DataModule1();
    // 1 when the second radio button is checked, else 0; the flag is unchanged when the button or
    // module is absent.
    if (yes && module)
        module->FISMSPMarkFlag = yes->isChecked() ? 1 : 0;
}

void KaishajohoPage::setRowsVisible(const QStringList& rowIds, bool visible)
{
    for (const QString& id : rowIds)
        form().setRowVisible(id, visible);
}

void KaishajohoPage::setRowsEnabled(const QStringList& rowIds, bool enabled)
{
    for (const QString& id : rowIds)
        form().setRowEnabled(id, enabled);
}

void KaishajohoPage::setCaption(const QString& labelName, const QString& text)
{
    if (auto* label = field<QLabel>(labelName))
        label->setText(text);
}

void KaishajohoPage::applyCategorySettings(GyoshuCategory category)
{
    const bool koji = category == GyoshuCategory::Koji;
    const bool buppin = category == GyoshuCategory::Buppin;
    const QStringList financial = financialRows();
    switch (edition()) {
    case Edition::Velmar: {
        setCaption(QStringLiteral("plButton37"), QStringLiteral("自己資本"));
        // Velmar asks for capital and equity only; the rest stays in the file unseen.
        setRowsEnabled(financial, false);
        setRowsVisible(financial, false);
        form().setRowVisible(kBreakdown, false);
        // Koji asks for the average completed work, Gyomu for business results, and the other two
        // categories for sales.
        setCaption(QStringLiteral("plButton20"), koji ? QStringLiteral("平均完成工事高")
                                                 : category == GyoshuCategory::Gyomu
                                                     ? QStringLiteral("業務実績高")
                                                     : QStringLiteral("売上高"));
        // The second staff count shows only for Buppin, the third for every category but Tatemono.
        form().setRowVisible(QStringLiteral("plKEdtShokuinsu2"), buppin);
        form().setRowVisible(QStringLiteral("plKEdtShokuinsu3"),
                             category != GyoshuCategory::Tatemono);
        const QStringList iso = {QStringLiteral("hdrISO"), QStringLiteral("noteISO"),
                                 QStringLiteral("tblISO"), QStringLiteral("rowISO1"),
                                 QStringLiteral("rowISO2")};
        // The ISO block is shown and enabled only for Koji.
        setRowsEnabled(iso, koji);
        setRowsVisible(iso, koji);
        // The example row shows whenever its table does.
        form().setRowVisible(QStringLiteral("rowISOExample"), koji);
        form().setRowVisible(QStringLiteral("tblISO_head"), koji);
        break;
    }
    case Edition::Quell:
        // Quell leaves the financial rows visible and editable except for Koji.
        setRowsEnabled(financial, !koji);
        form().setRowVisible(QStringLiteral("plKEdtShokuinsu2"), buppin);
        break;
    case Edition::Darnow: {
        setCaption(QStringLiteral("plButton204"), QStringLiteral("資本金"));
        setRowsEnabled(financial, false);
        // The capital stands alone where the breakdown was.
        setRowsVisible({QStringLiteral("rowShihonkinGaishi"), QStringLiteral("rowTsumitatekin"),
                        QStringLiteral("rowKurikoshikin"), QStringLiteral("rowKei"),
                        kBreakdown + QStringLiteral("_head")},
                       false);
        if (QWidget* title = form().rowLabel(kBreakdown + QStringLiteral("_title")))
            title->setVisible(false);
        // Of the capital row's cells, only the capital itself stays visible and editable.
        for (QWidget* cell : form().rowFields(QStringLiteral("rowShihonkin"))) {
            const bool capital =
                cell->objectName() == QLatin1String("plKEdtChokuzenkessanji_Shihonkin");
            cell->setVisible(capital);
            cell->setEnabled(capital);
        }
        break;
    }
    }
    // Darnow keeps the caption it already has; the others name manufacturing staff for Buppin and
    // technical staff otherwise.
    if (edition() != Edition::Darnow)
        setCaption(QStringLiteral("plButton176"),
                   buppin ? QStringLiteral("製造職員数") : QStringLiteral("技術職員数"));
}
