#pragma once

#include <QString>

#include <memory>
#include <utility>

namespace lumeth {

// An assignment notifies only when the new value is not identical to the held one: records by
// identity, numbers, flags and texts by value. NaN equals nothing, so assigning NaN always counts
// as a change, and an absent (null) text is not identical to an empty one.
inline bool isIdentical(double held, double value) {
    return held == value;
}

inline bool isIdentical(bool held, bool value) {
    return held == value;
}

inline bool isIdentical(const QString& held, const QString& value) {
    return held.isNull() == value.isNull() && held == value;
}

template <typename T> bool isIdentical(const std::shared_ptr<T>& held, const std::shared_ptr<T>& value) {
    return held == value;
}

// Stores value in field and, when that was a change, emits owner's changed(old, new).
template <typename Owner, typename T, typename Signal>
void assignNotifying(Owner* owner, T& field, T value, Signal changed) {
    if (isIdentical(field, value))
        return;
    const T oldValue = std::exchange(field, std::move(value));
    const T newValue = field;
    (owner->*changed)(oldValue, newValue);
}

} // namespace lumeth
