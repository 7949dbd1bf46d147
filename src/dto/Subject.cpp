/*
 * A name change goes through assignNotifying together with its signal, nameChanged.
 */
#include "dto/Subject.h"

#include "dto/ChangeNotification.h"

namespace lumeth {

Subject::Subject() = default;

void Subject::setName(const QString& name) {
    assignNotifying(this, m_name, name, &Subject::nameChanged);
}

} // namespace lumeth
