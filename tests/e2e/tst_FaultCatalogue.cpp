// The fault catalogue: every way the service (or the device's secret store) can let the student
// down, at every moment the app talks to it, through the real app against the stand-in service.
// Each row names the fault, the moment and what the student sees: which alert (the generic one, or
// an information alert with its text), the busy indicator gone, the exam and the screen as they
// were, and the same tap working again once the service behaves (the stand-in misbehaves for one
// answer of the moment's kind only).
#include "Input.h"
#include "SampleServiceProcess.h"
#include "ScreenInput.h"
#include "ShellFixture.h"

#include "dto/Question.h"
#include "dto/QuestionData.h"
#include "messages/ReviseQuestionMessage.h"
#include "model/PravikModel.h"
#include "platform/device/DeviceInfo.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/net/HttpService.h"
#include "platform/ui/input/SelectableButton.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/input/SkinnableTextInput.h"
#include "platform/ui/StyledLabel.h"
#include "view/components/CommentPopUpContainer.h"
#include "view/components/CommentTextField.h"
#include "view/components/ErrorAlert.h"
#include "view/components/FinishAlert.h"
#include "view/components/ImagePopUpContainer.h"
#include "view/components/QuestionBreakdownPopUpContainer.h"
#include "view/ConfigView.h"
#include "view/LoginView.h"
#include "view/QuestionRevisionView.h"
#include "view/QuestionView.h"

#include <QLineEdit>
#include <QTest>
#include <QVariantAnimation>

#include <cmath>
#include <limits>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// Typed into the sign-in form by reach() and act(), and placed in the device's store by fault()
// for a stored sign-in. The password is also what cleanupTestCase() looks for in the log, so the
// form, the store and the scan have to share this one constant.
const QString kDemoUser = QStringLiteral("demo.student");
const QString kDemoPassword = QStringLiteral("lumeth-demo-2026");

// Where the app talks to the service (or to the secret store).
enum class Moment { SignIn, StoredSignIn, ExamStart, QuestionContent, SubjectList, Picture, Comment };
// What the student is told.
enum class Alert { None, Generic, Info };
// When the back key comes: not at all, while the request is under way, or over what the fault
// (or the answer) left on the screen.
enum class Back { Never, WhilePending, OverOutcome };
// The device's secret store: answering, or not answering at all (no session, locked, gone).
enum class Store { Answers, Silent };

// A store that never answers: nothing is read, nothing is kept.
class SilentStore final : public MemoryLocalStore {
public:
    // An empty optional is what a reader gets for any key, also for one that was just written,
    // since setItem() drops its value. The three overrides keep the memory store underneath from
    // being reached.
    [[nodiscard]] std::optional<QByteArray> item(const QString&) override { return std::nullopt; }
    void setItem(const QString&, const QByteArray&) override {}
    void removeItem(const QString&) override {}
};

// The edition's own configuration with two things replaced for a row: the local store the app
// reads its secrets from, and the time after which a request is given up.
class CatalogueConfiguration final : public EditionConfiguration {
public:
    CatalogueConfiguration(const QString& baseUrl, Store store, StoredItems stored, int transferTimeoutMs)
        : EditionConfiguration(baseUrl)
        , m_store(store)
        , m_stored(std::move(stored))
        , m_transferTimeoutMs(transferTimeoutMs) {}

    // The base has to fill the container first, because the two services are then looked up in it
    // by name. The time-out is set here, before the app runs, so that it already holds for a
    // sign-in sent during start.
    void configure(Container& container) const override {
        EditionConfiguration::configure(container);
        for (const char* service : {"loginService", "questionsService"})
            container.get<HttpService>(QString::fromLatin1(service))->setTransferTimeout(m_transferTimeoutMs);
    }

protected:
    // Builds a new store at each call, so nothing a row writes reaches the next one. With
    // Store::Silent the stored items are ignored, whatever the row passed.
    [[nodiscard]] std::unique_ptr<EncryptedLocalStore> makeLocalStore() const override {
        if (m_store == Store::Silent)
            return std::make_unique<SilentStore>();
        auto store = std::make_unique<MemoryLocalStore>();
        // The items go in before the store is handed over, so a stored sign-in finds them at its
        // first read.
        for (auto it = m_stored.cbegin(); it != m_stored.cend(); ++it)
            store->setItem(it.key(), it.value());
        return store;
    }

private:
    Store m_store;
    StoredItems m_stored;
    int m_transferTimeoutMs;
};

// The switches that keep a fault to one answer of the moment's kind (the content of the second
// question for a question's content: the first one is what the exam starts with).
QStringList scopeOf(Moment moment) {
    // The switches name the kind of answer to spoil and how many of them. With --fault-times 1 the
    // next answer of that kind is a normal one, which is what the repeated tap at the end of
    // fault() relies on.
    switch (moment) {
    case Moment::SignIn:
    case Moment::StoredSignIn:
        return {"--fault-on", "sign-in", "--fault-times", "1"};
    case Moment::ExamStart:
        return {"--fault-on", "list", "--fault-times", "1"};
    // reach() starts an exam and so fetches one content itself. --fault-skip 1 lets that one
    // through, and the fault falls on the content asked for by the tap in act().
    case Moment::QuestionContent:
        return {"--fault-on", "content", "--fault-skip", "1", "--fault-times", "1"};
    case Moment::SubjectList:
        return {"--fault-on", "subjects", "--fault-times", "1"};
    case Moment::Picture:
        return {"--fault-on", "picture", "--fault-times", "1"};
    // No skip here, unlike the content of a question: the altered answer is meant to be the first
    // content of the exam, fetched in reach(). The tap in act() then shows the comment of that
    // very question.
    case Moment::Comment:
        return {"--fault-on", "content", "--fault-times", "1"};
    }
    return {};
}

// The model as the student's exam holds it.
struct ExamState {
    // The app before its start has no model yet: no exam, nobody signed in.
    explicit ExamState(const PravikModel* model)
        : examSlots(model ? model->questionsData() : nullptr)
        , shown(model ? model->questionData() : nullptr)
        , current(model ? model->currentQuestion() : std::numeric_limits<double>::quiet_NaN())
        , signedIn(model && model->user())
        , subjects(model ? model->subjects() : nullptr) {}
    // The pointers are compared by identity: a new list with equal contents counts as a change,
    // while a change inside a slot goes unnoticed. NaN is unequal even to itself, so two NaN
    // positions have to be matched by hand; NaN against 0 still differs.
    bool operator==(const ExamState& other) const {
        return examSlots == other.examSlots && shown == other.shown &&
               (current == other.current || (std::isnan(current) && std::isnan(other.current))) &&
               signedIn == other.signedIn && subjects == other.subjects;
    }
    // Holding the shared pointers keeps the old objects alive until the comparison, so a newly
    // made list cannot turn up at the old address and pass for the same one.
    QuestionDataListPtr examSlots;
    QuestionDataPtr shown;
    double current;
    bool signedIn;
    SubjectListPtr subjects;
};

// Every message of the run, debug included, for the scan for secrets; the output shows warnings
// and worse.
QStringList g_logLines;
// What qInstallMessageHandler() returned in initTestCase(). keepMessage() passes warnings and
// worse on to it, and cleanupTestCase() puts it back.
QtMessageHandler g_previousHandler = nullptr;

// The text is kept before the type is looked at, so a message that is not printed is still
// scanned. Messages filtered out by the logging rules never get here, hence the rule named at
// cleanupTestCase().
void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    g_logLines << message;
    if (type != QtDebugMsg && type != QtInfoMsg && g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

// The columns of fault_data() and QFETCH carry these enums inside QVariant, which needs them as
// meta types. The macro specialises a Qt template and has to stand at global scope, so it comes
// after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Alert)
Q_DECLARE_METATYPE(Back)
Q_DECLARE_METATYPE(Store)

class tst_FaultCatalogue : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once before the rows, cleanup() after
    // each row of fault(), also after a failed one, and cleanupTestCase() once at the end.
    // fault_data() supplies the rows.
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void fault_data();
    void fault();

private:
    // For each row fault() calls these in a fixed order: startApp() builds the app, reach() brings
    // it to the moment, act() makes the tap and succeeded() judges the result. act() may run a
    // second time, so it has to cope with the state its first run left.
    void startApp(const QString& baseUrl, Store store, const StoredItems& stored, int transferTimeoutMs);
    void reach(Moment moment);
    void act(Moment moment);
    [[nodiscard]] bool succeeded(Moment moment) const;
    [[nodiscard]] QString successScreen(Moment moment) const;
    // Needs m_shell, so it may be called only after startApp(). Until the app is started it
    // returns null, which ExamState and cleanup() allow for.
    [[nodiscard]] PravikModel* model() const { return m_shell->app->pravikModel(); }
    // The cast gives null when the screen of that name is of another class. The callers use the
    // result directly, so name and type have to belong together.
    template <class T> [[nodiscard]] T* view(const char* name) const {
        return qobject_cast<T*>(m_shell->app->vm()->screen(QString::fromLatin1(name)));
    }
    void closeAlerts();
    void show();

    std::unique_ptr<ShellFixture> m_shell;
    // Given both to DeviceInfo and to the shell, so that the size the app computes with and the
    // size of its window agree.
    QSize m_size{480, 800};
    QStringList m_tokens; // every token the service gave
};

void tst_FaultCatalogue::initTestCase() {
    // Installed before any app is built, so that the messages of the very first start are kept
    // too.
    g_previousHandler = qInstallMessageHandler(keepMessage);
    DeviceInfo::setDensityOverride(240);
    DeviceInfo::setApplicationSizeOverride(m_size);
    DeviceInfo::setRuntimeVersionOverride(QStringLiteral("AND 33"));
}

void tst_FaultCatalogue::cleanup() {
    // The token has to be read before the shell goes, since the model goes with it. The header
    // value starts with "Basic ", six characters, which are cut off: "Basic abc" leaves "abc". An
    // empty value is skipped because every line contains the empty string, and the scan would then
    // report them all.
    if (m_shell && model() && !model()->authorizationToken().isEmpty())
        m_tokens << model()->authorizationToken().mid(QStringLiteral("Basic ").size());
    // A row can fail before startApp(), for instance when the service does not start, and then
    // there is no shell to clear. The pop-ups are closed while the app they belong to still
    // exists. The cast is unchecked and counts on PopUpManager listing nothing but PopUpContainer
    // objects.
    if (m_shell) {
        for (QWidget* popUp : PopUpManager::popUps(m_shell->app.get()))
            static_cast<PopUpContainer*>(popUp)->close();
    }
    m_shell.reset();
}

// Neither the password nor a token the service gave is in a log line (run with QT_LOGGING_RULES
// "*.debug=true" to have every line).
void tst_FaultCatalogue::cleanupTestCase() {
    // The handler is put back first, so that g_logLines no longer grows while the loop below walks
    // it.
    qInstallMessageHandler(g_previousHandler);
    QStringList leaks;
    for (const QString& line : std::as_const(g_logLines)) {
        if (line.contains(kDemoPassword))
            leaks << line;
        // A line can be added more than once, for instance when it holds the password and a token
        // as well. That does no harm, as the test asks only whether the list is empty.
        for (const QString& token : std::as_const(m_tokens)) {
            if (line.contains(token))
                leaks << line;
        }
    }
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u'\n')));
}

// Builds the app without starting it; show() does that. The gap matters for a stored sign-in,
// where the start itself sends the request under test and therefore belongs to act().
void tst_FaultCatalogue::startApp(const QString& baseUrl, Store store, const StoredItems& stored,
                                  int transferTimeoutMs) {
    m_shell = std::make_unique<ShellFixture>(
        std::make_unique<CatalogueConfiguration>(baseUrl, store, stored, transferTimeoutMs), m_size,
        Screens::Real);
}

// Starts the app on its window, shown and active (text inputs take the focus only then).
void tst_FaultCatalogue::show() {
    m_shell->start();
    m_shell->app->show();
    m_shell->app->activateWindow();
    // A failed QVERIFY leaves this helper alone, not the test that called it. fault() therefore
    // asks for currentTestFailed() once reach() is back.
    QVERIFY(QTest::qWaitForWindowActive(m_shell->app.get()));
}

void tst_FaultCatalogue::closeAlerts() {
    // The loop walks the list as it was when open() was called, so an alert that closes on its tap
    // does not disturb it. The wait afterwards allows for a closing that needs a few turns of the
    // event loop.
    for (ErrorAlert* alert : m_shell->open<ErrorAlert>())
        tap(alert->closeButton());
    QTRY_VERIFY(m_shell->open<ErrorAlert>().isEmpty());
}

// Brings the app to where the moment's tap is made (for a stored sign-in: to just before start).
void tst_FaultCatalogue::reach(Moment moment) {
    if (moment == Moment::StoredSignIn)
        return;
    show();
    QTRY_COMPARE(m_shell->current(), QStringLiteral("login"));
    // The form is filled in but not sent: the tap on the button is the act under test.
    if (moment == Moment::SignIn) {
        LoginView* login = view<LoginView>("login");
        typeInto(login->userTI(), kDemoUser);
        typeInto(login->passwordTI(), kDemoPassword);
        return;
    }
    // The remaining moments need no account, so they go in as a guest. That sends no credentials
    // and leaves a fault meant for a later answer unused.
    tap(view<LoginView>("login")->guestButton());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("config"));
    // Both taps are made on the set-up screen: its start button and its customise button.
    if (moment == Moment::ExamStart || moment == Moment::SubjectList)
        return;
    tap(view<ConfigView>("config")->nextBtn());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("question"));
    // The question screen can be current before its content has arrived. Going on earlier would
    // let the tap under test run into the request that is still under way.
    QTRY_VERIFY(model()->questionData() && model()->questionData()->question() && !model()->loading());
    if (moment == Moment::Picture)
        QTRY_VERIFY(view<QuestionView>("question")->imageBtn()->isVisible());
    if (moment == Moment::Comment) {
        // The revision is opened by its message, which spares the way through finishing, the
        // summary and the list. The question passed is the one whose content was just fetched,
        // altered or not.
        m_shell->app->container()->dispatcher()(ReviseQuestionMessage(model()->questionData()));
        QTRY_COMPARE(m_shell->current(), QStringLiteral("questionRevision"));
        QTRY_VERIFY(view<QuestionRevisionView>("questionRevision")->commentBtn()->isVisible());
    }
}

// Makes the one tap of the moment and does not wait for its answer. fault() calls it again after a
// failure, so each case expects the screen that reach() left, which is also where a failure has to
// leave the student.
void tst_FaultCatalogue::act(Moment moment) {
    switch (moment) {
    case Moment::SignIn:
        tap(view<LoginView>("login")->loginButton());
        break;
    case Moment::StoredSignIn:
        // The stage is missing until show() has started the app, so the first call starts it and a
        // second one goes to the form. In the row with the silent store the first call sends no
        // sign-in and ends at the login screen; the second types the credentials and taps the
        // button.
        if (!m_shell->stage) {
            show();
            // The first screen, once the store's answers are in: the sign-in is under way by then.
            QTRY_VERIFY(m_shell->app->currentView());
        } else {
            // With nothing stored, the student types the credentials.
            LoginView* login = view<LoginView>("login");
            // Fields that already hold the stored credentials are left as they are; typing is
            // needed only when the user field came up empty.
            if (login->userTI()->text().isEmpty()) {
                typeInto(login->userTI(), kDemoUser);
                typeInto(login->passwordTI(), kDemoPassword);
            }
            tap(login->loginButton());
        }
        break;
    case Moment::ExamStart:
        tap(view<ConfigView>("config")->nextBtn());
        break;
    case Moment::QuestionContent:
        tap(view<QuestionView>("question")->nextBtn());
        break;
    case Moment::SubjectList:
        tap(view<ConfigView>("config")->customizeButton());
        break;
    case Moment::Picture:
        tap(view<QuestionView>("question")->imageBtn());
        break;
    case Moment::Comment:
        tap(view<QuestionRevisionView>("questionRevision")->commentBtn());
        break;
    }
}

// The subject list, the picture and the comment open as pop-ups, so their screen stays the one the
// tap was made on. For these succeeded() has to look for the pop-up as well.
QString tst_FaultCatalogue::successScreen(Moment moment) const {
    switch (moment) {
    case Moment::SignIn:
    case Moment::StoredSignIn:
    case Moment::SubjectList:
        return QStringLiteral("config");
    case Moment::ExamStart:
    case Moment::QuestionContent:
    case Moment::Picture:
        return QStringLiteral("question");
    case Moment::Comment:
        return QStringLiteral("questionRevision");
    }
    return {};
}

// What the moment's tap leads to when the service answers well.
bool tst_FaultCatalogue::succeeded(Moment moment) const {
    // Checked first because parts of the model can already be in place while a request is still
    // running. fault() polls this method, so a false here means "not yet" as well as "failed".
    if (model()->loading() || m_shell->current() != successScreen(moment))
        return false;
    switch (moment) {
    case Moment::SignIn:
    case Moment::StoredSignIn:
        return bool(model()->user());
    case Moment::ExamStart:
        return model()->questionData() && model()->questionData()->question() &&
               model()->currentQuestion() == 0;
    case Moment::QuestionContent:
        // The position alone would not do: the question on show has to be the very object in slot
        // 1, and it must have its content. After a failed request the position is still 0.
        return model()->currentQuestion() == 1 &&
               model()->questionData() == model()->questionsData()->at(1) &&
               model()->questionData()->question();
    // Exactly one pop-up is asked for, so a list opened twice by one tap fails too. A list that
    // arrived empty does not count as success.
    case Moment::SubjectList: {
        const auto open = m_shell->open<QuestionBreakdownPopUpContainer>();
        return open.size() == 1 && model()->subjects() && !model()->subjects()->isEmpty();
    }
    case Moment::Picture:
        return m_shell->open<ImagePopUpContainer>().size() == 1;
    // The text has to be non-empty even where the row names none, as in the rows that alter the
    // numbers of a question.
    case Moment::Comment: {
        const auto open = m_shell->open<CommentPopUpContainer>();
        return open.size() == 1 && !open.first()->commentTextField()->plainText().isEmpty();
    }
    }
    return false;
}

// The order of the columns is the order in which the row lambda streams its values, and a new
// column has to be added in both at the same place. The parameters of the lambda are ordered
// differently, so that the seldom used ones can be left out at the end.
void tst_FaultCatalogue::fault_data() {
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QStringList>("switches"); // of the stand-in, kept to the moment's answer
    QTest::addColumn<Store>("store");
    QTest::addColumn<Back>("back");
    QTest::addColumn<Alert>("alert");
    QTest::addColumn<QString>("text");   // of the information alert; for a comment, what it shows
    QTest::addColumn<bool>("works");     // the tap does what it is for, alert or not
    QTest::addColumn<QString>("screen"); // shown afterwards; empty: as before (or the tap's own)

    const QString refused = ResourceBundle::text("pravik", "erroralert.login.failure");
    // With the defaults a row says: the tap fails, the alert shows, screen and exam stay, and the
    // same tap works the second time. Setting works to true drops that second tap. For a back key
    // pressed while the request is pending, works is not looked at.
    const auto row = [](const char* name, Moment moment, QStringList switches, Alert alert, QString text = {},
                        bool works = false, Back back = Back::Never, Store store = Store::Answers,
                        QString screen = {}) {
        QTest::newRow(name) << moment << switches << store << back << alert << text << works << screen;
    };
    using M = Moment;
    using A = Alert;

    // Sign-in.
    row("sign-in: status 500", M::SignIn, {"--force-status", "500"}, A::Info, refused);
    row("sign-in: status 404", M::SignIn, {"--force-status", "404"}, A::Info, refused);
    // A delay of 10000 or more makes fault() shorten the time-out to 500 ms, so this row does not
    // wait a minute. No answer at all gives the generic alert, whereas an unusable answer to a
    // sign-in is told as a refusal.
    row("sign-in: silent until the time-out", M::SignIn, {"--delay", "60000"}, A::Generic);
    row("sign-in: dropped mid-body", M::SignIn, {"--drop-mid-body"}, A::Generic);
    row("sign-in: empty body", M::SignIn, {"--empty-body"}, A::Info, refused);
    row("sign-in: not JSON", M::SignIn, {"--json", "malformed"}, A::Info, refused);
    row("sign-in: truncated JSON", M::SignIn, {"--json", "truncated"}, A::Info, refused);
    row("sign-in: array for object", M::SignIn, {"--shape", "array-for-object"}, A::Info, refused);
    row("sign-in: missing resultado", M::SignIn, {"--shape", "missing-members"}, A::Info, refused);
    row("sign-in: null resultado", M::SignIn, {"--shape", "null-members"}, A::Info, refused);
    // A number in place of the token text is accepted, so this row signs in without an alert.
    row("sign-in: numeric token", M::SignIn, {"--sign-in-answer", "number"}, A::None, {}, true);
    row("sign-in: huge body", M::SignIn, {"--huge-body"}, A::None, {}, true);
    row("sign-in: redirect to another path", M::SignIn, {"--redirect"}, A::Info, refused);
    row("sign-in: refusal header Www-Authenticate", M::SignIn, {"--refuse"}, A::Info, refused);
    row("sign-in: refusal header www-authenticate", M::SignIn, {"--refuse", "--refusal-header", "lower"},
        A::Info, refused);
    row("sign-in: refusal header WWW-AUTHENTICATE", M::SignIn, {"--refuse", "--refusal-header", "upper"},
        A::Info, refused);
    // The refusal header outweighs a token in the same answer: the student is not signed in.
    row("sign-in: refusal header beside a token", M::SignIn, {"--refuse", "--refusal-answer", "token"},
        A::Info, refused);
    // The stored sign-in at start.
    row("stored sign-in: status 500", M::StoredSignIn, {"--force-status", "500"}, A::Info, refused, false,
        Back::Never, Store::Answers, "login");
    row("stored sign-in: silent until the time-out", M::StoredSignIn, {"--delay", "60000"}, A::Generic, {},
        false, Back::Never, Store::Answers, "login");
    row("stored sign-in: not JSON", M::StoredSignIn, {"--json", "malformed"}, A::Info, refused, false,
        Back::Never, Store::Answers, "login");
    row("stored sign-in: secret store not answering", M::StoredSignIn, {}, A::None, {}, false, Back::Never,
        Store::Silent, "login");
    // fault() also taps the box that keeps the sign-in. The store drops what it is given, and the
    // sign-in has to succeed all the same.
    row("sign-in remembered: secret store not answering", M::SignIn, {}, A::None, {}, true, Back::Never,
        Store::Silent);
    // The answer comes 400 ms later, well within the 30000 ms time-out. The back key does not stop
    // this sign-in: with no screen named, the row expects the set-up screen.
    row("stored sign-in: back key while pending", M::StoredSignIn, {"--delay", "400"}, A::None, {}, true,
        Back::WhilePending);
    row("sign-in: back key while pending", M::SignIn, {"--delay", "400"}, A::None, {}, true,
        Back::WhilePending);
    row("sign-in: back key over the refusal", M::SignIn, {"--json", "malformed"}, A::Info, refused, false,
        Back::OverOutcome, Store::Answers, "login");

    // The exam start (the question list).
    row("exam start: status 500", M::ExamStart, {"--force-status", "500"}, A::Generic);
    row("exam start: status 404", M::ExamStart, {"--force-status", "404"}, A::Generic);
    row("exam start: silent until the time-out", M::ExamStart, {"--delay", "60000"}, A::Generic);
    row("exam start: dropped mid-body", M::ExamStart, {"--drop-mid-body"}, A::Generic);
    row("exam start: empty body", M::ExamStart, {"--empty-body"}, A::Generic);
    row("exam start: not JSON", M::ExamStart, {"--json", "malformed"}, A::Generic);
    row("exam start: truncated JSON", M::ExamStart, {"--json", "truncated"}, A::Generic);
    row("exam start: object for array", M::ExamStart, {"--shape", "object-for-array"}, A::Generic);
    row("exam start: no ids", M::ExamStart, {"--shape", "missing-members"}, A::Generic);
    row("exam start: null ids", M::ExamStart, {"--shape", "null-members"}, A::Generic);
    row("exam start: ids out of range", M::ExamStart, {"--shape", "out-of-range"}, A::Generic);
    row("exam start: ids not whole numbers", M::ExamStart, {"--shape", "fractional-numbers"}, A::Generic);
    // Ids that arrive as strings are taken as numbers, while missing, null, fractional and
    // out-of-range ones end in the generic alert.
    row("exam start: ids as strings", M::ExamStart, {"--shape", "strings-for-numbers"}, A::None, {}, true);
    row("exam start: huge body", M::ExamStart, {"--huge-body"}, A::None, {}, true);
    row("exam start: redirect to another path", M::ExamStart, {"--redirect"}, A::Generic);
    // Alert and success together: the service's message is shown and the exam starts behind it. In
    // the row with an empty list the message is shown alone and no exam starts.
    row("exam start: Mensaje in non-ASCII", M::ExamStart, {"--mensaje", "Sólo quedan ñandúes — 3/10"},
        A::Info, QStringLiteral("Sólo quedan ñandúes — 3/10"), true);
    row("exam start: Mensaje empty", M::ExamStart, {"--mensaje", ""}, A::None, {}, true);
    row("exam start: Mensaje with an empty list", M::ExamStart,
        {"--mensaje", "Nothing matches", "--shape", "missing-members"}, A::Info,
        QStringLiteral("Nothing matches"));
    // Unlike a pending sign-in, a pending exam start is given up on the back key: the student ends
    // at the login screen, not in the exam.
    row("exam start: back key while pending", M::ExamStart, {"--delay", "400"}, A::None, {}, false,
        Back::WhilePending, Store::Answers, "login");
    row("exam start: back key over the alert", M::ExamStart, {"--force-status", "500"}, A::Generic, {}, false,
        Back::OverOutcome, Store::Answers, "login");

    // A question's content (the second question of a running exam).
    row("content: status 500", M::QuestionContent, {"--force-status", "500"}, A::Generic);
    row("content: status 404", M::QuestionContent, {"--force-status", "404"}, A::Generic);
    row("content: silent until the time-out", M::QuestionContent, {"--delay", "60000"}, A::Generic);
    row("content: dropped mid-body", M::QuestionContent, {"--drop-mid-body"}, A::Generic);
    row("content: not JSON", M::QuestionContent, {"--json", "malformed"}, A::Generic);
    row("content: truncated JSON", M::QuestionContent, {"--json", "truncated"}, A::Generic);
    row("content: array for object", M::QuestionContent, {"--shape", "array-for-object"}, A::Generic);
    row("content: redirect to another path", M::QuestionContent, {"--redirect"}, A::Generic);
    row("content: strings for numbers", M::QuestionContent, {"--shape", "strings-for-numbers"}, A::None, {},
        true);
    // Once the answer is a JSON object, its members may be missing, null or odd and the question
    // is still shown. The generic alert is kept for answers that are no such object or did not
    // arrive whole.
    row("content: missing members", M::QuestionContent, {"--shape", "missing-members"}, A::None, {}, true);
    row("content: null members", M::QuestionContent, {"--shape", "null-members"}, A::None, {}, true);
    row("content: numbers out of range", M::QuestionContent, {"--shape", "out-of-range"}, A::None, {}, true);
    row("content: numbers not whole", M::QuestionContent, {"--shape", "fractional-numbers"}, A::None, {},
        true);
    row("content: huge body", M::QuestionContent, {"--huge-body"}, A::None, {}, true);
    row("content: back key while pending", M::QuestionContent, {"--delay", "400"}, A::None, {}, true,
        Back::WhilePending, Store::Answers, "question");

    // The subject list.
    row("subjects: status 500", M::SubjectList, {"--force-status", "500"}, A::Generic);
    row("subjects: status 404", M::SubjectList, {"--force-status", "404"}, A::Generic);
    row("subjects: silent until the time-out", M::SubjectList, {"--delay", "60000"}, A::Generic);
    row("subjects: dropped mid-body", M::SubjectList, {"--drop-mid-body"}, A::Generic);
    row("subjects: not JSON", M::SubjectList, {"--json", "malformed"}, A::Generic);
    row("subjects: truncated JSON", M::SubjectList, {"--json", "truncated"}, A::Generic);
    row("subjects: object for array", M::SubjectList, {"--shape", "object-for-array"}, A::Generic);
    row("subjects: strings for numbers", M::SubjectList, {"--shape", "strings-for-numbers"}, A::None, {},
        true);
    row("subjects: null members", M::SubjectList, {"--shape", "null-members"}, A::None, {}, true);
    row("subjects: numbers out of range", M::SubjectList, {"--shape", "out-of-range"}, A::None, {}, true);
    row("subjects: huge body", M::SubjectList, {"--huge-body"}, A::None, {}, true);
    row("subjects: back key over the selection", M::SubjectList, {}, A::None, {}, true, Back::OverOutcome,
        Store::Answers, "login");

    // The picture.
    row("picture: status 500", M::Picture, {"--force-status", "500"}, A::Generic);
    row("picture: status 404", M::Picture, {"--force-status", "404"}, A::Generic);
    row("picture: silent until the time-out", M::Picture, {"--delay", "60000"}, A::Generic);
    row("picture: dropped mid-body", M::Picture, {"--drop-mid-body"}, A::Generic);
    row("picture: empty body", M::Picture, {"--empty-body"}, A::Generic);
    row("picture: bytes that are no image", M::Picture, {"--bad-picture"}, A::Generic);
    row("picture: truncated PNG", M::Picture, {"--truncated-picture"}, A::Generic);
    row("picture: redirect to another path", M::Picture, {"--redirect"}, A::Generic);
    // The name has characters with a meaning of their own in a URL, such as & and %, so the
    // picture opens only if they reach the service intact.
    row("picture: name with blanks, &, %, / and non-ASCII", M::Picture,
        {"--picture-name", "año 50% a/b & c ñ.png"}, A::None, {}, true);
    row("picture: back key while pending", M::Picture, {"--delay", "400"}, A::None, {}, true,
        Back::WhilePending);
    row("picture: back key over the viewer", M::Picture, {}, A::None, {}, true, Back::OverOutcome);
    row("picture: back key over the alert", M::Picture, {"--bad-picture"}, A::Generic, {}, false,
        Back::OverOutcome);

    // The comment of a question under review.
    row("comment: unknown references", M::Comment, {"--comment", "a &bogus; b &EACUTE; c &#233; d"}, A::None,
        QStringLiteral("a &bogus; b &EACUTE; c é d"), true);
    // A reference without its semicolon stays as it was written, and so does a lone ampersand.
    row("comment: unterminated references", M::Comment, {"--comment", "caf&eacute con &ntilde y &"}, A::None,
        QStringLiteral("caf&eacute con &ntilde y &"), true);
    // The text is decoded in one pass and the result is not decoded again: &amp;eacute; becomes
    // &eacute; and stops there. In &&eacute;; the first ampersand and the last semicolon are plain
    // text around é.
    row("comment: nested references", M::Comment, {"--comment", "&amp;eacute; &&eacute;; &e&aacute;cute;"},
        A::None, QStringLiteral("&eacute; &é; &eácute;"), true);
    // A question of another shape under review (its marks, its number, its comment).
    row("review: numbers out of range", M::Comment, {"--shape", "out-of-range"}, A::None, {}, true);
    row("review: numbers not whole", M::Comment, {"--shape", "fractional-numbers"}, A::None, {}, true);
    row("review: strings for numbers", M::Comment, {"--shape", "strings-for-numbers"}, A::None, {}, true);
    row("comment: back key over the comment", M::Comment, {"--comment", "caf&eacute;"}, A::None,
        QStringLiteral("café"), true, Back::OverOutcome);
}

void tst_FaultCatalogue::fault() {
    QFETCH(Moment, moment);
    QFETCH(QStringList, switches);
    QFETCH(Store, store);
    QFETCH(Back, back);
    QFETCH(Alert, alert);
    QFETCH(QString, text);
    QFETCH(bool, works);
    QFETCH(QString, screen);

    // Every question has a picture; a row may name another.
    SampleServiceProcess service;
    // The order of the switches matters: the picture name of a row comes after the default one and
    // has to win over it.
    QVERIFY(service.start(QStringList{"--picture-name", "parabola.png"} + scopeOf(moment) + switches));
    const StoredItems stored =
        moment == Moment::StoredSignIn
            ? StoredItems{{"user", kDemoUser.toUtf8()}, {"password", kDemoPassword.toUtf8()}}
            : StoredItems{};
    // A silent service is given up after a short time-out rather than the normal one.
    const bool silent =
        switches.contains("--delay") && switches.at(switches.indexOf("--delay") + 1).toInt() >= 10000;
    // The row's time-out holds for all its requests, not just the spoilt one. So with 500 ms the
    // normal answers in reach() have to arrive in that time too, while a delay of 400 keeps the
    // 30000 ms and is answered.
    startApp(service.baseUrl(), store, stored, silent ? 500 : 30000);
    reach(moment);
    if (QTest::currentTestFailed())
        return;
    if (moment == Moment::SignIn && store == Store::Silent)
        tap(view<LoginView>("login")->persistChkBox());
    // Before the start no screen is current, so the one a failed stored sign-in has to end on is
    // named here. The exam's state is taken after reach() and before the tap, so that it holds
    // what the fault must leave alone.
    const QString before = moment == Moment::StoredSignIn ? QStringLiteral("login") : m_shell->current();
    const ExamState exam(model());

    act(moment);
    if (back == Back::WhilePending) {
        // The request has to be under way at this point; otherwise the key would meet an idle
        // screen and the row would prove nothing.
        QVERIFY(model()->loading());
        QTest::keyClick(m_shell->app.get(), Qt::Key_Escape);
    }

    // The outcome: the alert (or what the tap is for), and the busy indicator gone.
    if (alert != Alert::None)
        QTRY_COMPARE_WITH_TIMEOUT(m_shell->open<ErrorAlert>().size(), 1, 15000);
    if (works && back != Back::WhilePending)
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(moment), 15000);
    // Needed also for rows that wait for neither an alert nor a success, such as the silent store,
    // so that the checks below see a settled app.
    QTRY_VERIFY_WITH_TIMEOUT(!model()->loading(), 15000);
    if (back == Back::WhilePending)
        QTRY_VERIFY_WITH_TIMEOUT(m_shell->current() == (screen.isEmpty() ? successScreen(moment) : screen),
                                 15000);
    QVERIFY(!m_shell->app->questionLoadingBI()->isVisible());
    if (moment == Moment::Comment && !text.isEmpty())
        QCOMPARE(m_shell->open<CommentPopUpContainer>().first()->commentTextField()->plainText(), text);
    // Counted again now that the request is over: a second alert, or one in a row that expects
    // none, shows up here and not in the wait above.
    const QList<ErrorAlert*> alerts = m_shell->open<ErrorAlert>();
    QCOMPARE(alerts.size(), alert == Alert::None ? 0 : 1);
    if (alert != Alert::None) {
        const QString title =
            ResourceBundle::text("pravik", alert == Alert::Info ? "erroralert.info" : "erroralert.error");
        QCOMPARE(alerts.first()->titleLabel()->text(), title);
        if (alert == Alert::Info)
            QCOMPARE(alerts.first()->messageLabel()->text(), text);
        else
            QCOMPARE(alerts.first()->messageLabel()->text(),
                     ResourceBundle::text("pravik", "erroralert.generic.line1"));
    }
    // A tap that failed must leave the student on the same screen with the same exam objects,
    // position, user and subject list.
    if (!works && back != Back::WhilePending) {
        QCOMPARE(m_shell->current(), before);
        QVERIFY(ExamState(model()) == exam);
    }

    if (back == Back::OverOutcome) {
        QTest::keyClick(m_shell->app.get(), Qt::Key_Escape);
        // Lets what the key set off take place before the question about leaving is looked for. It
        // is optional, since only some screens ask it.
        QCoreApplication::processEvents();
        // Over a question's screens the back key asks whether to leave the exam: no.
        if (!m_shell->open<FinishAlert>().isEmpty()) {
            tap(m_shell->open<FinishAlert>().first()->noButton());
            QTRY_VERIFY(m_shell->open<FinishAlert>().isEmpty());
        }
        // A screen named by the row comes first; without one it is the screen of success or the
        // one before the tap. The picture row with the back key over its alert names none and does
        // not work, so "question" is expected.
        QTRY_COMPARE(m_shell->current(),
                     screen.isEmpty() ? (works ? successScreen(moment) : before) : screen);
        QVERIFY(!model()->loading());
        // No second tap here: the back key may have led away from the screen on which act() would
        // make it.
        return;
    }
    if (works || back == Back::WhilePending)
        return;

    // The fault is over: the same tap now does what it is for.
    closeAlerts();
    QTRY_VERIFY(!model()->loading());
    // The service has used up its one fault, so this answer is a normal one. The success below
    // also shows that the failure left nothing behind that blocks a new request.
    act(moment);
    QTRY_VERIFY_WITH_TIMEOUT(succeeded(moment), 15000);
    QVERIFY(m_shell->open<ErrorAlert>().isEmpty());
}

// The macro supplies main() with the application object that widgets need. The .moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_FaultCatalogue)
#include "tst_FaultCatalogue.moc"
