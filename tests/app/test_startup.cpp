// Start-up: the start mutex wait, the single-instance handshake and the edition dispatch.
#include "EditionWindows.h"
#include "KvError.h"
#include "Messages.h"
#include "NamedMutex.h"
#include "TMainFrame.h"
#include "TWaitClass.h"
#include "TXMLIniFile.h"
#include "Tfrm_Identifier.h"
#include "Tfrm_Top.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct MessageLog
{
    QList<kvmsg::Message> messages;
    kvmsg::Handler previous;
    MessageLog()
    {
        previous = kvmsg::setHandler([this](const kvmsg::Message& m) {
            messages.append(m);
            return m.defaultAnswer;
        });
    }
    ~MessageLog() { kvmsg::setHandler(previous); }
};

class StartUpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_locks.isValid());
        NamedMutex::setLockFolder(m_locks.path());
    }
    void TearDown() override { NamedMutex::setLockFolder(QString()); }
    QTemporaryDir m_locks;
};

TEST_F(StartUpTest, FreeMutexCompletesAtOnceAndHoldsTheNameMeanwhile)
{
    TWaitClass wait;
    bool seenFromInside = false;
    wait.OnComplete = [&](quintptr, const QString& name) {
        NamedMutex probe(name);
        seenFromInside = probe.alreadyExisted();
    };
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(wait.WaitforMutex("Korvel_QX9_Start", 10000), 0);
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_TRUE(seenFromInside);
    // Released afterwards: a new probe sees a free name.
    NamedMutex after("Korvel_QX9_Start");
    EXPECT_FALSE(after.alreadyExisted());
}

TEST_F(StartUpTest, HeldStartMutexTimesOutWithTheSystemText)
{
    NamedMutex launcher("Korvel_QX9_Start");
    ASSERT_FALSE(launcher.alreadyExisted());
    TWaitClass wait;
    QElapsedTimer t;
    t.start();
    try {
        wait.WaitforMutex("Korvel_QX9_Start", 200);
        FAIL() << "no time-out";
    } catch (const KvError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("[TWaitClass.WaitforMutex]エラー タイムアウト"));
    }
    EXPECT_GE(t.elapsed(), 200);
    EXPECT_LT(t.elapsed(), 3000);
}

TEST_F(StartUpTest, WaitEndsWhenTheHolderLetsGo)
{
    auto launcher = std::make_unique<NamedMutex>("Korvel_QX9_Start");
    QTimer::singleShot(300, [&] { launcher.reset(); });
    TWaitClass wait;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(wait.WaitforMutex("Korvel_QX9_Start", 5000), 0);
    EXPECT_GE(t.elapsed(), 250);
}

TEST_F(StartUpTest, ExistingClientMutexCallsTheSecondInstanceHandler)
{
    NamedMutex first("Korvel_QX9_Client");
    TWaitClass wait;
    bool existsCalled = false, completeCalled = false;
    wait.OnMutexExists = [&](quintptr, const QString&) { existsCalled = true; };
    wait.OnComplete = [&](quintptr, const QString&) { completeCalled = true; };
    EXPECT_EQ(wait.WaitforMutex("Korvel_QX9_Client", 10000), 1);
    EXPECT_TRUE(existsCalled);
    EXPECT_FALSE(completeCalled);
}

TEST_F(StartUpTest, RaiseRequestReachesTheRunningInstance)
{
    const QString name =
        QStringLiteral("kv_test_identifier_%1").arg(QCoreApplication::applicationPid());
    Tfrm_Identifier identifier;
    int raised = 0;
    identifier.onRaiseRequest = [&] { ++raised; };
    ASSERT_TRUE(identifier.listen(name));
    // The kernel queues the connection and the bytes, so the blocking request is served
    // once this thread's loop runs again.
    EXPECT_TRUE(Tfrm_Identifier::requestRaise(name, 300));
    QTRY_COMPARE_WITH_TIMEOUT(raised, 1, 3000);
}

// Writes a settings file through the store.
QString writeSys(const QString& dir, const QString& number, bool withKey = true)
{
    const QString path = dir + "/sys";
    TXMLIniFile ini(path);
    ini.OpenNode("/", true);
    if (withKey)
        ini.WriteString("ShinseikikanNo", number);
    ini.WriteString("Haifunendo", "2027");
    ini.UpdateFile();
    return path;
}

TEST(EditionDispatch, AgencyNumberPicksTheWindowOrRefuses)
{
    struct Case
    {
        QString number;
        bool withKey;
        QString className; // empty: refused with the message
        QString caption;
        QString code;
    };
    const QList<Case> cases = {
        {"990017", true, "Tfrm_Main_Velmar_Ostrel", "Velmar市Tesmora Ver.1.0.1.1121", ""},
        {"990025", true, "Tfrm_Main_Darnow_Marsk", "Darnow町Quindle Ver.1.0.1.1121", ""},
        {"990033", true, "Tfrm_Main_Quell_Marsk", "Quell町Quindle Ver.1.0.1.1121", ""},
        {" 990017", true, "", "", "B-TOP-001-001"},
        {"0990017", true, "", "", "B-TOP-001-001"},
        {"", false, "", "", "B-TOP-001-001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        QTemporaryDir dir;
        const QString sys = writeSys(dir.path(), c.number, c.withKey);
        MessageLog log;
        Tfrm_Top top("B", sys);
        QSignalSpy finished(&top, &Tfrm_Top::finished);
        TMainFrame* window = top.TopTimerTimer();
        if (c.className.isEmpty()) {
            EXPECT_EQ(window, nullptr);
            ASSERT_EQ(log.messages.size(), 1);
            EXPECT_TRUE(log.messages[0].text.startsWith("エラーコード:" + c.code + "\r\n"));
            EXPECT_TRUE(log.messages[0].text.contains("システム設定ファイルが不正です"));
            EXPECT_EQ(log.messages[0].caption, "エラー");
            EXPECT_EQ(finished.count(), 1);
        } else {
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->objectName(), c.className);
            EXPECT_EQ(window->windowTitle(), c.caption);
            EXPECT_TRUE(log.messages.isEmpty());
            window->close();
            QCoreApplication::processEvents();
        }
    }
}

TEST(EditionDispatch, MissingSettingsFileIsStep002WithTheSubsystemLetter)
{
    QTemporaryDir dir;
    MessageLog log;
    Tfrm_Top top("C", dir.path() + "/sys");
    EXPECT_EQ(top.TopTimerTimer(), nullptr);
    ASSERT_EQ(log.messages.size(), 1);
    EXPECT_TRUE(log.messages[0].text.startsWith("エラーコード:C-TOP-001-002\r\n"));
}

// Lays out a program folder with a copy of the program (its folders are found beside
// the executable) and the Velmar settings.
QString makeProgramFolder(const QTemporaryDir& dir)
{
    const QString exe = dir.path() + "/KV_QX9";
    QFile::copy(KV_QX9_BINARY, exe);
    QDir().mkpath(dir.path() + "/systemdata");
    QFile::copy(QStringLiteral(KV_DATA_DIR) + "/velmar/systemdata/sys",
                dir.path() + "/systemdata/sys");
    QFile::copy(QStringLiteral(KV_DATA_DIR) + "/velmar/systemdata/mst",
                dir.path() + "/systemdata/mst");
    return exe;
}

TEST(SingleInstance, SecondStartRaisesTheFirstAndEndsSilently)
{
    QTemporaryDir dir, home;
    const QString exe = makeProgramFolder(dir);
    ASSERT_TRUE(QFile::exists(exe));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    // The lock and socket names are per user; a private TMPDIR keeps this test away from
    // a program the developer may be running.
    env.insert("TMPDIR", home.path());

    QProcess first;
    first.setProcessEnvironment(env);
    first.setWorkingDirectory(dir.path());
    first.start(exe, {});
    ASSERT_TRUE(first.waitForStarted());
    const QString logDir = dir.path() + "/UserData/Log";
    // Wait until the first instance is up (its log holds the banner).
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(logDir).entryList(QDir::Files).isEmpty(), 10000);
    QTest::qWait(500);

    QProcess second;
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(dir.path());
    QElapsedTimer t;
    t.start();
    second.start(exe, {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // A message box would block an offscreen process; ending in time with 0 is "silent".
    EXPECT_LT(t.elapsed(), 5000);
    const QByteArray err = second.readAllStandardError();
    EXPECT_FALSE(err.contains("エラー")) << err.constData();
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    first.waitForFinished(5000);
    if (first.state() != QProcess::NotRunning)
        first.kill();

    const QStringList logs = QDir(logDir).entryList(QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    QFile log(logDir + "/" + logs[0]);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // One start only: the second never got as far as opening the log.
    EXPECT_EQ(text.count("#################### APP START ####################"), 1);
    EXPECT_TRUE(logs[0].endsWith("B.log"));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
