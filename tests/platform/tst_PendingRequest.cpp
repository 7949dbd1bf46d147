/*
 * Checks that a request ends once, with its first outcome, whatever is called on it later. Each
 * table row lists calls to finish or fail and the number of signals expected; the test plays them
 * on a new request, counts both signals and then reads the stored outcome.
 */
#include "platform/container/PendingRequest.h"

#include <QSignalSpy>
#include <QTest>

using lumeth::PendingRequest;

class tst_PendingRequest : public QObject {
    Q_OBJECT

private slots:
    void endsExactlyOnce_data();
    void endsExactlyOnce();
};

void tst_PendingRequest::endsExactlyOnce_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("failed");

    QTest::newRow("finish") << QStringList{"finish"} << 1 << 0;
    QTest::newRow("fail") << QStringList{"fail"} << 0 << 1;
    QTest::newRow("finish then fail") << QStringList{"finish", "fail"} << 1 << 0;
    // The later finish is ignored: finished stays at 0, failed at 1, and the request still counts
    // as failed.
    QTest::newRow("fail then finish") << QStringList{"fail", "finish"} << 0 << 1;
    QTest::newRow("finish twice") << QStringList{"finish", "finish"} << 1 << 0;
}

void tst_PendingRequest::endsExactlyOnce() {
    QFETCH(QStringList, steps);
    QFETCH(int, finished);
    QFETCH(int, failed);

    PendingRequest request;
    // The spies must be connected before the steps run, as the signals are counted from the first
    // call on.
    QSignalSpy finishedSpy(&request, &PendingRequest::finished);
    QSignalSpy failedSpy(&request, &PendingRequest::failed);
    QVERIFY(!request.isEnded());
    for (const QString& step : steps) {
        if (step == "finish")
            request.finish("body");
        else
            request.fail("reason");
    }
    QVERIFY(request.isEnded());
    QCOMPARE(finishedSpy.count(), finished);
    QCOMPARE(failedSpy.count(), failed);
    // Guarded because the spy holds no emission to read when the request failed.
    if (finished)
        QCOMPARE(finishedSpy.first().first().toString(), QString("body"));
    // The outcome stays readable for whoever gets the request after it ended.
    QCOMPARE(request.hasFailed(), failed == 1);
    // The text of the outcome that did not happen stays empty, so after "finish then fail" the
    // body is "body" and the reason is empty.
    QCOMPARE(request.body(), finished ? QString("body") : QString());
    QCOMPARE(request.reason(), failed ? QString("reason") : QString());
}

QTEST_APPLESS_MAIN(tst_PendingRequest)
#include "tst_PendingRequest.moc"
