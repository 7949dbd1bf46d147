/*
 * Checks the sizes, text limits and images that LayoutUtils picks for a device, using data tables
 * whose rows pair a density class and application width with an expected result. QtTest runs
 * init() before each row, which puts the row's device into DeviceInfo as overrides. The test
 * function then calls LayoutUtils and compares, and cleanup() drops the overrides. DeviceInfo's
 * overrides are shared static state, so every table has to supply the two device columns that
 * init() fetches.
 */
#include "platform/device/DeviceInfo.h"
#include "skin/ImageAssets.h"
#include "utils/ISpecificConstants.h"
#include "utils/LayoutUtils.h"

#include <QTest>

using lumeth::DeviceInfo;
using lumeth::ImageAssets;
using lumeth::LayoutUtils;
using lumeth::ScopedDeviceOverride;

using Metric = double (*)();
// QTest carries column values through the meta-type system, so a function pointer needs this
// declaration before it can be used in addColumn and QFETCH.
Q_DECLARE_METATYPE(Metric)
Q_DECLARE_METATYPE(LayoutUtils::Banner)

namespace {

// The device contexts every table runs through: (density class, application width).
struct Device {
    // Becomes the second half of the row tag in fixedLengths_data(), after the metric's name.
    const char* name;
    int density;
    int width;
};
// Has the same density class as kWide160, so only the width tells them apart. The limit is
// inclusive: rows below show 320 still taking the old phone values and 321 no longer doing so.
constexpr Device kOldPhone{"old phone", 160, 320};
constexpr Device kWide160{"160 wider than 320", 160, 480};
constexpr Device k240{"240", 240, 480};
constexpr Device k320{"320", 320, 720};
constexpr Device k480{"480", 480, 1080};
// k120 and k640 lie below and above the four classes that have values of their own. Both are
// expected to give the same fallback, which shows that an unlisted class is not matched to its
// nearest neighbour.
constexpr Device k120{"class 120", 120, 240};
constexpr Device k640{"class 640", 640, 1440};

// Stands in for the edition constants: every bitmap getter names itself.
#define NAMED(ID)                                                                                            \
    QString ID() const override {                                                                            \
        return QStringLiteral(#ID);                                                                          \
    }
// Because each bitmap getter returns its own name, a comparison shows exactly which getter
// LayoutUtils called, without loading any image. The other constants are empty, zero or false, as
// the checks below compare only bitmap names.
class EditionBitmaps final : public lumeth::ISpecificConstants {
public:
    const lumeth::ObservableList<double>& NUM_QUESTIONS() const override { return m_counts; }
    double DEFAULT_NUM_QUESTIONS() const override { return 0; }
    QString BANNER_URL() const override { return {}; }
    QString SITE_URL() const override { return {}; }
    QString LOGIN_SERVICE_URL() const override { return {}; }
    QString QUESTIONS_SERVICE_URL() const override { return {}; }
    QString QUESTIONS_ALUMNS_SERVICE_URL() const override { return {}; }
    QString PROPERTIES() const override { return {}; }
    bool IS_LOGIN_ENABLED() const override { return false; }
    NAMED(BANNER_480X80)
    NAMED(BANNER_600X60)
    NAMED(BANNER_640X120)
    NAMED(BANNER_800X60)
    NAMED(LOGO_LOGIN_160_OLD)
    NAMED(LOGO_LOGIN_240)
    NAMED(LOGO_LOGIN_320)
    NAMED(LOGO_LOGIN_480)
    NAMED(HOME_BTN_UPSKIN_160)
    NAMED(HOME_BTN_UPSKIN_240)
    NAMED(HOME_BTN_UPSKIN_320)
    NAMED(HOME_BTN_UPSKIN_480)
    NAMED(HOME_BTN_DOWNSKIN_160)
    NAMED(HOME_BTN_DOWNSKIN_240)
    NAMED(HOME_BTN_DOWNSKIN_320)
    NAMED(HOME_BTN_DOWNSKIN_480)
    NAMED(ICON_DRUVEL_HEADER_160)
    NAMED(ICON_DRUVEL_HEADER_240)
    NAMED(ICON_DRUVEL_HEADER_320)
    NAMED(ICON_DRUVEL_HEADER_480)

private:
    // NUM_QUESTIONS() returns a reference, so the list has to live as long as the object instead
    // of being a temporary.
    lumeth::ObservableList<double> m_counts;
};
#undef NAMED

// Must be called first in a table, because row values are streamed in column order: density,
// width, then the table's own columns. The value types must match as well, which is why the rows
// write 320.0 for a double and 6u for a uint.
void addDeviceColumns() {
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("width");
}

} // namespace

// Each test slot is paired with a slot of the same name ending in _data, which QtTest calls once
// to build the table. The test slot then runs once per row, between init() and cleanup().
class tst_LayoutUtils : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Runs after a failed row too, so one row's device can't leak into the next.
    void cleanup() { DeviceInfo::clearOverrides(); }

    void fixedLengths_data();
    void fixedLengths();
    void optionsButtonImages_data();
    void optionsButtonImages();
    void editionImages_data();
    void editionImages();
    void adjustToCurrentDPI_data();
    void adjustToCurrentDPI();
    void startBtnWidth_data();
    void startBtnWidth();
    void customizeBtnPercentWidth_data();
    void customizeBtnPercentWidth();
    void calloutListHeight_data();
    void calloutListHeight();
    void subjectListRendererHeight_data();
    void subjectListRendererHeight();
    void detailStatementLenght_data();
    void detailStatementLenght();
    void timeTextSize_data();
    void timeTextSize();
    void subjectWidth_data();
    void subjectWidth();
    void banner_data();
    void banner();
};

void tst_LayoutUtils::init() {
    // Every table sets the device of its row; the width argument of an operation is separate from it.
    QFETCH(int, density);
    // QFETCH aborts the run when a column is missing, so a new test slot needs a table that calls
    // addDeviceColumns(), even if its result doesn't depend on the device.
    QFETCH(int, width);
    DeviceInfo::setDensityOverride(density);
    // Only the width varies between rows; the height is 800 throughout.
    DeviceInfo::setApplicationSizeOverride(QSize(width, 800));
}

// Crosses every metric with seven devices, so one Row yields seven test rows, tagged for example
// "getChartPadding, 320". Adding a metric takes one line with its six expected values.
void tst_LayoutUtils::fixedLengths_data() {
    addDeviceColumns();
    QTest::addColumn<Metric>("metric");
    QTest::addColumn<double>("expected");

    struct Row {
        const char* name;
        Metric metric;
        // otherClass is expected for both k120 and k640. It equals at240 in all rows but the last.
        double oldPhone, at160, at240, at320, at480, otherClass;
    };
    // The columns can't be derived from one another by a single factor. Many at480 values are
    // at320 times 1.5 with the fraction dropped, such as 135 * 1.5 = 202.5 giving 202, but the
    // header padding goes from 135 to 180. The wide 160 value can also exceed the 240 one, as with
    // 150 against 30 for getLoginHPaddings. The lambdas wrap operations that take an argument;
    // they capture nothing, so they convert to Metric.
    const Row rows[] = {
        {"getActionBarHeight", &LayoutUtils::getActionBarHeight, 84, 84, 112, 148, 222, 112},
        {"getAlertHeaderHeight", &LayoutUtils::getAlertHeaderHeight, 54, 54, 72, 108, 162, 72},
        {"getIncompleteAlertWidth", &LayoutUtils::getIncompleteAlertWidth, 280, 395, 395, 592, 888, 395},
        {"getSpinnerBoxSize", &LayoutUtils::getSpinnerBoxSize, 60, 90, 90, 135, 202, 90},
        {"getHomeBtnWidth", &LayoutUtils::getHomeBtnWidth, 62, 62, 83, 125, 187, 83},
        {"getHomeBtnHeight", &LayoutUtils::getHomeBtnHeight, 53, 53, 70, 105, 157, 70},
        {"getHeaderPaddingLeft", &LayoutUtils::getHeaderPaddingLeft, 67, 67, 90, 135, 180, 90},
        {"getOptionsBtnSize", &LayoutUtils::getOptionsBtnSize, 40, 40, 53, 80, 120, 53},
        {"getLoginHPaddings", &LayoutUtils::getLoginHPaddings, 20, 150, 30, 40, 60, 30},
        {"getLoginVPaddings", &LayoutUtils::getLoginVPaddings, 20, 30, 30, 40, 60, 30},
        {"getCalloutListItemHeight", &LayoutUtils::getCalloutListItemHeight, 58, 68, 68, 82, 136, 68},
        {"getQuestionExamSessionLbX", &LayoutUtils::getQuestionExamSessionLbX, 80, 80, 80, 90, 135, 80},
        {"getQuestionHeaderTxtY", &LayoutUtils::getQuestionHeaderTxtY, 15, 15, 15, 23, 34, 15},
        {"getQuestionQuestionTxtY", [] { return LayoutUtils::getQuestionQuestionTxtY(7); }, 45, 60, 60, 80,
         120, 60},
        {"getQuestionSubjectLbX", [] { return LayoutUtils::getQuestionSubjectLbX(7); }, 182, 192, 192, 230,
         276, 192},
        {"getQuestionPaddingBottom", &LayoutUtils::getQuestionPaddingBottom, 98, 110, 130, 195, 292, 130},
        {"getQuestionExtraPaddingBottom", &LayoutUtils::getQuestionExtraPaddingBottom, 180, 210, 240, 315,
         472, 240},
        {"getResponseItemHeight", &LayoutUtils::getResponseItemHeight, 51, 51, 68, 102, 153, 68},
        {"getResultSummaryWidth", &LayoutUtils::getResultSummaryWidth, 280, 456, 380, 456, 684, 380},
        {"getChartPadding", &LayoutUtils::getChartPadding, 10, 10, 13, 19, 28, 13},
        // 72 scaled from the 320 design and by 1.5: any other class is 320's 108, not 240's.
        {"getDetailRendererHeight", &LayoutUtils::getDetailRendererHeight, 54, 72, 86.4, 108, 162, 108},
    };
    for (const Row& row : rows) {
        // Pairs each device with its column by hand, so a new Device or a new Row field must be
        // added here to be tested.
        const std::pair<Device, double> cases[] = {
            {kOldPhone, row.oldPhone}, {kWide160, row.at160},  {k240, row.at240},     {k320, row.at320},
            {k480, row.at480},         {k120, row.otherClass}, {k640, row.otherClass}};
        for (const auto& [device, expected] : cases) {
            QTest::addRow("%s, %s", row.name, device.name)
                << device.density << device.width << row.metric << expected;
        }
    }
}

// QCOMPARE on doubles allows only a tiny relative error, so a result of 202.5 would fail against
// an expected 202.
void tst_LayoutUtils::fixedLengths() {
    QFETCH(Metric, metric);
    QFETCH(double, expected);
    QCOMPARE(metric(), expected);
}

// These getters take no edition constants, so the expected values are the ImageAssets constants
// themselves.
void tst_LayoutUtils::optionsButtonImages_data() {
    addDeviceColumns();
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");

    QTest::newRow("old phone") << 160 << 320 << ImageAssets::OPTIONS_BTN_UPSKIN_160
                               << ImageAssets::OPTIONS_BTN_DOWNSKIN_160;
    QTest::newRow("160") << 160 << 480 << ImageAssets::OPTIONS_BTN_UPSKIN_160
                         << ImageAssets::OPTIONS_BTN_DOWNSKIN_160;
    QTest::newRow("240") << 240 << 480 << ImageAssets::OPTIONS_BTN_UPSKIN_240
                         << ImageAssets::OPTIONS_BTN_DOWNSKIN_240;
    QTest::newRow("320") << 320 << 720 << ImageAssets::OPTIONS_BTN_UPSKIN_320
                         << ImageAssets::OPTIONS_BTN_DOWNSKIN_320;
    QTest::newRow("480") << 480 << 1080 << ImageAssets::OPTIONS_BTN_UPSKIN_480
                         << ImageAssets::OPTIONS_BTN_DOWNSKIN_480;
    // An unlisted class falls back to the 240 skins even when it is denser than 480.
    QTest::newRow("class 640 takes 240")
        << 640 << 1440 << ImageAssets::OPTIONS_BTN_UPSKIN_240 << ImageAssets::OPTIONS_BTN_DOWNSKIN_240;
}

void tst_LayoutUtils::optionsButtonImages() {
    QFETCH(QString, up);
    QFETCH(QString, down);
    QCOMPARE(LayoutUtils::getOptionsBtnUpSkin(), up);
    QCOMPARE(LayoutUtils::getOptionsBtnDownSkin(), down);
}

// The suffix is the density class whose bitmap is expected. One column serves three getters,
// because up skin, down skin and header icon all follow the same choice.
void tst_LayoutUtils::editionImages_data() {
    addDeviceColumns();
    QTest::addColumn<QString>("suffix");

    QTest::newRow("old phone") << 160 << 320 << "160";
    QTest::newRow("160") << 160 << 480 << "160";
    QTest::newRow("240") << 240 << 480 << "240";
    QTest::newRow("320") << 320 << 720 << "320";
    QTest::newRow("480") << 480 << 1080 << "480";
    QTest::newRow("class 120 takes 240") << 120 << 240 << "240";
}

void tst_LayoutUtils::editionImages() {
    QFETCH(QString, suffix);
    const EditionBitmaps constants;
    // With the suffix "240" the expected string is HOME_BTN_UPSKIN_240, the name EditionBitmaps
    // returns from that getter.
    QCOMPARE(LayoutUtils::getHomeBtnUpSkin(constants), "HOME_BTN_UPSKIN_" + suffix);
    QCOMPARE(LayoutUtils::getHomeBtnDownSkin(constants), "HOME_BTN_DOWNSKIN_" + suffix);
    QCOMPARE(LayoutUtils::getDruvelHeaderIcon(constants), "ICON_DRUVEL_HEADER_" + suffix);
}

void tst_LayoutUtils::adjustToCurrentDPI_data() {
    addDeviceColumns();
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("expected");

    // The row names give the unrounded products: the old phone scales by 0.66, so 40 becomes 26.4
    // and then 26, while 25 becomes 16.5 and then 17.
    QTest::newRow("old phone rounds 26.4 down") << 160 << 320 << 40.0 << 26.0;
    QTest::newRow("old phone rounds a half up") << 160 << 320 << 25.0 << 17.0;
    QTest::newRow("160 unchanged") << 160 << 480 << 40.0 << 40.0;
    QTest::newRow("240 unchanged") << 240 << 480 << 40.0 << 40.0;
    // Class 320 scales by 1.333 and rounds to a whole number: 40 gives 53.32 and then 53.
    QTest::newRow("320 rounds 53.32") << 320 << 720 << 40.0 << 53.0;
    QTest::newRow("320 rounds 10.664 up") << 320 << 720 << 8.0 << 11.0;
    QTest::newRow("480 doubles") << 480 << 1080 << 40.0 << 80.0;
    // Class 480 doubles without rounding, so 7.25 has to stay 14.5. A whole-number input could not
    // show this.
    QTest::newRow("480 not rounded") << 480 << 1080 << 7.25 << 14.5;
    QTest::newRow("class 120 unchanged") << 120 << 240 << 40.0 << 40.0;
}

void tst_LayoutUtils::adjustToCurrentDPI() {
    QFETCH(double, v);
    QFETCH(double, expected);
    QCOMPARE(LayoutUtils::adjustToCurrentDPI(v), expected);
}

// Up to a limit the button takes half of w, above it a third. Rows sit on both sides of each
// limit: 320 for class 160, 640 for 240 and 320, and 960 for 480. The limit itself still gives a
// half.
void tst_LayoutUtils::startBtnWidth_data() {
    addDeviceColumns();
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("expected");

    QTest::newRow("160, 320 is a half") << 160 << 320 << 320.0 << 160.0;
    QTest::newRow("160, 321 is a third") << 160 << 480 << 321.0 << 107.0;
    QTest::newRow("160, 480 is a third") << 160 << 480 << 480.0 << 160.0;
    QTest::newRow("240, 640 is a half") << 240 << 480 << 640.0 << 320.0;
    // Written as a division because the result, about 213.67, is not rounded.
    QTest::newRow("240, 641 is a third") << 240 << 480 << 641.0 << 641.0 / 3;
    QTest::newRow("320, 640 is a half") << 320 << 720 << 640.0 << 320.0;
    QTest::newRow("320, 641 not rounded") << 320 << 720 << 641.0 << 641.0 / 3;
    QTest::newRow("480, 960 is a half") << 480 << 1080 << 960.0 << 480.0;
    QTest::newRow("480, 961 is a third") << 480 << 1080 << 961.0 << 961.0 / 3;
    QTest::newRow("class 640, 641 is a third") << 640 << 1440 << 641.0 << 641.0 / 3;
}

void tst_LayoutUtils::startBtnWidth() {
    QFETCH(double, w);
    QFETCH(double, expected);
    QCOMPARE(LayoutUtils::getStartBtnWidth(w), expected);
}

// The result is a percentage, not a length. Class 160 decides by the application width and the
// other classes by w, where 640 is the last value of the narrow band.
void tst_LayoutUtils::customizeBtnPercentWidth_data() {
    addDeviceColumns();
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("expected");

    // With w at 1000 the result is still 80, and the next row gives 50 for w = 100, so only the
    // application width counts here.
    QTest::newRow("old phone ignores w") << 160 << 320 << 1000.0 << 80.0;
    QTest::newRow("160 ignores w") << 160 << 480 << 100.0 << 50.0;
    QTest::newRow("320, 640") << 320 << 720 << 640.0 << 65.0;
    QTest::newRow("320, 641") << 320 << 720 << 641.0 << 50.0;
    QTest::newRow("480, 640") << 480 << 1080 << 640.0 << 85.0;
    QTest::newRow("480, 641") << 480 << 1080 << 641.0 << 40.0;
    QTest::newRow("240, 640") << 240 << 480 << 640.0 << 85.0;
    QTest::newRow("240, 641") << 240 << 480 << 641.0 << 40.0;
    QTest::newRow("class 120, 641") << 120 << 240 << 641.0 << 40.0;
}

void tst_LayoutUtils::customizeBtnPercentWidth() {
    QFETCH(double, w);
    QFETCH(double, expected);
    QCOMPARE(LayoutUtils::getCustomizeBtnPercentWidth(w), expected);
}

// The expected height is n times the getCalloutListItemHeight value from fixedLengths_data(): 6 *
// 58 = 348 on the old phone and 6 * 136 = 816 at class 480. Changing an item height therefore
// means updating both tables.
void tst_LayoutUtils::calloutListHeight_data() {
    addDeviceColumns();
    QTest::addColumn<uint>("n");
    QTest::addColumn<double>("expected");

    // An empty list has no minimum height, even at the class with the tallest items.
    QTest::newRow("no rows") << 480 << 1080 << 0u << 0.0;
    QTest::newRow("old phone") << 160 << 320 << 6u << 348.0;
    QTest::newRow("160") << 160 << 480 << 6u << 408.0;
    QTest::newRow("240") << 240 << 480 << 6u << 408.0;
    QTest::newRow("320") << 320 << 720 << 6u << 492.0;
    QTest::newRow("480") << 480 << 1080 << 6u << 816.0;
    QTest::newRow("class 640") << 640 << 1440 << 3u << 204.0;
}

void tst_LayoutUtils::calloutListHeight() {
    QFETCH(uint, n);
    QFETCH(double, expected);
    QCOMPARE(LayoutUtils::getCalloutListHeight(n), expected);
}

// Every row scales the same base of 120: by 0.65 on the old phone, 0.8 at 160 and 240, 1 at 320
// and 1.5 at 480.
void tst_LayoutUtils::subjectListRendererHeight_data() {
    addDeviceColumns();
    QTest::addColumn<double>("expected");

    QTest::newRow("old phone") << 160 << 320 << 78.0;
    QTest::newRow("160") << 160 << 480 << 96.0;
    QTest::newRow("240") << 240 << 480 << 96.0;
    QTest::newRow("320") << 320 << 720 << 120.0;
    QTest::newRow("480") << 480 << 1080 << 180.0;
    // Unlike most fallbacks here, an unlisted class keeps the base height; the 240 rule would give
    // 96.
    QTest::newRow("class 120 unchanged, not as 240") << 120 << 240 << 120.0;
    QTest::newRow("class 640 unchanged") << 640 << 1440 << 120.0;
}

void tst_LayoutUtils::subjectListRendererHeight() {
    QFETCH(double, expected);
    QCOMPARE(LayoutUtils::getSubjectListRendererHeight(120), expected);
}

// The result is a whole number chosen by width band, and w = 768 falls on different sides. At 160
// and 240 it starts the widest band (53 and 70), while at 320 it still belongs to the middle one
// (42) and 769 is the first to give 50.
void tst_LayoutUtils::detailStatementLenght_data() {
    addDeviceColumns();
    QTest::addColumn<double>("w");
    QTest::addColumn<uint>("expected");

    QTest::newRow("160, 320") << 160 << 320 << 320.0 << 26u;
    QTest::newRow("160, 321") << 160 << 480 << 321.0 << 37u;
    QTest::newRow("160, 767") << 160 << 480 << 767.0 << 37u;
    QTest::newRow("160, 768") << 160 << 480 << 768.0 << 53u;
    QTest::newRow("320, 640") << 320 << 720 << 640.0 << 37u;
    QTest::newRow("320, 641") << 320 << 720 << 641.0 << 42u;
    QTest::newRow("320, 768") << 320 << 720 << 768.0 << 42u;
    QTest::newRow("320, 769") << 320 << 720 << 769.0 << 50u;
    QTest::newRow("480, 960") << 480 << 1080 << 960.0 << 37u;
    QTest::newRow("480, 961") << 480 << 1080 << 961.0 << 47u;
    QTest::newRow("240, 767") << 240 << 480 << 767.0 << 37u;
    QTest::newRow("240, 768") << 240 << 480 << 768.0 << 70u;
    // An unlisted class follows the 240 limits, so 768 gives 70.
    QTest::newRow("class 640, 768") << 640 << 1440 << 768.0 << 70u;
}

void tst_LayoutUtils::detailStatementLenght() {
    QFETCH(double, w);
    QFETCH(uint, expected);
    QCOMPARE(LayoutUtils::getDetailStatementLenght(w), expected);
}

// The size depends on the number of characters in the time text: up to five, as in minutes and
// seconds, get the larger size and longer texts the smaller one. There is no w column, because the
// width that matters at class 160 is the application width set by init().
void tst_LayoutUtils::timeTextSize_data() {
    addDeviceColumns();
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("expected");

    QTest::newRow("160, 320 wide, minutes") << 160 << 320 << 5 << 15.0;
    QTest::newRow("160, 320 wide, hours") << 160 << 320 << 8 << 13.0;
    QTest::newRow("160, 321 wide, minutes") << 160 << 321 << 5 << 18.0;
    QTest::newRow("160, 321 wide, hours") << 160 << 321 << 8 << 16.0;
    QTest::newRow("240, minutes") << 240 << 480 << 5 << 20.0;
    // Six characters already take the smaller size, which places the limit right after five rather
    // than at the eight of a text with hours.
    QTest::newRow("240, six characters") << 240 << 480 << 6 << 18.0;
    QTest::newRow("320, minutes") << 320 << 720 << 5 << 22.0;
    QTest::newRow("320, hours") << 320 << 720 << 8 << 20.0;
    QTest::newRow("480, minutes") << 480 << 1080 << 5 << 40.0;
    QTest::newRow("480, hours") << 480 << 1080 << 8 << 32.0;
    QTest::newRow("class 120, hours") << 120 << 240 << 8 << 18.0;
}

void tst_LayoutUtils::timeTextSize() {
    QFETCH(int, length);
    QFETCH(double, expected);
    QCOMPARE(LayoutUtils::getTimeTextSize(length), expected);
}

// The result is a fraction of w: 0.4 at class 160 up to 320, 0.75 above that, and 0.55 for the
// other classes. It isn't rounded, so 321 * 0.75 stays 240.75.
void tst_LayoutUtils::subjectWidth_data() {
    addDeviceColumns();
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("expected");

    QTest::newRow("160, 320") << 160 << 320 << 320.0 << 128.0;
    QTest::newRow("160, 321") << 160 << 480 << 321.0 << 240.75;
    QTest::newRow("240") << 240 << 480 << 480.0 << 264.0;
    QTest::newRow("320") << 320 << 720 << 320.0 << 176.0;
    QTest::newRow("480") << 480 << 1080 << 1080.0 << 594.0;
    QTest::newRow("class 640") << 640 << 1440 << 100.0 << 55.0;
}

void tst_LayoutUtils::subjectWidth() {
    QFETCH(double, w);
    QFETCH(double, expected);
    QCOMPARE(LayoutUtils::getSubjectWidth(w), expected);
}

// The slot is the density class the bitmap is filed under, and the banner is the format chosen for
// it. They are separate columns because one format serves several slots: 640x120 appears for 160,
// 320 and 480.
void tst_LayoutUtils::banner_data() {
    addDeviceColumns();
    QTest::addColumn<double>("w");
    QTest::addColumn<int>("slot");
    QTest::addColumn<LayoutUtils::Banner>("banner");
    QTest::addColumn<QString>("image");

    using B = LayoutUtils::Banner;
    QTest::newRow("160, 320") << 160 << 320 << 320.0 << 160 << B::Banner640x120 << "BANNER_640X120";
    QTest::newRow("160, 321") << 160 << 480 << 321.0 << 160 << B::Banner600x60 << "BANNER_600X60";
    QTest::newRow("160, 767") << 160 << 480 << 767.0 << 160 << B::Banner600x60 << "BANNER_600X60";
    QTest::newRow("160, 768") << 160 << 480 << 768.0 << 160 << B::Banner800x60 << "BANNER_800X60";
    // At class 320 a width of 768 still gets the 640x120 banner, whereas at 160 the same width has
    // already moved to 800x60.
    QTest::newRow("320, 768") << 320 << 720 << 768.0 << 320 << B::Banner640x120 << "BANNER_640X120";
    QTest::newRow("320, 769") << 320 << 720 << 769.0 << 320 << B::Banner800x60 << "BANNER_800X60";
    // Class 480 uses one format whatever the width, so a w far beyond the other limits is used to
    // show it.
    QTest::newRow("480, any width") << 480 << 1080 << 2000.0 << 480 << B::Banner640x120 << "BANNER_640X120";
    QTest::newRow("240, 799") << 240 << 480 << 799.0 << 240 << B::Banner480x80 << "BANNER_480X80";
    QTest::newRow("240, 800") << 240 << 480 << 800.0 << 240 << B::Banner800x60 << "BANNER_800X60";
    // An unlisted class takes both the limits and the slot of 240, so the expected slot is 240 and
    // not the device's own 640.
    QTest::newRow("class 640 in the 240 slot")
        << 640 << 1440 << 799.0 << 240 << B::Banner480x80 << "BANNER_480X80";
}

// Checks one decision through three entry points: the choice itself, the image name and the bitmap
// source. They must agree for the same w.
void tst_LayoutUtils::banner() {
    QFETCH(double, w);
    QFETCH(int, slot);
    QFETCH(LayoutUtils::Banner, banner);
    QFETCH(QString, image);
    const LayoutUtils::BannerChoice choice = LayoutUtils::chooseBanner(w);
    QCOMPARE(choice.slot, slot);
    QCOMPARE(choice.banner, banner);
    const EditionBitmaps constants;
    QCOMPARE(LayoutUtils::getBannerImage(w, constants), image);
    // A new source with only the chosen slot filled.
    const lumeth::DensityBitmapSource source = LayoutUtils::getBannerClass(w, constants);
    // Walks all the classes so that a bitmap in a wrong or additional slot fails too. For the row
    // "160, 321" the 160 slot must hold BANNER_600X60 and every other slot an empty string.
    for (int slotClass : lumeth::DensityBitmapSource::kClasses)
        QCOMPARE(source.source(slotClass), slotClass == slot ? image : QString());
}

// Runs the tests without creating an application object, so the code under test can't rely on one.
// The .moc include has to follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(tst_LayoutUtils)
#include "tst_LayoutUtils.moc"
