#include "app/Tfrm_Top.h"

#include "editions/EditionWindows.h"
#include "shell/KvError.h"
#include "shell/Messages.h"
#include "storage/TXMLIniFile.h"
#include "wizard/TMainFrame.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

Tfrm_Top::Tfrm_Top(const QString& SubSystemID, const QString& SystemfilePath, QObject* parent)
    : QObject(parent), m_subSystemId(SubSystemID), m_systemfilePath(SystemfilePath)
{
    setObjectName(QStringLiteral("frmTop"));
    m_topTimer = new QTimer(this);
    m_topTimer->setObjectName(QStringLiteral("TopTimer"));
    m_topTimer->setSingleShot(true);
    m_topTimer->setInterval(1);
    connect(m_topTimer, &QTimer::timeout, this, [this] { TopTimerTimer(); });
    m_topTimer->start();
}

QString Tfrm_Top::dispatchErrorText(const QString& prefix, const QString& step)
{
    return QStringLiteral("エラーコード:") + prefix + step +
           QStringLiteral(
               "\r\nシステム設定ファイルが不正です\r\nシステムを再インストールしてください。");
}

void Tfrm_Top::fail(const QString& step, const QString& detail)
{
    const QString prefix = m_subSystemId + QStringLiteral("-TOP-001-");
    QString text = dispatchErrorText(prefix, step);
    if (!detail.isEmpty())
        text += QStringLiteral("\r\n") + detail;
    kvmsg::error(text);
    emit finished();
}

TMainFrame* Tfrm_Top::TopTimerTimer()
{
    m_topTimer->stop();
    if (!QFileInfo::exists(m_systemfilePath)) {
        fail(QStringLiteral("002"));
        return nullptr;
    }
    // A number that matches no edition, or an error while the window is built, used to
    // leave the program running with no window while it held the single-instance lock;
    // it now says so and ends.
    try {
        QString number;
        {
            TXMLIniFile ini(m_systemfilePath);
            if (ini.OpenNode(QStringLiteral("/"), false))
                number = ini.ReadString(QStringLiteral("ShinseikikanNo"), QStringLiteral("-1"));
            else
                number = QStringLiteral("-1");
            ini.CloseNode();
        }
        if (number == QLatin1String("-1")) {
            fail(QStringLiteral("001"));
            return nullptr;
        }
        TMainFrame* window = createEditionWindow(number);
        if (!window) {
            fail(QStringLiteral("001"));
            return nullptr;
        }
        m_window = window;
        window->setAttribute(Qt::WA_DeleteOnClose);
        connect(window, &QObject::destroyed, this, &Tfrm_Top::finished);
        window->showAtStart();
        // An entry that a crash left behind comes first: a file to open waits behind it.
        window->offerRecovery();
        if (m_onShown)
            m_onShown(*window);
        else if (!m_fileToOpen.isEmpty())
            openFile(m_fileToOpen);
        return window;
    } catch (const std::exception& e) {
        fail(QStringLiteral("001"), kvErrorText(e));
        return nullptr;
    }
}

void Tfrm_Top::openFile(const QString& path)
{
    if (!m_window || path.isEmpty())
        return;
    if (m_window->activePageIndex() != 0) {
        kvmsg::info(QStringLiteral("入力中のデータがあるため、次のファイルは開けません。\r\n") +
                    path +
                    QStringLiteral("\r\n\r\n中断保存するか保存してトップページに戻ってから、"
                                   "もう一度開いてください。"));
        return;
    }
    m_window->openForCorrection(path);
}

void Tfrm_Top::handOver(const QString& path)
{
    if (path.isEmpty())
        return;
    m_handedOver.append(path);
    QTimer::singleShot(0, this, &Tfrm_Top::openHandedOver);
}

void Tfrm_Top::openHandedOver()
{
    if (m_opening || m_handedOver.isEmpty())
        return;
    // A modal dialog (the open dialog, a message box) has its own loop: a file opened from
    // inside it would change the entry under the flow that is waiting for the user.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(200, this, &Tfrm_Top::openHandedOver);
        return;
    }
    struct Opening
    {
        bool& flag;
        explicit Opening(bool& f) : flag(f) { flag = true; }
        ~Opening() { flag = false; }
    };
    {
        const Opening opening(m_opening);
        openFile(m_handedOver.takeFirst());
    }
    if (!m_handedOver.isEmpty())
        QTimer::singleShot(0, this, &Tfrm_Top::openHandedOver);
}
