// The whole app as a student meets it, against the stand-in service, on one device per run
// (LUMETH_SCREEN_DEVICE, such as "240:480x800" or "160:320x480"): a first start with nothing
// stored, the sign-in with "remember me", the set-up, an exam taken and finished, its summary, list
// and one revision with its comment and picture, the repeat, the log-out from the options menu,
// and a second start that signs in by itself. Every step is a tap or a key on the real widgets;
// grabs go to LUMETH_SCREENS_DIR/<class>/journey-*.png ("160-old" for a small old phone).
#include "Input.h"
#include "SampleServiceProcess.h"
#include "ScreenInput.h"
#include "ScreenRun.h"
#include "ShellFixture.h"

#include "dto/PravikConfig.h"
#include "dto/Question.h"
#include "dto/QuestionData.h"
#include "dto/Subject.h"
#include "model/PravikModel.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/input/SelectableButton.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/input/SkinnableTextInput.h"
#include "platform/ui/StyledLabel.h"
#include "platform/ui/SystemBrowser.h"
#include "utils/FixDeviceStyles.h"
#include "view/components/ActionBar.h"
#include "view/components/AdvertisingBar.h"
#include "view/components/CommentPopUpContainer.h"
#include "view/components/CommentTextField.h"
#include "view/components/DifficultyPopOver.h"
#include "view/components/ErrorAlert.h"
#include "view/components/FinishAlert.h"
#include "view/components/Header.h"
#include "view/components/ImagePopUpContainer.h"
#include "view/components/MenuPopOver.h"
#include "view/components/NumQuestionsPopOver.h"
#include "view/components/QuestionBreakdownPopUpContainer.h"
#include "view/ConfigView.h"
#include "view/LoginView.h"
#include "view/QuestionRevisionView.h"
#include "view/QuestionView.h"
#include "view/renderers/OptionRevisionRenderer.h"
#include "view/renderers/OptionRevisionRendererBkg.h"
#include "view/ResultDetailView.h"
#include "view/ResultSummaryView.h"

#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QMutex>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVariantAnimation>

#include <atomic>
#include <cmath>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

const QString kDemoUser = QStringLiteral("demo.student");
const QString kDemoPassword = QStringLiteral("lumeth-demo-2026");

// The medium questions of the bank's mathematics and physics that have a picture.
const QList<double> kPictureQuestions{109, 112, 133, 134};

// What the phone's secret store holds: it outlives the application object. The app uses it from its
// secret-store thread and the test looks into it from the window's, so each look is locked.
class DeviceItems {
public:
    [[nodiscard]] std::optional<QByteArray> item(const QString& name) const {
        const QMutexLocker lock(&m_mutex);
        return m_items.item(name);
    }
    void setItem(const QString& name, const QByteArray& data) {
        const QMutexLocker lock(&m_mutex);
        m_items.setItem(name, data);
    }
    void removeItem(const QString& name) {
        const QMutexLocker lock(&m_mutex);
        m_items.removeItem(name);
    }
    // Set once a read or a change came on the window's thread.
    std::atomic<bool> usedOnWindowThread = false;

private:
    mutable QMutex m_mutex;
    mutable MemoryLocalStore m_items;
};

// The phone's secret store, as each start of the app opens it anew: a view on items that outlive
// the application object. A read waits for its answer in a local event loop, as the device's store
// does, and other events of its thread run meanwhile.
class DeviceStore final : public EncryptedLocalStore {
public:
    explicit DeviceStore(DeviceItems& items)
        : m_items(items) {}
    [[nodiscard]] std::optional<QByteArray> item(const QString& name) override {
        noteThread();
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return m_items.item(name);
    }
    void setItem(const QString& name, const QByteArray& data) override {
        noteThread();
        m_items.setItem(name, data);
    }
    void removeItem(const QString& name) override {
        noteThread();
        m_items.removeItem(name);
    }

private:
    void noteThread() {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            m_items.usedOnWindowThread = true;
    }
    DeviceItems& m_items;
};

// The edition as it ships (sign-in on, its own store arrangement), at the test's service address,
// over the test's device store.
class DeviceConfiguration final : public EditionConfiguration {
public:
    DeviceConfiguration(const QString& baseUrl, DeviceItems& items)
        : EditionConfiguration(baseUrl)
        , m_items(items) {}

protected:
    [[nodiscard]] std::unique_ptr<EncryptedLocalStore> makeLocalStore() const override {
        return std::make_unique<DeviceStore>(m_items);
    }

private:
    DeviceItems& m_items;
};

} // namespace

class tst_StudentJourney : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wholeJourney();

private:
    void startApp();
    template <class T> [[nodiscard]] T* screen() const {
        return qobject_cast<T*>(m_shell->app->currentView());
    }
    [[nodiscard]] PravikModel* model() const { return m_shell->app->pravikModel(); }
    void goTo(int slot);
    void noAlerts();
    void save(const QString& name);

    SampleServiceProcess m_service;
    DeviceItems m_device;
    std::unique_ptr<ShellFixture> m_shell;
    ScreenRun m_run;
};

void tst_StudentJourney::initTestCase() {
    QVERIFY(m_run.start());
    DeviceInfo::setRuntimeVersionOverride(QStringLiteral("AND 33"));
    QVERIFY2(m_service.start(), "the stand-in service did not start");
    SystemBrowser::setHandler([](const QUrl&) {});
}

void tst_StudentJourney::cleanupTestCase() {
    m_shell.reset();
    SystemBrowser::setHandler({});
    DeviceInfo::clearOverrides();
}

// A fresh application object on its window, over the same device store.
void tst_StudentJourney::startApp() {
    m_shell.reset();
    m_shell = std::make_unique<ShellFixture>(
        std::make_unique<DeviceConfiguration>(m_service.baseUrl(), m_device), m_run.size(), Screens::Real);
    m_shell->start();
    m_shell->app->show();
    m_shell->app->activateWindow();
    if (!QTest::qWaitForWindowActive(m_shell->app.get()))
        qWarning("the window did not become active");
}

// Steps with the previous and next buttons to slot, waiting for each slot to show.
void tst_StudentJourney::goTo(int slot) {
    QuestionView* view = screen<QuestionView>();
    QVERIFY(view);
    while (int(model()->currentQuestion()) != slot) {
        const int from = int(model()->currentQuestion());
        const int to = slot > from ? from + 1 : from - 1;
        tap(slot > from ? view->nextBtn() : view->prevBtn());
        QTRY_COMPARE(int(model()->currentQuestion()), to);
        QTRY_VERIFY(!model()->loading());
        QTRY_COMPARE(view->shownQuestionData(), model()->questionsData()->at(to));
        QVERIFY(!m_shell->app->questionLoadingBI()->isVisible());
    }
    // As drawn.
    view->validateNow();
}

void tst_StudentJourney::noAlerts() {
    QStringList texts;
    for (ErrorAlert* alert : m_shell->open<ErrorAlert>())
        texts << alert->messageLabel()->text();
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join(u" | ")));
}

void tst_StudentJourney::save(const QString& name) {
    // Pop-overs and their fades settle, for the picture only.
    m_run.save(*m_shell->app, QStringLiteral("journey-") + name, 350);
}

void tst_StudentJourney::wholeJourney() {
    // Nothing of the app may warn on the way (the offscreen platform's own notices aside).
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));

    // First start: nothing stored, the login screen with empty inputs, no header and no action bar;
    // the banner below.
    startApp();
    QTRY_COMPARE(m_shell->current(), QStringLiteral("login"));
    LoginView* login = screen<LoginView>();
    QVERIFY(login);
    QVERIFY(login->userTI()->text().isEmpty() && login->passwordTI()->text().isEmpty());
    QVERIFY(!login->persistChkBox()->isSelected());
    QVERIFY(!m_shell->app->header()->isVisible());
    QVERIFY(!m_shell->app->actionBar()->isVisible());
    QVERIFY(!m_shell->app->advertisingBar()->bannerImg()->source().isEmpty());
    QVERIFY(m_shell->app->advertisingBar()->isVisible());
    QVERIFY(!model()->loading());
    noAlerts();
    save(QStringLiteral("01-login"));

    // The demo account, remembered.
    typeInto(login->userTI(), kDemoUser);
    typeInto(login->passwordTI(), kDemoPassword);
    tap(login->persistChkBox());
    QVERIFY(login->persistChkBox()->isSelected());
    save(QStringLiteral("02-login-filled"));
    tap(login->loginButton());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("config"));
    QVERIFY(model()->user());
    // Written on the store's thread, after the window moved on.
    QTRY_COMPARE(m_device.item(QStringLiteral("user")), kDemoUser.toUtf8());
    QTRY_COMPARE(m_device.item(QStringLiteral("password")), kDemoPassword.toUtf8());
    QTRY_VERIFY(!m_shell->app->questionLoadingBI()->isVisible());
    QVERIFY(!login->isVisible());
    noAlerts();
    auto* config = screen<ConfigView>();
    QVERIFY(config && config->isVisible());
    QVERIFY(m_shell->app->header()->isVisible());
    save(QStringLiteral("03-config"));

    // Ten questions.
    tap(config->numQuestionsButton());
    QTRY_VERIFY(config->numQuestionsCallout()->isOpen());
    ItemList* counts = config->numQuestionsCallout()->list();
    QCOMPARE(counts->selectedItem().toDouble(), 50.0);
    tap(rowInView(counts, counts->indexOfItem(QVariant::fromValue(10.0))));
    QCOMPARE(counts->selectedItem().toDouble(), 10.0);
    save(QStringLiteral("04-count-chosen"));
    QTRY_VERIFY(!config->numQuestionsCallout()->isOpen());
    QTRY_COMPARE(model()->pravikConfig()->numQuestions(), 10.0);

    // Medium, chosen in its pop-over.
    tap(config->difficultyButton());
    QTRY_VERIFY(config->difficultyCallout()->isOpen());
    ItemList* levels = config->difficultyCallout()->list();
    save(QStringLiteral("05-difficulty-open"));
    tap(rowInView(levels, levels->indexOfItem(QStringLiteral("difficultyMedium"))));
    QTRY_VERIFY(!config->difficultyCallout()->isOpen());
    QCOMPARE(model()->pravikConfig()->difficulty(), QStringLiteral("difficultyMedium"));
    QCOMPARE(config->difficultyButton()->styleName(), QStringLiteral("actionIconBtn difficultyMediumBtn"));

    // Two subjects: the first two of the list.
    tap(config->customizeButton());
    QTRY_COMPARE(m_shell->open<QuestionBreakdownPopUpContainer>().size(), 1);
    QuestionBreakdownPopUpContainer* breakdown = m_shell->open<QuestionBreakdownPopUpContainer>().first();
    ItemList* subjectList = breakdown->subjectList();
    QTRY_VERIFY(subjectList->rendererAt(1));
    save(QStringLiteral("06-subjects-open"));
    tap(rowInView(subjectList, 0));
    tap(rowInView(subjectList, 1));
    QCOMPARE(subjectList->selectedIndices(), (QList<int>{0, 1}));
    save(QStringLiteral("07-subjects-chosen"));
    tap(breakdown->acceptButton());
    QTRY_VERIFY(m_shell->open<QuestionBreakdownPopUpContainer>().isEmpty());
    const auto chosen = model()->pravikConfig()->selectedSubjects();
    QVERIFY(chosen && chosen->size() == 2);
    const QStringList chosenCodes{chosen->at(0)->abreviation(), chosen->at(1)->abreviation()};
    const QStringList chosenNames{chosen->at(0)->name(), chosen->at(1)->name()};
    QCOMPARE(chosenCodes, (QStringList{QStringLiteral("MAT"), QStringLiteral("PHY")}));
    noAlerts();
    save(QStringLiteral("08-config-set"));

    // Start: ten slots of the two subjects, the first on show with the clock.
    tap(config->nextBtn());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("question"));
    QuestionView* question = screen<QuestionView>();
    QVERIFY(question);
    QTRY_VERIFY(question->shownQuestionData() && question->shownQuestionData()->question());
    QTRY_VERIFY(!model()->loading());
    const QuestionDataListPtr exam = model()->questionsData();
    QCOMPARE(exam->size(), 10);
    noAlerts();
    QVERIFY(m_shell->app->header()->clockLabel()->isVisible());
    // The stand-in draws the ten at random; one of them must have a picture to look at later.
    int pictureSlot = -1;
    for (int i = 0; i < exam->size() && pictureSlot < 0; ++i) {
        if (kPictureQuestions.contains(exam->at(i)->idQuestion()))
            pictureSlot = i;
    }
    if (pictureSlot < 0) {
        pictureSlot = 9;
        exam->at(pictureSlot)->setIdQuestion(kPictureQuestions.last());
    }
    save(QStringLiteral("09-question"));

    // Slot 0 right, slot 1 wrong, the picture's slot wrong too, the rest left; forth to the end and
    // back.
    const auto rightOf = [](const QuestionDataPtr& slot) { return int(slot->question()->correct()) - 1; };
    const auto wrongOf = [](const QuestionDataPtr& slot) {
        return int(slot->question()->correct()) % int(slot->question()->options()->size());
    };
    tapOption(screen<QuestionView>(), rightOf(exam->at(0)));
    goTo(1);
    tapOption(screen<QuestionView>(), wrongOf(exam->at(1)));
    QCOMPARE(question->optionsList()->selectedIndex(), wrongOf(exam->at(1)));
    save(QStringLiteral("10-question-answered"));
    goTo(9);
    for (const QuestionDataPtr& slot : *exam) {
        QVERIFY(slot->question());
        const QString subject = slot->question()->subject();
        QVERIFY2(chosenCodes.contains(subject) || chosenNames.contains(subject), qPrintable(subject));
    }
    QVERIFY(!exam->at(pictureSlot)->question()->image().isEmpty());
    goTo(pictureSlot);
    if (std::isnan(exam->at(pictureSlot)->optionSelected()))
        tapOption(screen<QuestionView>(), wrongOf(exam->at(pictureSlot)));
    question->validateNow();
    // What the header line of the question says, for the revision to say the same.
    const QStringList headerLine{question->numberLb()->text(), question->examSessionLb()->text(),
                                 question->questionSubjectLb()->text()};
    goTo(0);
    QCOMPARE(question->optionsList()->selectedIndex(), rightOf(exam->at(0)));
    goTo(1);
    QCOMPARE(question->optionsList()->selectedIndex(), wrongOf(exam->at(1)));
    const double right = model()->correctQuestions();
    const double wrong = model()->wrongQuestions();
    const double remaining = model()->questionsRemaining();
    QVERIFY(right >= 1 && wrong >= 1 && remaining >= 1);
    QCOMPARE(right + wrong + remaining, 10.0);

    // Finish, confirmed.
    tap(question->finishBtn());
    QCOMPARE(m_shell->open<FinishAlert>().size(), 1);
    FinishAlert* confirmation = m_shell->open<FinishAlert>().first();
    QVERIFY(confirmation->message().contains(QString::number(remaining)));
    save(QStringLiteral("11-finish-confirmation"));
    tap(confirmation->yesButton());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultSummary"));
    QTRY_VERIFY(m_shell->open<FinishAlert>().isEmpty());
    auto* summary = screen<ResultSummaryView>();
    QVERIFY(summary);
    QTRY_COMPARE(summary->rightColumn().count->text(), QString::number(right));
    QCOMPARE(summary->wrongColumn().count->text(), QString::number(wrong));
    QCOMPARE(summary->unansweredColumn().count->text(), QString::number(remaining));
    QCOMPARE(summary->timeCounterLabel()->text(), model()->timeValue());
    QVERIFY(!m_shell->app->header()->clockLabel()->isVisible());
    save(QStringLiteral("12-summary"));

    // The list, and the revision of the picture's slot.
    tap(summary->listBtn());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultDetail"));
    auto* detail = screen<ResultDetailView>();
    QVERIFY(detail);
    detail->validateNow();
    QCOMPARE(detail->list()->count(), 10);
    save(QStringLiteral("13-list"));
    const QuestionDataPtr revised = exam->at(pictureSlot);
    tap(rowInView(detail->list(), int(model()->loadedQuestions()->indexOf(revised))));
    QTRY_COMPARE(m_shell->current(), QStringLiteral("questionRevision"));
    auto* revision = screen<QuestionRevisionView>();
    QVERIFY(revision);
    QCOMPARE(revision->questionData(), revised);
    m_shell->app->validateNow();
    QCOMPARE((QStringList{revision->numberLb()->text(), revision->examSessionLb()->text(),
                          revision->questionSubjectLb()->text()}),
             headerLine);
    QCOMPARE(revision->optionsList()->selectedIndex(), rightOf(revised));
    const QList<ItemRenderer*> optionRows = revision->optionsList()->renderers();
    QCOMPARE(optionRows.size(), int(revised->question()->options()->size()));
    const int choice = int(revised->optionSelected()) - 1;
    for (int i = 0; i < optionRows.size(); ++i) {
        auto* row = qobject_cast<OptionRevisionRenderer*>(optionRows.at(i));
        QVERIFY(row);
        const QString mark = i == rightOf(revised) ? QStringLiteral("correct")
                             : i == choice         ? QStringLiteral("wrong")
                                                   : QStringLiteral("normal");
        QTRY_COMPARE(row->optionBkg()->currentSkinState(), mark);
    }
    save(QStringLiteral("14-revision"));

    tap(revision->commentBtn());
    QTRY_COMPARE(m_shell->open<CommentPopUpContainer>().size(), 1);
    CommentPopUpContainer* comment = m_shell->open<CommentPopUpContainer>().first();
    comment->validateNow();
    QVERIFY(!comment->commentTextField()->plainText().trimmed().isEmpty());
    save(QStringLiteral("15-comment"));
    tap(comment->closeButton());
    QTRY_VERIFY(!comment->isOpen());

    // The picture's button stands below the statement: the student scrolls down to it.
    revision->contentVG()->ensureWidgetVisible(revision->imageBtn(), 0, 0);
    QCoreApplication::processEvents();
    tap(revision->imageBtn());
    QTRY_COMPARE(m_shell->open<ImagePopUpContainer>().size(), 1);
    QTRY_VERIFY(!model()->loading());
    noAlerts();
    ImagePopUpContainer* viewer = m_shell->open<ImagePopUpContainer>().first();
    viewer->validateNow();
    QVERIFY(!viewer->bitmap().isNull());
    QVERIFY(!m_shell->app->questionLoadingBI()->isVisible());
    save(QStringLiteral("16-picture"));
    tap(viewer->closeButton());
    QTRY_VERIFY(!viewer->isOpen());

    tap(revision->backBtn());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultDetail"));
    QCOMPARE(screen<ResultDetailView>(), detail);

    // The repeat: the same ten from the first, nothing answered.
    tap(detail->repeatBtn());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("question"));
    QTRY_COMPARE(question->shownQuestionData(), exam->at(0));
    QTRY_VERIFY(!model()->loading());
    QCOMPARE(model()->questionsData(), exam);
    QCOMPARE(model()->questionsRemaining(), 10.0);
    question->validateNow();
    QCOMPARE(question->optionsList()->selectedIndex(), -1);
    QVERIFY(question->contentGroup()->isVisible());
    noAlerts();
    save(QStringLiteral("17-repeat"));

    // Log out from the options menu: the login screen, the inputs as they were left.
    Header* header = m_shell->app->header();
    tap(header->optionBtn());
    QTRY_VERIFY(header->menuCallout()->isOpen());
    save(QStringLiteral("18-menu"));
    tap(rowInView(header->menuCallout()->list(), 0));
    QTRY_COMPARE(m_shell->current(), QStringLiteral("login"));
    QTRY_VERIFY(!header->menuCallout()->isOpen());
    QVERIFY(!model()->user());
    QCOMPARE(login->userTI()->text(), kDemoUser);
    QVERIFY(login->persistChkBox()->isSelected());
    QVERIFY(m_shell->open<FinishAlert>().isEmpty());
    noAlerts();
    save(QStringLiteral("19-logged-out"));
    QCOMPARE(m_shell->backDefaults, 0);

    // A second start with the same store signs in by itself and shows the set-up screen.
    startApp();
    QTRY_COMPARE(m_shell->current(), QStringLiteral("config"));
    QVERIFY(model()->user());
    QTRY_VERIFY(!m_shell->app->questionLoadingBI()->isVisible());
    QVERIFY(screen<ConfigView>()->isVisible());
    noAlerts();
    save(QStringLiteral("20-second-start"));
    // Every read and change of the device's store came from the store's own thread.
    QVERIFY(!m_device.usedOnWindowThread);
}

QTEST_MAIN(tst_StudentJourney)
#include "tst_StudentJourney.moc"
