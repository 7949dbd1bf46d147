#include "platform/ui/CompositingGroup.h"
#include "platform/ui/FadeEffect.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace lumeth;

namespace {

class Fill : public QWidget {
public:
    Fill(QWidget* parent, QColor color, QRect geometry)
        : QWidget(parent)
        , m_color(color) {
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_color); }

private:
    QColor m_color;
};

// From bottom to top: a red field over the whole group, an eraser over its left half and a green
// square inside the erased area, drawn after the eraser.
struct Scene {
    CompositingGroup group;
    Fill* red;
    Fill* eraser;
    Fill* green;
    Scene() {
        group.resize(100, 50);
        red = new Fill(&group, Qt::red, {0, 0, 100, 50});
        eraser = new Fill(&group, Qt::black, {0, 0, 50, 50});
        green = new Fill(&group, Qt::green, {10, 10, 10, 10});
        group.setEraseBlend(eraser, true);
    }
    QImage shown() {
        QImage image(group.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        group.render(&image);
        return image;
    }
};

} // namespace

class tst_CompositingGroup : public QObject {
    Q_OBJECT

private slots:
    void eraseCutsOnlyUnderCompositing();
    void opacityBlendsTheLayerOnce();
    void fadeEndsOnlyWhenItRunsOut();
};

void tst_CompositingGroup::eraseCutsOnlyUnderCompositing() {
    Scene scene;
    // Off: the eraser is not drawn at all.
    QVERIFY(scene.eraser->isHidden());
    QImage image = scene.shown();
    QCOMPARE(QColor(image.pixel(30, 30)), QColor(Qt::red));

    scene.group.setGroupCompositing(true);
    image = scene.shown();
    QCOMPARE(QColor(image.pixel(30, 30)), QColor(Qt::white)); // cut through the layer
    QCOMPARE(QColor(image.pixel(15, 15)), QColor(Qt::green)); // drawn after the eraser
    QCOMPARE(QColor(image.pixel(75, 25)), QColor(Qt::red));   // beside it

    const QImage layer = scene.group.renderLayer();
    QCOMPARE(qAlpha(layer.pixel(30, 30)), 0);
}

void tst_CompositingGroup::opacityBlendsTheLayerOnce() {
    CompositingGroup group;
    group.resize(20, 20);
    new Fill(&group, Qt::black, {0, 0, 20, 20});
    new Fill(&group, Qt::black, {0, 0, 20, 20}); // overlapping children: one blend, not two
    group.setOpacity(0.5);
    QImage image(group.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    group.render(&image);
    QVERIFY(qAbs(qRed(image.pixel(10, 10)) - 128) <= 2);
}

void tst_CompositingGroup::fadeEndsOnlyWhenItRunsOut() {
    CompositingGroup group;
    group.setOpacity(0.5);
    FadeEffect fade(&group);
    fade.setDuration(30);
    fade.setAlphaTo(0);
    QSignalSpy ended(&fade, &FadeEffect::effectEnd);
    fade.play();
    QVERIFY(fade.isPlaying());
    fade.stop();
    QVERIFY(!fade.isPlaying());
    QTest::qWait(60);
    QCOMPARE(ended.count(), 0);

    fade.play(); // from the opacity reached
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(group.opacity(), 0.0);
}

QTEST_MAIN(tst_CompositingGroup)
#include "tst_CompositingGroup.moc"
