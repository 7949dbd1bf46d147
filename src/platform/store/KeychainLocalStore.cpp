/*
 * Turns each read and change into an asynchronous keychain job bounded by a timer. Changes queue
 * in m_changes and startNextChange runs one at a time; changeEnded or the time-out clears
 * m_runningChange and calls it again, until the empty queue releases the loops in waitForWrites. A
 * read drains that queue first, then blocks in a local loop until its own job ends or the time-out
 * passes.
 */
#include "platform/store/KeychainLocalStore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace lumeth {

KeychainLocalStore::KeychainLocalStore(const QString& service, QObject* parent, int timeoutMs)
    : QObject(parent)
    , m_service(service)
    , m_timeoutMs(timeoutMs) {}

KeychainLocalStore::~KeychainLocalStore() {
    // Jobs and timers end through an event loop, which needs the application object.
    if (QCoreApplication::instance())
        waitForWrites();
}

std::optional<QByteArray> KeychainLocalStore::item(const QString& name) {
    // A read must see the writes asked for before it.
    waitForWrites();

    auto* job = new QKeychain::ReadPasswordJob(m_service, this);
    // The result is read after the job has finished, so the job must outlive its own end; each
    // path below arranges its deletion.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(name);
    if (!wait(job)) {
        qWarning("Keychain: no answer when reading item \"%s\"", qPrintable(name));
        job->setAutoDelete(true); // goes once it ends, if ever
        return std::nullopt;
    }
    std::optional<QByteArray> data;
    if (job->error() == QKeychain::NoError)
        data = job->binaryData();
    else if (job->error() != QKeychain::EntryNotFound)
        qWarning("Keychain: could not read item \"%s\" (%s)", qPrintable(name),
                 qPrintable(job->errorString()));
    job->deleteLater();
    return data;
}

void KeychainLocalStore::setItem(const QString& name, const QByteArray& data) {
    m_changes.append({name, data});
    startNextChange();
}

void KeychainLocalStore::removeItem(const QString& name) {
    m_changes.append({name, std::nullopt});
    startNextChange();
}

void KeychainLocalStore::waitForWrites() {
    if (!m_runningChange && m_changes.isEmpty())
        return;
    // Each change gives up after the time-out, so this wait ends.
    QEventLoop loop;
    m_waitingForWrites.append(&loop);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_waitingForWrites.removeOne(&loop);
}

void KeychainLocalStore::startNextChange() {
    if (m_runningChange)
        return;
    if (m_changes.isEmpty()) {
        // Waits can nest, since a local loop delivers events that may wait in turn; all of them
        // end once the queue is drained.
        for (QEventLoop* loop : std::as_const(m_waitingForWrites))
            loop->quit();
        return;
    }
    const Change change = m_changes.takeFirst();
    QKeychain::Job* job = nullptr;
    if (change.data) {
        auto* write = new QKeychain::WritePasswordJob(m_service, this);
        write->setBinaryData(*change.data);
        job = write;
    } else {
        job = new QKeychain::DeletePasswordJob(m_service, this);
    }
    job->setInsecureFallback(false);
    job->setKey(change.name);
    m_runningChange = job;
    connect(job, &QKeychain::Job::finished, this, &KeychainLocalStore::changeEnded);
    QTimer::singleShot(m_timeoutMs, job, [this, job, name = change.name] {
        // Deleting the job, the timer's context, cancels this call; the check covers a job that
        // has ended but is not deleted yet.
        if (m_runningChange != job)
            return;
        qWarning("Keychain: no answer when changing item \"%s\"", qPrintable(name));
        disconnect(job, nullptr, this, nullptr);
        m_runningChange = nullptr;
        startNextChange();
    });
    job->start();
}

void KeychainLocalStore::changeEnded(QKeychain::Job* job) {
    if (job != m_runningChange)
        return;
    m_runningChange = nullptr;
    const bool removal = qobject_cast<QKeychain::DeletePasswordJob*>(job) != nullptr;
    // Removing an item that is not there leaves the state asked for, so it counts as success.
    if (job->error() != QKeychain::NoError && !(removal && job->error() == QKeychain::EntryNotFound))
        qWarning("Keychain: could not change item \"%s\" (%s)", qPrintable(job->key()),
                 qPrintable(job->errorString()));
    startNextChange();
}

bool KeychainLocalStore::wait(QKeychain::Job* job) {
    QEventLoop loop;
    bool ended = false;
    connect(job, &QKeychain::Job::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(m_timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // If the job ended inside start(), the quit came before the loop ran and had no effect;
    // entering it now would last until the time-out.
    if (!ended)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return ended;
}

} // namespace lumeth
