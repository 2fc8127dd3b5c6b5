#pragma once

#include "documents/DocCompose.h"
#include "documents/FormDescription.h"
#include "documents/VelmarFormBlocks.h"

#include <QHash>

class TXMLIniFile;

// The pieces the Velmar fixed forms share as descriptions and values.

// A party's values under `prefix`: "Address", "TradeName" (with the office), "Title" and
// "Name" of its representative.
void velmarPartyValues(FormData& data, TXMLIniFile& xml, DocParty party,
                       const QString& prefix = QString());

// The title and request lines of an application form with the addressee. The period of
// the master list heads the title and the first request line: its slots "Title" and
// "Request" take velmarApplicationHeaderValues.
FormDescription velmarApplicationHeaderForm(const VelmarApplicationHeader& header);
QHash<QString, QString> velmarApplicationHeaderValues(const VelmarApplicationHeader& header,
                                                      const QString& period);

// A party block of the application forms: the heading line, the frame, the rules and the
// captions, and the slots of its rows named under `prefix`; velmarPartyBlockValues gives
// them (the delegate's only when DairininFlag is "1").
FormDescription velmarPartyBlockForm(const VelmarPartyRows& rows, const QString& heading,
                                     const QString& prefix);
void velmarPartyBlockValues(FormData& data, TXMLIniFile& xml, DocParty party,
                            const QString& prefix);

// "申請担当者" with its two rows from `top` (rows of 40), and its values.
FormDescription velmarContactForm(int top);
void velmarContactValues(FormData& data, TXMLIniFile& xml);
