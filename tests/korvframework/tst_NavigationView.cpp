#include "NavigationModelTestAccess.h"

#include "korvframework/entity/NavigationView.h"
#include "korvframework/entity/StateControlInfo.h"
#include "korvframework/event/NavigationFinishEvent.h"
#include "korvframework/event/ViewStateChangeEvent.h"
#include "korvframework/exception/KorvException.h"
#include "korvframework/interfaces/INavigableView.h"
#include "korvframework/model/NavigationModel.h"

#include <QTest>

#include <functional>
#include <map>

using namespace lumeth;

namespace {

// What the views were asked to do, in order.
QStringList trail;

class FakeContainer : public INavigableContainer {
public:
    struct Element {
        QString name;
        INavigableView* navigable;
    };

    int numElements() const override { return int(elements.size()); }
    INavigableView* navigableElementAt(int index) const override { return elements.at(index).navigable; }
    void removeElementAt(int index) override {
        trail.append(owner + " removes " + elements.at(index).name);
        elements.removeAt(index);
    }

    QString owner;
    QList<Element> elements;
};

// A navigable view that behaves like the screen host: it shows one child at a time, makes a
// child on its first visit and shows the same object again on later visits, which puts that child
// back on the display.
struct ViewOptions {
    bool eraseable = false;
    bool cleanChilds = true;
    bool hasContainer = true;
};

class FakeView : public INavigableView {
public:
    using Options = ViewOptions;

    explicit FakeView(const QString& name, Options options = {})
        : m_name(name)
        , m_hasContainer(options.hasContainer) {
        m_container.owner = name;
        addEventListener(NavigationFinishEvent::NAVIGATION_FINISH, nullptr, "trail",
                         [this](Event&) { trail.append(m_name + " finishes"); });
        m_level = std::make_unique<NavigationView>(*this, options.eraseable, options.cleanChilds);
    }

    void navigateTo(const QString& name) override {
        trail.append(m_name + " shows " + name);
        if (onNavigate)
            onNavigate(name);
        m_container.elements.clear();
        std::unique_ptr<FakeView>& child = m_children[name];
        const bool shownBefore = child != nullptr;
        if (!child)
            child = std::make_unique<FakeView>(name, childOptions.value(name));
        m_container.elements.append({name, child.get()});
        if (shownBefore)
            child->addedToStage();
    }
    INavigableContainer* mainContainer() const override {
        return m_hasContainer ? const_cast<FakeContainer*>(&m_container) : nullptr;
    }
    NavigationView* navigationView() const override { return m_level.get(); }

    void render() {
        Event event(Event::RENDER);
        dispatchEvent(event);
    }
    void addedToStage() {
        Event event(Event::ADDED_TO_STAGE);
        dispatchEvent(event);
    }

    FakeView* child(const QString& name) const {
        const auto found = m_children.find(name);
        return found == m_children.end() ? nullptr : found->second.get();
    }
    FakeContainer& container() { return m_container; }
    NavigationView& level() const { return *m_level; }

    QHash<QString, Options> childOptions;
    std::function<void(const QString&)> onNavigate;

private:
    QString m_name;
    bool m_hasContainer;
    FakeContainer m_container;
    std::map<QString, std::unique_ptr<FakeView>> m_children;
    std::unique_ptr<NavigationView> m_level;
};

void go(const QStringList& path, int index = 0) {
    ViewStateChangeEvent(ViewStateChangeEvent::MODIFY_VIEW, path, index).dispatch();
}

FakeView::Options eraseableHost() {
    return {.eraseable = true, .cleanChilds = true, .hasContainer = true};
}

} // namespace

class tst_NavigationView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void hostFollowsPaths_data();
    void hostFollowsPaths();
    void nestedLevelsNavigateAtFirstRender();
    void dropsNestedLevelsDepthFirst_data();
    void dropsNestedLevelsDepthFirst();
    void shownAgain_data();
    void shownAgain();
    void droppedBeforeFirstRender_data();
    void droppedBeforeFirstRender();
    void mainContainerNeeded();
    void sameLevelChangeWhileNavigatingIsOnlyStored();
    void lowerLevelChangeWhileNavigatingIsHandledAtOnce();
};

void tst_NavigationView::init() {
    NavigationModelTestAccess::reset();
    trail.clear();
}

void tst_NavigationView::hostFollowsPaths_data() {
    // A step is "render", a path ("vm/login"; "" is the empty path) or "<index>:<state>".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    using L = QStringList;
    QTest::newRow("first path") << L{"vm/login"} << L{"vm shows login"};
    QTest::newRow("another screen") << L{"vm/login", "vm/config"} << L{"vm shows login", "vm shows config"};
    QTest::newRow("same path again") << L{"vm/login", "vm/login"} << L{"vm shows login"};
    QTest::newRow("host name alone") << L{"vm/login", "vm"} << L{"vm shows login", "vm finishes"};
    QTest::newRow("first name differs") << L{"vm/login", "other/config"} << L{"vm shows login"};
    QTest::newRow("empty path") << L{"vm/login", ""} << L{"vm shows login"};
    QTest::newRow("index keeps the host name") << L{"vm/x", "1:title"} << L{"vm shows x", "vm shows title"};
    QTest::newRow("first render before any path") << L{"render"} << L{"vm finishes"};
    QTest::newRow("first render shows the path again")
        << L{"vm/login", "render"} << L{"vm shows login", "vm shows login"};
    QTest::newRow("only the first render navigates")
        << L{"render", "render", "vm/a"} << L{"vm finishes", "vm shows a"};
}

void tst_NavigationView::hostFollowsPaths() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    FakeView host("vm", eraseableHost());
    QCOMPARE(host.level().myIndex(), 0u);
    for (const QString& step : steps) {
        if (step == "render")
            host.render();
        else if (step.contains(':'))
            go(step.section(':', 1).split('/'), step.section(':', 0, 0).toInt());
        else
            go(step.isEmpty() ? QStringList{} : step.split('/'));
    }
    QCOMPARE(trail, expected);
    QVERIFY(!host.level().isActive()); // an eraseable level never counts as active
}

void tst_NavigationView::nestedLevelsNavigateAtFirstRender() {
    FakeView host("vm", eraseableHost());
    go({"vm", "a", "b"});
    QCOMPARE(trail, QStringList{"vm shows a"});
    FakeView* a = host.child("a");
    QCOMPARE(a->level().myIndex(), 1u);

    a->render();
    QCOMPARE(trail, (QStringList{"vm shows a", "a shows b"}));
    QVERIFY(a->level().isActive());
    host.child("a")->child("b")->render();
    QCOMPARE(trail.last(), "b finishes");

    trail.clear();
    go({"vm", "a", "c"});
    QCOMPARE(trail, QStringList{"a shows c"});
}

void tst_NavigationView::dropsNestedLevelsDepthFirst_data() {
    QTest::addColumn<bool>("outerCleans");
    QTest::addColumn<bool>("innerCleans");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("both clean, inner first")
        << true << true << QStringList{"b removes label", "a removes b", "vm shows x"};
    QTest::newRow("outer keeps its children")
        << false << true << QStringList{"b removes label", "vm shows x"};
    QTest::newRow("inner keeps its children") << true << false << QStringList{"a removes b", "vm shows x"};
}

void tst_NavigationView::dropsNestedLevelsDepthFirst() {
    QFETCH(bool, outerCleans);
    QFETCH(bool, innerCleans);
    QFETCH(QStringList, expected);

    FakeView host("vm", eraseableHost());
    host.childOptions["a"].cleanChilds = outerCleans;
    go({"vm", "a", "b"});
    FakeView* a = host.child("a");
    a->childOptions["b"].cleanChilds = innerCleans;
    a->render();
    FakeView* b = a->child("b");
    b->render();
    b->container().elements.append({"label", nullptr});
    QVERIFY(a->level().isActive() && b->level().isActive());
    QCOMPARE(NavigationModel::getInstance().navigationFlags().size(), 3);

    trail.clear();
    go({"vm", "x"});
    QCOMPARE(trail, expected);
    QVERIFY(!a->level().isActive());
    QVERIFY(!b->level().isActive());
    // The host and the new screen "x" are the registered levels now.
    QCOMPARE(NavigationModel::getInstance().navigationFlags().size(), 2);
}

void tst_NavigationView::shownAgain_data() {
    QTest::addColumn<bool>("eraseable");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("registers anew and navigates at once")
        << false << QStringList{"vm shows a", "a shows b", "a removes b", "vm shows c",
                                "vm shows a", "a shows b", "a shows d"};
    QTest::newRow("eraseable: registers only once")
        << true << QStringList{"vm shows a", "a shows b", "a removes b", "vm shows c", "vm shows a"};
}

void tst_NavigationView::shownAgain() {
    QFETCH(bool, eraseable);
    QFETCH(QStringList, expected);

    FakeView host("vm", eraseableHost());
    host.childOptions["a"].eraseable = eraseable;
    go({"vm", "a", "b"});
    FakeView* a = host.child("a");
    a->render();
    go({"vm", "c"});
    QCOMPARE(host.child("c")->level().myIndex(), 1u); // the number that "a" had
    const auto flagOfC = NavigationModel::getInstance().navigationFlags().at(1);

    go({"vm", "a", "b"}); // shows "a" again, inside this dispatch
    const auto& flags = NavigationModel::getInstance().navigationFlags();
    QCOMPARE(flags.size(), eraseable ? 1 : 2);
    if (!eraseable) {
        QCOMPARE(a->level().myIndex(), 1u);
        QVERIFY(flags.at(1) != flagOfC);
        QVERIFY(a->level().isActive());
    }
    a->render();
    go({"vm", "a", "d"});
    QCOMPARE(trail, expected);
}

void tst_NavigationView::droppedBeforeFirstRender_data() {
    QTest::addColumn<bool>("eraseable");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("takes a number of its own at its render")
        << false << QStringList{"a shows b", "a shows z"};
    QTest::newRow("eraseable: stays dropped") << true << QStringList{};
}

void tst_NavigationView::droppedBeforeFirstRender() {
    QFETCH(bool, eraseable);
    QFETCH(QStringList, expected);

    FakeView host("vm", eraseableHost());
    host.childOptions["a"].eraseable = eraseable;
    go({"vm", "a"}); // "a" takes number 1 and waits for its render
    go({"vm", "c"}); // drops "a"; "c" takes number 1
    go({"vm", "a", "b"});
    trail.clear();
    host.child("a")->render();
    go({"vm", "a", "z"});
    QCOMPARE(trail, expected);
}

void tst_NavigationView::mainContainerNeeded() {
    FakeView host("vm", {.eraseable = true, .cleanChilds = true, .hasContainer = false});
    try {
        go({"vm", "login"});
        QFAIL("not refused");
    } catch (const KorvException& refusal) {
        QCOMPARE(refusal.message(), "Main cointainer cannot be null: Main cointainer cannot be null");
    }
    QVERIFY(trail.isEmpty());
    const auto flag = NavigationModel::getInstance().navigationFlags().at(0);
    QVERIFY(flag->changes());

    // The raised flag swallows the later changes of its level.
    go({"vm", "config"});
    QVERIFY(trail.isEmpty());
    QCOMPARE(NavigationModel::getInstance().currentState(), (QStringList{"vm", "config"}));
}

void tst_NavigationView::sameLevelChangeWhileNavigatingIsOnlyStored() {
    FakeView host("vm", eraseableHost());
    host.onNavigate = [&host](const QString& name) {
        if (name != "login")
            return;
        host.onNavigate = nullptr;
        go({"vm", "config"});
    };
    go({"vm", "login"});
    QCOMPARE(trail, QStringList{"vm shows login"});
    QCOMPARE(NavigationModel::getInstance().currentState(), (QStringList{"vm", "config"}));
    QVERIFY(!NavigationModel::getInstance().navigationFlags().at(0)->changes());

    go({"vm", "other"});
    QCOMPARE(trail.last(), "vm shows other");
}

void tst_NavigationView::lowerLevelChangeWhileNavigatingIsHandledAtOnce() {
    FakeView host("vm", eraseableHost());
    go({"vm", "a"});
    FakeView* a = host.child("a");
    a->render(); // nothing below "a" yet
    trail.clear();
    a->onNavigate = [](const QString&) { go({"vm", "x"}); };

    // Level 1 navigates; meanwhile level 0 is raised, drops level 1 and shows "x".
    go({"vm", "a", "b"});
    QCOMPARE(trail, (QStringList{"a shows b", "vm shows x"}));
    QVERIFY(!a->level().isActive());
    const auto& flags = NavigationModel::getInstance().navigationFlags();
    QCOMPARE(host.child("x")->level().myIndex(), 1u);
    QVERIFY(!flags.at(0)->changes() && !flags.at(1)->changes());
}

QTEST_APPLESS_MAIN(tst_NavigationView)
#include "tst_NavigationView.moc"
