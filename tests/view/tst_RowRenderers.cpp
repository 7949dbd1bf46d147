/*
 * Checks the rows of three item renderers: their size, the place of text and icon, and the colours
 * they paint in each state. The geometry and icon tests take a density class and an application
 * size from their data row, install both through useDevice and only then construct a renderer.
 * These overrides are process-wide, so cleanup puts the 240 device back for the tests that name no
 * device, among them the two colour tests. Expected colours are looked up by property name in the
 * style sheet, and are compared with pixels grabbed from a row in a shown ItemList.
 */
#include "dto/Subject.h"
#include "platform/collections/ObservableList.h"
#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleClient.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/lists/ItemList.h"
#include "skin/ImageAssets.h"
#include "skin/Initialize.h"
#include "utils/FixDeviceStyles.h"
#include "view/renderers/IconListItemRenderer.h"
#include "view/renderers/SimpleListItemRenderer.h"
#include "view/renderers/SubjectsListItemRenderer.h"
#include "widgets/ExtendedStyleableTextField.h"

#include <QTest>

using namespace lumeth;

namespace {


// Has to run before a data function adds columns of its own: newRow() values are matched to
// columns by position and exact type, so each such row starts with an int and a QSize.
void addDevices() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
}

// Sets both overrides together, because the expected sizes depend on both: at density 160 a
// pop-over row is 58 high on 320x480 and 68 high on 480x800. Call it before constructing the
// renderer under test.
void useDevice(int densityClass, QSize size) {
    DeviceInfo::setDensityOverride(densityClass);
    DeviceInfo::setApplicationSizeOverride(size);
}

// Asks a temporary client that carries nothing but the selector. QColor::fromRgb ignores alpha, so
// the result is opaque, like the grabbed pixels it is compared with.
QColor styleColor(const char* selector, const char* property) {
    return QColor::fromRgb(StyleClient(QString(), nullptr, QString::fromLatin1(selector)).rgb(QString::fromLatin1(property)));
}

// The row as it shows, its background and text.
QImage picture(QWidget* row) {
    // Validation still pending in a component is done first, so that the grab does not show an
    // earlier state. Any other widget is grabbed as it is.
    if (auto* component = qobject_cast<UIComponent*>(row))
        component->validateNow();
    // The callers index this image with widget coordinates, which match its pixels at a device
    // pixel ratio of 1.
    return row->grab().toImage();
}

} // namespace

class tst_RowRenderers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void popOverRowGeometry_data();
    void popOverRowGeometry();
    void countTextEndsInsideTheRightEdge_data();
    void countTextEndsInsideTheRightEdge();
    void levelIcons_data();
    void levelIcons();
    void popOverRowBackground_data();
    void popOverRowBackground();

    void subjectRowGeometry_data();
    void subjectRowGeometry();
    void subjectRowStates_data();
    void subjectRowStates();
};

void tst_RowRenderers::initTestCase() {
    // The device is set before the skin, so that the skin starts from the same density and size on
    // any screen.
    useDevice(240, {480, 800});
    skin::initialize();
}

// Qt Test calls this after each data row, also after one that failed, so a failure at density 480
// does not spill over into the next test.
void tst_RowRenderers::cleanup() {
    useDevice(240, {480, 800});
}

void tst_RowRenderers::popOverRowGeometry_data() {
    addDevices();
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<int>("textX");

    // textX is the icon's left edge of 25, plus the icon's width, plus a gap of 15: 25 + 48 + 15 =
    // 88 and 25 + 64 + 15 = 104. The first two rows share a density and differ in height through
    // the application size alone.
    QTest::newRow("old phone") << 160 << QSize(320, 480) << 58 << QSize(48, 14) << 88;
    QTest::newRow("160") << 160 << QSize(480, 800) << 68 << QSize(48, 14) << 88;
    QTest::newRow("240") << 240 << QSize(480, 800) << 68 << QSize(64, 18) << 104;
    QTest::newRow("320") << 320 << QSize(720, 1280) << 82 << QSize(64, 18) << 104;
    QTest::newRow("480") << 480 << QSize(1080, 1920) << 136 << QSize(64, 18) << 104;
}

void tst_RowRenderers::popOverRowGeometry() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(int, height);
    QFETCH(QSize, icon);
    QFETCH(int, textX);
    useDevice(densityClass, size);

    SimpleListItemRenderer count;
    // A number is passed as a double and has to show without decimals, as "150".
    count.setData(150.0);
    IconListItemRenderer level;
    level.setData(QStringLiteral("difficultyMedium"));
    // The casts give the braced list one element type; the checks in the loop hold for what both
    // renderers share through their base.
    for (PopOverItemRenderer* row : {static_cast<PopOverItemRenderer*>(&count), static_cast<PopOverItemRenderer*>(&level)}) {
        QCOMPARE(row->height(), height);
        // The expected y halves the free height with a shift, which rounds down: in a row of 68 a
        // text 27 high leaves 41, so y is 20.
        ExtendedStyleableTextField* text = row->styleableText();
        // Centred once, from the height of "X".
        QCOMPARE(int(text->y()), (height - int(text->textHeight())) >> 1);
        // A press on the text has to reach the row beneath it.
        QVERIFY(text->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    QCOMPARE(count.styleableText()->text(), QStringLiteral("150"));
    // The icon is centred by the same halving: (68 - 18) >> 1 = 25 at density 240, and (58 - 14)
    // >> 1 = 22 on the old phone.
    QCOMPARE(level.icon()->geometry(), QRect(QPoint(25, (height - icon.height()) >> 1), icon));
    QCOMPARE(int(level.styleableText()->x()), textX);
    // The data is a key, not the label: "difficultyMedium" shows as "Medium".
    QCOMPARE(level.styleableText()->text(), QStringLiteral("Medium"));
    // The icon lies behind the text.
    QVERIFY(level.children().indexOf(level.icon()) < level.children().indexOf(level.styleableText()));
}

void tst_RowRenderers::countTextEndsInsideTheRightEdge_data() {
    addDevices();
    QTest::addColumn<int>("inset");
    QTest::addColumn<int>("extra");

    // The numbers scale with density from 40 and 80 at 240. The inset is cut to whole pixels
    // (26.67 gives 26 at 160), while the extra is rounded to the nearest (106.67 gives 107 at
    // 320).
    QTest::newRow("old phone") << 160 << QSize(320, 480) << 26 << 53;
    QTest::newRow("240") << 240 << QSize(480, 800) << 40 << 80;
    QTest::newRow("320") << 320 << QSize(720, 1280) << 53 << 107;
    QTest::newRow("480") << 480 << QSize(1080, 1920) << 80 << 160;
}

// From the first opening on, also when the list stretches the rows to the widest one.
void tst_RowRenderers::countTextEndsInsideTheRightEdge() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(int, inset);
    QFETCH(int, extra);
    useDevice(densityClass, size);

    // This row belongs to no list, so its width comes from its text alone. At density 240 a text
    // 30 wide gives a row of 110; the text then ends at 110 - 40 = 70.
    SimpleListItemRenderer alone;
    alone.setData(10.0);
    ExtendedStyleableTextField* text = alone.styleableText();
    // The row is as wide as its text and a margin.
    QCOMPARE(alone.width(), int(text->textWidth()) + extra);
    QCOMPARE(int(text->x() + text->textWidth()), alone.width() - inset);

    ItemList list;
    list.setItemRendererFactory([] { return new SimpleListItemRenderer(); });
    list.setRowHeight(int(alone.height()));
    list.setScrollingEnabled(false);
    // The texts run from two to three digits, so the rows would differ in width if each kept its
    // own.
    list.setDataProvider(std::make_shared<ObservableList<double>>(QList<double>{10, 25, 50, 100, 150, 200}));
    list.resize(300, 6 * alone.height());
    list.show();
    // Waiting for the window and then handling queued events lets the list finish its layout
    // before the rows are measured.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCoreApplication::processEvents();
    for (ItemRenderer* row : list.renderers()) {
        auto* count = qobject_cast<SimpleListItemRenderer*>(row);
        QVERIFY(count);
        const ExtendedStyleableTextField* shown = count->styleableText();
        // Measured against the row's present width: a text left where it stood before the row was
        // stretched would end too far from the edge.
        QCOMPARE(int(shown->x() + shown->textWidth()), count->width() - inset);
    }
}

void tst_RowRenderers::levelIcons_data() {
    addDevices();
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("picture");

    // At 320 and 480 the picture for 240 is expected. The last row pins the fallback, where an
    // unknown entry gets the high icon rather than none.
    QTest::newRow("low at 160") << 160 << QSize(480, 800) << "difficultyLow" << ImageAssets::ICON_LOW_DIFFICULTY_160;
    QTest::newRow("medium at 240") << 240 << QSize(480, 800) << "difficultyMedium"
                                   << ImageAssets::ICON_MEDIUM_DIFFICULTY_240;
    QTest::newRow("high at 320: the 240 picture") << 320 << QSize(720, 1280) << "difficultyHigh"
                                                  << ImageAssets::ICON_HIGH_DIFFICULTY_240;
    QTest::newRow("low at 480: a filled slot") << 480 << QSize(1080, 1920) << "difficultyLow"
                                               << ImageAssets::ICON_LOW_DIFFICULTY_240;
    QTest::newRow("any other entry is high") << 240 << QSize(480, 800) << "difficultyExtreme"
                                             << ImageAssets::ICON_HIGH_DIFFICULTY_240;
}

void tst_RowRenderers::levelIcons() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(QString, entry);
    // Within this function the name hides the helper picture().
    QFETCH(QString, picture);
    useDevice(densityClass, size);
    IconListItemRenderer row;
    row.setData(entry);
    QCOMPARE(row.icon()->currentImage(), picture);
    // The source itself holds nothing for 480, so the picture expected on the 480 device is not
    // one that iconSourceOf names for that density.
    QCOMPARE(IconListItemRenderer::iconSourceOf(entry).source(480), QString());
}

void tst_RowRenderers::popOverRowBackground_data() {
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("fill");

    // Makes six rows, two kinds of renderer times three states. newRow() copies the tag, so the
    // temporary string behind qPrintable may go at the end of the statement.
    for (const bool icon : {false, true}) {
        const char* kind = icon ? "icon row" : "count row";
        QTest::newRow(qPrintable(QStringLiteral("%1, plain").arg(QLatin1String(kind))))
            << icon << "plain" << "itemBkgColor";
        QTest::newRow(qPrintable(QStringLiteral("%1, selected").arg(QLatin1String(kind))))
            << icon << "selected" << "selectedItemBkgColor";
        QTest::newRow(qPrintable(QStringLiteral("%1, pressed while selected").arg(QLatin1String(kind))))
            << icon << "pressed" << "downItemBkgColor";
    }
}

// The fill over all but the last line, the 1-pixel rule on it; pressed wins over selected.
void tst_RowRenderers::popOverRowBackground() {
    QFETCH(bool, icon);
    QFETCH(QString, state);
    QFETCH(QString, fill);
    // Each renderer type has a selector of its own, so the colours are looked up under the type
    // that is being painted.
    const char* selector = icon ? IconListItemRenderer::TYPE_SELECTOR : SimpleListItemRenderer::TYPE_SELECTOR;

    ItemList list;
    if (icon) {
        list.setItemRendererFactory([] { return new IconListItemRenderer(); });
        list.setDataProvider(std::make_shared<ObservableList<QString>>(QList<QString>{"difficultyLow", "difficultyHigh"}));
    } else {
        list.setItemRendererFactory([] { return new SimpleListItemRenderer(); });
        list.setDataProvider(std::make_shared<ObservableList<double>>(QList<double>{10, 25}));
    }
    list.setRowHeight(68);
    list.setScrollingEnabled(false);
    // Two rows of 68 fill the height of 136 exactly.
    list.resize(300, 136);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The "pressed" state selects the row as well; without that it would not show that pressed
    // wins over selected.
    if (state != QLatin1String("plain"))
        list.setSelectedIndex(0);
    ItemRenderer* row = list.rendererAt(0);
    QVERIFY(row);
    // The button stays down while the picture is taken and is released at the end of the test.
    if (state == QLatin1String("pressed"))
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
    const QImage shown = picture(row);
    const int h = row->height();
    QCOMPARE(shown.pixelColor(row->width() - 2, 1), styleColor(selector, fill.toLatin1()));
    QCOMPARE(shown.pixelColor(row->width() - 2, h - 2), styleColor(selector, fill.toLatin1()));
    QCOMPARE(shown.pixelColor(row->width() - 2, h - 1), styleColor(selector, "hRuleColor"));
    // A second sample at the left edge shows that the rule spans the row. Its colour is the same
    // in all three states, unlike the rule of a subject row.
    QCOMPARE(shown.pixelColor(0, h - 1), styleColor(selector, "hRuleColor"));
    // Leaves no button held down for the next data row.
    if (state == QLatin1String("pressed"))
        QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
}

void tst_RowRenderers::subjectRowGeometry_data() {
    addDevices();
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("textX");

    // At density 160 both the height and the text's x change with the application size: 78 and 16
    // on 320x480, 96 and 30 on 480x800.
    QTest::newRow("old phone") << 160 << QSize(320, 480) << 78 << 16;
    QTest::newRow("160") << 160 << QSize(480, 800) << 96 << 30;
    QTest::newRow("240") << 240 << QSize(480, 800) << 96 << 30;
    QTest::newRow("320") << 320 << QSize(720, 1280) << 120 << 30;
    QTest::newRow("480") << 480 << QSize(1080, 1920) << 180 << 30;
}

void tst_RowRenderers::subjectRowGeometry() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(int, height);
    QFETCH(int, textX);
    useDevice(densityClass, size);

    SubjectsListItemRenderer row;
    auto subject = std::make_shared<Subject>();
    subject->setName(QStringLiteral("Mathematics"));
    row.setData(QVariant::fromValue(subject));
    row.validateNow();
    // As wide as the application, whatever the list's width.
    QCOMPARE(row.size(), QSize(size.width(), height));
    // Compares shared pointers, so the row has to return the very object it was given, not an
    // equal one.
    QCOMPARE(row.subject(), subject);
    ExtendedStyleableTextField* text = row.styleableText();
    QCOMPARE(text->text(), QStringLiteral("Mathematics"));
    QCOMPARE(int(text->x()), textX);
    QCOMPARE(int(text->y()), (height - int(text->textHeight())) >> 1);
    QVERIFY(text->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void tst_RowRenderers::subjectRowStates_data() {
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("textColor");

    // The fill tells all three states apart, while rule and text colour have two values: selected
    // and pressed share theirs.
    QTest::newRow("neither") << false << false << "itemBkgColor" << "hRuleColor" << "color";
    QTest::newRow("selected") << true << false << "selectedItemBkgColor" << "hRuleSelectedDownColor"
                              << "selectedColor";
    QTest::newRow("pressed") << false << true << "downItemBkgColor" << "hRuleSelectedDownColor"
                             << "selectedColor";
    QTest::newRow("pressed wins over selected") << true << true << "downItemBkgColor"
                                                << "hRuleSelectedDownColor" << "selectedColor";
}

void tst_RowRenderers::subjectRowStates() {
    QFETCH(bool, selected);
    QFETCH(bool, pressed);
    QFETCH(QString, fill);
    QFETCH(QString, rule);
    QFETCH(QString, textColor);
    const char* selector = SubjectsListItemRenderer::TYPE_SELECTOR;

    auto subjects = std::make_shared<ObservableList<SubjectPtr>>();
    for (const char* name : {"Mathematics", "Physics"}) {
        auto subject = std::make_shared<Subject>();
        subject->setName(QString::fromLatin1(name));
        subjects->append(subject);
    }
    ItemList list;
    list.setAllowMultipleSelection(true);
    list.setItemRendererFactory([] { return new SubjectsListItemRenderer(); });
    list.setRowHeight(96);
    list.setDataProvider(subjects);
    list.resize(466, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    if (selected)
        list.setSelectedIndices({0});
    auto* row = qobject_cast<SubjectsListItemRenderer*>(list.rendererAt(0));
    QVERIFY(row);
    // The press lands here; the pixels are read at x = 4, left of the text, which starts at 30 on
    // this device.
    const QPoint inside(20, 40);
    if (pressed)
        QTest::mousePress(row, Qt::LeftButton, {}, inside);
    const QImage shown = picture(row);
    const int h = row->height();
    // The fill starts one pixel down (the top line shows what lies under the row); the rule is
    // the last line.
    QCOMPARE(shown.pixelColor(4, 1), styleColor(selector, fill.toLatin1()));
    // The plain state is left out, since what lies under the row may have the plain fill colour
    // itself.
    if (selected || pressed)
        QVERIFY(shown.pixelColor(4, 0) != styleColor(selector, fill.toLatin1()));
    QCOMPARE(shown.pixelColor(4, h - 2), styleColor(selector, fill.toLatin1()));
    QCOMPARE(shown.pixelColor(4, h - 1), styleColor(selector, rule.toLatin1()));
    // Read from the text format, because the edge pixels of smoothed glyphs are blends of text and
    // fill.
    QCOMPARE(row->styleableText()->textFormat().color, styleColor(selector, textColor.toLatin1()));
    if (pressed) {
        QTest::mouseRelease(row, Qt::LeftButton, {}, inside);
        // After the release a selected row shows the selected colours.
        QCoreApplication::processEvents();
        // The release can itself change the selection, so the condition asks the list and not the
        // test's `selected` column.
        if (list.selectedIndices().contains(0))
            QCOMPARE(picture(row).pixelColor(4, 1), styleColor(selector, "selectedItemBkgColor"));
    }
}

// The generated moc code is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(tst_RowRenderers)
#include "tst_RowRenderers.moc"
