#pragma once

#include "documents/DocTypes.h"
#include "tool/ToolInstallation.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// An installation and a submission data file opened for the document commands: the
// file checked against the installation the way printing from a file checks it (read
// by the store, then KV_IsQX9XML with its messages), and the installation's edition.
class ToolDocSession
{
public:
    // Null on failure, with the message on stderr and *exitCode set.
    static std::unique_ptr<ToolDocSession> open(const QString& file, const QString& systemDataDir,
                                                int* exitCode);

    Tfrm_DataModule1& dataModule() { return m_installation->dataModule(); }
    DocEdition edition() const { return m_edition; }
    // The file's category, when its GyoshuType is one of the four codes.
    std::optional<DocCategory> category() const { return m_category; }
    const QString& gyoshuType() const { return m_gyoshuType; }
    // The file's own delegate answer (DairininFlag "1"): the tool has no delegate page to
    // ask, and the power of attorney is offered only with a delegate.
    bool delegated() const { return m_delegated; }

private:
    ToolDocSession() = default;

    std::unique_ptr<ToolInstallation> m_installation;
    DocEdition m_edition = DocEdition::Velmar;
    std::optional<DocCategory> m_category;
    QString m_gyoshuType;
    bool m_delegated = false;
};

// "--name value" options, flags and positionals of a document command.
struct ToolDocArguments
{
    QStringList positionals;
    QHash<QString, QString> values; // "--doc" → "20", "-o" → "out.pdf"
    QSet<QString> flags;            // "--final"

    // False, with the message on stderr, for an unknown option or a missing value.
    bool parse(const QStringList& arguments, const QStringList& valueOptions,
               const QStringList& flagOptions);
};
