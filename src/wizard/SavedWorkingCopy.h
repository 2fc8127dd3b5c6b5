#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class TXMLIniFile;

// The working copy's document as the last page change saved it.
//
// Every page change loads the working copy, lets the pages write their sections into it
// and saves it. Loading the file that the previous page change saved took about as long
// as all the section writers together, so the document is kept after a save. It is used
// again only while the file still holds exactly the bytes saved from it: anything else
// that replaced the working copy (a new entry, a reopened or resumed file) makes the
// next page change load the file afresh.
class SavedWorkingCopy
{
public:
    SavedWorkingCopy();
    ~SavedWorkingCopy();
    SavedWorkingCopy(const SavedWorkingCopy&) = delete;
    SavedWorkingCopy& operator=(const SavedWorkingCopy&) = delete;

    // The document of the file at path: the kept one when the file still holds the bytes
    // saved from it, else the file loaded. Raises as TXMLIniFile does.
    TXMLIniFile& open(const QString& path);
    // Saves the open document with the program's atomic write and keeps it. A failed
    // save raises and forgets the document.
    void save();
    // Forgets the document: a page change that failed half-way leaves it holding part
    // of the new entry, which must not become the base of the next one.
    void forget();

private:
    bool holdsFile(const QString& path) const;

    std::unique_ptr<TXMLIniFile> m_doc;
    QString m_path;
    QByteArray m_savedBytes; // empty while the document is not the saved file
};
