/*
 * Checks how list rows draw their fills, border bands and icons, and how the icon cache keeps its
 * entries. The row tests read drawing(), the row's record of fills, instead of comparing pixels.
 * They set up a row, call validateNow() to run the pending display pass, and then look at the
 * record. Colours come from the single StyleManager instance, which declareRowStyle() empties and
 * fills again, so a test that depends on colours must call it first. Tests of the last-row mark
 * use a real ItemList, since a row alone has no list to be last in.
 */
#include "platform/collections/ObservableList.h"
#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleManager.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/lists/ItemList.h"
#include "skin/ImageAssets.h"
#include "skin/Initialize.h"
#include "widgets/BitmapItemRenderer.h"
#include "widgets/ContentCache.h"
#include "widgets/KorvItemRenderer.h"

#include <QImage>
#include <QLinearGradient>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace lumeth;

namespace {

// Used bare for setStyleName() and with a leading dot as the selector in declareRowStyle(). The
// two must match for a row to find its colours.
const QString kRowStyle = QStringLiteral("testRow");

// A light row whose pointer states the test sets and whose display passes it counts.
class TestRow : public KorvItemRenderer {
public:
    using KorvItemRenderer::setDown;
    using KorvItemRenderer::setHovered;
    // Goes up by one for each display pass. redrawsOnlyOnChange() compares it before and after a
    // change.
    int passes = 0;

protected:
    void updateDisplayList(int width, int height) override {
        ++passes;
        KorvItemRenderer::updateDisplayList(width, height);
    }
};

class IconRow : public BitmapItemRenderer {
public:
    using BitmapItemRenderer::iconDisplay;

protected:
    // The icon display must be created before it can be sized and placed, hence the order here.
    // Tests call validateNow() before they first reach for iconDisplay(). iconDrawsIntoTheRow()
    // expects exactly this 20 by 20 box at (5, 5).
    void createChildren() override {
        BitmapItemRenderer::createChildren();
        createIconDisplay();
        setElementSize(iconDisplay(), 20, 20);
        setElementPosition(iconDisplay(), 5, 5);
    }
};

void declareRowStyle(bool downColor, const QVariant& alternating) {
    StyleManager& sheet = StyleManager::instance();
    // The sheet outlives each test row, so without this a downColor declared for one row would
    // still apply to the next.
    sheet.clear();
    const QString selector = QStringLiteral(".") + kRowStyle;
    sheet.declare(selector, {{"selectionColor", QColor(0x0000FF)}, {"rollOverColor", QColor(0x00FF00)}});
    // A further declaration for the same selector adds to the earlier one: the "selected over
    // hovered" row declares downColor too and still expects the blue selectionColor.
    if (downColor)
        sheet.declare(selector, {{"downColor", QColor(0xFF0000)}});
    if (alternating.isValid())
        sheet.declare(selector, {{"alternatingItemColors", alternating}});
}

// The colour of the row's first fill, none when it is transparent.
std::optional<QColor> fillOf(const KorvItemRenderer& row) {
    // Needs a row that has been drawn, since first() must not be called on an empty list. The
    // background is recorded first even when it is transparent, which is why the alpha decides
    // here and not the number of fills.
    const RowFill& fill = row.drawing().first();
    const QColor colour = fill.brush.color();
    if (colour.alpha() == 0)
        return std::nullopt;
    return colour;
}

bool hasOverlay(const KorvItemRenderer& row) {
    for (const RowFill& fill : row.drawing()) {
        // gradient() is null for a plain colour brush, so a gradient marks the shading laid over
        // pressed and selected rows.
        if (fill.brush.gradient())
            return true;
    }
    return false;
}

// The one-pixel bands of the row's drawing, by their y, with their colour.
QMap<double, QColor> bandsOf(const KorvItemRenderer& row) {
    // The map sorts by y, so its keys can be compared with a list in ascending order. Two bands at
    // the same y would count as one, the later one. Fills with a pixmap are left out, as they are
    // icons.
    QMap<double, QColor> bands;
    for (const RowFill& fill : row.drawing()) {
        if (fill.rect.height() == 1 && fill.pixmap.isNull())
            bands.insert(fill.rect.y(), fill.brush.color());
    }
    return bands;
}

QColor withAlpha(QRgb rgb, double alpha) {
    // This constructor ignores the alpha bits of the number and gives an opaque colour, so the
    // alpha has to be set afterwards.
    QColor colour(rgb);
    colour.setAlphaF(float(alpha));
    return colour;
}

std::shared_ptr<ObservableList<QString>> items(int count) {
    auto list = std::make_shared<ObservableList<QString>>();
    for (int i = 0; i < count; ++i)
        list->append(QStringLiteral("item %1").arg(i));
    return list;
}

} // namespace

class tst_ListRenderers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void minimumHeight_data();
    void minimumHeight();
    void fill_data();
    void fill();
    void borders_data();
    void borders();
    void oneRowList();
    void redrawsOnlyOnChange();
    void sameIndexWorksOutTheLastRowMark();

    void iconCacheIsShared();
    void cacheKeepsTheRecentHundred();
    void iconDrawsIntoTheRow();
    void failedIconShowsThePlaceholder_data();
    void failedIconShowsThePlaceholder();
};

// Runs once before the other slots, so this density holds for them except where a test puts its
// own override in place.
void tst_ListRenderers::initTestCase() {
    // The rows here are given 50 pixels: a class whose least row height is below that.
    DeviceInfo::setDensityOverride(160);
    skin::initialize();
}

void tst_ListRenderers::minimumHeight_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<int>("height");
    // The least height grows with the density class: 44 * 240 / 160 = 66 and 44 * 320 / 160 = 88.
    // Class 480 does not follow this to 132 but takes the value of 160, while applicationDPI()
    // still reports 480.
    QTest::newRow("160") << 160 << 44;
    QTest::newRow("240") << 240 << 66;
    QTest::newRow("320") << 320 << 88;
    QTest::newRow("480 as 160") << 480 << 44;
}

void tst_ListRenderers::minimumHeight() {
    QFETCH(int, densityClass);
    QFETCH(int, height);
    // Comes before the row so that the row is both built and measured under this density.
    ScopedDeviceOverride device(densityClass, QSize(480, 800));
    TestRow row;
    QCOMPARE(row.minimumHeight(), height);
    QCOMPARE(row.minimumSizeHint().width(), 0);
    QCOMPARE(row.applicationDPI(), densityClass);
    QVERIFY(row.label().isEmpty());
    // The row does not keep a label it is given, so label() stays empty.
    row.setLabel(QStringLiteral("shown by the list"));
    QVERIFY(row.label().isEmpty());
}

void tst_ListRenderers::fill_data() {
    QTest::addColumn<bool>("downColor");
    QTest::addColumn<QVariant>("alternating");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("caret");
    QTest::addColumn<QVariant>("fill");
    QTest::addColumn<bool>("overlay");

    // An invalid variant has two uses in the table: no alternating colours are declared, or no
    // visible fill is expected.
    const QVariant none;
    const QVariant red = QColor(0xFF0000), blue = QColor(0x0000FF), green = QColor(0x00FF00);
    const QVariant three =
        QVariantList{QStringLiteral("#111111"), QStringLiteral("#222222"), QStringLiteral("#333333")};
    // The rows spell out the order of choice. Pressed takes downColor if there is one; otherwise
    // the row falls back to selected, then hovered, then transparent. The shading follows pressed
    // or selected alone, whichever colour was chosen.
    QTest::newRow("pressed with downColor")
        << true << none << 0 << true << true << true << true << red << true;
    QTest::newRow("pressed without downColor takes selected")
        << false << none << 0 << true << true << false << false << blue << true;
    QTest::newRow("pressed without downColor takes hovered")
        << false << none << 0 << true << false << true << false << green << true;
    QTest::newRow("pressed only: transparent, still shaded")
        << false << none << 0 << true << false << false << false << none << true;
    QTest::newRow("selected over hovered")
        << true << none << 0 << false << true << true << false << blue << true;
    QTest::newRow("hovered") << true << none << 0 << false << false << true << false << green << false;
    // The caret has no colour of its own here and takes selectionColor, but without the shading of
    // a selected row.
    QTest::newRow("caret") << true << none << 0 << false << false << false << true << blue << false;
    QTest::newRow("plain without alternating colours")
        << true << none << 0 << false << false << false << false << none << false;
    // A single colour instead of a list serves any index, here 5.
    QTest::newRow("one alternating colour") << true << QVariant(QColor(0x445566)) << 5 << false << false
                                            << false << false << QVariant(QColor(0x445566)) << false;
    // The colours repeat by index modulo 3. Row 2 gives 0x111111 * 3 = 0x333333, and row 3 starts
    // again at 0x111111.
    for (int index : {0, 1, 2, 3}) {
        QTest::addRow("three alternating colours, row %d", index)
            << true << three << index << false << false << false << false
            << QVariant(QColor(0x111111 * ((index % 3) + 1))) << false;
    }
}

void tst_ListRenderers::fill() {
    QFETCH(bool, downColor);
    QFETCH(QVariant, alternating);
    QFETCH(int, index);
    QFETCH(bool, down);
    QFETCH(bool, selected);
    QFETCH(bool, hovered);
    QFETCH(bool, caret);
    QFETCH(QVariant, fill);
    QFETCH(bool, overlay);
    declareRowStyle(downColor, alternating);
    TestRow row;
    row.setStyleName(kRowStyle);
    row.resize(200, 50);
    row.setItemIndex(index);
    row.setDown(down);
    row.setSelected(selected);
    row.setHovered(hovered);
    row.setShowsCaret(caret);
    row.validateNow();

    const std::optional<QColor> drawn = fillOf(row);
    QCOMPARE(drawn.has_value(), fill.isValid());
    // rgb() leaves out the alpha, so this compares the hue alone and would accept a fill drawn at
    // less than full strength.
    if (fill.isValid())
        QCOMPARE(drawn->rgb(), fill.value<QColor>().rgb());
    QCOMPARE(row.drawing().first().rect, QRectF(0, 0, 200, 50));
    QCOMPARE(hasOverlay(row), overlay);
    // Opaque only in a fill drawn at full strength, and never under the shading.
    QCOMPARE(row.opaqueBackground().has_value(), fill.isValid() && !(down || selected));
}

void tst_ListRenderers::borders_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shaded");
    QTest::addColumn<QList<double>>("bands");
    // For a row 50 high, 49 is the shadow on its last pixel line and 0 the highlight on its first.
    // The row at index 0 has one more shadow at -1, just above its own area.
    QTest::newRow("first row") << 0 << false << QList<double>{-1, 0, 49};
    QTest::newRow("a row further down") << 3 << false << QList<double>{0, 49};
    QTest::newRow("selected row: no highlight") << 3 << true << QList<double>{49};
}

void tst_ListRenderers::borders() {
    QFETCH(int, index);
    QFETCH(bool, shaded);
    QFETCH(QList<double>, bands);
    declareRowStyle(false, {});
    TestRow row;
    row.setStyleName(kRowStyle);
    row.resize(200, 50);
    row.setItemIndex(index);
    row.setSelected(shaded);
    row.validateNow();
    const QMap<double, QColor> drawn = bandsOf(row);
    // Compares the whole set of keys, so a band too many fails as well as a missing one.
    QCOMPARE(drawn.keys(), bands);
    const QColor shadow = withAlpha(0x000000, 0.3);
    QCOMPARE(drawn.value(49), shadow);
    if (drawn.contains(0))
        QCOMPARE(drawn.value(0), withAlpha(0xFFFFFF, 0.3));
    if (drawn.contains(-1))
        QCOMPARE(drawn.value(-1), shadow);
}

// A single row is both first and last. As the first it has the shadow at -1; as the last it closes
// below its own area, with a shadow at h and a highlight at h + 1. For a height of 50 that means
// bands at 50 and 51 and none at 49.
void tst_ListRenderers::oneRowList() {
    declareRowStyle(false, {});
    ItemList list;
    list.setRowHeight(50);
    list.setItemRendererFactory([] {
        auto* row = new TestRow;
        row->setStyleName(kRowStyle);
        return row;
    });
    list.setDataProvider(items(1));
    list.resize(200, 300);
    list.show();
    // The renderers may appear only after events have been handled, so this waits for the row
    // instead of reading it at once.
    QTRY_VERIFY(list.rendererAt(0));
    auto* row = static_cast<TestRow*>(list.rendererAt(0));
    row->validateNow();
    QVERIFY(row->isLastRow());
    const int h = row->height();
    const QMap<double, QColor> drawn = bandsOf(*row);
    QCOMPARE(drawn.keys(), (QList<double>{-1, 0, double(h), double(h + 1)}));
    QCOMPARE(drawn.value(h + 1), withAlpha(0xFFFFFF, 0.3));
}

void tst_ListRenderers::redrawsOnlyOnChange() {
    declareRowStyle(false, {});
    TestRow row;
    row.setStyleName(kRowStyle);
    row.resize(200, 50);
    // Uses up the pass that a new row still owes, so that the counts below start from a settled
    // row.
    row.validateNow();
    // Returns how many display passes a change caused: 1 if it marked the row for redrawing, 0 if
    // validateNow() found nothing to do.
    const auto passesAfter = [&row](auto change) {
        const int before = row.passes;
        change();
        row.validateNow();
        return row.passes - before;
    };
    QCOMPARE(passesAfter([&] { row.setSelected(true); }), 1);
    QCOMPARE(passesAfter([&] { row.setSelected(true); }), 0);
    QCOMPARE(passesAfter([&] { row.setShowsCaret(false); }), 0);
    QCOMPARE(passesAfter([&] { row.setHovered(true); }), 1);
    QCOMPARE(passesAfter([&] { row.setHovered(true); }), 0);
    QCOMPARE(passesAfter([&] { row.setDown(false); }), 0);
    // Dragging is remembered by the row but does not alter its look, so it must not cost a pass.
    QCOMPARE(passesAfter([&] { row.setDragging(true); }), 0);
    QVERIFY(row.isDragging());
    // Without alternating colours a new index draws nothing new (it is not the first row's).
    row.setItemIndex(4);
    row.validateNow();
    QCOMPARE(passesAfter([&] { row.setItemIndex(5); }), 0);
    declareRowStyle(false, QVariant(QVariantList{QStringLiteral("#111111"), QStringLiteral("#222222")}));
    // Settles the change of style first. Going from 5 to 6 then moves from the second colour to
    // the first, since 5 % 2 = 1 and 6 % 2 = 0, and that needs one redraw.
    row.validateNow();
    QCOMPARE(passesAfter([&] { row.setItemIndex(6); }), 1);
}

// Whether a row is the last depends on the length of the list as well as on its index.
// setItemIndex() therefore must not return early when the index is unchanged, or the row would
// keep an outdated mark.
void tst_ListRenderers::sameIndexWorksOutTheLastRowMark() {
    declareRowStyle(false, {});
    ItemList list;
    list.setRowHeight(50);
    list.setItemRendererFactory([] { return new TestRow; });
    auto data = items(3);
    list.setDataProvider(data);
    list.resize(200, 300);
    list.show();
    // Waiting for the third row makes sure that the second is seen while another still follows it.
    QTRY_VERIFY(list.rendererAt(2));
    auto* row = static_cast<TestRow*>(list.rendererAt(1));
    QVERIFY(!row->isLastRow());
    data->removeAt(2);
    // Told its own index again, the row learns that it is the last one now.
    row->setItemIndex(1);
    QVERIFY(row->isLastRow());
}

void tst_ListRenderers::iconCacheIsShared() {
    IconRow first;
    IconRow second;
    QVERIFY(first.iconContentLoader());
    // The rows hold the same cache object, so an icon loaded for one can serve another, and a
    // setting changed through one row's loader holds for the others.
    QCOMPARE(first.iconContentLoader(), BitmapItemRenderer::sharedIconCache());
    QCOMPARE(second.iconContentLoader(), first.iconContentLoader());
    QVERIFY(first.iconContentLoader()->enableCaching());
    QCOMPARE(first.iconContentLoader()->maxCacheEntries(), 100);
}

void tst_ListRenderers::cacheKeepsTheRecentHundred() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList files;
    // Files 0 to 99 fill the cache, file 100 goes over the limit and file 101 is for the load
    // after caching is switched off.
    for (int i = 0; i < 102; ++i) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(QColor(i, 0, 0));
        files << folder.filePath(QStringLiteral("icon%1.png").arg(i));
        QVERIFY(image.save(files.last()));
    }
    ContentCache cache;
    cache.setMaxCacheEntries(100);
    int loaded = 0;
    const auto load = [&](const QString& file) {
        cache.load(file, &cache, [&](ContentCache::Outcome outcome, const QPixmap&) {
            loaded += outcome == ContentCache::Outcome::Loaded;
        });
    };
    for (int i = 0; i < 100; ++i)
        load(files[i]);
    // Using the first again makes it the most recent: the second goes when the 101st comes.
    load(files[0]);
    load(files[100]);
    // 100 first loads, the repeat of file 0 and file 100 make 102. A hit in the cache therefore
    // reports Loaded too, and the outcomes have arrived by the time load() returns.
    QCOMPARE(loaded, 102);
    QCOMPARE(cache.size(), 100);
    QVERIFY(cache.contains(files[0]));
    QVERIFY(!cache.contains(files[1]));
    QVERIFY(cache.contains(files[100]));
    // Switching caching off drops the 100 entries at once, and a later load leaves nothing behind.
    cache.setEnableCaching(false);
    QCOMPARE(cache.size(), 0);
    load(files[101]);
    QCOMPARE(cache.size(), 0);
}

void tst_ListRenderers::iconDrawsIntoTheRow() {
    IconRow row;
    row.resize(200, 50);
    // The first pass comes before the icon display is used, the second after its source is set, so
    // that the icon gets into the record.
    row.validateNow();
    row.iconDisplay()->setSource(ImageAssets::ICON_RESPONSE_GOOD_240);
    row.validateNow();
    QVERIFY(row.iconDisplay()->usesSharedDisplayObject());
    // The icon is no child widget of its own. It is recorded as a pixmap fill in the row's
    // drawing, and it has to be the last one to lie over the background.
    QVERIFY(row.findChildren<BitmapImage*>().isEmpty());
    const RowFill& last = row.drawing().last();
    QVERIFY(!last.pixmap.isNull());
    QCOMPARE(last.rect, QRectF(5, 5, 20, 20));
    // A redraw of the background draws the icon again over it.
    row.setSelected(true);
    row.validateNow();
    QVERIFY(!row.drawing().last().pixmap.isNull());
}

void tst_ListRenderers::failedIconShowsThePlaceholder_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("placeholder");
    QTest::newRow("missing file, placeholder") << "/no/such/icon.png" << true;
    QTest::newRow("missing file, no placeholder") << "/no/such/icon.png" << false;
    QTest::newRow("refused address, placeholder") << "ftp://127.0.0.1/icon.png" << true;
}

void tst_ListRenderers::failedIconShowsThePlaceholder() {
    QFETCH(QString, source);
    QFETCH(bool, placeholder);
    IconRow row;
    row.resize(200, 50);
    if (placeholder)
        row.setIconPlaceholder(ImageAssets::ICON_RESPONSE_SKIPPED_240);
    row.validateNow();
    row.iconDisplay()->setSource(source);
    // Two passes are run because the placeholder becomes the display's new source once the first
    // source has failed, and a new source needs a pass of its own to be drawn.
    row.validateNow();
    row.validateNow();
    if (placeholder) {
        QCOMPARE(*row.iconDisplay()->source().address(), ImageAssets::ICON_RESPONSE_SKIPPED_240);
        QVERIFY(!row.drawing().last().pixmap.isNull());
    } else {
        // Without a placeholder a failed icon leaves no trace: the display has no pixmap and the
        // row records no fill with one.
        QVERIFY(row.iconDisplay()->pixmap().isNull());
        for (const RowFill& fill : row.drawing())
            QVERIFY(fill.pixmap.isNull());
    }
}

QTEST_MAIN(tst_ListRenderers)
#include "tst_ListRenderers.moc"
