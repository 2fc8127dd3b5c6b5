// Start-up: the start mutex wait, the single-instance handshake and the edition dispatch.
#include "app/StartArguments.h"
#include "app/Tfrm_Identifier.h"
#include "app/Tfrm_Top.h"
#include "editions/EditionWindows.h"
#include "shell/KvError.h"
#include "shell/Messages.h"
#include "shell/NamedMutex.h"
#include "shell/TWaitClass.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "support/MessageRecorder.h"
#include "support/TestPaths.h"
#include "wizard/MenuPage.h"
#include "wizard/TMainFrame.h"
#include "wizard/WizardPage.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Lets the event loop run until the condition holds or the time is up; whether it held.
// (Qt's QTRY macros report to Qt's test log, which a GoogleTest program never reads.)
bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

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
    EXPECT_TRUE(waitUntil([&] { return raised == 1; }, 3000));
}

TEST_F(StartUpTest, OpenRequestCarriesTheFileOfTheSecondStart)
{
    const QString name =
        QStringLiteral("kv_test_identifier_open_%1").arg(QCoreApplication::applicationPid());
    Tfrm_Identifier identifier;
    int raised = 0;
    QStringList opened;
    identifier.onRaiseRequest = [&] { ++raised; };
    identifier.onOpenRequest = [&](const QString& file) { opened << file; };
    ASSERT_TRUE(identifier.listen(name));
    EXPECT_TRUE(Tfrm_Identifier::requestRaise(name, 300, "/tmp/提出 データ/2027-koji.qx9"));
    EXPECT_TRUE(waitUntil([&] { return raised == 1; }, 3000));
    EXPECT_TRUE(
        waitUntil([&] { return opened == QStringList{"/tmp/提出 データ/2027-koji.qx9"}; }, 3000));
    EXPECT_TRUE(Tfrm_Identifier::requestRaise(name, 300));
    EXPECT_TRUE(waitUntil([&] { return raised == 2; }, 3000));
    EXPECT_EQ(opened.size(), 1);
}

// What a handed-over file sets off may show a message box, whose loop runs for as long as
// the user takes. The second start must have its answer before that, and the running
// instance must come through whatever the second start does meanwhile (here: it gives up
// and its socket goes away while the box is up).
TEST_F(StartUpTest, AHandedOverFileIsDealtWithOnceTheRequestIsAnswered)
{
    const QString name = m_locks.filePath("identifier");
    Tfrm_Identifier identifier;
    QStringList opened;
    identifier.onOpenRequest = [&](const QString& file) {
        opened << file;
        QEventLoop box; // the user reads the message
        QTimer::singleShot(1500, &box, &QEventLoop::quit);
        box.exec();
    };
    ASSERT_TRUE(identifier.listen(name));
    for (int timeoutMs : {5000, 300}) {
        SCOPED_TRACE(timeoutMs);
        const int before = int(opened.size());
        const QString file = QStringLiteral("/tmp/二件目\n%1.qx9").arg(timeoutMs);
        qint64 answeredAfter = -1;
        QThread* second = QThread::create([&] {
            QElapsedTimer t;
            t.start();
            Tfrm_Identifier::requestRaise(name, timeoutMs, file);
            answeredAfter = t.elapsed();
        });
        second->start();
        ASSERT_TRUE(waitUntil([&] { return second->isFinished(); }, 10000));
        delete second;
        if (timeoutMs > 1500) {
            EXPECT_LT(answeredAfter, 1000);
        }
        EXPECT_TRUE(waitUntil([&] { return int(opened.size()) == before + 1; }, 5000));
        EXPECT_EQ(opened.last(), file);
        QTest::qWait(1700); // the box closes; the handler that called it must still be sound
    }
}

// The lock folder is the user's own or nothing: a folder of someone else, a link, or a
// planted link as the lock file stops the start with the reason, and nothing is created
// where a link points.
TEST_F(StartUpTest, TheLockFolderIsUsedOnlyWhenItIsTheUsersOwn)
{
    QTemporaryDir base;
    const QString target = base.filePath("target");
    QDir().mkpath(target);
    struct Case
    {
        const char* name;
        std::function<void(const QString& folder)> plant;
        QString inError; // empty: used
    };
    const QList<Case> cases = {
        {"missing: made private", [](const QString&) {}, ""},
        {"open to all but ours: closed",
         [](const QString& f) {
             QDir().mkpath(f);
             ::chmod(QFile::encodeName(f).constData(), 0777);
         },
         ""},
        {"a link to a folder", [&](const QString& f) { QFile::link(target, f); },
         "フォルダではありません"},
        {"a planted link as the lock file",
         [&](const QString& f) {
             QDir().mkpath(f);
             QFile::link(target + "/made", f + "/Korvel_QX9_Start.lock");
         },
         "リンク"},
        {"another user's folder",
         [](const QString& f) {
             QDir().mkpath(f);
             if (::chown(QFile::encodeName(f).constData(), 65534, 65534) != 0)
                 ::rmdir(QFile::encodeName(f).constData());
         },
         "ほかのユーザー"},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = base.filePath(QStringLiteral("locks%1").arg(i++));
        c.plant(folder);
        if (QString(c.name) == "another user's folder" && !QFileInfo::exists(folder))
            continue; // not root: no other user's folder can be made here
        NamedMutex::setLockFolder(folder);
        TWaitClass wait;
        bool started = false;
        wait.OnComplete = [&](quintptr, const QString&) { started = true; };
        try {
            wait.WaitforMutex("Korvel_QX9_Start", 1000);
            EXPECT_TRUE(c.inError.isEmpty());
            EXPECT_TRUE(started);
            struct stat st
            {
            };
            ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            EXPECT_EQ(st.st_mode & 0777, 0700u);
        } catch (const KvError& e) {
            EXPECT_FALSE(c.inError.isEmpty()) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.inError)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(folder)) << e.message().toStdString();
            EXPECT_FALSE(started);
        }
    }
    EXPECT_TRUE(QDir(target).isEmpty());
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
        MessageRecorder log(MessageRecorder::Unanswered::DefaultAnswer);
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
    MessageRecorder log(MessageRecorder::Unanswered::DefaultAnswer);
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
    QFile::copy(kvtest::programPath(), exe);
    QDir().mkpath(dir.path() + "/systemdata");
    QFile::copy(kvtest::sourcePath(u"data") + "/velmar/systemdata/sys",
                dir.path() + "/systemdata/sys");
    QFile::copy(kvtest::sourcePath(u"data") + "/velmar/systemdata/mst",
                dir.path() + "/systemdata/mst");
    return exe;
}

// The environment of a program a test starts: offscreen, with home as its home folder and
// a lock folder of its own there (the lock and the socket are per user; a private one keeps
// the test away from a program the developer may be running).
QProcessEnvironment programEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("TMPDIR", home.path());
    env.remove("XDG_RUNTIME_DIR");
    env.remove("XDG_DATA_HOME");
    return env;
}

TEST(SingleInstance, SecondStartRaisesTheFirstAndEndsSilently)
{
    QTemporaryDir dir, home;
    const QString exe = makeProgramFolder(dir);
    ASSERT_TRUE(QFile::exists(exe));
    const QProcessEnvironment env = programEnvironment(home);

    QProcess first;
    first.setProcessEnvironment(env);
    first.setWorkingDirectory(dir.path());
    first.start(exe, {});
    ASSERT_TRUE(first.waitForStarted());
    const QString logDir = dir.path() + "/UserData/Log";
    // Wait until the first instance is up (its log holds the banner).
    ASSERT_TRUE(waitUntil([&] { return !QDir(logDir).entryList(QDir::Files).isEmpty(); }, 10000));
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

// ---- Installed like a desktop program ----------------------------------------------

// A submission file of the Velmar sample installation with a trade name.
QString writeVelmarFile(const QString& path, const QString& tradeName)
{
    QFile::remove(path);
    TXMLIniFile ini(path);
    ini.OpenNode("/", true);
    ini.WriteString("ShinseikikanNo", "990017");
    ini.WriteString("Haifunendo", "2027");
    ini.WriteString("SystemVersion", "1.0.1.1121");
    ini.WriteString("OperationMode", "");
    ini.WriteString("TabPosition", "");
    ini.WriteString("GyoshuType", "0100000000");
    ini.WriteString("ShogoMeisho", tradeName);
    ini.UpdateFile();
    return path;
}

// What `cmake --install --prefix DIR` lays out, with a copy of the program in DIR/bin.
QString makeInstallTree(const QString& prefix)
{
    QDir().mkpath(prefix + "/bin");
    const QString exe = prefix + "/bin/KV_QX9";
    QFile::copy(kvtest::programPath(), exe);
    for (const QString edition : {"velmar", "quell", "darnow"}) {
        const QString to = prefix + "/share/kv_qx9/" + edition + "/systemdata/";
        QDir().mkpath(to);
        for (const QString name : {"sys", "mst"})
            QFile::copy(kvtest::sourcePath(u"data") + "/" + edition + "/systemdata/" + name,
                        to + name);
    }
    return exe;
}

QStringList filesUnder(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

void setTreeWritable(const QString& folder, bool writable)
{
    QStringList paths = filesUnder(folder);
    paths << folder;
    for (const QString& path : paths) {
        QFile::Permissions p = QFile::permissions(path);
        const QFile::Permissions w =
            QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        QFile::setPermissions(path,
                              writable ? (p | QFile::WriteOwner | QFile::WriteUser) : (p & ~w));
    }
}

TEST(Installed, ReadOnlyInstallWritesUserDataToTheUsersFolderAndOpensTheFileGiven)
{
    QTemporaryDir dir, home;
    const QString prefix = dir.path() + "/prefix";
    const QString exe = makeInstallTree(prefix);
    ASSERT_TRUE(QFile::exists(exe));
    const QString file = writeVelmarFile(home.path() + "/2027-koji.qx9", "コマンド建設");
    setTreeWritable(prefix, false);
    const QStringList before = filesUnder(prefix);

    const QProcessEnvironment env = programEnvironment(home);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.path());
    // No --edition: the file's agency number picks the installed edition.
    program.start(exe, {file});
    ASSERT_TRUE(program.waitForStarted());

    const QString userData = home.path() + "/.local/share/KV_QX9/velmar/UserData";
    // The correction flow copies the file into the working copy in the user's folder.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(userData + "/tmp"); }, 15000));
    QTest::qWait(300);
    program.terminate();
    program.waitForFinished(5000);
    if (program.state() != QProcess::NotRunning)
        program.kill();
    setTreeWritable(prefix, true);

    EXPECT_EQ(filesUnder(prefix), before) << "the install tree was written to";
    const QStringList logs = QDir(userData + "/Log").entryList({"*B.log"}, QDir::Files);
    EXPECT_EQ(logs.size(), 1);
    TXMLIniFile tmp(userData + "/tmp");
    tmp.OpenNode("/", false);
    EXPECT_EQ(tmp.ReadString("ShogoMeisho", ""), "コマンド建設");
}

TEST(StartArgumentsTest, EditionFromTheOptionElseFromTheFile)
{
    QTemporaryDir dir;
    const QString velmar = writeVelmarFile(dir.path() + "/a.qx9", "x");
    const QString fifo = dir.path() + "/fifo.qx9";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.path() + "/zero.qx9";
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    struct Case
    {
        QStringList arguments;
        QString edition;
        QString file;
    };
    const QList<Case> cases = {
        {{}, "", ""},
        {{"--edition", "Quell"}, "quell", ""},
        {{"--edition=darnow", velmar}, "darnow", velmar},
        {{velmar}, "velmar", velmar},
        {{"file://" + velmar}, "velmar", velmar},
        {{dir.path() + "/missing.qx9"}, "", dir.path() + "/missing.qx9"},
        // Sniffed through the safe reader: no wait on a FIFO, no endless read of a device.
        {{fifo}, "", fifo},
        {{zero}, "", zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const StartArguments a = StartArguments::Parse(c.arguments);
        EXPECT_EQ(a.file, c.file);
        EXPECT_EQ(a.EditionToStart(), c.edition);
    }
}

// The data module of a Velmar program folder laid out in dir.
std::unique_ptr<Tfrm_DataModule1> velmarDataModule(const QTemporaryDir& dir)
{
    const QString prog = dir.path() + "/prog";
    QDir().mkpath(prog + "/systemdata");
    for (const QString name : {"sys", "mst"})
        QFile::copy(kvtest::sourcePath(u"data") + "/velmar/systemdata/" + name,
                    prog + "/systemdata/" + name);
    return std::make_unique<Tfrm_DataModule1>(prog + "/KV_QX9", dir.path() + "/docs");
}

TEST(EditionDispatch, FileFromTheCommandLineOpensOnPageOneWithItsValues)
{
    QTemporaryDir dir;
    const auto module = velmarDataModule(dir);
    Tfrm_DataModule1& dm = *module;
    const QString file = writeVelmarFile(dir.path() + "/2027-koji.qx9", "引数建設");

    struct Case
    {
        QString file;
        int page; // the page shown
        int mode; // the operation mode after opening
        bool error;
    };
    const QList<Case> cases = {
        {file, 1, 2, false},
        {dir.path() + "/missing.qx9", 0, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        MessageRecorder log(MessageRecorder::Unanswered::DefaultAnswer);
        dm.FOperationMode = -1;
        Tfrm_Top top("B", dm.SystemfilePath());
        top.setFileToOpen(c.file);
        TMainFrame* window = top.TopTimerTimer();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->activePageIndex(), c.page);
        EXPECT_EQ(dm.FOperationMode, c.mode);
        EXPECT_EQ(!log.messages.isEmpty(), c.error);
        if (!c.error) {
            auto* name = window->activePage()->findChild<QLineEdit*>("plKEdtShogoMeisho1");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), "引数建設");
        }
        // Closed as a user closes it (the question answered yes): the next start finds
        // no entry left behind.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->plBtnCloseClick();
        delete window;
    }
}

// A file handed over by a second start opens only while the top page shows: an entry in
// progress is kept and the user told why.
TEST(EditionDispatch, FileFromASecondStartNeverReplacesAnEntryInProgress)
{
    QTemporaryDir dir;
    const auto module = velmarDataModule(dir);
    Tfrm_DataModule1& dm = *module;
    const QString first = writeVelmarFile(dir.path() + "/first.qx9", "一件目建設");
    const QString second = writeVelmarFile(dir.path() + "/second.qx9", "二件目建設");
    MessageRecorder log(MessageRecorder::Unanswered::DefaultAnswer);
    Tfrm_Top top("B", dm.SystemfilePath());
    TMainFrame* window = top.TopTimerTimer();
    ASSERT_NE(window, nullptr);
    top.openFile(first);
    ASSERT_EQ(window->activePageIndex(), 1);
    EXPECT_TRUE(log.messages.isEmpty());

    top.openFile(second);
    EXPECT_EQ(window->activePageIndex(), 1);
    ASSERT_EQ(log.messages.size(), 1);
    EXPECT_TRUE(log.messages[0].text.contains(second));
    auto* name = window->activePage()->findChild<QLineEdit*>("plKEdtShogoMeisho1");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "一件目建設");
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    delete window;
}

// Files handed over by second starts are opened one after the other once the program is
// free: never from inside a message box that is still waiting for the user, and never
// over an entry in progress, whatever the file.
TEST(EditionDispatch, HandedOverFilesOpenOneAtATimeOnceTheProgramIsFree)
{
    QTemporaryDir dir;
    const auto module = velmarDataModule(dir);
    Tfrm_DataModule1& dm = *module;
    const QString refused = writeVelmarFile(dir.path() + "/darnow.qx9", "他町建設");
    {
        TXMLIniFile ini(refused);
        ini.WriteString("ShinseikikanNo", "990025");
        ini.UpdateFile();
    }
    const QString first = writeVelmarFile(dir.path() + "/first.qx9", "一件目建設");
    const QString second = writeVelmarFile(dir.path() + "/second.qx9", "二件目建設");

    Tfrm_Top top("B", dm.SystemfilePath());
    TMainFrame* window = top.TopTimerTimer();
    ASSERT_NE(window, nullptr);
    QStringList shown;
    QList<int> pageWhileShown;
    const kvmsg::Handler previous = kvmsg::setHandler([&](const kvmsg::Message& m) {
        shown << m.text;
        pageWhileShown << window->activePageIndex();
        QTest::qWait(300); // the box's own loop, while the user reads it
        pageWhileShown << window->activePageIndex();
        return m.defaultAnswer;
    });
    top.handOver(refused);
    top.handOver(first);
    EXPECT_TRUE(waitUntil([&] { return window->activePageIndex() == 1; }, 10000));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Darnow町のデータには対応していません"));
    EXPECT_EQ(pageWhileShown, (QList<int>{0, 0}));

    top.handOver(second);
    EXPECT_TRUE(waitUntil([&] { return shown.size() == 2; }, 10000));
    EXPECT_TRUE(shown[1].contains("入力中のデータがあるため"));
    QTest::qWait(100);
    EXPECT_EQ(window->activePageIndex(), 1);
    auto* name = window->activePage()->findChild<QLineEdit*>("plKEdtShogoMeisho1");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "一件目建設");
    kvmsg::setHandler(previous);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    delete window;
}

// A FIFO or a device given at start neither blocks the start nor is read without end: the
// program comes up (its log is opened) and says the file cannot be read.
TEST(SingleInstance, AFifoOrADeviceAsTheStartArgumentDoesNotStopTheStart)
{
    for (const char* kind : {"fifo", "zero"}) {
        SCOPED_TRACE(kind);
        QTemporaryDir dir, home;
        const QString exe = makeProgramFolder(dir);
        const QString file = home.path() + "/given.qx9";
        if (QString(kind) == "fifo")
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link("/dev/zero", file));
        QProcess program;
        program.setProcessEnvironment(programEnvironment(home));
        // A read without end would take the machine's memory; a gigabyte ends it.
        program.setChildProcessModifier([] {
            const rlimit limit{1LL << 30, 1LL << 30};
            ::setrlimit(RLIMIT_AS, &limit);
        });
        program.start(exe, {file});
        ASSERT_TRUE(program.waitForStarted());
        const QString logDir = dir.path() + "/UserData/Log";
        ASSERT_TRUE(
            waitUntil([&] { return !QDir(logDir).entryList(QDir::Files).isEmpty(); }, 10000));
        QTest::qWait(500);
        EXPECT_EQ(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished(5000);
    }
}

} // namespace
