// Endurance: twenty exams of 200 questions in one run of the real app against the stand-in service,
// each answered, finished (through the finish confirmation), listed, reviewed (comment, picture and
// the back key's confirmation), repeated and finished again. The resident memory after the last exam
// stays within 10 % of that after the first, and the widgets and objects of the window come back to
// the same count after every exam: no closed dialog leaves anything behind. The figures are printed.
// Under a sanitizer (whose bookkeeping grows on its own) three exams are run and only the object
// count is held to.
#include "SampleServiceProcess.h"
#include "ShellFixture.h"

#include "dto/Question.h"
#include "dto/QuestionData.h"
#include "messages/ChangeConfigMessage.h"
#include "messages/LoadQuestionsMessage.h"
#include "messages/NavigationMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "messages/OptionSelectedMessage.h"
#include "messages/RepeatExamMessage.h"
#include "messages/ReviseQuestionMessage.h"
#include "model/PravikModel.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/input/SkinnableButton.h"
#include "utils/Constants.h"
#include "view/components/CommentPopUpContainer.h"
#include "view/components/FinishAlert.h"
#include "view/components/ImagePopUpContainer.h"
#include "view/QuestionRevisionView.h"
#include "view/QuestionView.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QTest>

#include <unistd.h>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kQuestions = 200;

// Resident memory of this process in kB.
qint64 residentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024 : -1;
}

// Every object under the application's top-level widgets, the widgets themselves included, by class.
QMap<QString, qsizetype> objectCensus() {
    QMap<QString, qsizetype> census;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        ++census[QString::fromLatin1(top->metaObject()->className())];
        for (QObject* child : top->findChildren<QObject*>())
            ++census[QString::fromLatin1(child->metaObject()->className())];
    }
    return census;
}

qsizetype total(const QMap<QString, qsizetype>& census) {
    qsizetype sum = 0;
    for (qsizetype count : census)
        sum += count;
    return sum;
}

// The classes whose count differs, as "name: before -> after".
QStringList differences(const QMap<QString, qsizetype>& before, const QMap<QString, qsizetype>& after) {
    QStringList changed;
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    for (const QString& name : names) {
        if (before.value(name) != after.value(name))
            changed
                << QStringLiteral("%1: %2 -> %3").arg(name).arg(before.value(name)).arg(after.value(name));
    }
    return changed;
}

} // namespace

class tst_Endurance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void twentyExams();

private:
    void exam();
    void answerAll(int leaveUnanswered);
    void show(int slot);
    void finishThroughTheButton(bool confirm);
    void review(const QuestionDataPtr& slot);
    [[nodiscard]] PravikModel* model() const { return m_shell->app->pravikModel(); }
    [[nodiscard]] Dispatcher bus() const { return m_shell->app->container()->dispatcher(); }
    template <class T> [[nodiscard]] T* view(const char* name) const {
        return qobject_cast<T*>(m_shell->app->vm()->screen(QString::fromLatin1(name)));
    }

    SampleServiceProcess m_service;
    std::unique_ptr<ShellFixture> m_shell;
};

void tst_Endurance::initTestCase() {
    DeviceInfo::setDensityOverride(240);
    DeviceInfo::setApplicationSizeOverride(QSize(480, 800));
    QVERIFY(m_service.start(
        {QStringLiteral("--fill-lists"), QStringLiteral("--picture-name"), QStringLiteral("parabola.png")}));
    m_shell = std::make_unique<ShellFixture>(std::make_unique<ShellConfiguration>(m_service.baseUrl(), false),
                                             QSize(480, 800), Screens::Real);
    m_shell->start();
    m_shell->app->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->app.get()));
    QTRY_COMPARE(m_shell->current(), QStringLiteral("config"));
    bus()(ChangeConfigMessage(ChangeConfigMessage::NUM_QUESTIONS, double(kQuestions)));
}

void tst_Endurance::cleanupTestCase() {
    m_shell.reset();
}

void tst_Endurance::show(int slot) {
    bus()(ObtainQuestionMessage(slot));
    const QuestionDataPtr wanted = model()->questionsData()->at(slot);
    QVERIFY(QTest::qWaitFor(
        [&] { return model()->questionData() == wanted && wanted->question() && !model()->loading(); },
        10000));
}

// Every slot shown and answered (the first option after the right one: every other one wrong), but
// the last ones.
void tst_Endurance::answerAll(int leaveUnanswered) {
    const QuestionDataListPtr exam = model()->questionsData();
    for (int i = 0; i < exam->size(); ++i) {
        show(i);
        if (QTest::currentTestFailed())
            return;
        if (i >= exam->size() - leaveUnanswered)
            continue;
        const QuestionPtr question = exam->at(i)->question();
        const int option = i % 2 ? int(question->correct()) % int(question->options()->size())
                                 : int(question->correct()) - 1;
        const double old = exam->at(i)->optionSelected();
        bus()(OptionSelectedMessage(option, std::isnan(old) ? -1 : int(old) - 1));
    }
}

// The finish button of the question screen; with questions left, its confirmation answered.
void tst_Endurance::finishThroughTheButton(bool confirm) {
    QTest::mouseClick(view<QuestionView>("question")->finishBtn(), Qt::LeftButton);
    if (confirm) {
        QTRY_COMPARE(m_shell->open<FinishAlert>().size(), 1);
        QTest::mouseClick(m_shell->open<FinishAlert>().first()->yesButton(), Qt::LeftButton);
    }
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultSummary"));
    QTRY_VERIFY(m_shell->open<FinishAlert>().isEmpty());
}

// The revision of a slot with its comment, its picture and the back key's confirmation (declined).
void tst_Endurance::review(const QuestionDataPtr& slot) {
    bus()(ReviseQuestionMessage(slot));
    QTRY_COMPARE(m_shell->current(), QStringLiteral("questionRevision"));
    QuestionRevisionView* revision = view<QuestionRevisionView>("questionRevision");
    QTest::mouseClick(revision->commentBtn(), Qt::LeftButton);
    QTRY_COMPARE(m_shell->open<CommentPopUpContainer>().size(), 1);
    QTest::mouseClick(m_shell->open<CommentPopUpContainer>().first()->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(m_shell->open<CommentPopUpContainer>().isEmpty());
    QTest::mouseClick(revision->imageBtn(), Qt::LeftButton);
    QTRY_COMPARE(m_shell->open<ImagePopUpContainer>().size(), 1);
    QTest::mouseClick(m_shell->open<ImagePopUpContainer>().first()->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(m_shell->open<ImagePopUpContainer>().isEmpty());
    QTest::keyClick(m_shell->app.get(), Qt::Key_Escape);
    QTRY_COMPARE(m_shell->open<FinishAlert>().size(), 1);
    QTest::mouseClick(m_shell->open<FinishAlert>().first()->noButton(), Qt::LeftButton);
    QTRY_VERIFY(m_shell->open<FinishAlert>().isEmpty());
    QCOMPARE(m_shell->current(), QStringLiteral("questionRevision"));
}

void tst_Endurance::exam() {
    bus()(NavigationMessage(Constants::NAVIGATION_CONFIG_VIEW));
    QTRY_COMPARE(m_shell->current(), QStringLiteral("config"));
    bus()(LoadQuestionsMessage());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("question"));
    QCOMPARE(model()->questionsData()->size(), kQuestions);
    answerAll(1);
    finishThroughTheButton(true);
    bus()(NavigationMessage(Constants::NAVIGATION_RESULT_DETAIL_VIEW));
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultDetail"));
    const QuestionDataListPtr exam = model()->questionsData();
    for (int slot : {0, 1, kQuestions - 1})
        review(exam->at(slot));
    bus()(RepeatExamMessage());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("question"));
    answerAll(0);
    finishThroughTheButton(false);
    QCOMPARE(model()->questionsRemaining(), 0.0);
    // What the closed dialogs leave to be deleted goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void tst_Endurance::twentyExams() {
    const int exams = kSanitized ? 3 : 20;
    qint64 firstKb = 0;
    QMap<QString, qsizetype> firstCensus;
    for (int round = 1; round <= exams; ++round) {
        exam();
        if (QTest::currentTestFailed())
            return;
        const qint64 kb = residentKb();
        const QMap<QString, qsizetype> census = objectCensus();
        const qsizetype objects = total(census);
        qInfo("exam %2d of %d questions: resident %lld kB, %lld objects", round, kQuestions, kb,
              qlonglong(objects));
        if (round == 1) {
            firstKb = kb;
            firstCensus = census;
            continue;
        }
        const QStringList changed = differences(firstCensus, census);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral(", "))));
    }
    const qint64 lastKb = residentKb();
    qInfo("resident memory after the first exam %lld kB, after the last %lld kB (%+.1f %%)", firstKb, lastKb,
          100.0 * double(lastKb - firstKb) / double(firstKb));
    if (!kSanitized)
        QVERIFY2(lastKb <= firstKb * 11 / 10, "the resident memory grew by more than 10 %");
}

QTEST_MAIN(tst_Endurance)
#include "tst_Endurance.moc"
