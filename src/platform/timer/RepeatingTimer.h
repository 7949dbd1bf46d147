#pragma once

#include <QObject>

class QTimer;

namespace lumeth {

// A timer that ticks every delay() milliseconds until stopped, counting its ticks. Stopping keeps
// the count, so a later start() carries on from it; only reset() brings it back to 0.
class RepeatingTimer : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RepeatingTimer)

public:
    explicit RepeatingTimer(int delay = 1000, QObject* parent = nullptr);

    [[nodiscard]] int delay() const;
    void setDelay(int delay);

    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] int currentCount() const { return m_currentCount; }

    // Starting a running timer changes nothing; it does not restart the current interval.
    void start();
    void stop();
    // Stops the timer and sets the tick count back to 0.
    void reset();

signals:
    void ticked(int currentCount);
    // A stopped timer began to run.
    void started();

private:
    void onTimeout();

    QTimer* m_timer;
    int m_currentCount = 0;
};

} // namespace lumeth
