// The image viewer's frame cost: one zoom step and one drag step on a 2000 x 1500 picture, then
// the viewer drawn. At 60 frames a second a frame has 16.7 ms. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/tests/view/bench_ImagePopUpContainer
#include "ViewTestSupport.h"

#include "platform/ui/PopUpManager.h"
#include "view/components/ImagePopUpContainer.h"

#include <QPainter>
#include <QTest>

using namespace lumeth;
using namespace lumeth::test;

class bench_ImagePopUpContainer : public QObject {
    Q_OBJECT

private slots:
    void zoomAndDragFrame_data();
    void zoomAndDragFrame();
};

void bench_ImagePopUpContainer::zoomAndDragFrame_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("application");
    QTest::newRow("240 480x800") << 240 << QSize(480, 800);
    QTest::newRow("480 1080x1920") << 480 << QSize(1080, 1920);
}

void bench_ImagePopUpContainer::zoomAndDragFrame() {
    QFETCH(int, densityClass);
    QFETCH(QSize, application);
    const DeviceLook look(densityClass, application);
    StageRoot stage;
    stage.root->show();
    QImage picture(2000, 1500, QImage::Format_RGB32);
    QPainter(&picture).fillRect(picture.rect(), QLinearGradient(0, 0, 2000, 1500));
    ImagePopUpContainer viewer;
    viewer.setBitmap(picture);
    viewer.resize(application - QSize(14, 24));
    viewer.open(stage.root.get(), true);
    PopUpManager::centerPopUp(&viewer);
    viewer.validateNow();
    QPixmap frame(viewer.size());

    int step = 0;
    QBENCHMARK {
        // In to 3 and back out, and to and fro.
        const double factor = (step / 20) % 2 ? 0.95 : 1.05;
        viewer.zoom(factor, factor, viewer.image()->rect().center());
        viewer.moveBy(step % 2 ? 4 : -3, step % 3 ? 2 : -2);
        viewer.render(&frame);
        ++step;
    }
}

QTEST_MAIN(bench_ImagePopUpContainer)
#include "bench_ImagePopUpContainer.moc"
