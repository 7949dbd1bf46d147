/*
 * Checks three static helpers of Constants with tables of rows: seconds written as clock text, a
 * number padded with zeros, and a difficulty name turned into a code from 1 to 3. Each _data
 * method fills the table for the slot of the same name, which Qt Test runs once per row, so a new
 * case needs only a new row. The column names and types in the table must match the QFETCH lines,
 * or the fetch fails when the test runs.
 */
#include "utils/Constants.h"

#include <QTest>

#include <limits>

using lumeth::Constants;

class tst_Constants : public QObject {
    Q_OBJECT

private slots:
    void formatTime_data();
    void formatTime();
    void zeroPad_data();
    void zeroPad();
    void getDifficultyCode_data();
    void getDifficultyCode();
};

void tst_Constants::formatTime_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << qint64(0) << "00:00";
    QTest::newRow("one second") << qint64(1) << "00:01";
    QTest::newRow("59 s") << qint64(59) << "00:59";
    QTest::newRow("one minute") << qint64(60) << "01:00";
    QTest::newRow("207 s") << qint64(207) << "03:27";
    QTest::newRow("one hour less a second") << qint64(3599) << "59:59";
    // Hours appear from 3600 s on; below that the text has two parts, so 3599 gives 59:59.
    QTest::newRow("one hour") << qint64(3600) << "01:00:00";
    QTest::newRow("one hour and a second") << qint64(3601) << "01:00:01";
    QTest::newRow("one day less a second") << qint64(86399) << "23:59:59";
    // The hours are not wrapped into days or cut to two digits: 360000 / 3600 = 100.
    QTest::newRow("100 hours") << qint64(360000) << "100:00:00";
    QTest::newRow("negative reads as zero") << qint64(-5) << "00:00";
}

void tst_Constants::formatTime() {
    QFETCH(qint64, seconds);
    QFETCH(QString, expected);
    QCOMPARE(Constants::formatTime(seconds), expected);
}

void tst_Constants::zeroPad_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one digit to two") << 7.0 << 2 << "07";
    QTest::newRow("zero to two") << 0.0 << 2 << "00";
    QTest::newRow("exactly the width") << 42.0 << 2 << "42";
    QTest::newRow("longer is not shortened") << 123.0 << 2 << "123";
    // The fraction goes before the padding: 7.9 becomes 7, then 007. Rounding would give 008.
    QTest::newRow("fraction cut toward zero") << 7.9 << 3 << "007";
    QTest::newRow("width zero") << 5.0 << 0 << "5";
    QTest::newRow("NaN reads as zero") << std::numeric_limits<double>::quiet_NaN() << 2 << "00";
}

void tst_Constants::zeroPad() {
    QFETCH(double, number);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(Constants::zeroPad(number, width), expected);
}

void tst_Constants::getDifficultyCode_data() {
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<int>("expected");

    QTest::newRow("low") << Constants::DIFFICULTY_LOW << 1;
    QTest::newRow("medium") << Constants::DIFFICULTY_MEDIUM << 2;
    QTest::newRow("high") << Constants::DIFFICULTY_HIGH << 3;
    QTest::newRow("high as typed") << QStringLiteral("difficultyHigh") << 3;
    QTest::newRow("default difficulty") << Constants::DEFAULT_DIFFICULTY << 2;
    // Names are matched by exact letter case, and what does not match falls back to 1, the code of
    // low.
    QTest::newRow("other letter case") << QStringLiteral("DifficultyHigh") << 1;
    QTest::newRow("empty text") << QStringLiteral("") << 1;
    // A null QString, unlike the empty one above, though both must give 1.
    QTest::newRow("absent") << QString() << 1;
    QTest::newRow("unknown name") << QStringLiteral("difficultyExtreme") << 1;
}

void tst_Constants::getDifficultyCode() {
    QFETCH(QString, difficulty);
    QFETCH(int, expected);
    QCOMPARE(Constants::getDifficultyCode(difficulty), expected);
}

// No application object is made, so what is tested here must work without one and without an event
// loop.
QTEST_APPLESS_MAIN(tst_Constants)
#include "tst_Constants.moc"
