/*
 * Drives a RepeatingTimer through start, stop and reset and checks the running state, the tick
 * count and the signals after each step. Ticks come only while the event loop runs, so the tests
 * wait with QTRY_VERIFY until enough have arrived rather than for a fixed time. Each test makes
 * its own timer, so no count carries over from one to the next.
 */
#include "platform/timer/RepeatingTimer.h"

#include <QSignalSpy>
#include <QTest>

using lumeth::RepeatingTimer;

namespace {

// Short enough to keep the test quick; only counts are checked, never durations.
constexpr int kDelayMs = 5;

} // namespace

class tst_RepeatingTimer : public QObject {
    Q_OBJECT

private slots:
    void newTimerIsStopped();
    void ticksCountUpWhileRunning();
    void stopKeepsTheCount();
    void startWhileRunningKeepsTheCount();
    void startedOnlyFromStopped();
    void resetStopsAndClearsTheCount_data();
    void resetStopsAndClearsTheCount();
};

void tst_RepeatingTimer::newTimerIsStopped() {
    RepeatingTimer defaults;
    QCOMPARE(defaults.delay(), 1000);
    QVERIFY(!defaults.isRunning());
    QCOMPARE(defaults.currentCount(), 0);
}

void tst_RepeatingTimer::ticksCountUpWhileRunning() {
    RepeatingTimer timer(kDelayMs);
    QSignalSpy ticks(&timer, &RepeatingTimer::ticked);
    timer.start();
    QVERIFY(timer.isRunning());
    QTRY_VERIFY(ticks.count() >= 3);
    timer.stop();
    // Every tick reports the count after it: 1, 2, 3, ...
    for (int i = 0; i < ticks.count(); ++i)
        QCOMPARE(ticks[i][0].toInt(), i + 1);
    // The loop does not run between stop() and this line, so the spy and the timer must agree
    // exactly.
    QCOMPARE(timer.currentCount(), ticks.count());
}

void tst_RepeatingTimer::stopKeepsTheCount() {
    RepeatingTimer timer(kDelayMs);
    timer.start();
    QTRY_VERIFY(timer.currentCount() >= 2);
    timer.stop();
    QVERIFY(!timer.isRunning());
    const int kept = timer.currentCount();
    // Waits six delays, 6 * 5 = 30 ms, so that a timer still running would have ticked and changed
    // the count.
    QTest::qWait(kDelayMs * 6);
    QCOMPARE(timer.currentCount(), kept);

    timer.start();
    QTRY_VERIFY(timer.currentCount() > kept);
    QVERIFY(timer.currentCount() > 2);
}

void tst_RepeatingTimer::startWhileRunningKeepsTheCount() {
    RepeatingTimer timer(kDelayMs);
    timer.start();
    QTRY_VERIFY(timer.currentCount() >= 2);
    const int before = timer.currentCount();
    timer.start();
    QVERIFY(timer.isRunning());
    QVERIFY(timer.currentCount() >= before);
}

void tst_RepeatingTimer::startedOnlyFromStopped() {
    RepeatingTimer timer(kDelayMs);
    QSignalSpy started(&timer, &RepeatingTimer::started);
    timer.start();
    QCOMPARE(started.size(), 1);
    timer.start();
    QCOMPARE(started.size(), 1);
    timer.stop();
    timer.start();
    QCOMPARE(started.size(), 2);
    timer.reset();
    QCOMPARE(started.size(), 2);
}

void tst_RepeatingTimer::resetStopsAndClearsTheCount_data() {
    QTest::addColumn<bool>("running");
    QTest::newRow("while running") << true;
    QTest::newRow("while stopped") << false;
}

void tst_RepeatingTimer::resetStopsAndClearsTheCount() {
    QFETCH(bool, running);

    RepeatingTimer timer(kDelayMs);
    timer.start();
    // Gets past zero first, since otherwise the zero expected after reset() would prove nothing.
    QTRY_VERIFY(timer.currentCount() >= 2);
    if (!running)
        timer.stop();
    timer.reset();
    QVERIFY(!timer.isRunning());
    QCOMPARE(timer.currentCount(), 0);
    QTest::qWait(kDelayMs * 6);
    QCOMPARE(timer.currentCount(), 0);

    // Attached after the reset, so its first entry is the first tick of the new run. That tick
    // must carry 1, not go on from the old count.
    QSignalSpy ticks(&timer, &RepeatingTimer::ticked);
    timer.start();
    QTRY_VERIFY(!ticks.isEmpty());
    QCOMPARE(ticks[0][0].toInt(), 1);
}

// Timers need an event loop, so a core application (no GUI).
QTEST_GUILESS_MAIN(tst_RepeatingTimer)
#include "tst_RepeatingTimer.moc"
