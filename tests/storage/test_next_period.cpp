// A new entry from an earlier period's submission data file.
#include "shell/KvError.h"
#include "shell/Messages.h"
#include "shell/TVersion.h"
#include "storage/NextPeriodFile.h"
#include "storage/TXMLIniFile.h"
#include "support/MessageRecorder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder. SetUp writes the installation's settings file "sys",
// whose ShinseikikanNo 990017 and Haifunendo 2027 are what Create checks the chosen file against
// and what it puts into the new file's header.
class NextPeriodTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before any file is written if the temporary folder
        // could not be made.
        ASSERT_TRUE(m_dir.isValid());
        TXMLIniFile sys(path("sys"));
        sys.OpenNode("/", true);
        sys.WriteString("ShinseikikanNo", "990017");
        sys.WriteString("Haifunendo", "2027");
        // UpdateFile puts the values on disk. Create is given only the path, so without this call
        // the settings would not be there to read.
        sys.UpdateFile();
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A filled construction and consultant file of an earlier period.
    QString writeOld(const QString& number, const QString& year)
    {
        // For number 990017 and year 2025 the name is "2025-990017.qx9". The file is removed first
        // so the TXMLIniFile starts from an empty document rather than one left by an earlier
        // call.
        const QString file = path(year + "-" + number + ".qx9");
        QFile::remove(file);
        TXMLIniFile xml(file);
        xml.OpenNode("/", true);
        xml.WriteString("ShinseikikanNo", number);
        xml.WriteString("Haifunendo", year);
        // SystemVersion, OperationMode and TabPosition hold the old installation's values, so the
        // first test can see them replaced or emptied in the new file.
        xml.WriteString("SystemVersion", "1.0.0.900");
        xml.WriteString("OperationMode", "");
        xml.WriteInteger("TabPosition", 14);
        xml.WriteString("GyoshuType", "0200000000");
        xml.WriteString("ShinkikeizokuFlag", "2");
        // The ampersand and angle brackets check that text needing escapes is carried over
        // unchanged.
        xml.WriteString("ShogoMeisho", "前期 & 測量 <株>");
        xml.WriteString("DairininFlag", "1");
        xml.WriteString("ShinseishosakuseiDate", "2025/01/10");
        xml.OpenNode("/JissekiSokatsuJoho_Gyomu", true);
        xml.WriteString("EigyonendoKaishi1", "2022/04/01");
        xml.WriteString("EigyonendoShuryo2", "2024/03/31");
        for (int row = 1; row <= 2; ++row) {
            xml.OpenNode("/JissekiSokatsuJoho_Gyomu/JissekiSokatsuList_Gyomu", true);
            xml.CreateNode("Item");
            // CreateNode appends, so the last child is the Item just made. Each pass reopens the
            // list, so the second Item lands beside the first and not inside it.
            const auto item = xml.ChildNodes(xml.ChildNodesCount() - 1);
            xml.WriteString("RowID", QString::number(row), item);
            xml.WriteString("ZenzennenJissekidaka", "1200", item);
            xml.WriteString("ChokuzenJissekidaka", "3400", item);
        }
        xml.OpenNode("/JissekiShosaiJoho_Gyomu/JissekiShosaiList_Gyomu", true);
        xml.CreateNode("Item");
        xml.WriteString("Kemmei", "前期の業務", xml.ChildNodes(0));
        xml.UpdateFile();
        return file;
    }

    // Gives a SHA-256 of the whole file. Comparing it before and after Create shows the source
    // file is only read.
    static QByteArray digest(const QString& file)
    {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    QTemporaryDir m_dir;
    // Messages raised during a test are collected in the recorder's list. m_messages is declared
    // after m_recorder, so the reference binds to an already constructed object.
    MessageRecorder m_recorder{MessageRecorder::Unanswered::DefaultAnswer};
    QList<kvmsg::Message>& m_messages = m_recorder.messages;
};

} // namespace

// The old file is of year 2025 and the installation's year is 2027. In that case Create builds a
// new file at "tmp" and reports both years.
TEST_F(NextPeriodTest, CarriesTheCompanyOverAndEmptiesWhatBelongsToTheOldPeriod)
{
    const QString old = writeOld("990017", "2025");
    const QByteArray before = digest(old);
    const NextPeriodFile::Result r = NextPeriodFile::Create(old, path("tmp"), path("sys"));
    ASSERT_EQ(r.outcome, NextPeriodFile::Outcome::Created);
    EXPECT_EQ(r.previousYear, "2025");
    EXPECT_EQ(r.year, "2027");
    // Two entries are reported as emptied for this old file.
    EXPECT_EQ(r.emptied.size(), 2);
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(digest(old), before) << "the chosen file was written to";

    TXMLIniFile xml(path("tmp"));
    xml.OpenNode("/", false);
    // The header of this installation.
    EXPECT_EQ(xml.ReadString("ShinseikikanNo", "?"), "990017");
    EXPECT_EQ(xml.ReadString("Haifunendo", "?"), "2027");
    EXPECT_EQ(xml.ReadString("SystemVersion", "?"), TVersion::Current().StringVersion);
    // TabPosition stays as an element but loses the old value 14.
    EXPECT_EQ(xml.ReadString("TabPosition", "?"), "");
    // The company's data as entered.
    EXPECT_EQ(xml.ReadString("GyoshuType", "?"), "0200000000");
    EXPECT_EQ(xml.ReadString("ShinkikeizokuFlag", "?"), "2");
    EXPECT_EQ(xml.ReadString("ShogoMeisho", "?"), "前期 & 測量 <株>");
    EXPECT_EQ(xml.ReadString("DairininFlag", "?"), "1");
    // The old period's values: present and empty.
    EXPECT_EQ(xml.ReadString("ShinseishosakuseiDate", "?"), "");
    xml.OpenNode("/JissekiSokatsuJoho_Gyomu", false);
    EXPECT_EQ(xml.ReadString("EigyonendoKaishi1", "?"), "");
    EXPECT_EQ(xml.ReadString("EigyonendoShuryo2", "?"), "");
    // EigyonendoKaishi3 was never in the old file and is not added. The distinct default tells an
    // absent element from an empty one.
    EXPECT_EQ(xml.ReadString("EigyonendoKaishi3", "absent"), "absent");
    ASSERT_TRUE(xml.OpenNode("/JissekiSokatsuJoho_Gyomu/JissekiSokatsuList_Gyomu", false));
    // Both rows survive with their RowID, while the old period's amounts are cleared.
    ASSERT_EQ(xml.ChildNodesCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto item = xml.ChildNodes(i);
        EXPECT_EQ(xml.ReadString("RowID", "?", item), QString::number(i + 1));
        EXPECT_EQ(xml.ReadString("ZenzennenJissekidaka", "?", item), "");
        EXPECT_EQ(xml.ReadString("ChokuzenJissekidaka", "?", item), "");
    }
    ASSERT_TRUE(xml.OpenNode("/JissekiShosaiJoho_Gyomu/JissekiShosaiList_Gyomu", false));
    // The detail list is not among the emptied values, so its Kemmei comes over as written.
    EXPECT_EQ(xml.ReadString("Kemmei", "?", xml.ChildNodes(0)), "前期の業務");
}

// Each case is a file that Create must refuse with one confirmation message and no output: two
// cases with a different number, one with the installation's own year, and one with a later year.
TEST_F(NextPeriodTest, RefusesAnotherMunicipalityAndPeriodsNotEarlier)
{
    struct Case
    {
        QString number;
        QString year;
        QString message;
    };
    const QList<Case> cases = {
        {"990025", "2025", "Darnow町のデータには対応していません"},
        {"990033", "2027", "Quell町のデータには対応していません"},
        {"990017", "2027", "「提出データ（QX9形式）を修正」から開いてください。"},
        {"990017", "2029", "異なる有効年度のデータには対応していません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.number + " " + c.year).toStdString());
        // Messages and output from the previous case are cleared so each case is judged on its
        // own.
        m_messages.clear();
        QFile::remove(path("tmp"));
        const QString old = writeOld(c.number, c.year);
        const NextPeriodFile::Result r = NextPeriodFile::Create(old, path("tmp"), path("sys"));
        EXPECT_EQ(r.outcome, NextPeriodFile::Outcome::Refused);
        EXPECT_FALSE(QFile::exists(path("tmp")));
        ASSERT_EQ(m_messages.size(), 1);
        // The check uses contains, so the message may carry more text around the expected part.
        EXPECT_TRUE(m_messages[0].text.contains(c.message)) << m_messages[0].text.toStdString();
        EXPECT_EQ(m_messages[0].caption, "確認");
    }
}

// Files that cannot be read are not refused with a message; instead Create throws KvError. Neither
// case may leave a "tmp" file.
TEST_F(NextPeriodTest, NotASubmissionFileIsAnErrorAndWritesNothing)
{
    QFile bad(path("bad.qx9"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The file has a root holding a single ShinseikikanNo element and nothing else.
    bad.write("<root><ShinseikikanNo Type=\"10\">99001</ShinseikikanNo></root>");
    bad.close();
    const QList<std::pair<QString, QString>> cases = {
        {path("bad.qx9"), "データ形式が正しくありません"},
        {path("missing.qx9"), "読込ファイルが見つかりません"},
    };
    for (const auto& [file, message] : cases) {
        try {
            NextPeriodFile::Create(file, path("tmp"), path("sys"));
            ADD_FAILURE() << "no error for " << file.toStdString();
        } catch (const KvError& e) {
            EXPECT_TRUE(e.message().contains(message)) << e.message().toStdString();
        }
        EXPECT_FALSE(QFile::exists(path("tmp")));
        // The attempt on a missing file must not create it.
        EXPECT_FALSE(QFile::exists(path("missing.qx9")));
    }
}
