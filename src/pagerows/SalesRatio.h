#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Darnow's share of sales per class, in percent: fixed point with four decimals, held
// as value × 10000 so that sums are exact.
namespace salesratio {

inline constexpr qint64 kScale = 10000;
inline constexpr qint64 kHundred = 100 * kScale;

// The value of a plain number text (rounded half away from zero to four decimals);
// nothing when the text is no number.
std::optional<qint64> parse(const QString& text);

// What the ratio editor writes: commas removed, a number clamped to 0..100, anything
// else 0.
qint64 fromEditor(const QString& text);

// The shortest decimal form: 12.5, 100, 0.
QString shortest(qint64 value);

// "#,##0.0", as the ratio fields show their value: 100.0, -10.0.
QString oneDecimal(qint64 value);

// 100 minus the sum of every cell that holds a number.
qint64 otherSales(const QStringList& cells);

} // namespace salesratio
