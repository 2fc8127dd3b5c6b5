#include "documents/VelmarFormParts.h"

void velmarPartyValues(FormData& data, TXMLIniFile& xml, DocParty party, const QString& prefix)
{
    data.values.insert(prefix + QStringLiteral("Address"), DocAddress(xml, party));
    data.values.insert(prefix + QStringLiteral("TradeName"), DocTradeNameLine(xml, party));
    data.values.insert(prefix + QStringLiteral("Title"), DocRepresentativeTitle(xml, party));
    data.values.insert(prefix + QStringLiteral("Name"), DocRepresentativeName(xml, party));
}
