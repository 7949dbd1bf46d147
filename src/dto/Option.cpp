/*
 * Each setter passes its field, the new value and the matching signal to assignNotifying, so
 * neither assigns directly.
 */
#include "dto/Option.h"

#include "dto/ChangeNotification.h"

namespace lumeth {

Option::Option(const QString& value)
    : m_value(value) {}

void Option::setValue(const QString& value) {
    assignNotifying(this, m_value, value, &Option::valueChanged);
}

void Option::setSelected(bool selected) {
    assignNotifying(this, m_selected, selected, &Option::selectedChanged);
}

} // namespace lumeth
