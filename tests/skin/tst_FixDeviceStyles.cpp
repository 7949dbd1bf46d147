#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleClient.h"
#include "platform/style/StyleDeclaration.h"
#include "platform/style/StyleManager.h"
#include "skin/ImageAssets.h"
#include "skin/StyleTable.h"
#include "utils/FixDeviceStyles.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>

using namespace lumeth;

namespace {

// A text control as the screens make them: it reads its look from its style name and follows changes.
class StyledText : public QLabel {
public:
    explicit StyledText(const QString& styleName)
        : m_style(new StyleClient(styleName, this)) {
        apply();
        connect(m_style, &StyleClient::styleChanged, this, &StyledText::apply);
    }

    [[nodiscard]] double shown(const QString& property) const {
        return property == u"fontSize" ? font().pixelSize() : m_lineHeight;
    }

private:
    void apply() {
        setFont(m_style->font());
        m_lineHeight = m_style->number(QStringLiteral("lineHeight"));
    }

    StyleClient* m_style;
    double m_lineHeight = 0;
};

struct Setting {
    const char* selector;
    const char* property;
    double value;
};

constexpr std::array<Setting, 38> kOldPhoneTable{{
    {".loginLink", "fontSize", 14},
    {".headerTitle", "fontSize", 20},
    {".headerTitleShadow", "fontSize", 20},
    {".headerSubTitle", "fontSize", 16},
    {".headerSubTitleShadow", "fontSize", 16},
    {".lightGraySmallTxt", "fontSize", 16},
    {".lightGrayTxt", "fontSize", 16},
    {".lightGrayShadowTxt", "fontSize", 16},
    {".grayTxt", "fontSize", 17},
    {".popOverIconListItemTxt", "fontSize", 20},
    {".questionHeaderTxt", "fontSize", 14},
    {".questionTxt", "fontSize", 20},
    {".questionTxt", "lineHeight", 22},
    {".responseNumberTxt", "fontSize", 20},
    {".responseTxt", "fontSize", 20},
    {".responseTxt", "lineHeight", 22},
    {".detailResponseText", "fontSize", 20},
    {".resultGoodNumberTxt", "fontSize", 36},
    {".resultNumberShadowTxt", "fontSize", 36},
    {".resultSkippedNumberTxt", "fontSize", 36},
    {".resultBadNumberTxt", "fontSize", 36},
    {".resultTimeTxt", "fontSize", 16},
    {".resultTimeCounterTxt", "fontSize", 18},
    {".commentTxt", "fontSize", 20},
    {".textInput", "fontSize", 16},
    {".checkBox", "fontSize", 16},
    {".actionBtn", "fontSize", 16},
    {".actionEmphasizedBtn", "fontSize", 20},
    {".customizeButton", "fontSize", 14},
    {".prevBtn", "fontSize", 13},
    {".middleBtn", "fontSize", 14},
    {".middleEmphasizedBtn", "fontSize", 16},
    {".nextBtn", "fontSize", 14},
    {".commentBtn", "fontSize", 16},
    {".nextEmphasizedBtn", "fontSize", 16},
    {".vmodalTitleTxt", "fontSize", 18},
    {".vmodalContentTxt", "fontSize", 16},
    {".vmodalContentDarkTxt", "fontSize", 16},
}};

// Every declared value of the sheet, keyed by "selector property".
QHash<QString, QVariant> snapshot(const StyleManager& sheet) {
    QHash<QString, QVariant> values;
    for (const QString& selector : sheet.selectors()) {
        const StyleDeclaration* declaration = sheet.getStyleDeclaration(selector);
        for (const QString& property : declaration->properties())
            values.insert(selector + u' ' + property, declaration->getStyle(property));
    }
    return values;
}

} // namespace

class tst_FixDeviceStyles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isOldSmartphone_data();
    void isOldSmartphone();
    void fixForRuntimeDPI_data();
    void fixForRuntimeDPI();
    void answerBackgrounds_data();
    void answerBackgrounds();
    void oldPhoneStylesReachControlsMadeBeforeAndAfter_data();
    void oldPhoneStylesReachControlsMadeBeforeAndAfter();
    void oldPhoneStylesAreSetInOrderAndTouchNothingElse();
    void oldPhoneStylesOnAShortSheet();
};

void tst_FixDeviceStyles::init() {
    StyleManager::instance().clear();
    StyleTable::install(StyleManager::instance(), 160);
}

void tst_FixDeviceStyles::cleanup() {
    DeviceInfo::clearOverrides();
    StyleManager::instance().clear();
}

void tst_FixDeviceStyles::isOldSmartphone_data() {
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("oldPhone");

    QTest::newRow("160, 320 wide") << 160 << 320 << true;
    QTest::newRow("160, 240 wide") << 160 << 240 << true;
    QTest::newRow("160, 321 wide") << 160 << 321 << false;
    QTest::newRow("160, landscape 480") << 160 << 480 << false;
    QTest::newRow("240, 320 wide") << 240 << 320 << false;
    QTest::newRow("320, 320 wide") << 320 << 320 << false;
    QTest::newRow("480, 200 wide") << 480 << 200 << false;
    QTest::newRow("120, 320 wide") << 120 << 320 << false;
}

void tst_FixDeviceStyles::isOldSmartphone() {
    QFETCH(int, density);
    QFETCH(int, width);
    QFETCH(bool, oldPhone);

    ScopedDeviceOverride device(density, QSize(width, 480));
    QCOMPARE(FixDeviceStyles::isOldSmartphone(), oldPhone);
}

void tst_FixDeviceStyles::fixForRuntimeDPI_data() {
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("480") << 480 << 1080 << 100.0 << 150.0;
    QTest::newRow("240 is 0.8") << 240 << 480 << 100.0 << 80.0;
    QTest::newRow("160 is 0.65") << 160 << 480 << 100.0 << 65.0;
    QTest::newRow("160 old phone is 0.65 too") << 160 << 320 << 100.0 << 65.0;
    QTest::newRow("320 unchanged") << 320 << 720 << 100.0 << 100.0;
    QTest::newRow("120 unchanged") << 120 << 240 << 100.0 << 100.0;
    QTest::newRow("640 unchanged") << 640 << 1440 << 100.0 << 100.0;
    QTest::newRow("160 not rounded") << 160 << 480 << 26.0 << 16.9;
}

void tst_FixDeviceStyles::fixForRuntimeDPI() {
    QFETCH(int, density);
    QFETCH(int, width);
    QFETCH(double, value);
    QFETCH(double, expected);

    ScopedDeviceOverride device(density, QSize(width, 800));
    QCOMPARE(FixDeviceStyles::fixForRuntimeDPI(value), expected);
}

void tst_FixDeviceStyles::answerBackgrounds_data() {
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("selected");

    const QString normal160 = ImageAssets::RESPONSE_BKG_NORMAL_160;
    const QString normal240 = ImageAssets::RESPONSE_BKG_NORMAL_240;
    const QString selected160 = ImageAssets::RESPONSE_BKG_SELECTED_160;
    const QString selected240 = ImageAssets::RESPONSE_BKG_SELECTED_240;
    QTest::newRow("old phone") << 160 << 320 << normal160 << selected160;
    QTest::newRow("wide 160") << 160 << 321 << normal240 << selected240;
    QTest::newRow("240") << 240 << 480 << normal240 << selected240;
    QTest::newRow("320") << 320 << 720 << normal240 << selected240;
    QTest::newRow("480") << 480 << 1080 << normal240 << selected240;
}

void tst_FixDeviceStyles::answerBackgrounds() {
    QFETCH(int, density);
    QFETCH(int, width);
    QFETCH(QString, normal);
    QFETCH(QString, selected);

    ScopedDeviceOverride device(density, QSize(width, 800));
    QCOMPARE(FixDeviceStyles::responseNormalBackground(), normal);
    QCOMPARE(FixDeviceStyles::responseSelectedlBackground(), selected);
}

void tst_FixDeviceStyles::oldPhoneStylesReachControlsMadeBeforeAndAfter_data() {
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("value");

    for (const Setting& setting : kOldPhoneTable) {
        QTest::addRow("%s %s", setting.selector, setting.property)
            << QString::fromLatin1(setting.selector) << QString::fromLatin1(setting.property)
            << setting.value;
    }
}

void tst_FixDeviceStyles::oldPhoneStylesReachControlsMadeBeforeAndAfter() {
    QFETCH(QString, selector);
    QFETCH(QString, property);
    QFETCH(double, value);

    ScopedDeviceOverride device(160, QSize(320, 480));
    const QString styleName = selector.mid(1);
    StyledText before(styleName);
    QVERIFY2(before.shown(property) != value, "the sheet's own value must differ, or the change is unseen");

    FixDeviceStyles::setOldSmartphoneStyles();
    StyledText after(styleName);
    QCOMPARE(before.shown(property), value);
    QCOMPARE(after.shown(property), value);
}

void tst_FixDeviceStyles::oldPhoneStylesAreSetInOrderAndTouchNothingElse() {
    StyleManager& sheet = StyleManager::instance();
    const QHash<QString, QVariant> untouched = snapshot(sheet);
    QSignalSpy changes(&sheet, &StyleManager::styleChanged);

    FixDeviceStyles::setOldSmartphoneStyles();

    QStringList order;
    for (const QList<QVariant>& change : changes)
        order << change.at(0).toString() + u' ' + change.at(1).toString();
    QStringList expected;
    for (const Setting& setting : kOldPhoneTable)
        expected << QString::fromLatin1(setting.selector) + u' ' + QString::fromLatin1(setting.property);
    QCOMPARE(order, expected);

    QHash<QString, QVariant> after = snapshot(sheet);
    for (const QString& changed : expected)
        after.remove(changed);
    QHash<QString, QVariant> rest = untouched;
    for (const QString& changed : expected)
        rest.remove(changed);
    QCOMPARE(after, rest);
    // A style name outside the table keeps the sheet's size.
    QCOMPARE(StyledText("popOverListItemTxt").shown("fontSize"), 24.0);
}

void tst_FixDeviceStyles::oldPhoneStylesOnAShortSheet() {
    StyleManager::instance().clear();
    FixDeviceStyles::setOldSmartphoneStyles();
    QCOMPARE(StyleManager::instance().selectors().size(), 36);
    QCOMPARE(StyledText("questionTxt").shown("lineHeight"), 22.0);
}

QTEST_MAIN(tst_FixDeviceStyles)
#include "tst_FixDeviceStyles.moc"
