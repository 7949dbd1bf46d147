/*
 * Checks the two modal alerts, ErrorAlert and FinishAlert: their texts, their header band, how
 * they close and how they share the screen with other pop-ups. Most tests set up a DeviceLook,
 * then an application with a stage, open an alert on its root and drive it by clicks or the back
 * key. CloseRecorder keeps what the alert reports on closing, and the application counts the back
 * keys nobody cancelled. ErrorAlert applies new texts at its next property pass, so tests must
 * call validateNow() or wait with QTRY macros, while FinishAlert updates its message label at
 * once.
 */
#include "DeviceLook.h"
#include "Input.h"

#include "platform/i18n/ResourceBundle.h"
#include "platform/style/StyleManager.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/popups/CalloutCanvas.h"
#include "platform/ui/popups/PopUpManager.h"
#include "platform/ui/StyledLabel.h"
#include "utils/LayoutUtils.h"
#include "view/components/ActionBar.h"
#include "view/components/ErrorAlert.h"
#include "view/components/FinishAlert.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace lumeth;
using lumeth::testing::DeviceLook;
using lumeth::testing::pressBack;
using lumeth::testing::StageRoot;

namespace {

QString pravik(const char* key) {
    return ResourceBundle::text(QStringLiteral("pravik"), QString::fromLatin1(key));
}

// Holds the values taken out of a close event, so that a test can compare them after the dispatch
// is over.
struct Closing {
    bool commit;
    QVariant data;
};

// The close events of a pop-up, as they come.
class CloseRecorder : public QObject {
public:
    explicit CloseRecorder(PopUpContainer* popUp) {
        // The cast below relies on CLOSE being sent as a PopUpEvent. The recorder is to be made
        // before the action that closes the pop-up, or the event is missed.
        popUp->addEventListener(QString::fromLatin1(PopUpEvent::CLOSE), this, QStringLiteral("record"),
                                [this](Event& event) {
                                    const auto& closing = static_cast<PopUpEvent&>(event);
                                    events.append({closing.commit(), closing.data()});
                                });
    }
    QList<Closing> events;
};

// A shown application with its stage, counting the back key's default action.
struct ShownApplication : StageRoot {
    ShownApplication() {
        // The default action runs when no listener has cancelled the back key. The count thus
        // tells whether an alert took the key for itself (0) or let it through (1).
        stage->setBackKeyDefaultAction([this] { ++backDefaults; });
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
    }
    int backDefaults = 0;
};

enum class Kind { Error, Confirmation };

// Returns an alert without a parent, so the caller has to take ownership, for instance by giving
// it one. The confirmation gets a message, the error alert keeps its generic texts.
PopUpContainer* makeAlert(Kind kind) {
    if (kind == Kind::Error)
        return new ErrorAlert;
    auto* confirmation = new FinishAlert;
    confirmation->setMessage(pravik("finishalert.loseexam"));
    return confirmation;
}

// Works for the two kinds makeAlert() returns: whatever is not an ErrorAlert is cast to
// FinishAlert unchecked. A third kind would need its own branch here and in headerColorOf().
CalloutCanvas* headerOf(PopUpContainer* alert) {
    if (auto* error = qobject_cast<ErrorAlert*>(alert))
        return error->headerGroup();
    return static_cast<FinishAlert*>(alert)->headerGroup();
}

quint32 headerColorOf(PopUpContainer* alert) {
    if (auto* error = qobject_cast<ErrorAlert*>(alert))
        return error->headerColor();
    return static_cast<FinishAlert*>(alert)->headerColor();
}

} // namespace

// Lets Kind be a column type for QTest::addColumn and QFETCH. The macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class tst_Alerts : public QObject {
    Q_OBJECT

private slots:
    void errorAlertTexts_data();
    void errorAlertTexts();
    void errorAlertAppliesValuesAtThePropertyPass();
    void headerBandAtEverySize_data();
    void headerBandAtEverySize();
    void errorAlertClosesByItsButtonOnly();
    void errorAlertKeepsItsCentreWhenItsTextsArrive();
    void confirmationCloses_data();
    void confirmationCloses();
    void confirmationTextsAndButtons();
    void backKeyThatOpensANewConfirmation();
    void alertsStack();
};

// Separate flags say whether a setter is called at all, so a severity never given and an empty one
// are different rows. The match is exact: "INFO" gets its own title, while "info" and "Warning"
// fall back to the error title. A given message fills the first line and leaves the second empty;
// without one, both generic lines appear.
void tst_Alerts::errorAlertTexts_data() {
    QTest::addColumn<bool>("giveSeverity");
    QTest::addColumn<QString>("severity");
    QTest::addColumn<bool>("giveMessage");
    QTest::addColumn<QString>("titleKey");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");

    const QString text = QStringLiteral("No questions match the chosen subjects.");
    const QString generic1 = pravik("erroralert.generic.line1");
    const QString generic2 = pravik("erroralert.generic.line2");
    QTest::newRow("INFO") << true << "INFO" << true << "erroralert.info" << text << "";
    QTest::newRow("WARNING") << true << "WARNING" << true << "erroralert.warning" << text << "";
    QTest::newRow("ERROR") << true << "ERROR" << true << "erroralert.error" << text << "";
    QTest::newRow("info in lower case") << true << "info" << true << "erroralert.error" << text << "";
    QTest::newRow("Warning capitalised") << true << "Warning" << true << "erroralert.error" << text << "";
    QTest::newRow("empty severity") << true << "" << true << "erroralert.error" << text << "";
    QTest::newRow("a text without severity") << false << "" << true << "erroralert.error" << text << "";
    QTest::newRow("a severity without text")
        << true << "INFO" << false << "erroralert.info" << generic1 << generic2;
    QTest::newRow("neither: the generic alert")
        << false << "" << false << "erroralert.error" << generic1 << generic2;
}

void tst_Alerts::errorAlertTexts() {
    QFETCH(bool, giveSeverity);
    QFETCH(QString, severity);
    QFETCH(bool, giveMessage);
    QFETCH(QString, titleKey);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    const DeviceLook look(240, QSize(480, 800));

    ErrorAlert alert;
    if (giveSeverity)
        alert.setSeverity(severity);
    if (giveMessage)
        alert.setMessage(QStringLiteral("No questions match the chosen subjects."));
    alert.validateNow();

    // Two empty strings would also compare equal, so the expected title must first be shown to
    // have a text.
    QVERIFY(!pravik(titleKey.toLatin1()).isEmpty());
    QCOMPARE(alert.titleLabel()->text(), pravik(titleKey.toLatin1()));
    QVERIFY(!alert.messageLabel()->text().isEmpty());
    QCOMPARE(alert.messageLabel()->text(), line1);
    QCOMPARE(alert.message2Label()->text(), line2);
}

void tst_Alerts::errorAlertAppliesValuesAtThePropertyPass() {
    const DeviceLook look(240, QSize(480, 800));
    ErrorAlert alert;
    // Creates the labels with the generic texts, which gives the next checks something old to
    // find.
    alert.validateNow();

    alert.setSeverity(QStringLiteral("WARNING"));
    alert.setMessage(QStringLiteral("The exam session has ended."));
    // The setters only take the values in; the labels still show the previous texts right after
    // them.
    QCOMPARE(alert.titleLabel()->text(), pravik("erroralert.error"));
    QCOMPARE(alert.messageLabel()->text(), pravik("erroralert.generic.line1"));

    // No validateNow() here: QTRY_COMPARE runs the event loop until the pass the setters asked for
    // has happened. By then the message and the emptied second line are in place too, so plain
    // compares are enough.
    QTRY_COMPARE(alert.titleLabel()->text(), pravik("erroralert.warning"));
    QCOMPARE(alert.messageLabel()->text(), QStringLiteral("The exam session has ended."));
    QCOMPARE(alert.message2Label()->text(), QString());

    // A later message alone leaves the title.
    alert.setMessage(QStringLiteral("Try again later."));
    alert.validateNow();
    QCOMPARE(alert.titleLabel()->text(), pravik("erroralert.warning"));
    QCOMPARE(alert.messageLabel()->text(), QStringLiteral("Try again later."));
}

void tst_Alerts::headerBandAtEverySize_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("error alert") << Kind::Error;
    QTest::newRow("confirmation") << Kind::Confirmation;
}

void tst_Alerts::headerBandAtEverySize() {
    QFETCH(Kind, kind);
    const DeviceLook look(320, QSize(720, 1280));
    StyleManager& sheet = StyleManager::instance();
    QWidget host;
    host.resize(720, 1280);
    PopUpContainer* alert = makeAlert(kind);
    // The host now owns the alert and deletes it at the end of the test.
    alert->setParent(&host);
    // Read when the children are made, not before.
    sheet.declare(QStringLiteral(".vmodalHeaderGroup"), {{"backgroundColor", QColor(0x224466)}});
    alert->validateNow();
    QVERIFY(alert->isCreationComplete());

    CalloutCanvas* band = headerOf(alert);
    QCOMPARE(headerColorOf(alert), quint32(0x224466));
    QCOMPARE(band->size(), QSize(592, 108));
    // One shape, here and after each resize below, means the band is drawn anew and not on top of
    // its earlier shapes.
    QCOMPARE(band->shapes().size(), 1);
    QCOMPARE(band->shapes().first().path.boundingRect(), QRectF(0, 0, 592, 108));
    QCOMPARE(band->shapes().first().brush.color(), QColor(0x224466));

    // Another sheet colour changes nothing; a new size, narrower or wider than the first, gets the
    // band filled across in the colour read at creation.
    sheet.declare(QStringLiteral(".vmodalHeaderGroup"), {{"backgroundColor", QColor(0xAA0000)}});
    host.show();
    // The band was 592 wide at first, so 400 shrinks it and 700 widens it, both within the host's
    // 720.
    for (const int width : {400, 700}) {
        alert->setFixedWidth(width);
        QTRY_COMPARE(band->width(), width);
        QCOMPARE(band->shapes().size(), 1);
        QCOMPARE(band->shapes().first().path.boundingRect(), QRectF(0, 0, width, 108));
        QCOMPARE(band->shapes().first().brush.color(), QColor(0x224466));
        QCOMPARE(headerColorOf(alert), quint32(0x224466));
        // Looks at a painted pixel near the right edge. At 700 that is x = 698, beyond the first
        // width of 592, so a band still filled to its old size would fail.
        QCOMPARE(band->grab().toImage().pixelColor(width - 2, 2), QColor(0x224466));
    }
}

void tst_Alerts::errorAlertClosesByItsButtonOnly() {
    const DeviceLook look(240, QSize(480, 800));
    ShownApplication app;
    auto* alert = new ErrorAlert;
    // Declared after the application and so destroyed before it. The alert sits under the
    // application's root while open, and a root destroyed first would delete it too.
    const std::unique_ptr<ErrorAlert> owner(alert);
    CloseRecorder closes(alert);
    alert->setSeverity(QStringLiteral("INFO"));
    alert->setMessage(QStringLiteral("Welcome back."));
    alert->open(app.root.get(), true);
    PopUpManager::centerPopUp(alert);
    QTRY_VERIFY(alert->isCreationComplete());

    // The error alert neither closes on the back key nor cancels it, so the default action runs
    // once.
    pressBack(app.root.get());
    QVERIFY(alert->isOpen());
    QCOMPARE(app.backDefaults, 1);

    QVERIFY(alert->closeButton()->isVisible());
    QTest::mouseClick(alert->closeButton(), Qt::LeftButton);
    QVERIFY(!alert->isOpen());
    QCOMPARE(closes.events.size(), 1);
    // Closing by the button is no commit and carries no data, unlike the confirmation, which
    // reports commit and an answer.
    QCOMPARE(closes.events.first().commit, false);
    QVERIFY(!closes.events.first().data.isValid());
    QVERIFY(PopUpManager::popUps(app.root.get()).isEmpty());
}

void tst_Alerts::errorAlertKeepsItsCentreWhenItsTextsArrive() {
    const DeviceLook look(160, QSize(320, 480));
    ShownApplication app;
    auto* alert = new ErrorAlert;
    const std::unique_ptr<ErrorAlert> owner(alert);
    alert->open(app.root.get(), true);
    PopUpManager::centerPopUp(alert);
    QTRY_VERIFY(alert->isCreationComplete());
    // Height with the shorter generic texts, taken before the long message makes the alert grow.
    const int opened = alert->height();
    alert->setMessage(QStringLiteral("The question service did not answer. The exam you started is kept; "
                                     "when the service answers again you can go on where you left off, "
                                     "with the same questions and the same time."));
    QTRY_COMPARE(alert->messageLabel()->text().left(9), QStringLiteral("The quest"));
    QVERIFY(alert->height() > opened);

    const QRect application = app.root->rect();
    // The alert must be centred again after growing, without another centerPopUp(). One pixel is
    // allowed because QRect::center() works in whole numbers.
    QVERIFY(qAbs(alert->geometry().center().y() - application.center().y()) <= 1);
    QVERIFY(qAbs(alert->geometry().center().x() - application.center().x()) <= 1);
    QCOMPARE(alert->width(), 280);
    QVERIFY(application.contains(alert->geometry()));
}

// The back key counts as the answer no, so its row expects the same result as the no button.
void tst_Alerts::confirmationCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("result");

    QTest::newRow("yes button") << "yes" << FinishAlert::YES;
    QTest::newRow("no button") << "no" << FinishAlert::NO;
    QTest::newRow("back key") << "back" << FinishAlert::NO;
}

void tst_Alerts::confirmationCloses() {
    QFETCH(QString, how);
    QFETCH(QString, result);
    const DeviceLook look(240, QSize(480, 800));
    ShownApplication app;
    auto* alert = new FinishAlert;
    const std::unique_ptr<FinishAlert> owner(alert);
    CloseRecorder closes(alert);
    alert->setMessage(pravik("finishalert.loseexam"));
    const QString keyDown = QString::fromLatin1(KeyboardEvent::KEY_DOWN);
    // The confirmation listens for keys on the stage only while it is open: no listener before
    // open(), one after it, and none once it has closed.
    QVERIFY(!app.stage->hasEventListener(keyDown));
    alert->open(app.root.get(), true);
    PopUpManager::centerPopUp(alert);
    QVERIFY(app.stage->hasEventListener(keyDown));

    if (how == u"yes")
        QTest::mouseClick(alert->yesButton(), Qt::LeftButton);
    else if (how == u"no")
        QTest::mouseClick(alert->noButton(), Qt::LeftButton);
    else
        pressBack(app.root.get());

    QCOMPARE(closes.events.size(), 1);
    // Both answers are commits, so the data and not the commit flag tells yes from no.
    QCOMPARE(closes.events.first().commit, true);
    QCOMPARE(closes.events.first().data.toString(), result);
    QVERIFY(!alert->isOpen());
    QCOMPARE(app.backDefaults, 0); // the back key's default is cancelled; the buttons press none
    QVERIFY(!app.stage->hasEventListener(keyDown));

    // A later back key no longer reaches it.
    pressBack(app.root.get());
    QCOMPARE(closes.events.size(), 1);
    QCOMPARE(app.backDefaults, 1);
}

void tst_Alerts::confirmationTextsAndButtons() {
    const DeviceLook look(240, QSize(480, 800));
    FinishAlert alert;
    QSignalSpy changed(&alert, &FinishAlert::messageChanged);
    const QString remaining = ResourceBundle::text(QStringLiteral("pravik"),
                                                   QStringLiteral("finishalert.questionsremaining"), {"7"});
    alert.setMessage(remaining);
    alert.validateNow();

    QCOMPARE(alert.titleLabel()->text(), pravik("finishalert.title"));
    QCOMPARE(alert.messageLabel()->text(), remaining);
    QCOMPARE(alert.message2Label()->text(), pravik("finishalert.note"));
    QVERIFY(!alert.titleLabel()->text().isEmpty() && !alert.message2Label()->text().isEmpty());
    // The order matters: yes comes first, then no.
    QCOMPARE(alert.actionBar()->buttonGroupContent(), (QList<QWidget*>{alert.yesButton(), alert.noButton()}));
    QCOMPARE(alert.yesButton()->label(), QStringLiteral("Yes"));
    QCOMPARE(alert.noButton()->label(), QStringLiteral("No"));

    // The label follows the message at once.
    alert.setMessage(pravik("finishalert.loseexam"));
    QCOMPARE(alert.messageLabel()->text(), pravik("finishalert.loseexam"));
    alert.setMessage(pravik("finishalert.loseexam"));
    // Three setMessage() calls, but the last repeats the text before it, so two signals are
    // counted.
    QCOMPARE(changed.count(), 2);
}

// Checks a pop-up opened in the middle of a back key's dispatch. The key must still close the
// confirmation that was open, and must not reach the new one, which would otherwise close as soon
// as it appeared.
void tst_Alerts::backKeyThatOpensANewConfirmation() {
    const DeviceLook look(240, QSize(480, 800));
    ShownApplication app;
    std::unique_ptr<FinishAlert> second;
    // As the shell does: its listener, registered first, opens a new confirmation on the back key.
    app.stage->addEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this, QStringLiteral("shell"),
                                [&](Event& event) {
                                    // Once the second confirmation exists this listener does
                                    // nothing, so the next back key is left for that confirmation
                                    // to handle.
                                    if (!static_cast<KeyboardEvent&>(event).isBackKey() || second)
                                        return;
                                    event.preventDefault();
                                    second = std::make_unique<FinishAlert>();
                                    second->open(app.root.get(), true);
                                });
    // Opened after the shell's listener is registered, so its own key listener comes later. It
    // still has to answer no, although the shell has already cancelled the default action.
    auto first = std::make_unique<FinishAlert>();
    CloseRecorder firstCloses(first.get());
    first->open(app.root.get(), true);

    pressBack(app.root.get());
    QVERIFY(second && second->isOpen());
    QVERIFY(!first->isOpen());
    QCOMPARE(firstCloses.events.size(), 1);
    QCOMPARE(firstCloses.events.first().data.toString(), FinishAlert::NO);
    QCOMPARE(PopUpManager::popUps(app.root.get()), QList<QWidget*>{second.get()});

    // The new one listens from its arrival on: the next back key closes it.
    CloseRecorder secondCloses(second.get());
    pressBack(app.root.get());
    QVERIFY(!second->isOpen());
    QCOMPARE(secondCloses.events.size(), 1);
    QCOMPARE(secondCloses.events.first().data.toString(), FinishAlert::NO);
    // The listener refers to local variables of this test, so it is taken off the stage before
    // they go.
    app.stage->removeEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this,
                                   QStringLiteral("shell"));
}

void tst_Alerts::alertsStack() {
    const DeviceLook look(240, QSize(480, 800));
    ShownApplication app;
    // Shared pointers, because QList needs elements it can copy. The list is declared after the
    // application, so the alerts are destroyed before the root.
    QList<std::shared_ptr<ErrorAlert>> alerts;
    for (int i = 0; i < 2; ++i) {
        auto alert = std::make_shared<ErrorAlert>();
        alert->open(app.root.get(), true);
        PopUpManager::centerPopUp(alert.get());
        alerts.append(alert);
    }
    // Pop-ups are listed in the order they were opened, so the last one is on top.
    QCOMPARE(PopUpManager::popUps(app.root.get()), (QList<QWidget*>{alerts[0].get(), alerts[1].get()}));
    QWidget* top = app.root->childAt(app.root->rect().center());
    // Both alerts are centred, so the middle of the application lies on the upper one. childAt()
    // returns the innermost widget, which may be a label or group inside the alert, hence the
    // ancestor check.
    QVERIFY(top == alerts[1].get() || alerts[1]->isAncestorOf(top));

    QTest::mouseClick(alerts[1]->closeButton(), Qt::LeftButton);
    QVERIFY(!alerts[1]->isOpen());
    // Closing the upper alert leaves the lower one open and listed, and its own button can then
    // close it.
    QVERIFY(alerts[0]->isOpen());
    QCOMPARE(PopUpManager::popUps(app.root.get()), QList<QWidget*>{alerts[0].get()});
    QTest::mouseClick(alerts[0]->closeButton(), Qt::LeftButton);
    QVERIFY(PopUpManager::popUps(app.root.get()).isEmpty());
}

QTEST_MAIN(tst_Alerts)
#include "tst_Alerts.moc"
