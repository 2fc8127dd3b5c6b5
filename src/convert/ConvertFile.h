#pragma once

#include "convert/EntryConversion.h"
#include "convert/Installations.h"

#include <QList>
#include <QString>
#include <optional>

// A conversion of a file on disk: the file is read (never written), the installation its
// agency number names gives the names of its codes, and the target's installation its
// header and master lists. Raises KvError with a message for the user when the file or
// an installation cannot be read, or the conversion is not possible.
ConversionResult convertFile(const QString& sourcePath, const QList<Installation>& installations,
                             Edition target, std::optional<GyoshuCategory> category = {});

// The same for an entry already read.
ConversionResult convertStore(const TXMLIniFile& source, const QList<Installation>& installations,
                              Edition target, std::optional<GyoshuCategory> category = {});
