// How the pages look and are walked: every input labelled, the tab order down the
// rows, labels in one column, nothing cut off, no sideways scrolling at 1024 × 768.
// With KV_PAGES_SHOTS set to a folder, each page is also saved there as PNG images.
#include "PagesFixture.h"

#include "pagerows/WizardTypes.h"
#include "widgets/DateEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

struct LayoutCase
{
    PagesEdition edition;
    QString page;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << (c.edition.name + " " + c.page).toStdString();
}

// One case for each pair of edition and page, with the three common pages in every edition.
std::vector<LayoutCase> layoutCases()
{
    std::vector<LayoutCase> cases;
    for (const PagesEdition& e : pagesEditions())
        for (const char* page : {"tbshtHonten", "tbshtShiten", "tbshtKaishajoho"})
            cases.push_back({e, page});
    return cases;
}

std::string layoutCaseName(const ::testing::TestParamInfo<LayoutCase>& info)
{
    // mid(5) drops the five-letter "tbsht" prefix, so velmar with "tbshtHonten" becomes
    // "velmar_Honten".
    return (info.param.edition.name + "_" + info.param.page.mid(5)).toStdString();
}

class Layout : public PagesFixture, public ::testing::WithParamInterface<LayoutCase>
{
protected:
    void SetUp() override
    {
        install(GetParam().edition);
        openWindow();
        startEntry(kGyoshuKoji);
        // pageNamed's result is cast to DescribedPage; a page of any other type gives null and
        // stops the test.
        m_page = qobject_cast<DescribedPage*>(m_window->pageNamed(GetParam().page));
        ASSERT_NE(m_page, nullptr);
        // All three pages get the construction settings, so each layout is measured in one known
        // category state.
        for (const char* name : {"tbshtHonten", "tbshtShiten", "tbshtKaishajoho"})
            m_window->pageNamed(name)->applyCategorySettings(GyoshuCategory::Koji);
        // The delegate's fields are what there is to look at on its page.
        m_dm->FDairininFlag = 1;
        // The page is shown and entered, then events are run, so sizes and positions are settled
        // before anything is measured.
        showPage(m_page);
        m_page->enterPage();
        QApplication::processEvents();
    }

    // The inputs a user reaches, as the fields that take the focus.
    QList<QWidget*> inputs() const
    {
        QList<QWidget*> list;
        for (const BuiltField& f : m_page->form().fields()) {
            if (!f.buttons.isEmpty())
                for (QRadioButton* b : f.buttons)
                    list.append(b);
            else if (auto* d = qobject_cast<DateEdit*>(f.widget))
                list.append(d->lineEdit());
            else
                list.append(f.widget);
        }
        return list;
    }
    bool reachable(QWidget* w) const
    {
        // Reachable by Tab means visible within the page, enabled, and with the Tab bit set in the
        // focus policy.
        return w->isVisibleTo(m_page) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    }
    // Positions are mapped into the grid panel, so widgets in different containers can be
    // compared.
    QPoint at(QWidget* w) const { return w->mapTo(m_page->gridPanel(), QPoint(0, 0)); }

    DescribedPage* m_page = nullptr;
};

TEST_P(Layout, EveryInputHasALabelOrAName)
{
    // Maps each input to the label whose buddy it is.
    QHash<QWidget*, QLabel*> buddies;
    for (QLabel* l : m_page->findChildren<QLabel*>())
        if (l->buddy())
            buddies.insert(l->buddy(), l);
    for (QWidget* w : inputs()) {
        QWidget* field = w;
        // For a date's inner line edit, the label may point at the DateEdit itself, so both
        // widgets are looked up.
        if (qobject_cast<DateEdit*>(w->parentWidget()))
            field = w->parentWidget();
        const bool labelled = buddies.contains(field) || buddies.contains(w);
        const bool named = !w->accessibleName().trimmed().isEmpty();
        const bool captioned =
            qobject_cast<QRadioButton*>(w) && !qobject_cast<QRadioButton*>(w)->text().isEmpty();
        EXPECT_TRUE(labelled || named || captioned) << w->objectName().toStdString();
        if (labelled) {
            // A label counts only if it has text.
            EXPECT_FALSE(buddies.value(buddies.contains(field) ? field : w)->text().isEmpty());
        }
    }
}

TEST_P(Layout, TabWalksTheRowsTopToBottomLeftToRight)
{
    QList<QWidget*> mine;
    for (QWidget* w : inputs())
        if (reachable(w))
            mine.append(w);
    ASSERT_FALSE(mine.isEmpty());
    QList<QWidget*> walked;
    // The walk starts at the first reachable input and follows the focus chain; the guard of 2000
    // steps ends the loop if the chain never reaches every input.
    QWidget* w = mine.first();
    for (int guard = 0; guard < 2000 && walked.size() < mine.size(); ++guard) {
        if (mine.contains(w) && reachable(w) && !walked.contains(w))
            walked.append(w);
        w = w->nextInFocusChain();
    }
    ASSERT_EQ(walked.size(), mine.size());
    for (int i = 1; i < walked.size(); ++i) {
        const QPoint a = at(walked[i - 1]), b = at(walked[i]);
        // Rows are compared by vertical centre: centres within 8 px count as one row, where the
        // next input must lie to the right; otherwise it must lie lower. Centres of 100 and 105
        // are one row; 100 and 120 are not.
        const int ca = a.y() + walked[i - 1]->height() / 2;
        const int cb = b.y() + walked[i]->height() / 2;
        const bool sameRow = std::abs(ca - cb) < 8;
        EXPECT_TRUE(sameRow ? a.x() < b.x() : ca < cb)
            << walked[i - 1]->objectName().toStdString() << " then "
            << walked[i]->objectName().toStdString();
    }
}

TEST_P(Layout, NoSidewaysScrollingAt1024By768)
{
    ASSERT_EQ(m_window->size(), QSize(1024, 768));
    QScrollBar* bar = m_page->scrollBox()->horizontalScrollBar();
    // A maximum of 0 means the body fits the width; on failure, the body's minimum width shows by
    // how much it is too wide.
    EXPECT_EQ(bar->maximum(), 0) << "page body "
                                 << m_page->scrollBox()->widget()->minimumSizeHint().width();
}

TEST_P(Layout, LabelsLineUpAndNoTextIsCut)
{
    QList<QLabel*> rowLabels;
    // Row labels are the ones that carry the kvRequired property.
    for (QLabel* l : m_page->gridPanel()->findChildren<QLabel*>())
        if (l->property("kvRequired").isValid() && l->isVisibleTo(m_page))
            rowLabels.append(l);
    // More than three are needed for the alignment checks to mean anything.
    ASSERT_GT(rowLabels.size(), 3);
    for (QLabel* l : rowLabels) {
        EXPECT_EQ(at(l).x(), at(rowLabels.first()).x()) << l->text().toStdString();
        EXPECT_EQ(l->width(), rowLabels.first()->width()) << l->text().toStdString();
    }
    for (QLabel* l : m_page->findChildren<QLabel*>()) {
        // Wrapping labels are skipped, because their width hint is no lower bound.
        if (!l->isVisibleTo(m_page) || l->wordWrap() || l->text().isEmpty())
            continue;
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        EXPECT_GE(l->height(), l->fontMetrics().height()) << l->text().toStdString();
    }
    for (QRadioButton* b : m_page->findChildren<QRadioButton*>())
        if (b->isVisibleTo(m_page)) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        }
    for (QLineEdit* e : m_page->findChildren<QLineEdit*>()) {
        // Only disabled line edits with text are checked, as those hold fixed texts; 4 px are left
        // for the margins.
        if (!e->isVisibleTo(m_page) || e->text().isEmpty() || e->isEnabled())
            continue;
        // Fixed texts (the ISO example) fit their fields.
        EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), e->contentsRect().width() - 4)
            << e->objectName().toStdString();
    }
}

TEST_P(Layout, Screenshots)
{
    const QString folder = qEnvironmentVariable("KV_PAGES_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set KV_PAGES_SHOTS to a folder to keep images of the pages";
    QDir().mkpath(folder);
    // The file name stem, for example "<folder>/velmar_Honten".
    const QString stem = folder + "/" + GetParam().edition.name + "_" + GetParam().page.mid(5);
    EXPECT_TRUE(m_window->grab().save(stem + "_1024.png"));
    QWidget* body = m_page->scrollBox()->widget();
    // The scroll body is grabbed separately, so the whole page is saved without the window
    // clipping it.
    EXPECT_TRUE(body->grab().save(stem + "_full.png"));
    // The window is resized last, once the 1024 × 768 images are saved.
    m_window->resize(1400, 1000);
    QApplication::processEvents();
    EXPECT_TRUE(m_window->grab().save(stem + "_1400.png"));
}

INSTANTIATE_TEST_SUITE_P(Pages, Layout, ::testing::ValuesIn(layoutCases()), layoutCaseName);

} // namespace
