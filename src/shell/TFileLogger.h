#pragma once

#include <QFile>
#include <QString>

// The daily log: one line per Report, "date<sep>time<sep>message", appended and
// flushed at once so that a crash loses no line. Formats are Qt date/time formats.
class TFileLogger
{
public:
    TFileLogger() = default;
    ~TFileLogger(); // closes the file, ignoring errors
    TFileLogger(const TFileLogger&) = delete;
    TFileLogger& operator=(const TFileLogger&) = delete;

    // Opens tgtFilename for appending (created when missing). Without a name the file
    // is the current date as yyyyMMdd + ".txt". A file that cannot be opened is an
    // error (KvError).
    void Open(const QString& tgtFilename = QString());
    // Writes one line; an unopened logger or a failed write is an error (KvError).
    void Report(const QString& sMsg);
    void Close();
    bool IsOpen() const { return m_file.isOpen(); }

    const QString& Filename() const { return m_filename; }
    const QString& DateFormat() const { return m_dateFormat; }
    void SetDateFormat(const QString& format) { m_dateFormat = format; }
    const QString& TimeFormat() const { return m_timeFormat; }
    void SetTimeFormat(const QString& format) { m_timeFormat = format; }
    const QString& Separator() const { return m_separator; }
    void SetSeparator(const QString& separator) { m_separator = separator; }

private:
    QFile m_file;
    QString m_filename;
    QString m_dateFormat = QStringLiteral("yyyy/MM/dd");
    QString m_timeFormat = QStringLiteral("hh:mm:ss.zzz");
    QString m_separator = QStringLiteral("\t");
};
