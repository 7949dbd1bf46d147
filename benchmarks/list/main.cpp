// The list control with 200 rows in a window of the app's size. Prints "show <ns>": the list made,
// filled and shown until its rows painted; then one "frame <ns>" per frame of a fling from the
// top to the bottom: a scroll step until the rows painted at the new position; "end 1" when the
// fling reached the bottom.
//   lumeth-bench-list [--size WxH] [--rows N] [--row-height PX] [--fling-ms MS]

#include "BenchSupport.h"

#include "platform/collections/ObservableList.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ItemRenderer.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>

using namespace lumeth;
using namespace lumeth::bench;

namespace {

// A row as the result list draws one: a number and a line of text over the row background.
class BenchRow final : public ItemRenderer {
public:
    BenchRow() {
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(12, 0, 12, 0);
        m_number = new QLabel(this);
        m_text = new QLabel(this);
        line->addWidget(m_number);
        line->addWidget(m_text, 1);
    }

    void setData(const QVariant& data) override {
        ItemRenderer::setData(data);
        m_number->setText(QString::number(data.toInt() + 1));
        m_text->setText(QStringLiteral("Question %1: answered, not yet revised").arg(data.toInt() + 1));
    }

private:
    QLabel* m_number;
    QLabel* m_text;
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    PaintWatchApplication application(argc, argv);

    QSize size(480, 800);
    int rows = 200;
    int rowHeight = 80;
    int flingMs = 1500;
    const QStringList arguments = application.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        const QString& value = arguments[i + 1];
        if (arguments[i] == QLatin1String("--size")) {
            const QStringList wh = value.split(u'x');
            size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        } else if (arguments[i] == QLatin1String("--rows")) {
            rows = value.toInt();
        } else if (arguments[i] == QLatin1String("--row-height")) {
            rowHeight = value.toInt();
        } else if (arguments[i] == QLatin1String("--fling-ms")) {
            flingMs = value.toInt();
        }
    }

    QWidget window;
    window.resize(size);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    if (waitForPaint(&window, [&window] { window.show(); }) < 0)
        return 1;
    settle();

    QList<int> values;
    for (int i = 0; i < rows; ++i)
        values << i;
    // The rows cover the list's frame, so a frame has painted when the row at the bottom of the
    // view has: scrolling down moves what was shown and paints the strip that comes in.
    ItemList* list = nullptr;
    const auto bottomRow = [&list]() -> QWidget* {
        if (!list || !list->scroller())
            return nullptr;
        const int bottom = list->scrollPosition() + list->scroller()->viewport()->height() - 1;
        return list->rendererAt(std::min(list->count() - 1, bottom / list->rowHeight()));
    };
    const qint64 asked = monotonicNs();
    const qint64 shown =
        waitForPaint([&](QObject* receiver) { return receiver == bottomRow(); },
                     [&] {
                         list = new ItemList({}, &window);
                         list->setRowHeight(rowHeight);
                         list->setItemRendererFactory([] { return new BenchRow; });
                         list->setDataProvider(std::make_shared<ObservableList<int>>(values));
                         column->addWidget(list);
                         list->show();
                     });
    if (shown < 0)
        return 1;
    report("show", shown - asked);
    settle();

    // The fling: every scroll step is timed until its bottom row painted.
    qint64 stepAt = -1;
    QPointer<QWidget> stepRow;
    QObject::connect(list->scroller()->verticalScrollBar(), &QScrollBar::valueChanged, &application, [&] {
        if (stepAt < 0)
            stepAt = monotonicNs();
        stepRow = bottomRow();
    });
    application.painted = [&](QObject* receiver, qint64 time) {
        if (stepAt >= 0 && receiver == stepRow.data()) {
            report("frame", time - stepAt);
            stepAt = -1;
        }
    };
    QScroller* scroller = QScroller::scroller(list->scroller()->viewport());
    QEventLoop loop;
    QObject::connect(scroller, &QScroller::stateChanged, &loop, [&](QScroller::State state) {
        if (state == QScroller::Inactive)
            loop.quit();
    });
    QTimer::singleShot(flingMs + 10'000, &loop, &QEventLoop::quit);
    scroller->scrollTo(QPointF(0, list->maxScrollPosition()), flingMs);
    loop.exec();
    settle();
    report("end", list->scrollPosition() == list->maxScrollPosition() ? 1 : 0);
    return 0;
}
