/*
 * Keeps the last saved TXMLIniFile together with its path and serialised bytes, so that open can
 * reuse the document instead of reloading it while the file on disk still holds those bytes. save
 * records the bytes only after the atomic write succeeds, and forget clears all three together.
 */
#include "wizard/SavedWorkingCopy.h"

#include "shell/AtomicFile.h"
#include "shell/KvError.h"
#include "shell/RegularFile.h"
#include "storage/TXMLIniFile.h"

#include <QFileInfo>

SavedWorkingCopy::SavedWorkingCopy() = default;
SavedWorkingCopy::~SavedWorkingCopy() = default;

bool SavedWorkingCopy::holdsFile(const QString& path) const
{
    // The size check comes first so that a file which cannot match is not read; only then are the
    // bytes compared.
    if (!m_doc || m_savedBytes.isEmpty() || path != m_path ||
        QFileInfo(path).size() != m_savedBytes.size())
        return false;
    try {
        // A read failure counts as a mismatch, so open falls back to loading the file.
        return kvReadRegularFile(path, m_savedBytes.size()) == m_savedBytes;
    } catch (const KvError&) {
        return false;
    }
}

TXMLIniFile& SavedWorkingCopy::open(const QString& path)
{
    if (holdsFile(path))
        return *m_doc;
    forget();
    m_doc = std::make_unique<TXMLIniFile>(path);
    m_path = path;
    return *m_doc;
}

void SavedWorkingCopy::save()
{
    // The document's own UpdateFile would serialise it again just to remember the bytes.
    QByteArray bytes = m_doc->SaveToBytes();
    try {
        kvWriteFileAtomic(m_path, bytes);
    } catch (...) {
        forget();
        throw;
    }
    m_savedBytes = std::move(bytes);
}

void SavedWorkingCopy::forget()
{
    m_doc.reset();
    m_path.clear();
    m_savedBytes.clear();
}
