#pragma once

// What every benchmark program shares: one clock for all processes, the resident set, and an
// application object that tells when a widget has handled a paint event.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <functional>

namespace lumeth::bench {

// Nanoseconds on the system's monotonic clock. It is the same clock in every process, so the
// runner's launch time and a child's paint time can be subtracted.
inline qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A figure of this process's /proc/self/status in kB: "VmRSS" (the resident set), "RssAnon"
// (its heap and other private memory), "RssFile" (mapped files: code and read-only data); 0 when
// it cannot be read.
inline qint64 statusKb(const QByteArray& field = "VmRSS") {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = field + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// One result line on standard output: "<name> <value>", read by the runner.
inline void report(const char* name, qint64 value) {
    QTextStream out(stdout);
    out << name << ' ' << value << Qt::endl;
}

// The pages of this process that no other process maps, in kB, from /proc/self/smaps_rollup
// (its private clean and private dirty pages); 0 when it cannot be read.
inline qint64 privateKb() {
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    qint64 total = 0;
    for (QByteArray line = rollup.readLine(); !line.isEmpty(); line = rollup.readLine()) {
        if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:"))
            total += line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return total;
}

// The resident set in kB, its anonymous and file-backed parts, and its private (unshared) pages, as
// result lines.
inline void reportResident() {
    report("rss", statusKb("VmRSS"));
    report("rssanon", statusKb("RssAnon"));
    report("rssfile", statusKb("RssFile"));
    report("private", privateKb());
}

// A QApplication that calls painted(widget, time) once a widget has handled a QEvent::Paint, so
// "painted" means the paint handler has finished, not merely that the paint was asked for; and
// framed(time) once a window's expose or update request in which widgets painted has been handled:
// the whole frame painted and flushed.
class PaintWatchApplication : public QApplication {
public:
    using QApplication::QApplication;

    std::function<void(QObject*, qint64)> painted;
    std::function<void(qint64)> framed;

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool frame = !m_inFrame && (type == QEvent::Expose || type == QEvent::UpdateRequest);
        if (frame) {
            m_inFrame = true;
            m_framePainted = false;
        }
        const bool handled = QApplication::notify(receiver, event);
        if (type == QEvent::Paint) {
            m_framePainted = true;
            if (painted)
                painted(receiver, monotonicNs());
        }
        if (frame) {
            m_inFrame = false;
            if (m_framePainted && framed)
                framed(monotonicNs());
        }
        return handled;
    }

    static PaintWatchApplication* instance() { return static_cast<PaintWatchApplication*>(qApp); }

private:
    bool m_inFrame = false;
    bool m_framePainted = false;
};

// Runs action, then the event loop until a widget that matches has painted; returns the time of
// that paint, or -1 after timeoutMs without one. The watch starts before action, since some
// platforms paint a window that is being shown before show() returns.
inline qint64 waitForPaint(const std::function<bool(QObject*)>& matches,
                           const std::function<void()>& action = {}, int timeoutMs = 10'000) {
    auto* application = PaintWatchApplication::instance();
    QEventLoop loop;
    qint64 paintedAt = -1;
    auto previous = application->painted;
    application->painted = [&](QObject* receiver, qint64 time) {
        if (previous)
            previous(receiver, time);
        if (paintedAt < 0 && matches(receiver)) {
            paintedAt = time;
            loop.quit();
        }
    };
    if (action)
        action();
    if (paintedAt < 0) {
        // A timer that goes with this wait: a single-shot one would live on until it fires, and
        // a run of many waits would keep as many of them in the process being measured.
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(timeoutMs);
        loop.exec();
    }
    application->painted = previous;
    return paintedAt;
}

// The same for one widget; -1 at once for none.
inline qint64 waitForPaint(QWidget* target, const std::function<void()>& action = {}) {
    if (!target)
        return -1;
    const QPointer<QWidget> watched(target);
    return waitForPaint([&watched](QObject* receiver) { return receiver == watched.data(); }, action);
}

// Runs the event loop until nothing is pending any more (posted events, a layout pass, a paint).
inline void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace lumeth::bench
