/*
 * Checks when and in what order a UIComponent runs its creation, property commit, layout and
 * completion steps. Recorder overrides those steps to write a line each into its log, and the
 * tests compare that log before and after the event loop turns. Invalidation calls are expected to
 * leave the log unchanged until processEvents, while validateNow and a resize of a shown component
 * are expected to act before they return. The last test has a Recorder delete itself in the middle
 * of a step.
 */
#include "platform/ui/UIComponent.h"

#include <QPointer>
#include <QTest>

using lumeth::Event;
using lumeth::UIComponent;

namespace {

// Logs each step of its life cycle, and deletes itself in the one it is told to.
class Recorder : public UIComponent {
public:
    explicit Recorder(QWidget* parent = nullptr)
        : UIComponent(parent) {
        // The listener writes its own word, so the log tells the dispatched event apart from the
        // creationCompleteHandler override, which writes "complete".
        addEventListener(QString::fromLatin1(CREATION_COMPLETE), nullptr, QStringLiteral("log"),
                         [this](Event&) {
                             log << QStringLiteral("completeEvent");
                             // This is an exact match, and nothing may touch the object after the
                             // delete, not even log.
                             if (deleteIn == QLatin1String("completeEvent"))
                                 delete this;
                         });
    }

    QStringList log;
    // Holds the start of a step's log line; empty means the object stays alive. "layout" matches
    // "layout 100x30", while "completeEvent" does not match the handler's shorter "complete", so
    // that deletion waits for the event listener.
    QString deleteIn;
    // A child made by child creation, for validateNow.
    bool makesChild = false;
    // Owned through the QWidget parent passed at its creation, so it goes when this component
    // goes.
    Recorder* child = nullptr;

protected:
    void createChildren() override {
        // step comes first because it may delete the object. Its false result then stops the
        // condition before makesChild and child are read from freed memory.
        if (step(QStringLiteral("create")) && makesChild && !child)
            child = new Recorder(this);
    }
    void commitProperties() override { step(QStringLiteral("commit")); }
    void updateDisplayList(int width, int height) override {
        step(QStringLiteral("layout %1x%2").arg(width).arg(height));
    }
    void creationCompleteHandler() override { step(QStringLiteral("complete")); }

private:
    // False when it deleted itself.
    bool step(const QString& name) {
        // Logged before the check, while the object certainly still exists.
        log << name;
        if (deleteIn.isEmpty() || !name.startsWith(deleteIn))
            return true;
        delete this;
        return false;
    }
};

enum class Ask { Properties, DisplayList };

} // namespace

// Lets the list of asks travel through a QTest data column, which stores its values by metatype.
Q_DECLARE_METATYPE(QList<Ask>)

class tst_UIComponent : public QObject {
    Q_OBJECT

private slots:
    void firstPassesRunOnceThenCreationCompletes();
    void laterAsksRunOneCoalescedPass_data();
    void laterAsksRunOneCoalescedPass();
    void resizeLaysOutWithPropertiesCommittedFirst();
    void creationCompletesAfterTheFirstResizeOfAShownComponent();
    void validateNowRunsEverythingAtOnceChildrenIncluded();
    void deletedInsideItsOwnStepDoesNotCrash_data();
    void deletedInsideItsOwnStepDoesNotCrash();
};

// Three asks before the first pass must still give one commit and one layout. Creation and
// completion appear in the log as well, although nothing asked for them by name.
void tst_UIComponent::firstPassesRunOnceThenCreationCompletes() {
    Recorder component;
    component.resize(30, 40); // hidden: Qt holds the resize event until it is shown
    component.invalidateProperties();
    component.invalidateProperties();
    component.invalidateDisplayList();
    // Read before the event loop turns, which proves that the asks only queue work.
    QVERIFY(component.log.isEmpty());
    QVERIFY(!component.isInitialized());

    QCoreApplication::processEvents();
    QCOMPARE(component.log, (QStringList{"create", "commit", "layout 30x40", "complete", "completeEvent"}));
    QVERIFY(component.isCreationComplete());

    // With the first log cleared, the second round shows that creation and completion are not
    // repeated once they have happened.
    component.log.clear();
    component.invalidateProperties();
    component.invalidateDisplayList();
    QCoreApplication::processEvents();
    QCOMPARE(component.log, (QStringList{"commit", "layout 30x40"}));
}

void tst_UIComponent::laterAsksRunOneCoalescedPass_data() {
    QTest::addColumn<QList<Ask>>("asks");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one property change") << QList<Ask>{Ask::Properties} << QStringList{"commit"};
    QTest::newRow("several property changes")
        << QList<Ask>{Ask::Properties, Ask::Properties, Ask::Properties} << QStringList{"commit"};
    QTest::newRow("one relayout") << QList<Ask>{Ask::DisplayList} << QStringList{"layout 0x0"};
    // The expected order is fixed: the commit comes before the layout even though the layout was
    // asked for first.
    QTest::newRow("relayout asked before the properties, interleaved")
        << QList<Ask>{Ask::DisplayList, Ask::Properties, Ask::DisplayList, Ask::Properties}
        << QStringList{"commit", "layout 0x0"};
}

void tst_UIComponent::laterAsksRunOneCoalescedPass() {
    QFETCH(QList<Ask>, asks);
    QFETCH(QStringList, expected);

    Recorder component;
    // Pins the size that the "layout 0x0" rows expect, in place of the default size of a top-level
    // widget.
    component.resize(0, 0);
    // Gets the first passes out of the way, so the log that follows holds only what the asks
    // caused.
    component.validateNow();
    component.log.clear();
    for (Ask ask : asks) {
        if (ask == Ask::Properties)
            component.invalidateProperties();
        else
            component.invalidateDisplayList();
    }
    QVERIFY(component.log.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(component.log, expected);
    // Nothing more was left queued.
    QCoreApplication::processEvents();
    QCOMPARE(component.log, expected);
}

void tst_UIComponent::resizeLaysOutWithPropertiesCommittedFirst() {
    QWidget window;
    auto* component = new Recorder(&window);
    component->setGeometry(0, 0, 10, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    component->log.clear();

    // Leaves a commit pending, so that the resize has something it must run before its layout.
    component->invalidateProperties();
    component->resize(50, 60);
    // Compared before the event loop turns: the resize itself ran both steps. The second
    // comparison shows that the queued pass then finds nothing left to do.
    QCOMPARE(component->log, (QStringList{"commit", "layout 50x60"}));
    QCoreApplication::processEvents();
    QCOMPARE(component->log, (QStringList{"commit", "layout 50x60"}));
}

void tst_UIComponent::creationCompletesAfterTheFirstResizeOfAShownComponent() {
    QWidget window;
    auto* component = new Recorder(&window);
    component->setGeometry(0, 0, 20, 10);
    window.show();
    // The polish made its children; the resize that showing delivers ran both first passes.
    QCOMPARE(component->log, (QStringList{"create", "commit", "layout 20x10", "complete", "completeEvent"}));
    QCoreApplication::processEvents();
    component->resize(25, 10);
    // The list counts whole entries, so "completeEvent" is not counted as "complete".
    QCOMPARE(component->log.count(QStringLiteral("complete")), 1);
    QCOMPARE(component->log.count(QStringLiteral("completeEvent")), 1);
}

void tst_UIComponent::validateNowRunsEverythingAtOnceChildrenIncluded() {
    Recorder component;
    component.makesChild = true;
    component.resize(8, 9);
    component.invalidateProperties();
    component.validateNow();
    QCOMPARE(component.log, (QStringList{"create", "commit", "layout 8x9", "complete", "completeEvent"}));
    QVERIFY(component.child);
    // The child is never given a size, so it is laid out at 100x30, the size QWidget starts a
    // child with.
    QCOMPARE(component.child->log,
             (QStringList{"create", "commit", "layout 100x30", "complete", "completeEvent"}));

    // What validateNow ran is not run again by the pass still queued.
    QCoreApplication::processEvents();
    QCOMPARE(component.log.size(), 5);
    QCOMPARE(component.child->log.size(), 5);
}

void tst_UIComponent::deletedInsideItsOwnStepDoesNotCrash_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("validatedNow");

    // Five steps, each tried both ways, make ten rows, named like "commit, in the pass".
    for (const char* step : {"create", "commit", "layout", "complete", "completeEvent"}) {
        QTest::addRow("%s, in the pass", step) << QString::fromLatin1(step) << false;
        QTest::addRow("%s, in validateNow", step) << QString::fromLatin1(step) << true;
    }
}

void tst_UIComponent::deletedInsideItsOwnStepDoesNotCrash() {
    QFETCH(QString, step);
    QFETCH(bool, validatedNow);

    QWidget parent;
    // Must be on the heap, since it ends with delete this. The parent is a local and takes the
    // sibling with it at the end.
    auto* component = new Recorder(&parent);
    component->deleteIn = step;
    // A sibling after it still gets its passes.
    auto* sibling = new Recorder(&parent);
    // Turns null when the component is destroyed, so the test can ask about it without touching
    // the freed object.
    const QPointer<Recorder> guard(component);
    if (validatedNow) {
        component->validateNow();
    } else {
        component->invalidateProperties();
        QCoreApplication::processEvents();
    }
    QVERIFY(guard.isNull());
    QCoreApplication::processEvents();
    // Keeps turning the event loop for a while, so the sibling may need more than one turn to
    // complete.
    QTRY_VERIFY(sibling->isCreationComplete());
}

// These tests create widgets, so they need the main function that sets up a full application
// object.
QTEST_MAIN(tst_UIComponent)
#include "tst_UIComponent.moc"
