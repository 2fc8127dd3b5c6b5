// The list engine: rows per page, a new page per group, the footer, the capped list's
// "ほか n 件", and the one page an empty list prints in each mode.
#include "DocInstallation.h"
#include "FormPainter.h"
#include "RecordingCanvas.h"
#include "TKV_Docs_Base.h"

#include <gtest/gtest.h>

namespace {

// A printer that draws any description with given data.
class FormPrinter : public TKV_Docs_Base
{
public:
    using TKV_Docs_Base::TKV_Docs_Base;
    QString DocVersion() const override { return QStringLiteral("TEST"); }
    DocEdition Edition() const override { return DocEdition::Velmar; }

    void draw(const FormDescription& form, const FormData& data)
    {
        RunForm(form, [&](TXMLIniFile&) { return data; });
    }
};

FormDescription listForm(bool formWithoutRows)
{
    FormDescription f;
    f.name = QStringLiteral("TestList");
    f.orientation = poLandscape;
    f.formWithoutRows = formWithoutRows;
    f.texts = {
        {{1000, 1800, 200, 260}, QStringLiteral("一覧表"), {kFormGothic, 16}, FormPlace::Just}};
    FormListBlock list;
    list.X1 = 100;
    list.X2 = 2800;
    list.headTop = 400;
    list.firstRowTop = 500;
    list.rowHeight = 100;
    list.rowsPerPage = 14;
    FormColumn name;
    name.X1 = 100;
    name.X2 = 1500;
    name.captions = {{.text = QStringLiteral("名称"), .box = {}}};
    name.cell = FormCell{QStringLiteral("Name"), FormPlace::LeftFit, FormFormat::Text, 10, 10};
    FormColumn amount;
    amount.X1 = 1500;
    amount.X2 = 2800;
    amount.captions = {{.text = QStringLiteral("金額"), .box = {}}};
    amount.cell = FormCell{QStringLiteral("Amount"), FormPlace::Right, FormFormat::Amount, 10, 10};
    list.columns = {name, amount};
    list.groupKey = QStringLiteral("Group");
    list.groupCaptionKey = QStringLiteral("Group");
    list.groupCaption =
        FormText{{100, 900, 300, 360}, QString(), {kFormGothic, 10.5}, FormPlace::LeftTop};
    list.footer = FormFooter::Always;
    list.footerAt = {1450, 1450, 2000, 2000};
    f.list = list;
    return f;
}

QList<FormRecord> records(int count, const QString& group = QStringLiteral("A"))
{
    QList<FormRecord> out;
    for (int i = 0; i < count; ++i)
        out << FormRecord{{QStringLiteral("Name"), QStringLiteral("%1-%2").arg(group).arg(i + 1)},
                          {QStringLiteral("Amount"), QStringLiteral("1234")},
                          {QStringLiteral("Group"), group}};
    return out;
}

class ListBlock : public ::testing::Test
{
protected:
    ListBlock() : m_install(QStringLiteral("velmar")), m_printer(m_install.dm())
    {
        m_install.writeWorkingCopy(QStringLiteral("0100000000"), {});
        m_printer.FplPrev = &m_canvas;
    }

    // Names drawn on a page, top to bottom.
    QStringList namesOn(int page) const
    {
        QStringList names;
        for (const auto& e : m_canvas.entries())
            if (e.page == page && e.op == u"TextRectLC" && e.x1 == 110)
                names << e.text;
        return names;
    }
    QStringList textsOf(const QString& op, int page) const
    {
        QStringList out;
        for (const auto& e : m_canvas.entries())
            if (e.page == page && e.op == op)
                out << e.text;
        return out;
    }

    DocInstallation m_install;
    FormPrinter m_printer;
    RecordingCanvas m_canvas;
};

TEST_F(ListBlock, RowsBreakIntoPagesOfFourteenWithTheirFooter)
{
    struct Case
    {
        int rows;
        int pages;
        int onLast;
    };
    for (const Case c : {Case{13, 1, 13}, Case{14, 1, 14}, Case{15, 2, 1}}) {
        m_printer.draw(listForm(true), {{}, records(c.rows)});
        ASSERT_EQ(m_canvas.PageCount(), c.pages) << c.rows;
        EXPECT_EQ(namesOn(c.pages).size(), c.onLast) << c.rows;
        EXPECT_EQ(namesOn(1).first(), QStringLiteral("A-1"));
        for (int p = 1; p <= c.pages; ++p) {
            EXPECT_EQ(textsOf(QStringLiteral("TextOutCT"), p),
                      QStringList{QStringLiteral("%1/%2").arg(p).arg(c.pages)});
            EXPECT_TRUE(
                textsOf(QStringLiteral("TextRectJust"), p).contains(QStringLiteral("一覧表")));
            for (const KvOrientation o : m_canvas.pageOrientations())
                EXPECT_EQ(o, poLandscape);
        }
        // Amounts keep their format in their column.
        EXPECT_TRUE(textsOf(QStringLiteral("TextRectRC"), 1).contains(QStringLiteral("1,234")));
    }
}

TEST_F(ListBlock, EachGroupOpensItsPagesWithItsCaption)
{
    QList<FormRecord> all = records(15, QStringLiteral("土木"));
    all << records(2, QStringLiteral("建築"));
    m_printer.draw(listForm(true), {{}, all});
    ASSERT_EQ(m_canvas.PageCount(), 3);
    EXPECT_EQ(textsOf(QStringLiteral("TextRectLT"), 1), QStringList{QStringLiteral("土木")});
    EXPECT_EQ(textsOf(QStringLiteral("TextRectLT"), 2), QStringList{QStringLiteral("土木")});
    EXPECT_EQ(textsOf(QStringLiteral("TextRectLT"), 3), QStringList{QStringLiteral("建築")});
    EXPECT_EQ(namesOn(2), QStringList{QStringLiteral("土木-15")});
    EXPECT_EQ(namesOn(3), (QStringList{QStringLiteral("建築-1"), QStringLiteral("建築-2")}));
}

TEST_F(ListBlock, AnEmptyListPrintsOnePageAndTheMarkOnlyWhileEditing)
{
    struct Case
    {
        bool formWithoutRows;
        int mode;
        bool form;
        bool mark;
    };
    for (const Case c : {Case{true, 0, true, true}, Case{true, 4, true, false},
                         Case{false, 0, false, true}, Case{false, 4, false, false}}) {
        m_install.dm().FOperationMode = c.mode;
        m_printer.draw(listForm(c.formWithoutRows), {});
        ASSERT_EQ(m_canvas.PageCount(), 1);
        EXPECT_EQ(textsOf(QStringLiteral("TextRectJust"), 1).contains(QStringLiteral("一覧表")),
                  c.form)
            << c.mode;
        EXPECT_EQ(textsOf(QStringLiteral("TextRectJust"), 1)
                      .contains(QStringLiteral("※※※ 提出データ確認用 ※※※")),
                  c.mark)
            << c.mode;
        EXPECT_TRUE(namesOn(1).isEmpty());
    }
}

TEST_F(ListBlock, ACappedListNamesWhatItLeftOut)
{
    FormDescription form = listForm(true);
    form.list->maxPages = 1;
    form.list->groupKey.clear();
    m_printer.draw(form, {{}, records(17)});
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(namesOn(1).size(), 14);
    EXPECT_EQ(textsOf(QStringLiteral("TextRectRB"), 1), QStringList{QStringLiteral("ほか 3 件")});

    m_printer.draw(form, {{}, records(14)});
    EXPECT_TRUE(textsOf(QStringLiteral("TextRectRB"), 1).isEmpty());
}

} // namespace
