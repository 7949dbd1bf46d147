/*
 * Passes the parent to QObject, which deletes a parented list with it.
 */
#include "platform/collections/ObservableList.h"

namespace lumeth {

ObservableListBase::ObservableListBase(QObject* parent)
    : QObject(parent) {}

} // namespace lumeth
