// The floor: what the toolkit itself costs on this machine. A bare Qt Widgets program with one
// window of the app's size showing one label, started and painted the way src/main.cpp starts
// the app, with the same high-DPI and platform settings.
//
// Prints (monotonic clock) "painted <ns>" when the label first painted, "frame <ns>" when that
// first frame was painted and flushed, "rss <kB>" and "private <kB>" one frame later, then with
// --repaints N one "repaint <ns>" per label change asked for until painted.
//   lumeth-bench-floor [--size WxH] [--repaints N]

#include "BenchSupport.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace lumeth::bench;

int main(int argc, char* argv[]) {
    const qint64 entered = monotonicNs();
    // As the app: one widget unit is one device pixel.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    PaintWatchApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumeth floor"));

    QSize size(480, 800);
    int repaints = 0;
    const QStringList arguments = application.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--size")) {
            const QStringList wh = arguments[i + 1].split(u'x');
            size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        } else if (arguments[i] == QLatin1String("--repaints")) {
            repaints = arguments[i + 1].toInt();
        }
    }

    auto* window = new QWidget();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Lumeth floor"));
    window->resize(size);
    auto* label = new QLabel(QStringLiteral("Lumeth"), window);
    label->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(window))->addWidget(label);

    bool framed = false;
    application.framed = [&](qint64 time) {
        if (!framed)
            report("frame", time);
        framed = true;
    };
    bool seen = false;
    application.painted = [&](QObject* receiver, qint64 time) {
        if (seen || receiver != label)
            return;
        seen = true;
        report("painted", time);
        report("main", entered);
        QTimer::singleShot(0, &application, [&] {
            reportResident();
            for (int i = 0; i < repaints; ++i) {
                const qint64 asked = monotonicNs();
                const qint64 painted =
                    waitForPaint(label, [&] { label->setText(QStringLiteral("Lumeth %1").arg(i)); });
                report("repaint", painted < 0 ? -1 : painted - asked);
            }
            QCoreApplication::quit();
        });
    };
    window->show();
    return QApplication::exec();
}
