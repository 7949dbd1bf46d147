/*
 * Holds the difficulty lookup and the time formatting, where formatTime builds each of its fields
 * with zeroPad.
 */
#include "utils/Constants.h"

#include <algorithm>
#include <cmath>

namespace lumeth {

int Constants::getDifficultyCode(const QString& difficulty) {
    if (difficulty == DIFFICULTY_MEDIUM)
        return 2;
    if (difficulty == DIFFICULTY_HIGH)
        return 3;
    return 1;
}

QString Constants::formatTime(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);
    const qint64 secondsPart = seconds % 60;
    // For 3725 seconds the parts are 5 seconds, 125 / 60 = 2 minutes and 1 hour, which gives
    // "01:02:05".
    const qint64 minutesPart = (seconds % 3600) / 60;
    // Hours are not wrapped into days, so this part can exceed two digits.
    const qint64 hoursPart = seconds / 3600;
    QString text = zeroPad(double(minutesPart), 2) + QLatin1Char(':') + zeroPad(double(secondsPart), 2);
    if (hoursPart > 0)
        text.prepend(zeroPad(double(hoursPart), 2) + QLatin1Char(':'));
    return text;
}

QString Constants::zeroPad(double number, int width) {
    // Outside this range the cast to a whole number is undefined; no caller comes near it.
    constexpr double kLimit = 9.0e18;
    // The finite check comes first, because clamping would let a NaN through to the cast.
    const double whole = std::isfinite(number) ? std::clamp(std::trunc(number), -kLimit, kLimit) : 0.0;
    QString text = QString::number(qint64(whole));
    if (text.size() < width)
        text.prepend(QString(width - text.size(), QLatin1Char('0')));
    return text;
}

} // namespace lumeth
