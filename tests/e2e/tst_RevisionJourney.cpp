// The review of a finished exam through the real app against the stand-in service, on one device
// per run (LUMETH_SCREEN_DEVICE, such as "240:480x800" or "160:320x480"), with grabs of the
// revision screen, the comment pop-up and the image viewer into LUMETH_SCREENS_DIR/<class>/.
#include "Input.h"
#include "SampleServiceProcess.h"
#include "ScreenInput.h"
#include "ScreenRun.h"
#include "ShellFixture.h"

#include "dto/Question.h"
#include "dto/QuestionData.h"
#include "messages/LoadImageMessage.h"
#include "messages/LoginMessage.h"
#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/StyledLabel.h"
#include "utils/Constants.h"
#include "utils/FixDeviceStyles.h"
#include "view/components/ActionBar.h"
#include "view/components/CommentPopUpContainer.h"
#include "view/components/CommentTextField.h"
#include "view/components/ErrorAlert.h"
#include "view/components/FinishAlert.h"
#include "view/components/Header.h"
#include "view/components/ImagePopUpContainer.h"
#include "view/ConfigView.h"
#include "view/LoginView.h"
#include "view/QuestionRevisionView.h"
#include "view/QuestionView.h"
#include "view/renderers/OptionRevisionRenderer.h"
#include "view/renderers/OptionRevisionRendererBkg.h"
#include "view/ResultDetailView.h"
#include "view/ResultSummaryView.h"

#include <QDir>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include <cmath>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// The real app with all its own screens.
std::unique_ptr<ShellFixture> startApp(const QString& baseUrl, QSize size) {
    auto shell =
        std::make_unique<ShellFixture>(std::make_unique<ShellConfiguration>(baseUrl), size, Screens::Real);
    shell->start();
    shell->app->show();
    return shell;
}

} // namespace

class tst_RevisionJourney : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void reviewFinishedExam();
    void badPictures_data();
    void badPictures();

private:
    void save(const QString& name);
    [[nodiscard]] QuestionRevisionView* revision() const;
    [[nodiscard]] QList<OptionRevisionRenderer*> rows() const;
    void revise(const QuestionDataPtr& slot);
    void checkMarks(const QuestionDataPtr& slot);
    void answerNoToTheConfirmation();
    void pinch(QWidget* image, int from, int to);

    ScreenRun m_run;
    SampleServiceProcess m_service;
    std::unique_ptr<ShellFixture> m_shell;
};

void tst_RevisionJourney::initTestCase() {
    QVERIFY(m_run.start());
    QVERIFY(m_service.start());
}

void tst_RevisionJourney::cleanupTestCase() {
    m_shell.reset();
    DeviceInfo::clearOverrides();
}

void tst_RevisionJourney::save(const QString& name) {
    m_run.save(*m_shell->app, name);
}

QuestionRevisionView* tst_RevisionJourney::revision() const {
    return qobject_cast<QuestionRevisionView*>(m_shell->app->currentView());
}

QList<OptionRevisionRenderer*> tst_RevisionJourney::rows() const {
    QList<OptionRevisionRenderer*> found;
    for (ItemRenderer* row : revision()->optionsList()->renderers())
        found << qobject_cast<OptionRevisionRenderer*>(row);
    return found;
}

// By a tap on the slot's row of the result list, reached by the revision's back button when a
// revision is on show.
void tst_RevisionJourney::revise(const QuestionDataPtr& slot) {
    if (m_shell->current() == u"questionRevision") {
        tap(revision()->backBtn());
        QTRY_COMPARE(m_shell->current(), QStringLiteral("resultDetail"));
    }
    auto* detail = qobject_cast<ResultDetailView*>(m_shell->app->currentView());
    QVERIFY(detail);
    detail->validateNow();
    const int index = int(m_shell->app->pravikModel()->loadedQuestions()->indexOf(slot));
    QVERIFY(index >= 0);
    tap(rowInView(detail->list(), index));
    QTRY_COMPARE(m_shell->current(), QStringLiteral("questionRevision"));
    QCOMPARE(m_shell->app->pravikModel()->questionData(), slot);
    QCoreApplication::processEvents();
    m_shell->app->validateNow();
}

// The correct row selected with the correct background, a wrong choice with the wrong one and its
// colours, nothing else marked.
void tst_RevisionJourney::checkMarks(const QuestionDataPtr& slot) {
    const QuestionPtr question = slot->question();
    const int correct = int(question->correct()) - 1;
    const int chosen = std::isnan(slot->optionSelected()) ? -1 : int(slot->optionSelected()) - 1;
    const QList<OptionRevisionRenderer*> shown = rows();
    QCOMPARE(shown.size(), int(question->options()->size()));
    QCOMPARE(revision()->optionsList()->selectedIndex(), correct);
    for (int i = 0; i < shown.size(); ++i) {
        const QString expected = i == correct  ? QStringLiteral("correct")
                                 : i == chosen ? QStringLiteral("wrong")
                                               : QStringLiteral("normal");
        QTRY_COMPARE(shown[i]->optionBkg()->currentSkinState(), expected);
        // A right choice is given its row in the normal state too; the selected state shows over it.
        QCOMPARE(shown[i]->marksChoice(), i == chosen);
        QCOMPARE(shown[i]->responseTxt()->text(), question->options()->at(i)->value());
    }
}

void tst_RevisionJourney::answerNoToTheConfirmation() {
    QTRY_COMPARE(m_shell->open<FinishAlert>().size(), 1);
    FinishAlert* alert = m_shell->open<FinishAlert>().first();
    QTest::mouseClick(alert->noButton(), Qt::LeftButton);
    QTRY_COMPARE(m_shell->open<FinishAlert>().size(), 0);
    QCOMPARE(m_shell->current(), QStringLiteral("questionRevision"));
}

// Two fingers on the picture, spread (or closed) symmetrically about its centre.
void tst_RevisionJourney::pinch(QWidget* image, int from, int to) {
    QWidget* window = m_shell->app.get();
    // Qt leaves a test's touch device to the test.
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    QPointingDevice* screen = touchScreen.get();
    const QPoint centre = image->mapTo(window, image->rect().center());
    // Touches count only on the screen: a window taller than the test screen is moved up to
    // bring the picture onto it.
    const QPoint home = window->pos();
    const int screenMiddle = window->screen()->geometry().center().y();
    window->move(home.x(), std::min(home.y(), screenMiddle - centre.y()));
    const auto restore = qScopeGuard([&] { window->move(home); });
    const auto at = [&](int spread, int finger) { return centre + QPoint(finger ? spread : -spread, 0); };
    QTest::touchEvent(window, screen).press(0, at(from, 0), window).press(1, at(from, 1), window);
    for (int step = 1; step <= 6; ++step) {
        const int spread = from + (to - from) * step / 6;
        QTest::touchEvent(window, screen).move(0, at(spread, 0), window).move(1, at(spread, 1), window);
    }
    QTest::touchEvent(window, screen).release(0, at(to, 0), window).release(1, at(to, 1), window);
}

void tst_RevisionJourney::reviewFinishedExam() {
    m_shell = startApp(m_service.baseUrl(), m_run.size());
    Lumeth& app = *m_shell->app;
    PravikModel* model = app.pravikModel();
    QVERIFY(model);
    const Dispatcher bus = app.container()->dispatcher();
    QTRY_COMPARE(m_shell->current(), QStringLiteral("login"));

    // A guest's exam of the default 50 medium questions, started from the set-up screen and stepped
    // through to the end, so that every content is fetched.
    tap(qobject_cast<LoginView*>(app.currentView())->guestButton());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("config"));
    tap(qobject_cast<ConfigView*>(app.currentView())->nextBtn());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("question"));
    QTRY_VERIFY(model->questionsData() && model->questionsData()->size() == 50);
    auto* questionView = qobject_cast<QuestionView*>(app.currentView());
    QVERIFY(questionView);
    const QuestionDataListPtr exam = model->questionsData();
    QuestionDataPtr markup;
    QuestionDataPtr picture;
    QuestionDataPtr unanswered;
    for (int i = 0; i < exam->size(); ++i) {
        if (i > 0)
            tap(questionView->nextBtn());
        QTRY_VERIFY(model->questionData() == exam->at(i) && exam->at(i)->question() && !model->loading());
        QTRY_COMPARE(questionView->shownQuestionData(), exam->at(i));
        questionView->validateNow();
        const QuestionPtr question = exam->at(i)->question();
        if (!markup && question->comment().contains(QStringLiteral("&lt;")) && question->image().isEmpty()) {
            markup = exam->at(i);
            // Wrong: the option after the correct one.
            tapOption(questionView, int(question->correct()) % int(question->options()->size()));
        } else if (!picture && !question->image().isEmpty()) {
            picture = exam->at(i);
            tapOption(questionView, int(question->correct()) - 1);
        } else if (!unanswered && question->image().isEmpty()) {
            unanswered = exam->at(i);
        }
    }
    QVERIFY(markup && picture && unanswered);
    QVERIFY(std::isnan(unanswered->optionSelected()));
    QVERIFY(!std::isnan(markup->optionSelected()) &&
            markup->optionSelected() != markup->question()->correct());
    QCOMPARE(picture->optionSelected(), picture->question()->correct());
    tap(questionView->finishBtn());
    QCOMPARE(m_shell->open<FinishAlert>().size(), 1);
    tap(m_shell->open<FinishAlert>().first()->yesButton());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultSummary"));
    tap(qobject_cast<ResultSummaryView*>(app.currentView())->listBtn());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultDetail"));
    QCOMPARE(model->loadedQuestions()->size(), 50);

    // A wrong answer whose comment holds entities and escaped markup.
    revise(markup);
    QVERIFY(revision());
    QVERIFY(!app.header()->clockLabel()->isVisible());
    checkMarks(markup);
    save(QStringLiteral("revision-wrong"));

    SkinnableButton* commentBtn = revision()->commentBtn();
    QCOMPARE(commentBtn->parentWidget()->window(), &app);
    QVERIFY(commentBtn->isVisible() && commentBtn->isEnabled());
    QTest::mouseClick(commentBtn, Qt::LeftButton);
    QTRY_COMPARE(m_shell->open<CommentPopUpContainer>().size(), 1);
    CommentPopUpContainer* comment = m_shell->open<CommentPopUpContainer>().first();
    comment->validateNow();
    QCOMPARE(comment->size(), app.size() - QSize(14, 24));
    const QString shown = comment->commentTextField()->plainText();
    QVERIFY2(!shown.contains(QStringLiteral("&lt;")) && !shown.contains(QStringLiteral("<b>")),
             qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("&times;")), qPrintable(shown));
    save(QStringLiteral("revision-comment"));

    // The back key: the comment closes and the shell asks whether to leave the exam.
    QTest::keyClick(&app, Qt::Key_Escape);
    QTRY_VERIFY(!comment->isOpen());
    answerNoToTheConfirmation();
    QCOMPARE(m_shell->backDefaults, 0);

    // Reopened after scrolling: it starts at the top.
    QTest::mouseClick(commentBtn, Qt::LeftButton);
    QTRY_VERIFY(comment->isOpen());
    comment->validateNow();
    QScrollBar* bar = comment->scroller()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QTest::mouseClick(comment->closeButton(), Qt::LeftButton);
    QVERIFY(!comment->isOpen());
    QTest::mouseClick(commentBtn, Qt::LeftButton);
    QTRY_VERIFY(comment->isOpen());
    QCOMPARE(bar->value(), 0);
    QTest::mouseClick(comment->closeButton(), Qt::LeftButton);

    // A right answer: only the correct row is marked. Its picture, as a guest.
    revise(picture);
    checkMarks(picture);
    save(QStringLiteral("revision-right"));
    QVERIFY(revision()->imageBtn()->isVisible());
    QTest::mouseClick(revision()->imageBtn(), Qt::LeftButton);
    QVERIFY(model->loading());
    QTRY_COMPARE(m_shell->open<ImagePopUpContainer>().size(), 1);
    QVERIFY(!model->loading());
    QVERIFY(!app.questionLoadingBI()->isVisible());
    QPointer<ImagePopUpContainer> viewer = m_shell->open<ImagePopUpContainer>().first();
    viewer->validateNow();
    QCOMPARE(viewer->size(), app.size() - QSize(14, 24));
    const double fit = viewer->image()->scale();
    QCOMPARE(fit, viewer->minScale());
    QVERIFY(fit > 0 && fit <= 1);
    save(QStringLiteral("viewer-fitted"));

    // Two fingers zoom it in; a drag moves it; the back key asks the confirmation over it.
    pinch(viewer->image(), std::max(20, viewer->image()->width() / 8),
          std::max(60, viewer->image()->width() / 3));
    QTRY_VERIFY(viewer->image()->scale() > fit * 1.3);
    QWidget* image = viewer->image();
    QWidget* group = viewer->imageGroup();
    const QPoint middle = group->rect().center();
    const auto at = [&](QPoint offset) { return image->mapFrom(group, middle + offset); };
    const double horizontal = viewer->image()->horizontalCenter();
    QTest::mousePress(image, Qt::LeftButton, {}, at({}));
    QTest::mouseMove(image, at({12, 0}));
    QTest::mouseRelease(image, Qt::LeftButton, {}, at({12, 0}));
    QCOMPARE(viewer->image()->horizontalCenter(), horizontal + 12);
    save(QStringLiteral("viewer-zoomed"));
    const QImage zoomed = app.grab().toImage();
    QTest::keyClick(&app, Qt::Key_Escape);
    QTRY_COMPARE(m_shell->open<FinishAlert>().size(), 1);
    QVERIFY(viewer->isOpen());
    save(QStringLiteral("viewer-back-confirmation"));
    // The picture stays drawn below the confirmation, dimmed: where the confirmation leaves it
    // uncovered, its darkest and its lightest points still differ.
    const QRect confirmation = m_shell->open<FinishAlert>().first()->geometry().adjusted(-4, -4, 4, 4);
    const QRect room(group->mapTo(&app, QPoint()), group->size());
    const QImage dimmed = app.grab().toImage();
    QPoint darkest, lightest;
    for (int y = room.top(); y <= room.bottom(); y += 4) {
        for (int x = room.left(); x <= room.right(); x += 4) {
            if (confirmation.contains(x, y))
                continue;
            const int grey = qGray(zoomed.pixel(x, y));
            if (darkest.isNull() || grey < qGray(zoomed.pixel(darkest)))
                darkest = {x, y};
            if (lightest.isNull() || grey > qGray(zoomed.pixel(lightest)))
                lightest = {x, y};
        }
    }
    const int contrast = qGray(zoomed.pixel(lightest)) - qGray(zoomed.pixel(darkest));
    QVERIFY(contrast > 60);
    QVERIFY2(qGray(dimmed.pixel(lightest)) - qGray(dimmed.pixel(darkest)) > contrast / 4,
             qPrintable(QStringLiteral("%1 %2").arg(dimmed.pixelColor(lightest).name(),
                                                    dimmed.pixelColor(darkest).name())));
    answerNoToTheConfirmation();
    QVERIFY(viewer->isOpen());
    QTest::mouseClick(viewer->closeButton(), Qt::LeftButton);
    QVERIFY(!viewer->isOpen());

    // Signed in, the same viewer shows the picture again, centred and fitted anew. The sign-in shows
    // the set-up screen, from which no screen leads back to a finished exam: its list is shown again
    // by its path.
    bus(LoginMessage(QStringLiteral("demo.student"), QStringLiteral("lumeth-demo-2026")));
    QTRY_VERIFY(model->user() && !model->loading());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("config"));
    bus(NavigationMessage(Constants::NAVIGATION_RESULT_DETAIL_VIEW));
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultDetail"));
    revise(picture);
    QTest::mouseClick(revision()->imageBtn(), Qt::LeftButton);
    QTRY_COMPARE(m_shell->open<ImagePopUpContainer>().size(), 1);
    QCOMPARE(m_shell->open<ImagePopUpContainer>().first(), viewer.data());
    // The picture came anew and is fitted at the viewer's next layout pass, before the window next
    // paints; the scale that the zoom left is there until then.
    QTRY_COMPARE(viewer->image()->scale(), viewer->minScale());
    QCOMPARE(viewer->image()->horizontalCenter(), 0.0);
    QCOMPARE(m_shell->open<ErrorAlert>().size(), 0);
    QTest::mouseClick(viewer->closeButton(), Qt::LeftButton);

    // Unanswered after a wrong one: only the correct row is marked, no row keeps a choice.
    revise(markup);
    revise(unanswered);
    checkMarks(unanswered);
    QVERIFY(!revision()->imageBtn()->isVisible());
    save(QStringLiteral("revision-unanswered"));

    // Back goes to the result list, which shows the rows of the exam.
    tap(revision()->backBtn());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultDetail"));
    auto* detail = qobject_cast<ResultDetailView*>(app.currentView());
    QVERIFY(detail && detail->isVisible());
    QCOMPARE(detail->list()->count(), 50);
}

void tst_RevisionJourney::badPictures_data() {
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("image");
    QTest::newRow("bytes that are no picture") << QStringList{QStringLiteral("--bad-picture")} << "cell.png";
    QTest::newRow("unknown picture (404)") << QStringList{} << "no such picture.png";
}

// One generic alert, the overlay gone, no viewer.
void tst_RevisionJourney::badPictures() {
    QFETCH(QStringList, switches);
    QFETCH(QString, image);
    SampleServiceProcess service;
    QVERIFY(service.start(switches));
    m_shell = startApp(service.baseUrl(), m_run.size());
    Lumeth& app = *m_shell->app;
    QTRY_COMPARE(m_shell->current(), QStringLiteral("login"));

    app.container()->dispatcher()(LoadImageMessage(image));
    QVERIFY(app.questionLoadingBI()->isVisible() || app.pravikModel()->loading());
    QTRY_COMPARE(m_shell->open<ErrorAlert>().size(), 1);
    QVERIFY(!app.pravikModel()->loading());
    QVERIFY(!app.questionLoadingBI()->isVisible());
    QCOMPARE(m_shell->open<ImagePopUpContainer>().size(), 0);
    if (switches.isEmpty())
        save(QStringLiteral("viewer-unknown-picture-alert"));
    m_shell.reset();
}

QTEST_MAIN(tst_RevisionJourney)
#include "tst_RevisionJourney.moc"
