#include "platform/device/FirstFrameProbe.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace lumeth {

namespace {

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

qint64 g_mainAt = 0;

// A window's frame is painted while its expose or update request is handled: the widgets' paint
// events, then the flush to the screen. The watch lets that event through itself, so that it knows
// when the handling is over.
class FrameWatch final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint && watched->isWidgetType())
            m_painted = true;
        const bool frame = type == QEvent::Expose || type == QEvent::UpdateRequest;
        if (!frame || m_delivering)
            return false;
        m_delivering = true;
        m_painted = false;
        QCoreApplication::sendEvent(watched, event);
        m_delivering = false;
        if (m_painted) {
            std::printf("main %lld\nfirstframe %lld\n", static_cast<long long>(g_mainAt),
                        static_cast<long long>(monotonicNs()));
            std::fflush(stdout);
            // Nothing after the first frame is being measured; whatever the app was waiting for
            // (the store, the network) is not waited for.
            std::_Exit(0);
        }
        return true;
    }

private:
    bool m_delivering = false;
    bool m_painted = false;
};

void watchFrames() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FrameWatch(application));
}

} // namespace

void FirstFrameProbe::arm() {
    if (qEnvironmentVariableIsEmpty("LUMETH_FIRST_FRAME_PROBE"))
        return;
    g_mainAt = monotonicNs();
    // Runs as soon as the application object exists.
    qAddPreRoutine(&watchFrames);
}

} // namespace lumeth
