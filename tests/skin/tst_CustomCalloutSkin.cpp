/*
 * Checks how a callout's skin measures, places, draws and fades itself, on real widgets. Before
 * each data row the shared StyleManager is cleared and given a fresh Callout declaration, because
 * that sheet names the skin class the callout builds. The tests then make a Stage, or widgets of
 * their own, put the skin into a state directly or by opening the callout, and read the result
 * from its geometry, the shapes kept on its canvases or the pixels of a rendered image. A test
 * that needs other styles declares them before it makes its Stage.
 */
#include "platform/style/StyleDeclaration.h"
#include "platform/style/StyleManager.h"
#include "platform/ui/FadeEffect.h"
#include "platform/ui/popups/Callout.h"
#include "platform/ui/popups/CalloutCanvas.h"
#include "skin/SkinClasses.h"
#include "skin/skinclasses/controls/CalloutArrowSkin.h"
#include "skin/skinclasses/controls/CalloutDropShadow.h"
#include "skin/skinclasses/controls/CustomCalloutSkin.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using lumeth::Callout;
using lumeth::CalloutArrowDirection;
using lumeth::CalloutArrowSkin;
using lumeth::CalloutCanvas;
using lumeth::CalloutEvent;
using lumeth::CustomCalloutSkin;
using lumeth::SkinClasses;
using lumeth::StyleManager;

using Direction = CalloutArrowDirection;
using Position = Callout::Position;
// Lets both enums travel in a QVariant, which the test data table needs to hold them as columns.
Q_DECLARE_METATYPE(Direction)
Q_DECLARE_METATYPE(Position)

// An x range: from, to.
using Range = QPair<double, double>;

namespace {

// Content with fixed preferred and minimum sizes that draws nothing of its own.
class SizedContent : public QWidget {
public:
    // The two hints are kept apart so that measuring() can tell which one feeds which result.
    // Stage passes one size for both.
    SizedContent(QSize preferred, QSize minimum)
        : m_preferred(preferred)
        , m_minimum(minimum) {}
    // Changes both hints together, then calls updateGeometry(), since Qt may otherwise go on
    // laying out with the hints it had cached.
    void setPreferred(QSize size) {
        m_preferred = size;
        m_minimum = size;
        updateGeometry();
    }
    QSize sizeHint() const override { return m_preferred; }
    QSize minimumSizeHint() const override { return m_minimum; }

private:
    QSize m_preferred;
    QSize m_minimum;
};

// A window with a button in its middle and a callout whose content is a SizedContent.
struct Stage {
    // By default the owner leaves room for the callout on each side: 300 above, 540 below and 320
    // to the left and right, while content of 200 x 120 makes a body of 224 x 144 plus 20 for the
    // arrow. A test that wants the callout pushed back from an edge passes its own window and
    // owner position.
    explicit Stage(QSize content = {200, 120}, QSize window = {720, 900}, QPoint ownerAt = {320, 300}) {
        root.resize(window);
        owner = new QWidget(&root);
        owner->setGeometry(QRect(ownerAt, QSize(80, 60)));
        callout = new Callout(&root);
        this->content = new SizedContent(content, content);
        callout->addContent(this->content);
        // Null if the style sheet names another skin class, so a declaration must be in place
        // before a Stage is made.
        skin = qobject_cast<CustomCalloutSkin*>(callout->skin());
    }

    // The callout alone (the skin fills it), drawn on a transparent image. Drawn through its host:
    // a widget rendered on its own leaves out its own layer.
    QImage render() const {
        // The image is as large as the callout, so positions within the callout index its pixels
        // directly. Only DrawChildren is passed, without the window background, so what the skin
        // leaves uncovered stays at alpha 0 and the tests can compare alpha values.
        QImage image(callout->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        callout->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // Held by value as the parent of the owner and the callout, which it deletes with itself. The
    // raw pointers below therefore need no cleanup.
    QWidget root;
    QWidget* owner;
    Callout* callout;
    SizedContent* content;
    CustomCalloutSkin* skin;
};

// Replaces the whole sheet, so nothing that an earlier row declared carries over. The red content
// background differs clearly from the 0x191919 that the tests expect to find drawn, so a skin that
// used the declared colour would be noticed.
void declareCallout(QVariantMap values = {}) {
    StyleManager& sheet = StyleManager::instance();
    sheet.clear();
    sheet.declare(QStringLiteral("Callout"), {{"skinClass", QStringLiteral("CustomCalloutSkin")},
                                              {"backgroundColor", QColor(0x2C2F35)},
                                              {"backgroundAlpha", 1.0},
                                              {"contentBackgroundAppearance", QStringLiteral("inset")},
                                              {"contentBackgroundColor", QColor(0xCC0000)},
                                              {"contentBackgroundAlpha", 1.0}});
    // Applied after the defaults, so a value passed in wins over the default of the same name and
    // the others stay as they are.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        sheet.declaration(QStringLiteral("Callout"))->setStyle(it.key(), it.value());
}

} // namespace

class tst_CustomCalloutSkin : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of any declaration, so that the class name in the sheet can be resolved to
    // a skin.
    void initTestCase() { SkinClasses::registerAll(); }
    // Qt Test calls this before every data row, not just before every test function.
    void init() { declareCallout(); }

    void measuring_data();
    void measuring();
    void states_data();
    void states();
    void reopeningDuringTheFadeClosesOnceAndShowsAtOnce();
    void contentArea_data();
    void contentArea();
    void contentFillFollowsTheContent();
    void translucentArrowErasesBeneathIt_data();
    void translucentArrowErasesBeneathIt();
    void arrowDirections_data();
    void arrowDirections();
    void autoPositionKeepsInsideTheWindow_data();
    void autoPositionKeepsInsideTheWindow();
    void contentMadeAtTheFirstOpeningIsMeasured();
};

void tst_CustomCalloutSkin::measuring_data() {
    QTest::addColumn<QSize>("preferred");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QSize>("measured");
    QTest::addColumn<QSize>("measuredMinimum");

    // The skin adds 24 to the content on each axis, and the arrow adds 20 along the axis it points
    // in. For "up", 300 x 200 becomes 324 wide and 200 + 24 + 20 = 244 high. The minimum follows
    // the same sums: 100 x 40 gives 124 x 84.
    const QSize p(300, 200);
    const QSize m(100, 40);
    QTest::newRow("no arrow") << p << m << Direction::None << QSize(324, 224) << QSize(124, 64);
    QTest::newRow("up") << p << m << Direction::Up << QSize(324, 244) << QSize(124, 84);
    QTest::newRow("down") << p << m << Direction::Down << QSize(324, 244) << QSize(124, 84);
    QTest::newRow("left") << p << m << Direction::Left << QSize(344, 224) << QSize(144, 64);
    QTest::newRow("right") << p << m << Direction::Right << QSize(344, 224) << QSize(144, 64);
    // Content of 10 needs only 34 with its padding, less than the arrow's length of 50. Across the
    // arrow's direction the larger of the two counts, so "up" is 50 wide and 10 + 24 + 20 = 54
    // high. Without an arrow the 34 stands.
    const QSize tiny(10, 10);
    QTest::newRow("tiny, up: arrow's length wins")
        << tiny << tiny << Direction::Up << QSize(50, 54) << QSize(50, 54);
    QTest::newRow("tiny, left: arrow's length wins")
        << tiny << tiny << Direction::Left << QSize(54, 50) << QSize(54, 50);
    QTest::newRow("tiny, no arrow") << tiny << tiny << Direction::None << QSize(34, 34) << QSize(34, 34);
}

void tst_CustomCalloutSkin::measuring() {
    QFETCH(QSize, preferred);
    QFETCH(QSize, minimum);
    QFETCH(Direction, direction);
    QFETCH(QSize, measured);
    QFETCH(QSize, measuredMinimum);

    Stage stage;
    // Stage's content has equal hints, so it gives way to one whose preferred and minimum sizes
    // differ. The pointer in the stage dangles from here on and must not be used again in this
    // test.
    delete stage.content;
    stage.callout->addContent(new SizedContent(preferred, minimum));
    QVERIFY(stage.skin);
    const lumeth::CalloutMeasurement result = stage.skin->measure(direction);
    QCOMPARE(result.preferred, measured);
    QCOMPARE(result.minimum, measuredMinimum);
}

// Each row applies the states in "before", then the tested one. Only a change from an open state
// to a closed one fades. Compositing is expected wherever the skin is half transparent or on its
// way to 0, and not at an opacity of exactly 1 or 0.
void tst_CustomCalloutSkin::states_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("fades");
    QTest::addColumn<double>("opacity"); // at once, or where the fade starts from
    QTest::addColumn<bool>("compositing");
    QTest::addColumn<bool>("isOpen");

    QTest::newRow("closed, then normal") << QStringList{} << "normal" << false << 1.0 << false << true;
    QTest::newRow("closed, then disabled") << QStringList{} << "disabled" << false << 0.5 << true << true;
    QTest::newRow("open, then disabled")
        << QStringList{"normal"} << "disabled" << false << 0.5 << true << true;
    QTest::newRow("disabled, then normal")
        << QStringList{"disabled"} << "normal" << false << 1.0 << false << true;
    QTest::newRow("open, then closed: fades")
        << QStringList{"normal"} << "closed" << true << 1.0 << true << false;
    // The fade has to start from the 0.5 of the disabled state. Starting from 1 would make a
    // disabled callout flash brighter as it closes.
    QTest::newRow("disabled, then closed: fades from 0.5")
        << QStringList{"disabled"} << "disabledAndClosed" << true << 0.5 << true << false;
    QTest::newRow("closed, then closed again") << QStringList{} << "closed" << false << 0.0 << false << false;
    // A second closed state during the fade does not start another one: the skin goes straight to
    // 0 and completes at once.
    QTest::newRow("fading, then another closed state")
        << QStringList{"normal", "closed"} << "disabledAndClosed" << false << 0.0 << false << false;
}

void tst_CustomCalloutSkin::states() {
    QFETCH(QStringList, before);
    QFETCH(QString, state);
    QFETCH(bool, fades);
    QFETCH(double, opacity);
    QFETCH(bool, compositing);
    QFETCH(bool, isOpen);

    Stage stage;
    CustomCalloutSkin* skin = stage.skin;
    for (const QString& earlier : before)
        skin->setCurrentState(earlier);
    // Attached after the earlier states, so that it counts completions of the tested change alone.
    QSignalSpy completions(skin, &CustomCalloutSkin::stateChangeComplete);
    skin->setCurrentState(state);

    // Already false when a fade has just begun: the skin counts as closed from the request, not
    // from the end of the fade.
    QCOMPARE(skin->isOpen(), isOpen);
    QCOMPARE(skin->isGroupCompositing(), compositing);
    if (!fades) {
        QCOMPARE(completions.count(), 1);
        QCOMPARE(skin->skinOpacity(), opacity);
        // The effect may not exist yet if nothing has faded so far, hence the null check.
        QVERIFY(!skin->fade() || !skin->fade()->isPlaying());
        return;
    }
    // The completion must wait for the end of the fade. No event loop has run since the state was
    // set, so the count is still 0 here, and QTRY_COMPARE then processes events until it reaches
    // 1.
    QCOMPARE(completions.count(), 0);
    QVERIFY(skin->fade()->isPlaying());
    QCOMPARE(skin->fade()->duration(), 200);
    QCOMPARE(skin->fade()->startedFrom(), opacity);
    QCOMPARE(skin->fade()->alphaTo(), 0.0);
    QTRY_COMPARE(completions.count(), 1);
    QCOMPARE(skin->skinOpacity(), 0.0);
}

void tst_CustomCalloutSkin::reopeningDuringTheFadeClosesOnceAndShowsAtOnce() {
    Stage stage;
    QList<QVariant> closes;
    // CLOSE carries the data given to close(), so the list shows both how often the callout closed
    // and which request the event belongs to.
    stage.callout->addEventListener(
        QString::fromLatin1(CalloutEvent::CLOSE), nullptr, QStringLiteral("spy"),
        [&](lumeth::Event& event) { closes.append(static_cast<CalloutEvent&>(event).data()); });
    QSignalSpy completions(stage.skin, &CustomCalloutSkin::stateChangeComplete);

    stage.callout->open(stage.owner);
    stage.callout->close(true, QStringLiteral("first"));
    QVERIFY(stage.skin->fade()->isPlaying());
    QVERIFY(!stage.callout->isOpen());
    // CLOSE is held back until the fade is over, although isOpen() is false already.
    QVERIFY(closes.isEmpty());

    // Drops the completion of the first opening, so that the counts below cover the reopening
    // alone.
    completions.clear();
    stage.callout->open(stage.owner);
    // Opening again settles the unfinished close first: its CLOSE goes out with the data "first",
    // the fade stops, and the skin is fully opaque without waiting for the event loop.
    QCOMPARE(closes, QList<QVariant>{QStringLiteral("first")});
    QCOMPARE(completions.count(), 1);
    QVERIFY(!stage.skin->fade()->isPlaying());
    QCOMPARE(stage.skin->skinOpacity(), 1.0);
    QVERIFY(stage.callout->isOpen());
    QVERIFY(stage.callout->isVisibleTo(&stage.root));

    // The stopped fade never completes later, nor closes the reopened callout.
    QTest::qWait(CustomCalloutSkin::kFadeDuration + 100);
    QCOMPARE(completions.count(), 1);
    QCOMPARE(closes.count(), 1);
    QVERIFY(stage.callout->isVisibleTo(&stage.root));
}

void tst_CustomCalloutSkin::contentArea_data() {
    QTest::addColumn<QString>("appearance");
    QTest::addColumn<bool>("masked");

    QTest::newRow("inset: clipped, rounded") << "inset" << true;
    QTest::newRow("none: unclipped, square") << "none" << false;
}

void tst_CustomCalloutSkin::contentArea() {
    QFETCH(QString, appearance);
    QFETCH(bool, masked);
    // Declared anew over what init() set up, and before the Stage so that the skin is built with
    // these values. The body is at 0.8, yet the content area below must still be a fully opaque
    // 0x191919.
    declareCallout({{"contentBackgroundAppearance", appearance}, {"backgroundAlpha", 0.8}});

    Stage stage;
    stage.callout->setPosition(Position::Over);
    stage.callout->open(stage.owner);
    const QRect content = stage.skin->contentGroup()->geometry();
    const QImage image = stage.render();

    // 0x191919 wherever the content leaves the area uncovered, whatever contentBackgroundColor says.
    QCOMPARE(image.pixel(content.center()), qRgb(0x19, 0x19, 0x19));
    // The middle of the top edge lies clear of the rounded corners, so it is filled with or
    // without the mask.
    QCOMPARE(image.pixel(content.topLeft() + QPoint(content.width() / 2, 0)), qRgb(0x19, 0x19, 0x19));
    QCOMPARE(stage.skin->contentMask() != nullptr, masked);
    QCOMPARE(!stage.skin->contentGroup()->mask().isEmpty(), masked);
    // The corner pixel tells the two appearances apart: the mask cuts it off for "inset", while
    // the square fill covers it for "none".
    QCOMPARE(image.pixel(content.topLeft()) == qRgb(0x19, 0x19, 0x19), !masked);
    // Body, then the content background unless none, then the highlight of an arrowless callout.
    QCOMPARE(stage.skin->backgroundFill()->shapes().size(), masked ? 3 : 2);
}

void tst_CustomCalloutSkin::contentFillFollowsTheContent() {
    Stage stage(QSize(300, 200));
    stage.callout->open(stage.owner);
    // Repeated drawing must replace the fill, not add to it; otherwise shapes() would hold one
    // entry for each pass.
    for (int i = 0; i < 5; ++i)
        stage.skin->redraw();
    // The smaller size shows up a fill left over from 300 x 200. updatePopUpPosition() makes the
    // callout measure and lay out again, and the fill starts at 0,0 because it is in the content
    // group's own coordinates.
    stage.content->setPreferred(QSize(120, 80));
    stage.callout->updatePopUpPosition();

    const QList<CalloutCanvas::Shape>& shapes = stage.skin->contentGroup()->shapes();
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(shapes.first().brush.color(), QColor(0x191919));
    QCOMPARE(shapes.first().path.boundingRect(), QRectF(0, 0, 120, 80));
}

void tst_CustomCalloutSkin::translucentArrowErasesBeneathIt_data() {
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QString>("state");

    QTest::newRow("alpha 0.5, open") << 0.5 << "normal";
    QTest::newRow("alpha 0.5, disabled") << 0.5 << "disabled";
    QTest::newRow("alpha 1: nothing erased") << 1.0 << "normal";
}

void tst_CustomCalloutSkin::translucentArrowErasesBeneathIt() {
    QFETCH(double, alpha);
    QFETCH(QString, state);
    declareCallout({{"backgroundAlpha", alpha}});

    Stage stage;
    stage.callout->setPosition(Position::Below);
    stage.callout->open(stage.owner);
    stage.skin->setCurrentState(state);
    CalloutArrowSkin* arrow = stage.skin->arrow();
    // The erasing shape is needed only where something could show through, so an opaque arrow has
    // none and the pixel checks below do not apply to it.
    QCOMPARE(arrow->eraseFill()->shapes().isEmpty(), alpha >= 1);
    if (alpha >= 1)
        return;

    // Two pixels above the body, inside the triangle: the shadow's blur reaches there, and only the
    // translucent arrow may be left.
    const QImage image = stage.render();
    const QPoint probe = arrow->pos() + QPoint(arrow->width() / 2, arrow->height() - 2);
    // A disabled skin is composited at 0.5, and 255 x 0.5 rounds to 128. With alpha 0.5 the probe
    // should read about 64 then, and about 128 when open. Shadow left beneath the arrow would
    // raise the value beyond the tolerance of 2.
    const int layerAlpha = state == u"disabled" ? 128 : 255;
    QVERIFY2(qAbs(qAlpha(image.pixel(probe)) - qRound(alpha * layerAlpha)) <= 2,
             qPrintable(QString::number(qAlpha(image.pixel(probe)))));
    // Beside the triangle, in the same row, the shadow shows.
    QVERIFY(qAlpha(image.pixel(arrow->pos() + QPoint(2, arrow->height() - 2))) > 0);
}

void tst_CustomCalloutSkin::arrowDirections_data() {
    QTest::addColumn<Position>("position");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QSize>("arrowSize");
    QTest::addColumn<QRect>("body"); // in frame coordinates, for content 200 x 120
    QTest::addColumn<bool>("arrowDrawsHighlight");
    QTest::addColumn<Range>("highlight"); // its x range, in frame coordinates

    // With an arrow the arrow draws the highlight from 8 inside each end of the body; without one
    // the body draws it from 10 inside.
    QTest::newRow("below: up") << Position::Below << Direction::Up << QSize(50, 20) << QRect(0, 20, 224, 144)
                               << true << Range(8, 216);
    QTest::newRow("above: down") << Position::Above << Direction::Down << QSize(50, 20)
                                 << QRect(0, 0, 224, 144) << true << Range(8, 216);
    QTest::newRow("after: left") << Position::After << Direction::Left << QSize(20, 50)
                                 << QRect(20, 0, 224, 144) << true << Range(28, 236);
    QTest::newRow("before: right") << Position::Before << Direction::Right << QSize(20, 50)
                                   << QRect(0, 0, 224, 144) << true << Range(8, 216);
    QTest::newRow("over: none") << Position::Over << Direction::None << QSize() << QRect(0, 0, 224, 144)
                                << false << Range(10, 214);
}

// The position is set before opening, and the direction is its result: the arrow points back at
// the owner, so a callout below it has its arrow up. An arrow up or left also shifts the body by
// 20, as the body starts after the arrow.
void tst_CustomCalloutSkin::arrowDirections() {
    QFETCH(Position, position);
    QFETCH(Direction, direction);
    QFETCH(QSize, arrowSize);
    QFETCH(QRect, body);
    QFETCH(bool, arrowDrawsHighlight);
    QFETCH(Range, highlight);

    Stage stage;
    stage.callout->setPosition(position);
    stage.callout->open(stage.owner);
    QCOMPARE(stage.callout->arrowDirection(), direction);
    QCOMPARE(stage.skin->bodyRect(), body);
    QCOMPARE(stage.skin->contentGroup()->geometry().size(), QSize(200, 120));
    CalloutArrowSkin* arrow = stage.skin->arrow();
    QCOMPARE(arrow->highlightFill()->shapes().isEmpty(), !arrowDrawsHighlight);
    // The highlight belongs to the arrow when there is one and to the background otherwise, so it
    // is looked for on the canvas that should hold it.
    const CalloutCanvas* highlightSurface =
        arrowDrawsHighlight ? arrow->highlightFill() : stage.skin->backgroundFill();
    QRectF drawn;
    for (const CalloutCanvas::Shape& shape : highlightSurface->shapes()) {
        // The highlight is a stroked line while plain fills have no pen, so this leaves the body's
        // own fill out of the range. The bounding rectangle is that of the path and takes no
        // account of the pen's width.
        if (shape.pen.style() != Qt::NoPen)
            drawn |= shape.path.boundingRect();
    }
    QCOMPARE(drawn.left(), highlight.first);
    QCOMPARE(drawn.right(), highlight.second);
    // With no arrow there is no tip to check, and the callout lies centred over its owner instead.
    if (direction == Direction::None) {
        QVERIFY(arrow->triangle().isEmpty());
        QCOMPARE(stage.callout->geometry().center(), stage.owner->geometry().center());
        return;
    }
    QCOMPARE(arrow->size(), arrowSize);
    // The triangle's tip touches the owner's edge at its middle.
    const QPointF tip = arrow->triangle().at(1) + stage.callout->mapTo(&stage.root, arrow->pos());
    const QRectF owner = stage.owner->geometry();
    const QPointF expected = direction == Direction::Up     ? QPointF(owner.center().x(), owner.bottom() + 1)
                             : direction == Direction::Down ? QPointF(owner.center().x(), owner.top())
                             : direction == Direction::Left ? QPointF(owner.right() + 1, owner.center().y())
                                                            : QPointF(owner.left(), owner.center().y());
    QVERIFY2(QLineF(tip, expected).length() <= 1, qPrintable(QStringLiteral("tip %1,%2 expected %3,%4")
                                                                 .arg(tip.x())
                                                                 .arg(tip.y())
                                                                 .arg(expected.x())
                                                                 .arg(expected.y())));
}

void tst_CustomCalloutSkin::autoPositionKeepsInsideTheWindow_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("ownerAt");
    QTest::addColumn<int>("direction");
    // The owner ends at 740 + 60 = 800, the window's height, so nothing fits below it. Its middle
    // is at x 440, and a body of 224 centred there would reach 552 in a window of 480, so the
    // callout has to be pushed left as well.
    QTest::newRow("bottom right corner: above the owner")
        << QSize(480, 800) << QPoint(400, 740) << int(Direction::Down);
    QTest::newRow("options button at the top right")
        << QSize(480, 800) << QPoint(400, 0) << int(Direction::Up);
    QTest::newRow("small old phone, at the top right")
        << QSize(320, 480) << QPoint(240, 0) << int(Direction::Up);
    QTest::newRow("at the left edge") << QSize(480, 800) << QPoint(0, 300) << int(Direction::Up);
    // The body takes 200 + 24 = 224 of the 244, which leaves 20 for the shadow at its sides.
    QTest::newRow("just wide enough for the callout and its shadow")
        << QSize(244, 800) << QPoint(164, 100) << int(Direction::Up);
}

// Pushed back inside the window, the whole callout, its drop shadow included, stays on it.
void tst_CustomCalloutSkin::autoPositionKeepsInsideTheWindow() {
    QFETCH(QSize, window);
    QFETCH(QPoint, ownerAt);
    QFETCH(int, direction);
    Stage stage(QSize(200, 120), window, ownerAt);
    stage.callout->open(stage.owner);
    QCOMPARE(int(stage.callout->arrowDirection()), direction);
    // Both rectangles are brought into the window's coordinates before they are compared. The
    // shadow is checked on its own, since it reaches beyond the frame.
    const QRect frame = stage.skin->frameRect().translated(stage.callout->pos());
    QVERIFY(stage.root.rect().contains(frame));
    const QRect shadow(stage.skin->dropShadow()->mapTo(&stage.root, QPoint(0, 0)),
                       stage.skin->dropShadow()->size());
    const auto text = [](QRect r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(stage.root.rect().contains(shadow), qPrintable(text(shadow)));
    QVERIFY2(stage.root.rect().contains(stage.callout->geometry()),
             qPrintable(text(stage.callout->geometry())));
}

void tst_CustomCalloutSkin::contentMadeAtTheFirstOpeningIsMeasured() {
    // The pop-overs make their list when they first arrive on the stage.
    QWidget root;
    root.resize(720, 900);
    auto* owner = new QWidget(&root);
    owner->setGeometry(300, 100, 80, 60);
    // Declared after root so that it is destroyed first and takes itself off root's list of
    // children. In the other order root would delete an object that lives on the stack.
    Callout callout(&root);
    SizedContent* list = nullptr;
    callout.addEventListener(QString::fromLatin1(lumeth::Event::ADDED_TO_STAGE), nullptr,
                             QStringLiteral("make"), [&](lumeth::Event&) {
                                 // The guard keeps a repeated event from adding a second list.
                                 if (!list) {
                                     list = new SizedContent(QSize(180, 136), QSize(180, 136));
                                     callout.addContent(list);
                                 }
                             });
    callout.open(owner);
    auto* skin = qobject_cast<CustomCalloutSkin*>(callout.skin());
    QCOMPARE(skin->contentGroup()->size(), QSize(180, 136));
    // 180 + 24 = 204 wide and 136 + 24 + 20 = 180 high, so the content added while opening was
    // counted in this same opening, arrow included.
    QCOMPARE(skin->frameRect().size(), QSize(204, 180));
}

QTEST_MAIN(tst_CustomCalloutSkin)
#include "tst_CustomCalloutSkin.moc"
