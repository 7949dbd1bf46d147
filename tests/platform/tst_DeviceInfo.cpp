/*
 * Checks how the device's density class, application size and runtime version are found, and how
 * command line flags replace them. The overrides are static state behind DeviceInfo, set directly,
 * through a ScopedDeviceOverride or by applying parsed DeviceArguments, and the queries are
 * expected to show the current value at each call. Parsing is tested apart from applying: parse()
 * only inspects the returned object, while the last test follows flags into DeviceInfo. Because
 * the state outlives a test function, it has to be cleared between tests.
 */
#include "platform/device/DeviceArguments.h"
#include "platform/device/DeviceInfo.h"

#include <QTest>
#include <QWidget>

using lumeth::DeviceArguments;
using lumeth::DeviceInfo;
using lumeth::ScopedDeviceOverride;

class tst_DeviceInfo : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this after each test function and after each data row, also when one fails.
    // Without it an override set in one test would still answer the queries of the next.
    void cleanup() { DeviceInfo::clearOverrides(); }

    void classifyDpi_data();
    void classifyDpi();
    void densityClassOf_data();
    void densityClassOf();
    void overridesAreReadAtEachCall();
    void applicationSizeFollowsTheApplicationWidget();
    void scopedOverrideRestoresThePreviousOnes();
    void isIOS_data();
    void isIOS();
    void parse_data();
    void parse();
    void applySetsOnlyTheGivenFlags();
};

void tst_DeviceInfo::classifyDpi_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("densityClass");

    // The lower bound of each class belongs to it: 199.9 still gives 160, while 200.0 gives 240.
    // There is no class above 480, so 640 dpi gives 480 as well.
    QTest::newRow("low density phone") << 120.0 << 160;
    QTest::newRow("just below 200") << 199.9 << 160;
    QTest::newRow("200 is high") << 200.0 << 240;
    QTest::newRow("just below 280") << 279.9 << 240;
    QTest::newRow("280 is extra high") << 280.0 << 320;
    QTest::newRow("just below 400") << 399.9 << 320;
    QTest::newRow("400 is 480") << 400.0 << 480;
    QTest::newRow("very dense screen") << 640.0 << 480;
}

void tst_DeviceInfo::classifyDpi() {
    QFETCH(double, dpi);
    QFETCH(int, densityClass);
    QCOMPARE(DeviceInfo::classifyDpi(dpi), densityClass);
}

void tst_DeviceInfo::densityClassOf_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("densityClass");

    // The density counts only on AND and IOS. The three desktop platforms give 240 at 96, 144 and
    // 330 dpi alike, although classifyDpi() would put 96 at 160 and 330 at 320.
    QTest::newRow("desktop monitor at 96 dpi") << "LNX" << 96.0 << 240;
    QTest::newRow("dense desktop monitor") << "MAC" << 330.0 << 240;
    QTest::newRow("Windows monitor") << "WIN" << 144.0 << 240;
    QTest::newRow("low density Android phone") << "AND" << 150.0 << 160;
    QTest::newRow("dense Android phone") << "AND" << 420.0 << 480;
    // Falls in the range from 280 up to 400, so the phone platforms go by the same limits as
    // classifyDpi().
    QTest::newRow("iPhone") << "IOS" << 326.0 << 320;
}

void tst_DeviceInfo::densityClassOf() {
    QFETCH(QString, platform);
    QFETCH(double, dpi);
    QFETCH(int, densityClass);
    QCOMPARE(DeviceInfo::densityClassOf(platform, dpi), densityClass);
}

void tst_DeviceInfo::overridesAreReadAtEachCall() {
    DeviceInfo::setDensityOverride(160);
    DeviceInfo::setApplicationSizeOverride(QSize(320, 480));
    QCOMPARE(DeviceInfo::densityClass(), 160);
    QCOMPARE(DeviceInfo::applicationWidth(), 320);

    // A turn to landscape is seen by the next question.
    DeviceInfo::setApplicationSizeOverride(QSize(480, 320));
    QCOMPARE(DeviceInfo::applicationWidth(), 480);
    QCOMPARE(DeviceInfo::applicationHeight(), 320);

    // An override is returned as given, not fitted to a known class: 640 comes back as 640, though
    // classifyDpi() never goes above 480 in its rows.
    DeviceInfo::setDensityOverride(640);
    QCOMPARE(DeviceInfo::densityClass(), 640);

    DeviceInfo::setRuntimeVersionOverride(QStringLiteral("IOS 17.2"));
    QCOMPARE(DeviceInfo::runtimeVersion(), QStringLiteral("IOS 17.2"));

    // Cleared in mid-test so that the checks below see the detected values. The version check
    // expects the LNX prefix, so it holds only where the running platform reports that.
    DeviceInfo::clearOverrides();
    QVERIFY(DeviceInfo::runtimeVersion().startsWith(u"LNX "));
    // Without --density the desktop's window is the 240 phone, whatever the monitor's density.
    QCOMPARE(DeviceInfo::densityClass(), 240);
}

void tst_DeviceInfo::applicationSizeFollowsTheApplicationWidget() {
    QWidget application;
    application.resize(480, 800);
    DeviceInfo::setApplicationWidget(&application);
    QCOMPARE(DeviceInfo::applicationSize(), QSize(480, 800));

    // The widget isn't registered again: its size is read when asked for, not stored by
    // setApplicationWidget(). A resize of a hidden widget changes its size() at once, so no event
    // loop is needed.
    application.resize(800, 480);
    QCOMPARE(DeviceInfo::applicationSize(), QSize(800, 480));

    // An explicit size wins over the widget, which is still 800x480 here.
    DeviceInfo::setApplicationSizeOverride(QSize(320, 240));
    QCOMPARE(DeviceInfo::applicationSize(), QSize(320, 240));
    // The widget is a local variable, so it is withdrawn before it goes out of scope.
    DeviceInfo::setApplicationWidget(nullptr);
}

void tst_DeviceInfo::scopedOverrideRestoresThePreviousOnes() {
    DeviceInfo::setDensityOverride(240);
    DeviceInfo::setApplicationSizeOverride(QSize(480, 800));
    {
        ScopedDeviceOverride narrow(160, QSize(320, 480), QStringLiteral("AND 14"));
        QCOMPARE(DeviceInfo::densityClass(), 160);
        QCOMPARE(DeviceInfo::applicationWidth(), 320);
        QCOMPARE(DeviceInfo::runtimeVersion(), QStringLiteral("AND 14"));
        {
            // Only the density is given, so the size and version set by the enclosing scope stay
            // in force. When this scope ends the density returns to 160, the value just outside
            // it, not to the 240 set at the start.
            ScopedDeviceOverride dense(480);
            QCOMPARE(DeviceInfo::densityClass(), 480);
            QCOMPARE(DeviceInfo::applicationWidth(), 320);
        }
        QCOMPARE(DeviceInfo::densityClass(), 160);
    }
    QCOMPARE(DeviceInfo::densityClass(), 240);
    QCOMPARE(DeviceInfo::applicationSize(), QSize(480, 800));
    // No version override existed before the scopes, so the restored state is an unset one, not an
    // empty string.
    QVERIFY(!DeviceInfo::runtimeVersionOverride());
}

void tst_DeviceInfo::isIOS_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("ios");

    // The version must begin with "IOS" in capitals. Nothing needs to follow the word, but text
    // before it or lower case letters make the answer false.
    QTest::newRow("iOS") << "IOS 17.2" << true;
    QTest::newRow("bare word") << "IOS" << true;
    QTest::newRow("Android") << "AND 14" << false;
    QTest::newRow("lower case") << "ios 17" << false;
    QTest::newRow("not at the start") << "X IOS" << false;
}

void tst_DeviceInfo::isIOS() {
    QFETCH(QString, version);
    QFETCH(bool, ios);
    // The two nullopt values leave density and size alone, and the version goes back to its former
    // state when the row ends.
    ScopedDeviceOverride device(std::nullopt, std::nullopt, version);
    QCOMPARE(DeviceInfo::isIOS(), ios);
}

void tst_DeviceInfo::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("density");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("errors");

    const QStringList none;
    // In these rows 0, QSize() and QString() stand for a flag that was not set. QSize() is -1 by
    // -1, so it can't be mistaken for a parsed size.
    QTest::newRow("nothing") << none << 0 << QSize() << QString() << none << 0;
    QTest::newRow("all three, separate values")
        << QStringList{"lumeth", "--density", "240", "--size", "480x800", "--os", "IOS 17.2"} << 240
        << QSize(480, 800) << "IOS 17.2" << QStringList{"lumeth"} << 0;
    // The equals form keeps flag and value in one argument, so each list entry is a whole flag.
    // The X between width and height may be a capital.
    QTest::newRow("all three, with equals") << QStringList{"--density=160", "--size=320X480", "--os=AND 14"}
                                            << 160 << QSize(320, 480) << "AND 14" << none << 0;
    QTest::newRow("other arguments kept in order")
        << QStringList{"-x", "--density", "320", "file", "--verbose"} << 320 << QSize() << QString()
        << QStringList{"-x", "file", "--verbose"} << 0;
    // The class needn't be one of the four with a bitmap slot: 120 is accepted as it stands.
    QTest::newRow("any positive class")
        << QStringList{"--density", "120"} << 120 << QSize() << QString() << none << 0;
    // A refused value is still consumed: neither the flag nor its value shows up among the
    // remaining arguments, and the flag stays unset.
    QTest::newRow("density zero") << QStringList{"--density", "0"} << 0 << QSize() << QString() << none << 1;
    QTest::newRow("density not a number")
        << QStringList{"--density", "hdpi"} << 0 << QSize() << QString() << none << 1;
    QTest::newRow("density without value")
        << QStringList{"--density"} << 0 << QSize() << QString() << none << 1;
    QTest::newRow("size without height")
        << QStringList{"--size", "480"} << 0 << QSize() << QString() << none << 1;
    QTest::newRow("size zero wide") << QStringList{"--size=0x800"} << 0 << QSize() << QString() << none << 1;
    QTest::newRow("size with junk") << QStringList{"--size", "480x800px"} << 0 << QSize() << QString() << none
                                    << 1;
    // Leading zeros are dropped and the number is read as decimal, so 0480 is 480.
    QTest::newRow("size with leading zeros")
        << QStringList{"--size", "0480x0800"} << 0 << QSize(480, 800) << QString() << none << 0;
    // A single newline at the end is tolerated, unlike the "px" in the junk row above.
    QTest::newRow("size with one trailing newline")
        << QStringList{"--size", "480x800\n"} << 0 << QSize(480, 800) << QString() << none << 0;
    QTest::newRow("size without width")
        << QStringList{"--size", "x800"} << 0 << QSize() << QString() << none << 1;
    QTest::newRow("size with two crosses")
        << QStringList{"--size", "480x800x2"} << 0 << QSize() << QString() << none << 1;
    // Signs are refused on either side, even though QString::toInt() by itself would take "+480"
    // as 480.
    QTest::newRow("size with a sign")
        << QStringList{"--size", "+480x800"} << 0 << QSize() << QString() << none << 1;
    QTest::newRow("size with a sign on the height")
        << QStringList{"--size", "480x+800"} << 0 << QSize() << QString() << none << 1;
    QTest::newRow("size with a space")
        << QStringList{"--size", "480 x800"} << 0 << QSize() << QString() << none << 1;
    // These characters are decimal digits in Unicode but not in ASCII, and only ASCII digits make
    // a size.
    QTest::newRow("size in other digits")
        << QStringList{"--size", QString::fromUtf8("\u0664\u0668\u0660x\u0668\u0660\u0660")} << 0 << QSize()
        << QString() << none << 1;
    // The width exceeds the 32-bit int maximum of 2147483647, so it must be reported as an error
    // instead of wrapping to some other number.
    QTest::newRow("size too large") << QStringList{"--size", "99999999999x800"} << 0 << QSize() << QString()
                                    << none << 1;
    QTest::newRow("empty os") << QStringList{"--os="} << 0 << QSize() << QString() << none << 1;
    // One bad flag doesn't stop the parsing: the size is reported as an error and the density
    // after it is still read.
    QTest::newRow("one bad, one good")
        << QStringList{"--size", "big", "--density", "480"} << 480 << QSize() << QString() << none << 1;
}

void tst_DeviceInfo::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(int, density);
    QFETCH(QSize, size);
    QFETCH(QString, os);
    QFETCH(QStringList, remaining);
    QFETCH(int, errors);

    const DeviceArguments parsed = DeviceArguments::parse(arguments);
    // value_or() folds an unset optional into the same placeholder that the rows use.
    QCOMPARE(parsed.density.value_or(0), density);
    QCOMPARE(parsed.size.value_or(QSize()), size);
    QCOMPARE(parsed.os.value_or(QString()), os);
    QCOMPARE(parsed.remaining, remaining);
    QCOMPARE(parsed.errors.size(), errors);
    QCOMPARE(parsed.isValid(), errors == 0);
}

void tst_DeviceInfo::applySetsOnlyTheGivenFlags() {
    // Set beforehand to show that applying flags without --size leaves this size in place. The
    // second apply() proves the same for the density, which stays 320.
    DeviceInfo::setApplicationSizeOverride(QSize(600, 1024));
    DeviceArguments::parse({"--density", "320", "--os", "IOS 16"}).apply();
    QCOMPARE(DeviceInfo::densityClass(), 320);
    QCOMPARE(DeviceInfo::runtimeVersion(), QStringLiteral("IOS 16"));
    QCOMPARE(DeviceInfo::applicationSize(), QSize(600, 1024));

    DeviceArguments::parse({"--size", "480x800"}).apply();
    QCOMPARE(DeviceInfo::applicationSize(), QSize(480, 800));
    QCOMPARE(DeviceInfo::densityClass(), 320);
}

// A QWidget can't be created without an application object, so this test needs the main function
// that sets one up.
QTEST_MAIN(tst_DeviceInfo)
#include "tst_DeviceInfo.moc"
