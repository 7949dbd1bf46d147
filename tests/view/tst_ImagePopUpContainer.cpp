#include "DeviceLook.h"
#include "Input.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/popups/CalloutCanvas.h"
#include "platform/ui/popups/PopUpManager.h"
#include "utils/LayoutUtils.h"
#include "view/components/FinishAlert.h"
#include "view/components/ImagePopUpContainer.h"

#include <QPainter>
#include <QPointingDevice>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

QImage picture(int width, int height, QColor colour = QColor(0x2E7D6B)) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Squares of two colours, cell pixels on a side, the top left one first.
QImage checkerboard(int width, int height, int cell, QColor first, QColor second) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < height; y += cell) {
        for (int x = 0; x < width; x += cell)
            painter.fillRect(x, y, cell, cell, (x / cell + y / cell) % 2 ? second : first);
    }
    return image;
}

// The bounding box of the pixels of one colour in frame; empty when there is none.
QRect boundsOf(const QImage& frame, QColor colour) {
    QRect bounds;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// What the window shows: its backing store, as the last paint left it.
QImage windowFrame(QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A viewer of the given size opened on an application window, as the picture command opens it.
class Viewer {
public:
    Viewer(int densityClass, QSize application, QSize size, const QImage& bitmap)
        : look(densityClass, application) {
        stage.stage->setBackKeyDefaultAction([this] { ++backDefaults; });
        stage.root->show();
        viewer.setBitmap(bitmap);
        viewer.resize(size);
        open();
    }
    void open() {
        viewer.open(stage.root.get(), /*modal=*/true);
        PopUpManager::centerPopUp(&viewer);
        settle();
    }
    void settle() {
        QCoreApplication::processEvents();
        viewer.validateNow();
    }
    // Where a point of the group stands in the application window.
    [[nodiscard]] QPoint inWindow(QPointF groupPoint) const {
        return viewer.imageGroup()->mapTo(stage.root.get(), groupPoint.toPoint());
    }
    [[nodiscard]] double scale() const { return viewer.image()->scale(); }
    [[nodiscard]] QPointF offsets() const {
        return {viewer.image()->horizontalCenter(), viewer.image()->verticalCenter()};
    }
    // The group position of a point of the picture (in its own pixels), as the picture stands.
    [[nodiscard]] QPointF groupPosition(QPointF picturePoint) const {
        const QRectF placed = viewer.image()->placement();
        return placed.topLeft() + picturePoint * scale();
    }
    // The gesture at a group position, in the image's coordinates as the gesture reports it.
    void zoomAt(double scaleX, double scaleY, QPointF groupPoint) {
        viewer.zoom(scaleX, scaleY, groupPoint - QPointF(viewer.image()->pos()));
    }
    void zoomTo(double target) {
        zoomAt(target / scale(), target / scale(), QPointF(viewer.imageGroup()->rect().center()));
        QVERIFY(std::abs(scale() - target) < 1e-9);
    }

    DeviceLook look;
    StageRoot stage;
    ImagePopUpContainer viewer;
    int backDefaults = 0;
};

} // namespace

class tst_ImagePopUpContainer : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { DeviceInfo::clearOverrides(); }
    void fit_data();
    void fit();
    void zoomSteps_data();
    void zoomSteps();
    void zoomKeepsThePointUnderTheFingers();
    void zoomKeepsTheCentreWithinTheDragLimits_data();
    void zoomKeepsTheCentreWithinTheDragLimits();
    void dragLimits_data();
    void dragLimits();
    void dragByThePointer();
    void dragByOneFinger();
    void dragLeavingThePicture_data();
    void dragLeavingThePicture();
    void sameBitmapKeepsTheScaleNewOneIsFitted();
    void newPictureIsNeverPaintedAtTheOldZoom();
    void unsizedViewer();
    void pictureStaysDrawnUnderAConfirmation();
    void openingCentres();
    void backKeyLeavesItOpen();
    void closeButtonCloses();
    void headerBand();
    void headerBandAfterAWiderOpening();
    void pinch();
    void pinchOutAndBackInOneGesture();
    void wheelWithControlZooms();
    void zoomAndDragNeverMakeANewBitmap();
};

void tst_ImagePopUpContainer::fit_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("application");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("scale");

    QTest::newRow("240: the width is the tighter")
        << 240 << QSize(480, 800) << QSize(800, 600) << 466.0 / 800;
    QTest::newRow("160 old phone: the height") << 160 << QSize(320, 480) << QSize(300, 500) << 318.0 / 500;
    QTest::newRow("smaller than the room: never enlarged")
        << 240 << QSize(480, 800) << QSize(200, 120) << 1.0;
    QTest::newRow("exactly the room") << 240 << QSize(480, 800) << QSize(466, 592) << 1.0;
    QTest::newRow("480: height of the room")
        << 480 << QSize(1080, 1920) << QSize(1000, 3000) << (1896.0 - 162 - 222) / 3000;
}

// The viewer as the command sizes it (the application less 14 by less 24): the picture fitted
// into the room between the header band and the bar, centred.
void tst_ImagePopUpContainer::fit() {
    QFETCH(int, densityClass);
    QFETCH(QSize, application);
    QFETCH(QSize, picture);
    QFETCH(double, scale);

    Viewer viewer(densityClass, application, application - QSize(14, 24),
                  ::picture(picture.width(), picture.height()));
    QCOMPARE(viewer.scale(), scale);
    QCOMPARE(viewer.viewer.minScale(), scale);
    QCOMPARE(viewer.offsets(), QPointF(0, 0));
    // The picture stands in the middle of its group.
    QCOMPARE(viewer.viewer.image()->placement().center(),
             QRectF(viewer.viewer.imageGroup()->rect()).center());
    // The room between the band and the bar is the group's.
    QCOMPARE(viewer.viewer.imageGroup()->height(), application.height() - 24 -
                                                       int(LayoutUtils::getAlertHeaderHeight()) -
                                                       int(LayoutUtils::getActionBarHeight()));
}

void tst_ImagePopUpContainer::zoomSteps_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("scaleX");
    QTest::addColumn<double>("scaleY");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("centred");

    const double fit = 466.0 / 800;
    QTest::newRow("both up: the larger") << 1.0 << 1.1 << 1.2 << 1.2 << false;
    QTest::newRow("one below 1 zooms out by it") << 1.0 << 1.2 << 0.9 << 0.9 << false;
    QTest::newRow("both down: the smaller") << 1.0 << 0.8 << 0.9 << 0.8 << false;
    QTest::newRow("no change") << 1.0 << 1.0 << 1.0 << 1.0 << false;
    QTest::newRow("capped at 3") << 2.5 << 1.5 << 1.5 << 3.0 << false;
    QTest::newRow("at 3 stays") << 3.0 << 1.2 << 1.2 << 3.0 << false;
    QTest::newRow("below the fit snaps back") << 1.0 << 0.5 << 0.5 << fit << true;
    QTest::newRow("exactly the fit snaps back") << 1.0 << fit << 1.0 << fit << true;
}

void tst_ImagePopUpContainer::zoomSteps() {
    QFETCH(double, start);
    QFETCH(double, scaleX);
    QFETCH(double, scaleY);
    QFETCH(double, expected);
    QFETCH(bool, centred);

    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600));
    viewer.zoomTo(start);
    // Off the centre, so that the snap back shows.
    viewer.viewer.moveBy(40, -30);
    const QPointF before = viewer.offsets();
    viewer.zoomAt(scaleX, scaleY, viewer.groupPosition({100, 100}));
    QVERIFY2(std::abs(viewer.scale() - expected) < 1e-9, qPrintable(QString::number(viewer.scale())));
    if (centred)
        QCOMPARE(viewer.offsets(), QPointF(0, 0));
    else if (expected == start)
        QCOMPARE(viewer.offsets(), before);
}

// The point of the picture under the fingers stays where it is, zooming in and out.
void tst_ImagePopUpContainer::zoomKeepsThePointUnderTheFingers() {
    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600));
    for (const auto& [point, factor] : {std::pair{QPointF(200, 150), 1.7}, std::pair{QPointF(650, 80), 1.4},
                                        std::pair{QPointF(30, 550), 0.8}}) {
        const QPointF under = viewer.groupPosition(point);
        viewer.zoomAt(factor, factor, under);
        const QPointF after = viewer.groupPosition(point);
        QVERIFY2(std::abs(after.x() - under.x()) < 1e-6 && std::abs(after.y() - under.y()) < 1e-6,
                 qPrintable(QStringLiteral("%1,%2 -> %3,%4")
                                .arg(under.x())
                                .arg(under.y())
                                .arg(after.x())
                                .arg(after.y())));
    }
}

void tst_ImagePopUpContainer::zoomKeepsTheCentreWithinTheDragLimits_data() {
    QTest::addColumn<QPointF>("dragged");
    QTest::addColumn<QPointF>("fingers");
    QTest::addColumn<double>("factor");

    // At scale 2 the 800 x 600 picture may go 800 sideways and 600 up or down; the group is
    // 466 x 592. Zooming out about a point at the group's edge that the picture was dragged
    // towards carries its centre past the limits of the smaller scale.
    QTest::newRow("right: 792 then x0.8 at the right edge") << QPointF(792, 0) << QPointF(466, 296) << 0.8;
    QTest::newRow("left: -792 then x0.8 at the left edge") << QPointF(-792, 0) << QPointF(0, 296) << 0.8;
    QTest::newRow("down: 590 then x0.8 at the bottom edge") << QPointF(0, 590) << QPointF(233, 592) << 0.8;
    QTest::newRow("up: -590 then x0.7 at the top edge") << QPointF(0, -590) << QPointF(233, 0) << 0.7;
    QTest::newRow("corner: both axes") << QPointF(790, -590) << QPointF(466, 0) << 0.75;
}

// After a zoom the picture can be dragged on both axes: its centre lies within the limits, and
// small steps towards the middle and back out are all taken.
void tst_ImagePopUpContainer::zoomKeepsTheCentreWithinTheDragLimits() {
    QFETCH(QPointF, dragged);
    QFETCH(QPointF, fingers);
    QFETCH(double, factor);

    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600));
    viewer.zoomTo(2);
    viewer.viewer.moveBy(dragged.x() - viewer.offsets().x(), dragged.y() - viewer.offsets().y());
    QCOMPARE(viewer.offsets(), dragged);
    viewer.zoomAt(factor, factor, fingers);
    QVERIFY(std::abs(viewer.scale() - 2 * factor) < 1e-9);

    const QSizeF half = QSizeF(800, 600) * viewer.scale() / 2;
    const QPointF after = viewer.offsets();
    QVERIFY2(std::abs(after.x()) <= half.width() + 1e-9 && std::abs(after.y()) <= half.height() + 1e-9,
             qPrintable(QStringLiteral("%1,%2 against %3,%4")
                            .arg(after.x())
                            .arg(after.y())
                            .arg(half.width())
                            .arg(half.height())));
    const QPointF inwards(after.x() > 0 ? -5 : 5, after.y() > 0 ? -5 : 5);
    for (const QPointF& step : {inwards, -inwards}) {
        for (int i = 0; i < 20; ++i) {
            const QPointF before = viewer.offsets();
            viewer.viewer.moveBy(step.x(), step.y());
            QCOMPARE(viewer.offsets(), before + step);
        }
    }
    QCOMPARE(viewer.offsets(), after);
}

void tst_ImagePopUpContainer::dragLimits_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("step");
    QTest::addColumn<QPointF>("to");

    // At scale 0.5 the 800 x 600 picture may go 200 sideways and 150 up or down.
    QTest::newRow("+20 from 190 is dropped") << QPointF(190, 0) << QPointF(20, 0) << QPointF(190, 0);
    QTest::newRow("+10 from 190 reaches 200") << QPointF(190, 0) << QPointF(10, 0) << QPointF(200, 0);
    QTest::newRow("to the left limit") << QPointF(-150, 0) << QPointF(-50, 0) << QPointF(-200, 0);
    QTest::newRow("past the left limit") << QPointF(-150, 0) << QPointF(-51, 0) << QPointF(-150, 0);
    QTest::newRow("each axis by itself") << QPointF(0, 140) << QPointF(-10, 20) << QPointF(-10, 140);
    QTest::newRow("back from the limit") << QPointF(200, -150) << QPointF(-5, 5) << QPointF(195, -145);
}

void tst_ImagePopUpContainer::dragLimits() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, step);
    QFETCH(QPointF, to);

    // A viewer 400 wide fits the picture at 0.5.
    Viewer viewer(240, {480, 800}, {400, 800}, picture(800, 600));
    QCOMPARE(viewer.scale(), 0.5);
    viewer.viewer.moveBy(from.x(), from.y());
    QCOMPARE(viewer.offsets(), from);
    viewer.viewer.moveBy(step.x(), step.y());
    QCOMPARE(viewer.offsets(), to);
}

// Pointer down on the picture, moves in stage pixels, up: the picture follows; moves after the up
// do nothing, nor does a drag that left the picture.
void tst_ImagePopUpContainer::dragByThePointer() {
    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600));
    viewer.zoomTo(1.5);
    QWidget* image = viewer.viewer.image();
    QWidget* group = viewer.viewer.imageGroup();
    // The picture moves under the pointer: where the pointer stands, in the picture's coordinates
    // as they are now.
    const QPoint start = group->rect().center();
    const auto at = [&](QPoint offset) { return image->mapFrom(group, start + offset); };
    const QPointF before = viewer.offsets();
    QTest::mousePress(image, Qt::LeftButton, {}, at({}));
    QVERIFY(viewer.viewer.isDragging());
    QTest::mouseMove(image, at({30, 20}));
    QCOMPARE(viewer.offsets(), before + QPointF(30, 20));
    QTest::mouseMove(image, at({45, 10}));
    QCOMPARE(viewer.offsets(), before + QPointF(45, 10));
    QTest::mouseRelease(image, Qt::LeftButton, {}, at({45, 10}));
    QVERIFY(!viewer.viewer.isDragging());
    QTest::mouseMove(image, at({100, 100}));
    QCOMPARE(viewer.offsets(), before + QPointF(45, 10));

    // Out of the picture: the drag is over.
    QTest::mousePress(image, Qt::LeftButton, {}, at({}));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(image, &leave);
    QVERIFY(!viewer.viewer.isDragging());
}

// One finger on the picture drags it as the mouse does; lifting it ends the drag.
void tst_ImagePopUpContainer::dragByOneFinger() {
    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600));
    viewer.zoomTo(1.5);
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QWidget* window = viewer.stage.root.get();
    const QPoint start = viewer.inWindow(QRectF(viewer.viewer.imageGroup()->rect()).center());
    const QPointF before = viewer.offsets();

    QTest::touchEvent(window, device.get()).press(0, start, window);
    QVERIFY(viewer.viewer.isDragging());
    QTest::touchEvent(window, device.get()).move(0, start + QPoint(30, 20), window);
    QCOMPARE(viewer.offsets(), before + QPointF(30, 20));
    QTest::touchEvent(window, device.get()).move(0, start + QPoint(45, 10), window);
    QCOMPARE(viewer.offsets(), before + QPointF(45, 10));
    QTest::touchEvent(window, device.get()).release(0, start + QPoint(45, 10), window);
    QVERIFY(!viewer.viewer.isDragging());
    QCOMPARE(viewer.offsets(), before + QPointF(45, 10));
}

void tst_ImagePopUpContainer::dragLeavingThePicture_data() {
    QTest::addColumn<bool>("finger");
    QTest::newRow("mouse") << false;
    QTest::newRow("one finger") << true;
}

// A drag that goes off the picture is over there: coming back onto it moves nothing.
void tst_ImagePopUpContainer::dragLeavingThePicture() {
    QFETCH(bool, finger);

    // Fitted, the picture leaves room above and below it in its group.
    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600));
    QWidget* window = viewer.stage.root.get();
    const QPointF middle = QRectF(viewer.viewer.imageGroup()->rect()).center();
    const QPoint start = viewer.inWindow(middle);
    const QPoint offPicture =
        viewer.inWindow(middle + QPointF(20, viewer.viewer.image()->height() / 2.0 + 30));
    QVERIFY(
        !viewer.viewer.image()->geometry().contains(viewer.viewer.imageGroup()->mapFrom(window, offPicture)));
    QVERIFY(
        viewer.viewer.imageGroup()->rect().contains(viewer.viewer.imageGroup()->mapFrom(window, offPicture)));
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QWidget* image = viewer.viewer.image();
    const auto press = [&](QPoint at) {
        if (finger)
            QTest::touchEvent(window, device.get()).press(0, at, window);
        else
            QTest::mousePress(image, Qt::LeftButton, {}, image->mapFrom(window, at));
    };
    const auto move = [&](QPoint at) {
        if (finger) {
            QTest::touchEvent(window, device.get()).move(0, at, window);
        } else {
            // A move with the button held, which the picture gets wherever the pointer is.
            QMouseEvent moved(QEvent::MouseMove, image->mapFrom(window, at), window->mapToGlobal(at),
                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(image, &moved);
        }
    };

    press(start);
    move(start + QPoint(10, 0));
    QCOMPARE(viewer.offsets(), QPointF(10, 0));
    move(offPicture);
    QVERIFY(!viewer.viewer.isDragging());
    QCOMPARE(viewer.offsets(), QPointF(10, 0));
    move(start + QPoint(30, 0));
    QCOMPARE(viewer.offsets(), QPointF(10, 0));
    if (finger)
        QTest::touchEvent(window, device.get()).release(0, start + QPoint(30, 0), window);
    else
        QTest::mouseRelease(image, Qt::LeftButton, {}, image->mapFrom(window, start + QPoint(30, 0)));
}

void tst_ImagePopUpContainer::sameBitmapKeepsTheScaleNewOneIsFitted() {
    const QImage first = picture(800, 600);
    Viewer viewer(240, {480, 800}, {466, 776}, first);
    viewer.zoomTo(2);
    QSignalSpy changes(&viewer.viewer, &ImagePopUpContainer::bitmapChanged);

    viewer.viewer.setBitmap(first);
    QImage copy = first;
    viewer.viewer.setBitmap(copy);
    viewer.settle();
    QCOMPARE(changes.size(), 0);
    QCOMPARE(viewer.scale(), 2.0);

    viewer.viewer.setBitmap(picture(300, 500));
    QCOMPARE(changes.size(), 1);
    viewer.settle();
    QCOMPARE(viewer.scale(), 1.0);
    QCOMPARE(viewer.viewer.minScale(), 1.0);

    // A later size change does not fit it again.
    viewer.viewer.resize(200, 776);
    viewer.settle();
    QCOMPARE(viewer.scale(), 1.0);
}

// The first frame that shows a new picture shows it fitted, even when the window paints before the
// layout pass has run; never at the zoom of the picture before it.
void tst_ImagePopUpContainer::newPictureIsNeverPaintedAtTheOldZoom() {
    const QColor before(0xC00000);
    const QColor next(0x1F4E79);
    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600, before));
    viewer.zoomTo(2);
    viewer.viewer.close();

    viewer.viewer.setBitmap(picture(800, 600, next));
    viewer.viewer.resize(466, 776);
    viewer.viewer.open(viewer.stage.root.get(), /*modal=*/true);
    PopUpManager::centerPopUp(&viewer.viewer);
    viewer.stage.root->repaint();
    const QImage frame = windowFrame(viewer.stage.root.get());

    const double fit = 466.0 / 800;
    const QSizeF fitted = QSizeF(800, 600) * fit;
    const QRectF group(viewer.inWindow({0, 0}), viewer.viewer.imageGroup()->size());
    const QRectF expected(group.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
    const QRect shown = boundsOf(frame, next);
    QVERIFY2(std::abs(shown.left() - expected.left()) <= 1 &&
                 std::abs(shown.right() + 1 - expected.right()) <= 1 &&
                 std::abs(shown.top() - expected.top()) <= 1 &&
                 std::abs(shown.bottom() + 1 - expected.bottom()) <= 1,
             qPrintable(QStringLiteral("shown %1,%2 %3x%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())));
    QVERIFY(boundsOf(frame, before).isEmpty());
    QCOMPARE(viewer.scale(), fit);
}

// Opened before its opener gives it a size, the viewer is 400 x 300 and fits the picture into that.
void tst_ImagePopUpContainer::unsizedViewer() {
    DeviceLook look(240, {480, 800});
    StageRoot stage;
    stage.root->show();
    ImagePopUpContainer viewer;
    viewer.setBitmap(picture(800, 600));
    viewer.open(stage.root.get(), /*modal=*/true);
    QCoreApplication::processEvents();
    viewer.validateNow();
    QCOMPARE(viewer.size(), QSize(400, 300));
    const double room = 300 - LayoutUtils::getAlertHeaderHeight() - LayoutUtils::getActionBarHeight();
    QCOMPARE(viewer.minScale(), std::min(400.0 / 800, room / 600));
    QCOMPARE(viewer.image()->scale(), viewer.minScale());
}

// The lose-exam confirmation opens over the viewer: the picture stays drawn below it, dimmed with
// the rest, where the confirmation does not cover it.
void tst_ImagePopUpContainer::pictureStaysDrawnUnderAConfirmation() {
    const QColor first(0xC00000);
    const QColor second(0xF2F2F2);
    const int cell = 50;
    Viewer viewer(240, {480, 800}, {466, 776}, checkerboard(800, 600, cell, first, second));
    auto* alert = new FinishAlert();
    alert->setDestroyOnClose(true);
    alert->open(viewer.stage.root.get(), /*modal=*/true);
    PopUpManager::centerPopUp(alert);
    QCoreApplication::processEvents();
    alert->validateNow();
    QVERIFY(viewer.viewer.isOpen() && alert->isVisible());
    const QImage shot = windowFrame(viewer.stage.root.get());
    QVERIFY(!shot.isNull());

    // The middles of the squares outside the confirmation: all squares of one colour look alike,
    // and the two colours stay apart.
    QList<QColor> looks[2];
    for (int row = 0; row < 600 / cell; ++row) {
        for (int column = 0; column < 800 / cell; ++column) {
            const QPoint at = viewer.inWindow(viewer.groupPosition(QPointF(column + 0.5, row + 0.5) * cell));
            if (!viewer.viewer.geometry().contains(at) ||
                alert->geometry().adjusted(-2, -2, 2, 2).contains(at) ||
                !QRect(viewer.inWindow({0, 0}), viewer.viewer.imageGroup()->size()).contains(at))
                continue;
            looks[(row + column) % 2].append(shot.pixelColor(at));
        }
    }
    QVERIFY(looks[0].size() >= 4 && looks[1].size() >= 4);
    for (const QList<QColor>& squares : looks) {
        for (const QColor& colour : squares)
            QCOMPARE(colour, squares.first());
    }
    QVERIFY2(looks[0].first() != looks[1].first(), qPrintable(looks[0].first().name()));
    // Dimmed: the confirmation's backdrop lies over the picture.
    QVERIFY(looks[1].first() != second);
    alert->close();
}

// Each opening centres the picture; its scale stays as the last zoom left it.
void tst_ImagePopUpContainer::openingCentres() {
    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600));
    viewer.zoomTo(1.5);
    viewer.viewer.moveBy(60, -40);
    viewer.viewer.close();
    QVERIFY(!viewer.viewer.isOpen());
    viewer.open();
    QVERIFY(viewer.viewer.isOpen());
    QCOMPARE(viewer.offsets(), QPointF(0, 0));
    QCOMPARE(viewer.scale(), 1.5);
}

void tst_ImagePopUpContainer::backKeyLeavesItOpen() {
    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600));
    pressBack(viewer.stage.root.get());
    QVERIFY(viewer.viewer.isOpen());
    QCOMPARE(viewer.backDefaults, 1);
}

void tst_ImagePopUpContainer::closeButtonCloses() {
    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600));
    QVERIFY(viewer.viewer.closeButton()->isVisible());
    QTest::mouseClick(viewer.viewer.closeButton(), Qt::LeftButton);
    QVERIFY(!viewer.viewer.isOpen());
    QVERIFY(!PopUpManager::isPopUp(&viewer.viewer));
}

// The band is filled once with the colour of ".vmodalHeaderGroup".
void tst_ImagePopUpContainer::headerBand() {
    Viewer viewer(320, {720, 1280}, {706, 1256}, picture(800, 600));
    const QColor colour =
        *StyleClient(QStringLiteral("vmodalHeaderGroup")).color(QStringLiteral("backgroundColor"));
    QCOMPARE(QColor::fromRgb(viewer.viewer.headerBgColor()), colour);
    const QImage shot = viewer.viewer.grab().toImage();
    QCOMPARE(viewer.viewer.headerGroup()->height(), int(LayoutUtils::getAlertHeaderHeight()));
    QCOMPARE(shot.pixelColor(shot.width() - 4, 3), colour);
    QCOMPARE(shot.pixelColor(shot.width() - 4, viewer.viewer.headerGroup()->height() - 3), colour);
}

// The window turned between two openings: the band is filled across the wider viewer.
void tst_ImagePopUpContainer::headerBandAfterAWiderOpening() {
    Viewer viewer(320, {720, 1280}, {400, 700}, picture(800, 600));
    viewer.viewer.close();
    viewer.viewer.resize(706, 1256);
    viewer.open();
    const QColor colour =
        *StyleClient(QStringLiteral("vmodalHeaderGroup")).color(QStringLiteral("backgroundColor"));
    const QImage shot = viewer.viewer.grab().toImage();
    QCOMPARE(shot.width(), 706);
    QCOMPARE(shot.pixelColor(shot.width() - 4, 3), colour);
}

// Two fingers spreading on the picture zoom it in; closing them zooms it back out to the fit.
void tst_ImagePopUpContainer::pinch() {
    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600));
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice* screen = device.get();
    QWidget* window = viewer.stage.root.get();
    const QPoint centre = viewer.viewer.image()->mapTo(window, viewer.viewer.image()->rect().center());
    const double fit = viewer.scale();

    QTest::touchEvent(window, screen)
        .press(0, centre - QPoint(40, 0), window)
        .press(1, centre + QPoint(40, 0), window);
    for (int step = 1; step <= 6; ++step)
        QTest::touchEvent(window, screen)
            .move(0, centre - QPoint(40 + 10 * step, 0), window)
            .move(1, centre + QPoint(40 + 10 * step, 0), window);
    QTest::touchEvent(window, screen)
        .release(0, centre - QPoint(100, 0), window)
        .release(1, centre + QPoint(100, 0), window);
    QTRY_VERIFY(viewer.scale() > fit * 1.5);
    QVERIFY(viewer.scale() <= 3);

    QTest::touchEvent(window, screen)
        .press(0, centre - QPoint(150, 0), window)
        .press(1, centre + QPoint(150, 0), window);
    for (int step = 1; step <= 6; ++step)
        QTest::touchEvent(window, screen)
            .move(0, centre - QPoint(150 - 20 * step, 0), window)
            .move(1, centre + QPoint(150 - 20 * step, 0), window);
    QTest::touchEvent(window, screen)
        .release(0, centre - QPoint(30, 0), window)
        .release(1, centre + QPoint(30, 0), window);
    QTRY_COMPARE(viewer.scale(), fit);
    QCOMPARE(viewer.offsets(), QPointF(0, 0));
}

// Spreading the fingers and closing them again to where they started, without lifting them, ends
// at the scale and place the gesture started from.
void tst_ImagePopUpContainer::pinchOutAndBackInOneGesture() {
    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600));
    viewer.zoomTo(1);
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice* screen = device.get();
    QWidget* window = viewer.stage.root.get();
    const QPoint centre = viewer.inWindow(QRectF(viewer.viewer.imageGroup()->rect()).center());
    const QPointF offsets = viewer.offsets();
    const auto spread = [&](int distance) {
        QTest::touchEvent(window, screen)
            .move(0, centre - QPoint(distance, 0), window)
            .move(1, centre + QPoint(distance, 0), window);
    };

    QTest::touchEvent(window, screen)
        .press(0, centre - QPoint(40, 0), window)
        .press(1, centre + QPoint(40, 0), window);
    for (int distance = 50; distance <= 80; distance += 10)
        spread(distance);
    QTRY_VERIFY(viewer.scale() > 1.5);
    for (int distance = 70; distance >= 40; distance -= 10)
        spread(distance);
    QTest::touchEvent(window, screen)
        .release(0, centre - QPoint(40, 0), window)
        .release(1, centre + QPoint(40, 0), window);
    QTRY_VERIFY2(std::abs(viewer.scale() - 1) < 1e-9, qPrintable(QString::number(viewer.scale())));
    QVERIFY(std::abs(viewer.offsets().x() - offsets.x()) < 1e-6 &&
            std::abs(viewer.offsets().y() - offsets.y()) < 1e-6);
}

// On the desktop Ctrl + wheel stands for the fingers; the wheel alone does nothing.
void tst_ImagePopUpContainer::wheelWithControlZooms() {
    Viewer viewer(240, {480, 800}, {466, 776}, picture(800, 600));
    QWidget* image = viewer.viewer.image();
    const double fit = viewer.scale();
    const QPointF at = image->rect().center();
    QWheelEvent plain(at, image->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(image, &plain);
    QCOMPARE(viewer.scale(), fit);
    QWheelEvent zoomIn(at, image->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                       Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(image, &zoomIn);
    QVERIFY(std::abs(viewer.scale() - fit * 1.1) < 1e-9);
}

// The picture is made into a pixmap once; zoom and drag steps draw that one.
void tst_ImagePopUpContainer::zoomAndDragNeverMakeANewBitmap() {
    Viewer viewer(240, {480, 800}, {466, 776}, picture(2000, 1500));
    const qint64 key = viewer.viewer.image()->pixmap().cacheKey();
    for (int step = 0; step < 30; ++step) {
        viewer.zoomAt(1.05, 1.05, viewer.groupPosition({1000, 750}));
        viewer.viewer.moveBy(step % 2 ? 3 : -2, 1);
        static_cast<void>(viewer.viewer.grab());
    }
    QCOMPARE(viewer.viewer.image()->pixmap().cacheKey(), key);
    QVERIFY(viewer.scale() > viewer.viewer.minScale());
}

QTEST_MAIN(tst_ImagePopUpContainer)
#include "tst_ImagePopUpContainer.moc"
