#pragma once

#include "documents/DocCompose.h"
#include "documents/FormDescription.h"

class TXMLIniFile;

// The pieces the Velmar fixed forms share as descriptions and values.

// A party's values under `prefix`: "Address", "TradeName" (with the office), "Title" and
// "Name" of its representative.
void velmarPartyValues(FormData& data, TXMLIniFile& xml, DocParty party,
                       const QString& prefix = QString());
