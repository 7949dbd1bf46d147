#pragma once

#include <QObject>
#include <QString>

namespace lumeth {

// A request under way. It ends exactly once: with finished(body) or with failed(reason); whatever
// is reported after that is ignored. Whoever starts the request owns the object (as its parent) and
// may delete it once it has ended; listeners must not keep it. The outcome is kept, so that whoever
// receives a request that ended before it could connect still learns how it ended.
class PendingRequest : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PendingRequest)

public:
    explicit PendingRequest(QObject* parent = nullptr);

    [[nodiscard]] bool isEnded() const { return m_ended; }
    [[nodiscard]] bool hasFailed() const { return m_failed; }
    [[nodiscard]] const QString& body() const { return m_body; }
    [[nodiscard]] const QString& reason() const { return m_reason; }

    void finish(const QString& body);
    void fail(const QString& reason);

signals:
    void finished(const QString& body);
    void failed(const QString& reason);

private:
    bool m_ended = false;
    bool m_failed = false;
    QString m_body;
    QString m_reason;
};

} // namespace lumeth
