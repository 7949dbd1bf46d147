#pragma once

#include <QByteArrayList>
#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace lumeth::testing {

// Spies on every signal that an object's own classes declare (not QObject's), so a test can see
// which notifications an action raised and that no other one was raised.
class SignalRecorder {
public:
    explicit SignalRecorder(const QObject* object) {
        const QMetaObject* meta = object->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            m_names.append(method.name());
            m_spies.push_back(std::make_unique<QSignalSpy>(object, method));
        }
    }

    // The names of the signals raised so far, once per emission, in declaration order.
    [[nodiscard]] QByteArrayList raised() const {
        QByteArrayList names;
        for (std::size_t i = 0; i < m_spies.size(); ++i) {
            for (qsizetype n = 0; n < m_spies[i]->count(); ++n)
                names.append(m_names[qsizetype(i)]);
        }
        return names;
    }

    [[nodiscard]] bool isValid() const {
        for (const auto& spy : m_spies) {
            if (!spy->isValid())
                return false;
        }
        return !m_spies.empty();
    }

private:
    QByteArrayList m_names;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace lumeth::testing
