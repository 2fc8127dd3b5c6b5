// K0400, K0800 and K1000 are drawn from form descriptions. Their operations were recorded
// from the hand-drawn routines they replace, from the full construction entry and a few
// variants; the descriptions must draw the same operations, page by page. Set
// KV_WRITE_DRAWN_OPS=1 to record them anew after a deliberate change of a form.
#include "KojiDocTest.h"
#include "TXMLIniFile.h"

#include <QDir>
#include <QFile>

namespace {

QString colorName(const QColor& c)
{
    return c.name();
}

// One line per operation with what decides its look: a text's font, a figure's pen and
// brush. The lines of a page are sorted, so the order of drawing within a page is free.
QStringList drawnOps(const RecordingCanvas& canvas)
{
    QStringList lines;
    for (const auto& e : canvas.entries()) {
        QString line = QStringLiteral("%1|%2|%3,%4,%5,%6|%7|%8")
                           .arg(e.page, 3, 10, QLatin1Char('0'))
                           .arg(e.op)
                           .arg(e.x1)
                           .arg(e.x2)
                           .arg(e.y1)
                           .arg(e.y2)
                           .arg(e.count)
                           .arg(e.text);
        const bool text = e.op.startsWith(u"Text") || e.op == u"StringListOut";
        if (text)
            line += QStringLiteral("|font %1 %2 %3 %4")
                        .arg(e.font.name)
                        .arg(e.font.height)
                        .arg(static_cast<int>(e.font.style))
                        .arg(colorName(e.font.color));
        else
            line += QStringLiteral("|pen %1 %2 %3")
                        .arg(colorName(e.pen.color))
                        .arg(e.pen.width)
                        .arg(static_cast<int>(e.pen.style));
        if (e.op == u"FillRect" || e.op == u"Rectangle")
            line += QStringLiteral("|brush %1 %2")
                        .arg(colorName(e.brush.color))
                        .arg(static_cast<int>(e.brush.style));
        lines << line;
    }
    lines.sort();
    return lines;
}

struct MigrationCase
{
    const char* name;
    void (TDoc_velmar_ostrel::*routine)();
    int mode; // the data module's operation mode
    std::function<void(TXMLIniFile&)> change;
};

void emptyLists(TXMLIniFile& xml)
{
    xml.OpenNode(QStringLiteral("/JissekiShosaiJoho_Koji"), true);
    xml.DeleteNode(QStringLiteral("JissekiShosaiList_Koji"));
    xml.OpenNode(QStringLiteral("/GijutsushokuimmeiboJoho_Koji"), true);
    xml.DeleteNode(QStringLiteral("GijutsushokuimmeiboList_Koji"));
    xml.OpenNode(QStringLiteral("/"), false);
}

void thirtyOneStaff(TXMLIniFile& xml)
{
    writeKojiStaff(xml, kojiStaffRows(31));
    xml.OpenNode(QStringLiteral("/"), false);
}

void noDelegate(TXMLIniFile& xml)
{
    xml.WriteString(QStringLiteral("DairininFlag"), QStringLiteral("0"));
}

class FormMigration : public KojiDocTest, public ::testing::WithParamInterface<MigrationCase>
{
};

TEST_P(FormMigration, DrawsWhatTheHandDrawnFormDrew)
{
    const MigrationCase& c = GetParam();
    if (c.change)
        edit(c.change);
    m_install.dm().FOperationMode = c.mode;
    (m_printer.*c.routine)();
    const QStringList drawn = drawnOps(m_canvas);

    const QString path =
        QStringLiteral(KV_SOURCE_DIR "/tests/velmardocs_koji/fixtures/drawn/%1.ops")
            .arg(QString::fromLatin1(c.name));
    if (qEnvironmentVariableIntValue("KV_WRITE_DRAWN_OPS") == 1) {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(drawn.join(u'\n').toUtf8() + '\n');
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList expected = QString::fromUtf8(in.readAll()).split(u'\n');
    expected.removeAll(QString());
    ASSERT_FALSE(expected.isEmpty());
    // Compare line by line so that a failure names the first operation that differs.
    for (int i = 0; i < std::min(expected.size(), drawn.size()); ++i)
        ASSERT_EQ(drawn.at(i).toStdString(), expected.at(i).toStdString()) << "operation " << i;
    EXPECT_EQ(drawn.size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    VelmarForms, FormMigration,
    ::testing::Values(
        MigrationCase{"K0800_full", &TDoc_velmar_ostrel::K0800_JissekiAnken, 0, nullptr},
        MigrationCase{"K0800_printing", &TDoc_velmar_ostrel::K0800_JissekiAnken, 4, nullptr},
        MigrationCase{"K0800_empty", &TDoc_velmar_ostrel::K0800_JissekiAnken, 0, emptyLists},
        MigrationCase{"K1000_full", &TDoc_velmar_ostrel::K1000_Gijutsushokuimmeibo, 0, nullptr},
        MigrationCase{"K1000_printing", &TDoc_velmar_ostrel::K1000_Gijutsushokuimmeibo, 4, nullptr},
        MigrationCase{"K1000_31staff", &TDoc_velmar_ostrel::K1000_Gijutsushokuimmeibo, 4,
                      thirtyOneStaff},
        MigrationCase{"K1000_empty", &TDoc_velmar_ostrel::K1000_Gijutsushokuimmeibo, 0, emptyLists},
        MigrationCase{"K0400_full", &TDoc_velmar_ostrel::K0400_Eigyoshoichiran, 0, nullptr},
        MigrationCase{"K0400_printing", &TDoc_velmar_ostrel::K0400_Eigyoshoichiran, 4, nullptr},
        MigrationCase{"K0400_nodelegate", &TDoc_velmar_ostrel::K0400_Eigyoshoichiran, 0,
                      noDelegate}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
