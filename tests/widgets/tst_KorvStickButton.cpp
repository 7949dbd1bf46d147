/*
 * Drives a button through presses, drags, changes of image and of its enabled state, and checks
 * which bitmap it shows, how opaque that is and who hears its clicks. initTestCase writes four
 * single-colour images to a temporary directory; skin() makes a source from a name, and nameOf()
 * turns a bitmap back into that name, so results compare as words. The two large tests are small
 * scripts: a data row lists step words, the body plays them in order on a fresh button, and the
 * end state is compared. The remaining tests cover the order of notifications, deletion of the
 * button from a click handler, and the painted pixels.
 */
#include "platform/events/Event.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/UIComponent.h"
#include "widgets/KorvStickButton.h"

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using lumeth::BitmapImage;
using lumeth::DensityBitmapSource;
using lumeth::Event;
using lumeth::KorvStickButton;
using lumeth::UIComponent;

namespace {

const QString kClick = QStringLiteral("click");
// Inside the 40x30 that the scripted buttons are resized to.
const QPoint kInside(10, 10);

// A widget without an opacity effect is painted in full and counts as 1.0.
double opacityOf(const QWidget* widget) {
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

// Counts the mouse presses and releases that reach it, i.e. that its children let pass.
class MouseRecorder : public QWidget {
public:
    int received = 0;

protected:
    // Neither handler calls the base class or ignores the event, so an event that gets this far is
    // counted once and goes no further.
    void mousePressEvent(QMouseEvent*) override { ++received; }
    void mouseReleaseEvent(QMouseEvent*) override { ++received; }
};

} // namespace

// Images of one size and colour each, so that what the button shows tells which image it is.
class tst_KorvStickButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheImageOfItsState_data();
    void showsTheImageOfItsState();
    void clicksReachSubscribersOnlyWhileEnabled_data();
    void clicksReachSubscribersOnlyWhileEnabled();
    void ownHandlingRunsBeforeTheUsers();
    void aClickSubscriberMayDeleteTheButton();
    void theBitmapFillsTheButton();

private:
    [[nodiscard]] QString image(const QString& name) const {
        return m_dir.filePath(name + QStringLiteral(".png"));
    }
    [[nodiscard]] DensityBitmapSource skin(const QString& name) const {
        return DensityBitmapSource::filledWith(image(name));
    }
    [[nodiscard]] QString nameOf(const BitmapImage* bitmap) const;

    // The images live as long as the test object; the directory is removed when this member is
    // destroyed.
    QTemporaryDir m_dir;
};

void tst_KorvStickButton::initTestCase() {
    QVERIFY(m_dir.isValid());
    // The "2" images differ from the first pair in size as well as colour, so a size hint also
    // tells which image it came from. The colours are fully opaque, which the alpha check in
    // theBitmapFillsTheButton relies on.
    const struct {
        const char* name;
        QSize size;
        QRgb color;
    } images[] = {{"up", {40, 30}, 0xFFFF0000},
                  {"down", {40, 30}, 0xFF0000FF},
                  {"up2", {50, 20}, 0xFF00FF00},
                  {"down2", {50, 20}, 0xFF00FFFF}};
    for (const auto& [name, size, color] : images) {
        QImage bitmap(size, QImage::Format_ARGB32);
        bitmap.fill(color);
        // The file format follows from the .png ending that image() adds.
        QVERIFY(bitmap.save(image(QString::fromLatin1(name))));
    }
}

// Compares file paths, not pixels. No bitmap gives "none", and a path outside the four gives
// "unknown", so a mismatch reads clearly in the failure message.
QString tst_KorvStickButton::nameOf(const BitmapImage* bitmap) const {
    if (!bitmap)
        return QStringLiteral("none");
    for (const char* name : {"up", "down", "up2", "down2"}) {
        if (bitmap->currentImage() == image(QString::fromLatin1(name)))
            return QString::fromLatin1(name);
    }
    return QStringLiteral("unknown");
}

void tst_KorvStickButton::showsTheImageOfItsState_data() {
    QTest::addColumn<QStringList>("steps");
    // `shown` names the picture and `instance` the object that carries it, because the two can
    // part: after up, press, up2 the button still shows the old "up" picture, in a bitmap that is
    // no longer the stored one.
    QTest::addColumn<QString>("shown");    // the image on show
    QTest::addColumn<QString>("instance"); // which bitmap shows it: "up", "down" (the stored ones), "other"
    QTest::addColumn<double>("opacity");
    QTest::addColumn<bool>("pressed");

    QTest::newRow("new button shows nothing") << QStringList{} << "none"
                                              << "none" << 1.0 << false;
    QTest::newRow("up class shows the up image") << QStringList{"up"} << "up"
                                                 << "up" << 1.0 << false;
    // The down image belongs to the pressed state, so setting it on a button at rest shows
    // nothing.
    QTest::newRow("down class alone shows nothing") << QStringList{"down"} << "none"
                                                    << "none" << 1.0 << false;
    QTest::newRow("press shows the down image") << QStringList{"up", "down", "press"} << "down"
                                                << "down" << 1.0 << true;
    QTest::newRow("release shows the up image") << QStringList{"up", "down", "press", "release"} << "up"
                                                << "up" << 1.0 << false;
    QTest::newRow("leaving shows the up image") << QStringList{"up", "down", "press", "leave"} << "up"
                                                << "up" << 1.0 << false;
    QTest::newRow("dragging out shows the up image") << QStringList{"up", "down", "press", "drag out"} << "up"
                                                     << "up" << 1.0 << false;
    // Leaving ends the pressed look for good, and coming back does not restore it. The click is a
    // separate matter: the same drag followed by a release inside still counts as one in the click
    // test.
    QTest::newRow("dragging back in does not press again")
        << QStringList{"up", "down", "press", "drag out", "drag in"} << "up"
        << "up" << 1.0 << false;
    QTest::newRow("press without a down class keeps the up image") << QStringList{"up", "press"} << "up"
                                                                   << "up" << 1.0 << true;
    // No new press is needed; a down image that arrives while the button is held replaces the up
    // image at once.
    QTest::newRow("down class set while pressed shows at once")
        << QStringList{"up", "press", "down"} << "down"
        << "down" << 1.0 << true;
    // The new up image is stored while the down image stays on show; the next row shows it
    // appearing at the release.
    QTest::newRow("new up class while pressed waits") << QStringList{"up", "down", "press", "up2"} << "down"
                                                      << "down" << 1.0 << true;
    QTest::newRow("new up class while pressed shows at the release")
        << QStringList{"up", "down", "press", "up2", "release"} << "up2"
        << "up" << 1.0 << false;
    // With no down image the old up bitmap is what the held button shows. It stays on show
    // although up2 has taken its place as the stored one, hence "other".
    QTest::newRow("new up class while pressed without down keeps the old image")
        << QStringList{"up", "press", "up2"} << "up"
        << "other" << 1.0 << true;
    QTest::newRow("absent up class changes nothing on show") << QStringList{"up", "no up"} << "up"
                                                             << "up" << 1.0 << false;
    // The release finds no up image to change to, so the down image stays on show although the
    // button no longer counts as pressed.
    QTest::newRow("absent up class leaves the release alone")
        << QStringList{"up", "down", "press", "no up", "release"} << "down"
        << "down" << 1.0 << false;

    // The disabled look is a separate bitmap, so the stored up bitmap keeps its full opacity for
    // later.
    QTest::newRow("disabled shows a half transparent copy of the up image")
        << QStringList{"up", "disable"} << "up"
        << "other" << 0.5 << false;
    // The value is set before the button is disabled, and the copy made at that point takes it
    // over in place of 0.5.
    QTest::newRow("disabled uses the disabledApha of that moment")
        << QStringList{"up", "apha 0.25", "disable"} << "up"
        << "other" << 0.25 << false;
    // Without an up image there is nothing to copy: the down bitmap stays at full opacity, and the
    // button still counts as pressed.
    QTest::newRow("disabled without up class shows what it showed")
        << QStringList{"down", "press", "disable"} << "down"
        << "down" << 1.0 << true;
    QTest::newRow("disabled ignores the pointer") << QStringList{"up", "down", "disable", "press"} << "up"
                                                  << "other" << 0.5 << false;
    // Here the stored up bitmap itself is shown at half opacity, not a copy, so enabling the
    // button has to bring that same bitmap back to 1.0.
    QTest::newRow("up class set while disabled is half transparent") << QStringList{"disable", "up"} << "up"
                                                                     << "up" << 0.5 << false;
    QTest::newRow("enabled again shows the up image fully") << QStringList{"up", "disable", "enable"} << "up"
                                                            << "up" << 1.0 << false;
    QTest::newRow("up class set while disabled is full once enabled")
        << QStringList{"disable", "up", "enable"} << "up"
        << "up" << 1.0 << false;
    // The release arrives while the button is disabled and is not handled, so the press outlives
    // it and the down image returns on enabling. The next two rows show what ends it: the pointer
    // leaving, or another release.
    QTest::newRow("pressed, disabled, released, enabled shows the down image")
        << QStringList{"up", "down", "press", "disable", "release", "enable"} << "down"
        << "down" << 1.0 << true;
    QTest::newRow("... until the pointer leaves")
        << QStringList{"up", "down", "press", "disable", "release", "enable", "leave"} << "up"
        << "up" << 1.0 << false;
    QTest::newRow("... until the next pointer up")
        << QStringList{"up", "down", "press", "disable", "release", "enable", "press", "release"} << "up"
        << "up" << 1.0 << false;
    // A second setEnabled(false) must not return early as "no change": it rebuilds the disabled
    // look from the up2 set in between.
    QTest::newRow("disabling again is handled again")
        << QStringList{"up", "down", "press", "disable", "up2", "disable"} << "up2"
        << "other" << 0.5 << true;
    QTest::newRow("enabling while enabled is handled again")
        << QStringList{"up", "down", "press", "down2", "enable"} << "down2"
        << "down" << 1.0 << true;
    QTest::newRow("held without a down class, enabled again, drops the disabled look")
        << QStringList{"up", "press", "disable", "enable"} << "up"
        << "up" << 1.0 << true;
    // Disabled goes before pressed: the new down image is stored but stays out of sight until the
    // button is enabled.
    QTest::newRow("down class set while disabled and pressed keeps the disabled look")
        << QStringList{"up", "down", "press", "disable", "down2"} << "up"
        << "other" << 0.5 << true;
    QTest::newRow("... and shows once enabled")
        << QStringList{"up", "down", "press", "disable", "down2", "enable"} << "down2"
        << "down" << 1.0 << true;
    // QWidget::setEnabled is not virtual, so this call goes past any setEnabled of the button's
    // own class and the look still has to change.
    QTest::newRow("QWidget::setEnabled reaches the same handling")
        << QStringList{"up", "widget disable"} << "up"
        << "other" << 0.5 << false;
    // Here nothing is called on the button at all; Qt passes the ancestor's state down to its
    // children.
    QTest::newRow("a disabled ancestor disables the button")
        << QStringList{"up", "down", "parent disable", "press"} << "up"
        << "other" << 0.5 << false;
    QTest::newRow("an enabled ancestor enables it again")
        << QStringList{"up", "parent disable", "parent enable"} << "up"
        << "up" << 1.0 << false;
}

void tst_KorvStickButton::showsTheImageOfItsState() {
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QString, instance);
    QFETCH(double, opacity);
    QFETCH(bool, pressed);

    QWidget parent;
    auto* button = new KorvStickButton(&parent);
    button->resize(40, 30);
    // Remembers a press that the script leaves open, so that the end of the test can release it.
    bool held = false;
    for (const QString& step : std::as_const(steps)) {
        // Turns each word into one call or event. "apha " is five characters long, so mid(5)
        // leaves the number; a word that matches nothing fails the test instead of being skipped.
        if (step == u"up" || step == u"up2")
            button->setUpSkin(skin(step));
        else if (step == u"down" || step == u"down2")
            button->setDownSkin(skin(step));
        else if (step == u"no up")
            button->setUpSkin(DensityBitmapSource());
        else if (step.startsWith(u"apha "))
            button->setDisabledApha(step.mid(5).toDouble());
        else if (step == u"press")
            QTest::mousePress(button, Qt::LeftButton, {}, kInside), held = true;
        else if (step == u"release")
            QTest::mouseRelease(button, Qt::LeftButton, {}, kInside), held = false;
        else if (step == u"drag out")
            QTest::mouseMove(button, QPoint(-10, 45));
        else if (step == u"drag in")
            QTest::mouseMove(button, kInside);
        else if (step == u"leave") {
            // Sent by hand, since no real pointer leaves the widget. sendEvent delivers before it
            // returns, so the event may live on the stack.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(button, &leave);
        } else if (step == u"disable")
            button->setEnabled(false);
        else if (step == u"enable")
            button->setEnabled(true);
        else if (step == u"widget disable")
            static_cast<QWidget*>(button)->setEnabled(false);
        else if (step == u"parent disable")
            parent.setEnabled(false);
        else if (step == u"parent enable")
            parent.setEnabled(true);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

    BitmapImage* onShow = button->shownBitmap();
    QCOMPARE(nameOf(onShow), shown);
    // The null case comes first: upBitmap() can be null too, and a button that shows nothing would
    // then read as "up".
    const QString shownInstance = !onShow                          ? QStringLiteral("none")
                                  : onShow == button->upBitmap()   ? QStringLiteral("up")
                                  : onShow == button->downBitmap() ? QStringLiteral("down")
                                                                   : QStringLiteral("other");
    QCOMPARE(shownInstance, instance);
    // With nothing on show there is no bitmap to ask, and the opacity column is not used.
    if (onShow)
        QCOMPARE(opacityOf(onShow), opacity);
    QCOMPARE(button->isPressed(), pressed);

    // One bitmap at most is on show, and it is the shown one.
    QList<BitmapImage*> visible;
    // Asks isHidden() and not isVisible(), because the parent is never shown and isVisible() would
    // be false for all of them.
    for (BitmapImage* child : button->findChildren<BitmapImage*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden())
            visible << child;
    }
    QCOMPARE(visible, onShow ? QList<BitmapImage*>{onShow} : QList<BitmapImage*>{});
    // The disabled look is a bitmap of its own: the stored up bitmap keeps its opacity.
    if (instance == u"other" && opacity < 1)
        QCOMPARE(opacityOf(button->upBitmap()), 1.0);
    // Besides the one on show only the two stored bitmaps remain.
    QVERIFY(button->findChildren<BitmapImage*>(Qt::FindDirectChildrenOnly).size() <= 3);

    // Ends an open press, so that the next data row does not start with the button held.
    if (held)
        QTest::mouseRelease(button, Qt::LeftButton, {}, kInside);
}

void tst_KorvStickButton::clicksReachSubscribersOnlyWhileEnabled_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("clicks");

    QTest::newRow("enabled") << QStringList{"press", "release"} << 1;
    QTest::newRow("enabled, twice") << QStringList{"press", "release", "press", "release"} << 2;
    // Qt reports the second press of a double click as an event type of its own; it has to count
    // as a press, which gives two clicks.
    QTest::newRow("double click") << QStringList{"press", "release", "double", "release"} << 2;
    QTest::newRow("disabled") << QStringList{"disable", "press", "release"} << 0;
    QTest::newRow("disabled through QWidget") << QStringList{"widget disable", "press", "release"} << 0;
    QTest::newRow("disabled ancestor") << QStringList{"ancestor disable", "press", "release"} << 0;
    // Together with the next row this shows that the state at the release decides: press, disable,
    // release gives 0 clicks, while disable, press, enable, release gives 1.
    QTest::newRow("disabled between press and release") << QStringList{"press", "disable", "release"} << 0;
    QTest::newRow("enabled between press and release")
        << QStringList{"disable", "press", "enable", "release"} << 1;
    QTest::newRow("enabled again") << QStringList{"disable", "enable", "press", "release"} << 1;
    // A click needs the release inside the button; where the pointer went in between does not
    // matter, as the next row shows.
    QTest::newRow("released outside") << QStringList{"press", "release outside"} << 0;
    QTest::newRow("released inside after dragging out and back")
        << QStringList{"press", "drag out", "drag in", "release"} << 1;
    QTest::newRow("other button") << QStringList{"right press", "right release"} << 0;
}

void tst_KorvStickButton::clicksReachSubscribersOnlyWhileEnabled() {
    QFETCH(QStringList, steps);
    QFETCH(int, clicks);

    // Three levels: the recorder around the ancestor around the button. What the button and the
    // ancestor let pass ends up in the recorder.
    MouseRecorder recorder;
    recorder.resize(200, 100);
    auto* ancestor = new UIComponent(&recorder);
    ancestor->resize(200, 100);
    auto* button = new KorvStickButton(ancestor);
    button->setUpSkin(skin(QStringLiteral("up")));
    button->setDownSkin(skin(QStringLiteral("down")));
    button->resize(40, 30);

    // Clicks are heard in five ways: by the signal, by two listeners on the button that are
    // registered differently, and by two on the ancestor, one of them for the capture phase.
    QSignalSpy clicked(button, &KorvStickButton::clicked);
    int userHeard = 0;
    int eagerUserHeard = 0;
    int ancestorHeard = 0;
    int ancestorCaptureHeard = 0;
    button->addEventListener(kClick, this, QStringLiteral("user"), [&](Event&) { ++userHeard; });
    button->addEventListener(
        kClick, this, QStringLiteral("eager"), [&](Event&) { ++eagerUserHeard; }, false, 1000);
    ancestor->addEventListener(kClick, this, QStringLiteral("bubble"), [&](Event&) { ++ancestorHeard; });
    ancestor->addEventListener(
        kClick, this, QStringLiteral("capture"), [&](Event&) { ++ancestorCaptureHeard; }, true);

    // The outside points at (100, 80) lie beyond the 40x30 button but within the 200x100 ancestor
    // and recorder.
    for (const QString& step : std::as_const(steps)) {
        if (step == u"press")
            QTest::mousePress(button, Qt::LeftButton, {}, kInside);
        else if (step == u"double")
            QTest::mouseDClick(button, Qt::LeftButton, {}, kInside);
        else if (step == u"release")
            QTest::mouseRelease(button, Qt::LeftButton, {}, kInside);
        else if (step == u"release outside")
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(100, 80));
        else if (step == u"right press")
            QTest::mousePress(button, Qt::RightButton, {}, kInside);
        else if (step == u"right release")
            QTest::mouseRelease(button, Qt::RightButton, {}, kInside);
        else if (step == u"drag out")
            QTest::mouseMove(button, QPoint(100, 80));
        else if (step == u"drag in")
            QTest::mouseMove(button, kInside);
        else if (step == u"disable")
            button->setEnabled(false);
        else if (step == u"enable")
            button->setEnabled(true);
        else if (step == u"widget disable")
            static_cast<QWidget*>(button)->setEnabled(false);
        else if (step == u"ancestor disable")
            ancestor->setEnabled(false);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

    // All five counts have to agree, so a click withheld from the signal but still dispatched to a
    // listener, or the reverse, fails here.
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(userHeard, clicks);
    QCOMPARE(eagerUserHeard, clicks);
    QCOMPARE(ancestorHeard, clicks);
    QCOMPARE(ancestorCaptureHeard, clicks);
    // The button takes its mouse events itself, enabled or not.
    QCOMPARE(recorder.received, 0);
}

void tst_KorvStickButton::ownHandlingRunsBeforeTheUsers() {
    KorvStickButton button;
    button.setUpSkin(skin(QStringLiteral("up")));
    button.setDownSkin(skin(QStringLiteral("down")));
    button.resize(40, 30);

    QStringList seen;
    // Reads the button at the moment a subscriber is called, which shows whether the button had
    // already dealt with the release by then.
    const auto look = [&] {
        return nameOf(button.shownBitmap()) + (button.isPressed() ? QStringLiteral(" pressed") : QString());
    };
    connect(&button, &KorvStickButton::clicked, this, [&] { seen << QStringLiteral("signal: ") + look(); });
    button.addEventListener(
        kClick, this, QStringLiteral("first"), [&](Event&) { seen << QStringLiteral("event: ") + look(); },
        false, 1000);

    QTest::mousePress(&button, Qt::LeftButton, {}, kInside);
    // A press alone notifies nobody.
    QVERIFY(seen.isEmpty());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, kInside);
    // By the time of the first notification the up image is back and the press is over; the signal
    // comes before the event, even for a listener registered with 1000.
    QCOMPARE(seen, (QStringList{"signal: up", "event: up"}));
}

void tst_KorvStickButton::aClickSubscriberMayDeleteTheButton() {
    QWidget parent;
    // The QPointer turns null when the button is destroyed, which is how the test sees the
    // deletion.
    QPointer<KorvStickButton> button = new KorvStickButton(&parent);
    button->setUpSkin(skin(QStringLiteral("up")));
    button->resize(40, 30);
    int dispatched = 0;
    // Deletes the button while it is still handling the release. After emitting the signal the
    // button must not touch its own members unless it has checked that it still exists.
    connect(button, &KorvStickButton::clicked, this, [&] { delete button.data(); });
    button->addEventListener(kClick, this, QStringLiteral("after"), [&](Event&) { ++dispatched; });

    QTest::mousePress(button, Qt::LeftButton, {}, kInside);
    QTest::mouseRelease(button, Qt::LeftButton, {}, kInside);
    QVERIFY(button.isNull());
    // The event would have come after the signal, and with the button gone it is not sent.
    QCOMPARE(dispatched, 0);
}

void tst_KorvStickButton::theBitmapFillsTheButton() {
    KorvStickButton button;
    QCOMPARE(button.sizeHint(), QSize(0, 0));
    button.setUpSkin(skin(QStringLiteral("up")));
    button.setDownSkin(skin(QStringLiteral("down2")));
    // The hint follows the up image, 40x30, and not the down image, which is 50x20.
    QCOMPARE(button.sizeHint(), QSize(40, 30));
    button.setUpSkin(skin(QStringLiteral("up2")));
    QCOMPARE(button.sizeHint(), QSize(50, 20));

    // Fixed at another size, as the header's home button is; the image stretches to fill it.
    button.setFixedSize(83, 70);
    // Draws the children alone onto a transparent image, without the button's background, so the
    // pixels read below come from the bitmap.
    const auto render = [&] {
        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    // The corners of an 83x70 button are (0, 0) and (82, 69). The 50x20 image reaches both only if
    // width and height are stretched separately.
    QImage image = render();
    QCOMPARE(image.pixel(0, 0), 0xFF00FF00);
    QCOMPARE(image.pixel(82, 69), 0xFF00FF00);

    QTest::mousePress(&button, Qt::LeftButton, {}, kInside);
    // The down image has to fill the button in the same way, without a change of size on the
    // press.
    image = render();
    QCOMPARE(image.pixel(0, 0), 0xFF00FFFF);
    QCOMPARE(image.pixel(82, 69), 0xFF00FFFF);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, kInside);

    button.setEnabled(false);
    image = render();
    QCOMPARE(qGreen(image.pixel(82, 69)), 255);
    // Half of 255 is 127.5; the tolerance of 2 allows for rounding while the effect is painted.
    // The colour itself stays full green, since pixel() returns it without the alpha multiplied
    // in.
    QVERIFY(qAbs(qAlpha(image.pixel(82, 69)) - 128) <= 2);
}

QTEST_MAIN(tst_KorvStickButton)
#include "tst_KorvStickButton.moc"
