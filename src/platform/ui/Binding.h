#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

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

// The connections of one follower to one source, made together and dropped together: when the
// follower binds to another source, and when the group goes. A follower keeps the group as a member,
// so the connections end before the follower's own parts go and none runs into a half-destroyed
// follower.
//   m_modelBindings.bindTo(model, [this](PravikModel* bound) {
//       m_modelBindings.follow(bound, &PravikModel::timeValueChanged, [this] { invalidateProperties(); });
//   });
class BindingGroup {
    Q_DISABLE_COPY_MOVE(BindingGroup)

public:
    explicit BindingGroup(QObject* follower)
        : m_follower(follower) {}
    ~BindingGroup() { unbind(); }

    // Drops the connections to the source bound before and makes them to source by bind(source);
    // nothing while source is the one bound already. With no source the group stays unbound.
    template <class Source, class Bind> void bindTo(Source* source, Bind bind) {
        QObject* const object = source;
        if (object == m_source)
            return;
        unbind();
        m_source = object;
        if (source)
            bind(source);
    }

    // Adds a connection on which the follower follows source (see follow()).
    template <class Source, class Signal, class Apply>
    void follow(Source* source, Signal changed, Apply apply) {
        m_connections.append(lumeth::follow(m_follower, source, changed, std::move(apply)));
    }

    // Adds a connection of source's signal to slot, run in the follower's context.
    template <class Source, class Signal, class Slot>
    void connect(Source* source, Signal changed, Slot slot) {
        m_connections.append(QObject::connect(source, changed, m_follower, std::move(slot)));
    }

    // Drops every connection; the group is bound to nothing.
    void unbind() {
        for (const QMetaObject::Connection& connection : std::as_const(m_connections))
            QObject::disconnect(connection);
        m_connections.clear();
        m_source = nullptr;
    }

private:
    QObject* m_follower;
    QPointer<QObject> m_source;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace lumeth
