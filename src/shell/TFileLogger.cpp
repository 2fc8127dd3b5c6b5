/*
 * Appends timestamped lines to a log file. Open must come first; it closes any file already open
 * before opening the new one. Report formats one line, writes it and flushes it, and Close does
 * nothing when no file is open. Open and Report raise KvError when they fail.
 */
#include "shell/TFileLogger.h"

#include "shell/KvError.h"

#include <QDateTime>

TFileLogger::~TFileLogger()
{
    Close();
}

void TFileLogger::Open(const QString& tgtFilename)
{
    Close();
    // An empty name uses today's date, so a logger opened on different days writes to different
    // files. A bare name is relative to the working directory.
    m_filename = tgtFilename.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                                             QStringLiteral(".txt")
                                       : tgtFilename;
    m_file.setFileName(m_filename);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw KvError(QStringLiteral("ログファイルを開けません: %1\r\n%2")
                          .arg(m_filename, m_file.errorString()));
}

void TFileLogger::Report(const QString& sMsg)
{
    if (!m_file.isOpen())
        throw KvError(QStringLiteral("ログファイルが開かれていません: %1").arg(sMsg));
    // One clock reading per line, so date and time always agree.
    const QDateTime now = QDateTime::currentDateTime();
    const QString line = now.toString(m_dateFormat) + m_separator + now.toString(m_timeFormat) +
                         m_separator + sMsg + QLatin1Char('\n');
    const QByteArray bytes = line.toUtf8();
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        throw KvError(
            QStringLiteral("ログを書き込めません: %1\r\n%2").arg(m_filename, m_file.errorString()));
}

void TFileLogger::Close()
{
    if (m_file.isOpen())
        m_file.close();
}
