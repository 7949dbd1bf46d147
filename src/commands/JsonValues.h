#pragma once

#include <QJsonValue>
#include <QString>

namespace lumeth::JsonValues {

// Present and neither null, false, 0 nor the empty text.
[[nodiscard]] bool isSet(const QJsonValue& value);

// A member as text: texts as they are, whole numbers below 1e21 in decimal without exponent, other
// numbers in their shortest form, flags as "true" or "false"; absent, null, lists and objects give
// a null text.
[[nodiscard]] QString textOf(const QJsonValue& value);

// A member as a number: numbers as they are, texts that read as a number, flags as 1 or 0;
// anything else is NaN.
[[nodiscard]] double numberOf(const QJsonValue& value);

} // namespace lumeth::JsonValues
