#include "platform/store/SecretStoreThread.h"

#include <QCoreApplication>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <deque>

namespace lumeth {

namespace {

// The work runs strictly one piece after another, in the order it was posted. A store waits for
// its answers in local event loops, which deliver posted events; so the work is kept in a queue of
// its own, and a piece posted meanwhile waits for the one that waits.
struct Worker {
    QThread* thread = nullptr;
    QObject* context = nullptr; // lives on thread; receives the wake-ups
    QMutex mutex;
    std::deque<std::function<void()>> queue;
    bool running = false; // on thread only
};

QMutex g_mutex;
Worker* g_worker = nullptr;

void runQueued(Worker* worker) {
    if (worker->running)
        return;
    worker->running = true;
    for (;;) {
        std::function<void()> work;
        {
            const QMutexLocker lock(&worker->mutex);
            if (worker->queue.empty())
                break;
            work = std::move(worker->queue.front());
            worker->queue.pop_front();
        }
        work();
    }
    worker->running = false;
}

void enqueue(Worker* worker, std::function<void()> work) {
    {
        const QMutexLocker lock(&worker->mutex);
        worker->queue.push_back(std::move(work));
    }
    QMetaObject::invokeMethod(
        worker->context, [worker] { runQueued(worker); }, Qt::QueuedConnection);
}

void stop() {
    Worker* worker = nullptr;
    {
        const QMutexLocker lock(&g_mutex);
        worker = std::exchange(g_worker, nullptr);
    }
    if (!worker)
        return;
    // After the work still queued, and from the thread itself: a quit from outside would also end
    // the local event loops in which a store waits for its answers.
    enqueue(worker, [thread = worker->thread] { thread->quit(); });
    worker->thread->wait();
    delete worker->context;
    delete worker->thread;
    delete worker;
}

Worker* running() {
    const QMutexLocker lock(&g_mutex);
    if (!g_worker) {
        g_worker = new Worker;
        g_worker->thread = new QThread();
        g_worker->thread->setObjectName(QStringLiteral("secret store"));
        g_worker->context = new QObject();
        g_worker->context->moveToThread(g_worker->thread);
        g_worker->thread->start();
        qAddPostRoutine(stop);
    }
    return g_worker;
}

} // namespace

void SecretStoreThread::post(std::function<void()> work) {
    enqueue(running(), std::move(work));
}

void SecretStoreThread::adopt(QObject* object) {
    object->moveToThread(running()->thread);
}

QThread* SecretStoreThread::thread() {
    return running()->thread;
}

} // namespace lumeth
