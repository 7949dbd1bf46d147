#pragma once

#include <QObject>

#include <utility>

namespace lumeth {

// "A child follows its source": applies the source's value now and again at every change
// notification of the source, for as long as both the follower and the source live. The
// connection belongs to the follower.
//   follow(header, model, &PravikModel::timeValueChanged, [=] { header->setTimeValue(model->timeValue()); });
template <class Source, class Signal, class Apply>
QMetaObject::Connection follow(QObject* follower, Source* source, Signal changed, Apply apply) {
    apply();
    return QObject::connect(source, changed, follower, [apply = std::move(apply)](auto&&...) { apply(); });
}

} // namespace lumeth
