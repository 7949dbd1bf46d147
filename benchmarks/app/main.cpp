// The app, started the way src/main.cpp starts it, with a watch on the screen it should show
// first. Prints (monotonic clock) "painted <ns>" when that screen first painted, one frame later
// "rss <kB>", "private <kB>" and "bitmaps <bytes>" (the decoded bitmaps shown then), then with
// --switches N one "switch <ns>" per switch between two screens already visited, request to painted.
//   lumeth-bench-app [--screen NAME] [--service URL] [--switches N] [--between A,B] [device flags]
//   lumeth-bench-app --screen config --exam N ...
//   lumeth-bench-app --store-sign-in USER PASSWORD | --forget-sign-in
// With --exam N (signed in, from the set-up screen), an exam is started and "next" is tapped N times
// over slots not yet fetched ("fetching <ns>" each, tap until the new question's statement
// painted), then, back at the first slot, N times over fetched ones ("fetched <ns>").
// With --long-exam N (from the login screen, against a service that signs anyone in and has N
// questions), the app signs in, starts an exam of N questions and steps through all of them;
// on the last one it prints "examrss <kB>", "examprivate <kB>" and "exambitmaps <bytes>". It then
// finishes the exam, asks for the result list ("listnav <ns>": request until the row at the bottom
// of the view painted), flings it from top to bottom ("listframe <ns>" per frame, "listend 1" at
// the bottom), and with --picture NAME opens that picture in the viewer and takes 100
// zoom-and-drag steps ("zoomstep <ns>": the step until the picture painted).
// Slots for which the app has no screen class yet get a small stand-in screen. The last two forms
// only write (or remove) the sign-in that the app finds stored at its next start, and exit.

#include "BenchSupport.h"

#include "commands/LoadConfigCommand.h"
#include "configuration/EditionConfiguration.h"
#include "Lumeth.h"
#include "messages/ChangeConfigMessage.h"
#include "messages/FinishExamMessage.h"
#include "messages/LoadImageMessage.h"
#include "messages/LoadQuestionsMessage.h"
#include "messages/LoginMessage.h"
#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "platform/device/DeviceArguments.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/StartUpWarmUp.h"
#include "platform/store/KeychainLocalStore.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ItemRenderer.h"
#include "platform/ui/popups/PopUpManager.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StyledLabel.h"
#include "skin/EmbeddedFonts.h"
#include "utils/Constants.h"
#include "view/components/ImagePopUpContainer.h"
#include "view/QuestionView.h"
#include "view/ResultDetailView.h"
#include "view/ViewManager.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSet>

using namespace lumeth;
using namespace lumeth::bench;

namespace {

// Bytes of the decoded bitmaps that visible widgets of window show.
qint64 bitmapsOnScreen(QWidget* window) {
    qint64 bytes = 0;
    // A pixmap that several widgets show is in memory once.
    QSet<qint64> counted;
    const auto add = [&bytes, &counted](const QPixmap& pixmap) {
        if (!pixmap.isNull() && !counted.contains(pixmap.cacheKey())) {
            counted.insert(pixmap.cacheKey());
            bytes += qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
        }
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* image = qobject_cast<BitmapImage*>(widget)) {
            // A resampled element keeps only its copy at the drawn size, not the bitmap it came from.
            if (image->isResampled())
                bytes += qint64(image->width()) * image->height() * 4;
            else
                add(image->currentPixmap());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(label->pixmap());
        }
    }
    return bytes;
}

// A tap at the centre of widget: a press and a release sent through the application, so that its
// event filters (the stage's tap listeners) see them as they see a student's.
void tap(QWidget* widget) {
    const QPointF local = widget->rect().center();
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Taps button of the question screen, then waits until the screen shows another slot and its
// statement painted; the time from the tap, -1 when that did not happen.
qint64 tapToQuestion(QuestionView* view, SkinnableButton* button) {
    const QuestionDataPtr before = view->shownQuestionData();
    const qint64 tapped = monotonicNs();
    const qint64 painted = waitForPaint(
        [&](QObject* receiver) {
            return receiver == view->statementTA() && view->shownQuestionData() != before;
        },
        [&] { tap(button); });
    return painted < 0 ? -1 : painted - tapped;
}

// Starts an exam from the set-up screen and steps through its first slots twice.
bool runExam(Lumeth* lumeth, int steps) {
    const Dispatcher dispatcher = lumeth->container()->dispatcher();
    const auto question = [lumeth]() {
        return qobject_cast<QuestionView*>(lumeth->vm()->screen(QStringLiteral("question")));
    };
    const qint64 started = waitForPaint(
        [&](QObject* receiver) {
            return question() && receiver == question()->statementTA() && question()->shownQuestionData();
        },
        [&] { dispatcher(LoadQuestionsMessage()); });
    if (started < 0)
        return false;
    QuestionView* view = question();
    for (int i = 0; i < steps; ++i)
        report("fetching", tapToQuestion(view, view->nextBtn()));
    for (int i = 0; i < steps; ++i) {
        if (tapToQuestion(view, view->prevBtn()) < 0)
            return false;
    }
    for (int i = 0; i < steps; ++i)
        report("fetched", tapToQuestion(view, view->nextBtn()));
    return true;
}

// Runs the event loop until done() holds or timeoutMs passed; whether it holds.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 30'000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The row at the bottom of the list's view: the last part of a frame to be painted.
QWidget* bottomRow(ItemList* list) {
    if (!list || !list->scroller() || list->count() == 0 || list->rowHeight() <= 0)
        return nullptr;
    const int bottom = list->scrollPosition() + list->scroller()->viewport()->height() - 1;
    return list->rendererAt(std::min(list->count() - 1, bottom / list->rowHeight()));
}

// A whole exam of count questions, then its result list and a picture in the viewer.
bool runLongExam(Lumeth* lumeth, int count, const QString& picture) {
    const Dispatcher dispatcher = lumeth->container()->dispatcher();
    const auto current = [lumeth] { return lumeth->currentView(); };
    const auto screen = [lumeth](const QString& name) { return lumeth->vm()->screen(name); };
    const auto fail = [](const char* what) {
        QTextStream(stderr) << "lumeth-bench-app: " << what << '\n';
        return false;
    };

    dispatcher(LoginMessage(QStringLiteral("bench.student"), QStringLiteral("bench")));
    if (!waitUntil([&] { return current() && current() == screen(QStringLiteral("config")); }))
        return fail("no set-up screen after the sign-in");
    dispatcher(ChangeConfigMessage(ChangeConfigMessage::NUM_QUESTIONS, double(count)));
    const auto question = [&] { return qobject_cast<QuestionView*>(screen(QStringLiteral("question"))); };
    const qint64 started = waitForPaint(
        [&](QObject* receiver) {
            return question() && receiver == question()->statementTA() && question()->shownQuestionData();
        },
        [&] { dispatcher(LoadQuestionsMessage()); });
    if (started < 0)
        return fail("no first question");
    QuestionView* view = question();
    PravikModel* model = lumeth->pravikModel();
    if (!model || model->questionsData()->size() != count)
        return fail("the exam does not have the questions asked for");
    for (int i = 1; i < count; ++i) {
        if (tapToQuestion(view, view->nextBtn()) < 0)
            return fail("a next question did not show");
    }
    if (!waitUntil([&] { return !model->loading(); }))
        return fail("the last question is still loading");
    settle();
    report("examrss", statusKb("VmRSS"));
    report("examrssanon", statusKb("RssAnon"));
    report("examprivate", privateKb());
    report("exambitmaps", bitmapsOnScreen(lumeth));

    dispatcher(FinishExamMessage());
    if (!waitUntil([&] { return current() && current() == screen(QStringLiteral("resultSummary")); }))
        return fail("no result summary");
    settle();

    // The result list: the request until its last row in view painted.
    ResultDetailView* detail = nullptr;
    const qint64 asked = monotonicNs();
    const qint64 listed = waitForPaint(
        [&](QObject* receiver) {
            detail = qobject_cast<ResultDetailView*>(screen(QStringLiteral("resultDetail")));
            return detail && current() == detail && receiver == bottomRow(detail->list());
        },
        [&] { dispatcher(NavigationMessage(Constants::NAVIGATION_RESULT_DETAIL_VIEW)); });
    if (listed < 0 || !detail)
        return fail("no result list");
    report("listnav", listed - asked);
    report("listrows", detail->list()->count());
    settle();

    // The fling from top to bottom: every scroll step until the row at the bottom painted.
    ItemList* list = detail->list();
    qint64 stepAt = -1;
    QPointer<QWidget> stepRow;
    QScrollBar* bar = list->scroller()->verticalScrollBar();
    const QMetaObject::Connection stepped = QObject::connect(bar, &QScrollBar::valueChanged, [&] {
        if (stepAt < 0)
            stepAt = monotonicNs();
        stepRow = bottomRow(list);
    });
    auto* application = PaintWatchApplication::instance();
    application->painted = [&](QObject* receiver, qint64 time) {
        if (stepAt >= 0 && receiver == stepRow.data()) {
            report("listframe", time - stepAt);
            stepAt = -1;
        }
    };
    QScroller* scroller = QScroller::scroller(list->scroller()->viewport());
    {
        QEventLoop loop;
        QObject::connect(scroller, &QScroller::stateChanged, &loop, [&](QScroller::State state) {
            if (state == QScroller::Inactive)
                loop.quit();
        });
        QTimer::singleShot(11'500, &loop, &QEventLoop::quit);
        scroller->scrollTo(QPointF(0, list->maxScrollPosition()), 1500);
        loop.exec();
    }
    QObject::disconnect(stepped);
    application->painted = nullptr;
    settle();
    report("listend",
           list->maxScrollPosition() > 0 && list->scrollPosition() == list->maxScrollPosition() ? 1 : 0);

    if (picture.isEmpty())
        return true;
    // The picture in the viewer, then two-finger zoom steps, in and out, each with a small drag.
    ImagePopUpContainer* viewer = nullptr;
    const auto openViewer = [&]() -> ImagePopUpContainer* {
        for (QWidget* popUp : PopUpManager::popUps(lumeth)) {
            if (auto* found = qobject_cast<ImagePopUpContainer*>(popUp))
                return found;
        }
        return nullptr;
    };
    const qint64 opened = waitForPaint(
        [&](QObject* receiver) {
            viewer = openViewer();
            return viewer && receiver == viewer->image() && !viewer->image()->pixmap().isNull();
        },
        [&] { dispatcher(LoadImageMessage(picture)); });
    if (opened < 0 || !viewer)
        return fail("the picture did not open");
    settle();
    report("picturewidth", viewer->image()->pixmap().width());
    for (int step = 0; step < 100; ++step) {
        const double factor = (step / 20) % 2 ? 0.95 : 1.05;
        const qint64 begun = monotonicNs();
        const qint64 painted = waitForPaint(viewer->image(), [&] {
            viewer->zoom(factor, factor, viewer->image()->rect().center());
            viewer->moveBy(step % 2 ? 4 : -3, step % 3 ? 2 : -2);
        });
        report("zoomstep", painted < 0 ? -1 : painted - begun);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    const qint64 entered = monotonicNs();
    // As src/main.cpp: one widget unit is one device pixel.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    PaintWatchApplication application(argc, argv);
    const qint64 applicationMade = monotonicNs();
    QApplication::setApplicationName(QStringLiteral("Lumeth"));

    QString target = QStringLiteral("login");
    QString service;
    QStringList between = {QStringLiteral("login"), QStringLiteral("config")};
    int switches = 0;
    int exam = 0;
    int longExam = 0;
    QString picture;
    QStringList deviceFlags;
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--store-sign-in") ||
        arguments.value(0) == QLatin1String("--forget-sign-in")) {
        KeychainLocalStore store;
        for (const auto& [item, value] : {std::pair{LoadConfigCommand::USER_ITEM, arguments.value(1)},
                                          std::pair{LoadConfigCommand::PASSWORD_ITEM, arguments.value(2)}}) {
            if (arguments.value(0) == QLatin1String("--store-sign-in"))
                store.setItem(item, value.toUtf8());
            else
                store.removeItem(item);
        }
        store.waitForWrites();
        return 0;
    }
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& flag = arguments[i];
        const QString value = arguments.value(i + 1);
        if (flag == QLatin1String("--screen"))
            target = value, ++i;
        else if (flag == QLatin1String("--service"))
            service = value, ++i;
        else if (flag == QLatin1String("--switches"))
            switches = value.toInt(), ++i;
        else if (flag == QLatin1String("--exam"))
            exam = value.toInt(), ++i;
        else if (flag == QLatin1String("--long-exam"))
            longExam = value.toInt(), ++i;
        else if (flag == QLatin1String("--picture"))
            picture = value, ++i;
        else if (flag == QLatin1String("--between"))
            between = value.split(u','), ++i;
        else
            deviceFlags << flag;
    }
    const DeviceArguments device = DeviceArguments::parse(deviceFlags);
    if (!device.isValid() || between.size() != 2) {
        QTextStream(stderr) << "lumeth-bench-app: bad arguments\n";
        return 2;
    }
    // As src/main.cpp, the threads one right after the other: the embedded fonts registered beside
    // the first frame, the stored items asked for before the window is made, and the libraries the
    // first screen needs loaded beside it.
    const EmbeddedFonts::BackgroundRegistration fonts;
    auto configuration = service.isEmpty() ? std::make_unique<EditionConfiguration>()
                                           : std::make_unique<EditionConfiguration>(service);
    configuration->readStoredItemsAhead();
    const StartUpWarmUp warmUp;
    device.apply();

    auto* lumeth = new Lumeth(std::move(configuration));
    const qint64 lumethMade = monotonicNs();
    lumeth->setAttribute(Qt::WA_DeleteOnClose);
    lumeth->setWindowTitle(QStringLiteral("Lumeth"));
    lumeth->resize(device.size.value_or(QSize(480, 800)));
    DeviceInfo::setApplicationWidget(lumeth);

    const auto screen = [lumeth](const QString& name) -> QWidget* {
        return lumeth->vm() ? lumeth->vm()->screen(name) : nullptr;
    };
    qint64 shownAt = 0;
    bool seen = false;
    application.painted = [&](QObject* receiver, qint64 time) {
        if (seen || !receiver->isWidgetType() || receiver != screen(target))
            return;
        seen = true;
        report("painted", time);
        // The stages of the start, for a profile of where it goes.
        report("main", entered);
        report("application", applicationMade);
        report("lumeth", lumethMade);
        report("shown", shownAt);
        QTimer::singleShot(0, &application, [&] {
            reportResident();
            report("bitmaps", bitmapsOnScreen(lumeth));
            if (switches > 0) {
                const Dispatcher dispatcher = lumeth->container()->dispatcher();
                const auto show = [&](const QString& name) {
                    const qint64 asked = monotonicNs();
                    // A screen made on this request exists only once the dispatch made it.
                    const qint64 painted =
                        waitForPaint([&](QObject* receiver) { return receiver == screen(name); },
                                     [&] {
                                         dispatcher(NavigationMessage({QStringLiteral("vm"), name}));
                                     });
                    return painted < 0 ? -1 : painted - asked;
                };
                // Both screens visited once before the switches that count; the second is shown now.
                for (const QString& name : between) {
                    if (lumeth->currentView() != screen(name))
                        show(name);
                }
                for (int i = 0; i < switches; ++i)
                    report("switch", show(between[i % 2]));
            }
            if (exam > 0 && !runExam(lumeth, exam))
                QCoreApplication::exit(1);
            else if (longExam > 0 && !runLongExam(lumeth, longExam, picture))
                QCoreApplication::exit(1);
            else
                QCoreApplication::quit();
        });
    };

    // As main does: on show first, so that its first frame is the splash; putting the application on
    // the stage starts it.
    lumeth->show();
    shownAt = monotonicNs();
    new Stage(lumeth);
    return QApplication::exec();
}
