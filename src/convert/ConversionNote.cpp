/*
 * Turns conversion notes into tab-separated report lines and counts notes by outcome.
 */
#include "convert/ConversionNote.h"

QString conversionOutcomeText(ConversionOutcome outcome)
{
    switch (outcome) {
    case ConversionOutcome::Carried:
        return QStringLiteral("引継ぎ");
    case ConversionOutcome::LeftOut:
        return QStringLiteral("引継ぎなし");
    case ConversionOutcome::Empty:
        break;
    }
    // Empty, and any value outside the three cases, falls through to "未入力".
    return QStringLiteral("未入力");
}

QString conversionLine(const ConversionNote& note)
{
    const ReviewFinding& f = note.at;
    QString field = f.fieldCaption;
    // Rows are counted from zero but shown from one, so row 2 prints as " 3行目"; -1 means no row.
    if (f.row >= 0)
        field += QStringLiteral(" %1行目").arg(f.row + 1);
    QString value = f.value;
    // Line breaks and tabs in the value become spaces, so one note stays one line with fixed
    // columns.
    value.replace(u'\n', u' ').replace(u'\t', u' ');
    QString line = conversionOutcomeText(note.outcome) + u'\t' + f.pageCaption + u'\t' + field +
                   u'\t' + f.message;
    if (!value.isEmpty())
        line += u'\t' + value;
    return line;
}

int countOutcome(const QList<ConversionNote>& notes, ConversionOutcome outcome)
{
    int n = 0;
    for (const ConversionNote& note : notes)
        n += note.outcome == outcome ? 1 : 0;
    return n;
}
