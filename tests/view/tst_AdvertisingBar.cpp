/*
 * Checks how an AdvertisingBar picks its banner from screen density and stage width, scales it to
 * the bar's width and opens its link on a tap. A test sets up a DeviceLook, then a stage, and
 * gives the bar its constants and a parent; with the constants present, entering the stage chooses
 * the banner, and validateNow() then settles the sizes. Opened links are caught by a handler put
 * into SystemBrowser, which is shared by the tests and emptied again after each one.
 */
#include "DeviceLook.h"

#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/SystemBrowser.h"
#include "utils/LumethSpecificConstants.h"
#include "view/components/AdvertisingBar.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace lumeth;
using lumeth::testing::DeviceLook;
using lumeth::testing::StageRoot;

namespace {

// A screen that counts the presses that reach it.
class Screen : public QWidget {
public:
    using QWidget::QWidget;
    // Stays 0 as long as the bar accepts its presses, because Qt passes an ignored mouse press on
    // to the parent widget.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        event->accept();
    }
};

// Builds the source a bar should end up with: the image in the given slot, the rest as a new
// DensityBitmapSource has it. One QCOMPARE against it covers both the slot and the image.
DensityBitmapSource onlySlot(int slot, const QString& image) {
    DensityBitmapSource source;
    source.setSource(slot, image);
    return source;
}

} // namespace

class tst_AdvertisingBar : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void bannerPerClassAndWidth_data();
    void bannerPerClassAndWidth();
    void chosenAgainAtEachArrival();
    void tapOpensTheLinkAndNothingElse_data();
    void tapOpensTheLinkAndNothingElse();
    void bannerSiteNotifiesChanges();
    void noBannerUntilTheConstantsCome();

private:
    // Lives as long as the test object, so the address given to a bar stays valid for the whole
    // life of that bar.
    const LumethSpecificConstants m_constants;
};

// Qt Test runs this after each test function and each data row, even a failed one. The handlers
// set in the tests hold references to local URL lists, so none may stay installed once its test
// has returned.
void tst_AdvertisingBar::cleanup() {
    SystemBrowser::setHandler({});
}

// Neighbouring widths such as 320 and 321 at density 160 pin the last width of one banner and the
// first of the next. The height is the width times the banner's ratio, rounded: 767 * 60 / 600 =
// 76.7 gives 77, and 1080 * 120 / 640 = 202.5 gives 203.
void tst_AdvertisingBar::bannerPerClassAndWidth_data() {
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("width"); // of the application and its stage
    QTest::addColumn<QString>("banner");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QSize>("shown");

    const LumethSpecificConstants c;
    QTest::newRow("160, 320 wide: 640x120 at half size")
        << 160 << 320 << c.BANNER_640X120() << 160 << QSize(320, 60);
    QTest::newRow("160, 321 wide") << 160 << 321 << c.BANNER_600X60() << 160 << QSize(321, 32);
    QTest::newRow("160, 767 wide") << 160 << 767 << c.BANNER_600X60() << 160 << QSize(767, 77);
    QTest::newRow("160, 768 wide") << 160 << 768 << c.BANNER_800X60() << 160 << QSize(768, 58);
    QTest::newRow("240, 799 wide") << 240 << 799 << c.BANNER_480X80() << 240 << QSize(799, 133);
    QTest::newRow("240, 800 wide") << 240 << 800 << c.BANNER_800X60() << 240 << QSize(800, 60);
    // The ratio alone would give 320 * 80 / 480 = 53, but a bar 320 wide is expected to be 60
    // high.
    QTest::newRow("240, 320 wide: 320x60 whatever the banner")
        << 240 << 320 << c.BANNER_480X80() << 240 << QSize(320, 60);
    QTest::newRow("320, 768 wide") << 320 << 768 << c.BANNER_640X120() << 320 << QSize(768, 144);
    QTest::newRow("320, 769 wide") << 320 << 769 << c.BANNER_800X60() << 320 << QSize(769, 58);
    QTest::newRow("480, 1080 wide") << 480 << 1080 << c.BANNER_640X120() << 480 << QSize(1080, 203);
    QTest::newRow("480, 1440 wide") << 480 << 1440 << c.BANNER_640X120() << 480 << QSize(1440, 270);
    QTest::newRow("320, 1280 wide tablet") << 320 << 1280 << c.BANNER_800X60() << 320 << QSize(1280, 96);
    // Density 213 is not a slot of its own here: it gets the banner and the slot of 240.
    QTest::newRow("another class as 240") << 213 << 480 << c.BANNER_480X80() << 240 << QSize(480, 80);
}

void tst_AdvertisingBar::bannerPerClassAndWidth() {
    QFETCH(int, density);
    QFETCH(int, width);
    QFETCH(QString, banner);
    QFETCH(int, slot);
    QFETCH(QSize, shown);
    // The look has to exist before the StageRoot, which is given no size of its own; the bar's
    // width is later compared with the width set here.
    const DeviceLook look(density, QSize(width, 800));
    StageRoot app;

    auto* bar = new AdvertisingBar;
    bar->setConstants(&m_constants);
    bar->setParent(app.root.get());
    bar->validateNow();

    QCOMPARE(bar->bannerImg()->source(), onlySlot(slot, banner));
    QVERIFY(!bar->bannerImg()->currentPixmap().isNull());
    QCOMPARE(bar->width(), width);
    QCOMPARE(bar->height(), shown.height());
    QCOMPARE(bar->bannerImg()->size(), shown);
    QCOMPARE(bar->bannerImg()->geometry().center(), bar->rect().center());
    // Sharp: drawn from a bitmap at least as large, scaled down by averaging, never up.
    const QSize bitmap = bar->bannerImg()->currentPixmap().size();
    QVERIFY2(bitmap.width() >= shown.width() && bitmap.height() >= shown.height(),
             qPrintable(QStringLiteral("a %1x%2 bitmap drawn at %3x%4")
                            .arg(bitmap.width())
                            .arg(bitmap.height())
                            .arg(shown.width())
                            .arg(shown.height())));
    QVERIFY(bar->bannerImg()->isResampled());
}

void tst_AdvertisingBar::chosenAgainAtEachArrival() {
    const DeviceLook look(240, QSize(799, 800));
    StageRoot app;
    auto* bar = new AdvertisingBar;
    bar->setConstants(&m_constants);

    // The constants are already there, so the arrival alone picks the banner and the source can be
    // read without validateNow().
    bar->setParent(app.root.get());
    QCOMPARE(bar->bannerImg()->source(), onlySlot(240, m_constants.BANNER_480X80()));

    // A wider stage changes nothing while the bar stays on it.
    app.root->resize(800, 800);
    bar->validateNow();
    QCOMPARE(bar->bannerImg()->source(), onlySlot(240, m_constants.BANNER_480X80()));

    // Leaving and coming back makes the bar look at the stage width again. At density 240 the
    // choice changes between 799 and 800, so the resize above only shows now.
    bar->setParent(nullptr);
    bar->setParent(app.root.get());
    QCOMPARE(bar->bannerImg()->source(), onlySlot(240, m_constants.BANNER_800X60()));
    bar->validateNow();
    QCOMPARE(bar->bannerImg()->size(), QSize(800, 60));
}

void tst_AdvertisingBar::tapOpensTheLinkAndNothingElse_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("opened");

    // The bar stands at (0, 700), 480 x 80, on a screen 480 x 800.
    QTest::newRow("on the banner") << QPoint(240, 40) << QPoint(240, 40) << 1;
    // The points are in the bar's own coordinates, so 79 is the last row of its 80.
    QTest::newRow("at the bar's corner") << QPoint(0, 79) << QPoint(0, 79) << 1;
    QTest::newRow("moved within the bar") << QPoint(10, 10) << QPoint(400, 70) << 1;
    // A y of -30 is above the bar, at 670 on the screen. The press on the banner must not open the
    // link by itself.
    QTest::newRow("released outside the bar") << QPoint(240, 40) << QPoint(240, -30) << 0;
}

void tst_AdvertisingBar::tapOpensTheLinkAndNothingElse() {
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, opened);
    const DeviceLook look(240, QSize(480, 800));
    // A Screen takes the place of StageRoot so that presses getting past the bar can be counted;
    // its Stage is therefore made by hand.
    auto* screen = new Screen;
    screen->resize(480, 800);
    auto* stage = new Stage(screen);
    stage->setObjectName(QStringLiteral("stage"));
    const std::unique_ptr<Screen> owner(screen);
    QList<QUrl> urls;
    SystemBrowser::setHandler([&](const QUrl& url) { urls.append(url); });

    auto* bar = new AdvertisingBar;
    bar->setConstants(&m_constants);
    bar->setBannerSite(QStringLiteral("https://lumeth.example/courses"));
    bar->setParent(screen);
    bar->move(0, 700);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    bar->validateNow();
    // Noted before the tap, to show afterwards that the tap changed neither the banner nor the
    // bar's place and size.
    const DensityBitmapSource banner = bar->bannerImg()->source();
    const QRect geometry = bar->geometry();

    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, release);

    QCOMPARE(urls.size(), opened);
    if (opened)
        QCOMPARE(urls.first(), QUrl(QStringLiteral("https://lumeth.example/courses")));
    QCOMPARE(screen->presses, 0);
    QCOMPARE(bar->bannerImg()->source(), banner);
    QCOMPARE(bar->geometry(), geometry);
    QCOMPARE(bar->bannerSite(), QStringLiteral("https://lumeth.example/courses"));
}

void tst_AdvertisingBar::bannerSiteNotifiesChanges() {
    AdvertisingBar bar;
    QSignalSpy changed(&bar, &AdvertisingBar::bannerSiteChanged);
    bar.setBannerSite(QStringLiteral("https://lumeth.example"));
    bar.setBannerSite(QStringLiteral("https://lumeth.example"));
    bar.setBannerSite(QString());
    // Three calls give two signals: the repeated address is no change, while going back to an
    // empty one is. The signal carries the new value.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("https://lumeth.example"));
}

void tst_AdvertisingBar::noBannerUntilTheConstantsCome() {
    const DeviceLook look(240, QSize(480, 800));
    StageRoot app;
    QList<QUrl> urls;
    SystemBrowser::setHandler([&](const QUrl& url) { urls.append(url); });

    auto* bar = new AdvertisingBar;
    bar->setParent(app.root.get());
    bar->validateNow();
    QVERIFY(bar->bannerImg()->source().isEmpty());
    QCOMPARE(bar->height(), 0);

    // No link either: a tap opens nothing.
    bar->resize(480, 10);
    QTest::mouseClick(bar, Qt::LeftButton);
    QVERIFY(urls.isEmpty());

    // Constants that come while the bar stands on the stage choose its banner then.
    bar->setConstants(&m_constants);
    // Compared before validateNow(), so setConstants() itself must make the choice; only the size
    // waits for the layout.
    QCOMPARE(bar->bannerImg()->source(), onlySlot(240, m_constants.BANNER_480X80()));
    bar->validateNow();
    QCOMPARE(bar->bannerImg()->size(), QSize(480, 80));
}

QTEST_MAIN(tst_AdvertisingBar)
#include "tst_AdvertisingBar.moc"
