/*
 * Shows a framed popup beside an owner widget, as a child of the owner's window. Opening announces
 * the callout first, then measures, places and sets the skin state; closing sets the closed state
 * and waits for the skin to report its transition done, and finishClose() then hides the callout
 * and dispatches the close event with its data. Two flags carry this: m_open, and m_closing while
 * the fade runs. Listeners may close, reopen or delete the callout during a dispatch, so the code
 * checks a guard and the flags before it goes on.
 */
#include "platform/ui/popups/Callout.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/popups/CalloutCanvas.h"
#include "platform/ui/skins/SkinFactory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumeth {

namespace {

// The skin of a callout whose sheet names no known skin class: the content, unframed.
class BareCalloutSkin final : public CalloutSkinBase {
public:
    explicit BareCalloutSkin(Callout* host)
        : CalloutSkinBase(host)
        , m_contentGroup(new CalloutCanvas(this)) {
        m_contentGroup->setObjectName(QString::fromLatin1(CONTENT_GROUP));
        auto* layout = new QVBoxLayout(m_contentGroup);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }

    // The direction makes no difference here: the size is that of the content alone.
    CalloutMeasurement measure(CalloutArrowDirection) const override {
        return {m_contentGroup->sizeHint(), m_contentGroup->minimumSizeHint()};
    }
    // Emits even when nothing changed, so a placement that calls this must not start another one;
    // m_placing sees to that.
    void invalidateProperties() override { emit measurementChanged(); }

protected:
    void applyState(const QString& state) override {
        m_contentGroup->setVisible(state == u"normal" || state == u"disabled");
        // There is no transition, so the state is complete at once and a close can finish within
        // the call that started it.
        emit stateChangeComplete();
    }
    void resizeEvent(QResizeEvent*) override { m_contentGroup->setGeometry(rect()); }

private:
    CalloutCanvas* m_contentGroup;
};

} // namespace

Callout::Callout(QWidget* parent, const QString& styleName)
    : QWidget(parent)
    , m_style(new StyleClient(styleName, this, QString::fromLatin1(TYPE_SELECTOR))) {
    // Hidden explicitly, so that showing the parent does not show the callout with it.
    setVisible(false);
}

Callout::~Callout() = default;

void Callout::setStyleName(const QString& styleName) {
    m_style->setStyleName(styleName);
}

// Made at first use, and the style's skin class is read only then. The geometry is set before the
// signals are connected.
CalloutSkinBase* Callout::skin() {
    if (m_skin)
        return m_skin;
    m_skin = SkinFactory::createCalloutSkin(m_style->text(QStringLiteral("skinClass")), this);
    if (!m_skin)
        m_skin = new BareCalloutSkin(this);
    m_skin->setGeometry(rect());
    connect(m_skin, &CalloutSkinBase::stateChangeComplete, this, &Callout::onStateChangeComplete);
    connect(m_skin, &CalloutSkinBase::measurementChanged, this, [this] {
        updateGeometry();
        // Placing the callout makes the skin emit this signal again; without the m_placing test
        // each placement would ask for the next.
        if (m_open && !m_placing)
            updatePopUpPosition();
    });
    return m_skin;
}

// Looks among the skin's direct children only, so a widget of the same name deeper in the content
// is not taken for the part.
QWidget* Callout::contentGroup() {
    return skin()->findChild<QWidget*>(QString::fromLatin1(CalloutSkinBase::CONTENT_GROUP),
                                       Qt::FindDirectChildrenOnly);
}

QWidget* Callout::arrow() {
    return skin()->findChild<QWidget*>(QString::fromLatin1(CalloutSkinBase::ARROW),
                                       Qt::FindDirectChildrenOnly);
}

// The layout makes content a child of the group. Without a group or its layout nothing is added
// and content keeps its parent.
void Callout::addContent(QWidget* content) {
    QWidget* group = contentGroup();
    if (group && group->layout())
        group->layout()->addWidget(content);
}

void Callout::setPosition(Position position) {
    if (m_position == position)
        return;
    m_position = position;
    if (m_open)
        updatePopUpPosition();
}

void Callout::open(QWidget* owner) {
    if (m_open || !owner)
        return;
    QPointer<Callout> guard(this);
    if (m_closing) {
        // The earlier close is reported before the new opening starts. Its listeners may delete
        // the callout or open it themselves, hence the check after it.
        finishClose();
        if (!guard || m_open)
            return;
    }
    QWidget* stage = owner->window();
    if (stage == this)
        return;
    // Reparenting hides a widget, so this comes before show().
    if (parentWidget() != stage)
        setParent(stage);
    m_owner = owner;
    m_open = true;
    raise();
    show();
    // Listeners may make or add the content now; the callout is measured and placed afterwards.
    Event arrived(QString::fromLatin1(Event::ADDED_TO_STAGE));
    dispatchEvent(arrived);
    if (!guard || !m_open || m_owner != owner)
        return;
    updatePopUpPosition();
    applyState();
}

void Callout::close(bool commit, const QVariant& data) {
    if (!m_open)
        return;
    m_open = false;
    // Set before applyState(), because a skin without a transition may complete inside it and
    // onStateChangeComplete() acts only on a closing callout. For the same reason m_closing is
    // tested again afterwards.
    m_closing = true;
    m_pendingCommit = commit;
    m_pendingData = data;
    QPointer<Callout> guard(this);
    applyState();
    if (guard && m_closing && !isOwnerShown()) {
        // Its owner has left the window: there is nothing to fade beside, and the owner's side,
        // which listens for the close, may be unwired before a fade could end. Reported now.
        finishClose();
        return;
    }
    if (guard && m_closing) {
        // The transition runs on: taps pass through the fading callout, and the first press
        // anywhere on its window completes the close before it is delivered.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        QCoreApplication::instance()->installEventFilter(this);
    }
}

bool Callout::eventFilter(QObject* watched, QEvent* event) {
    // The filter sits on the application and sees events for all its objects; only a press on a
    // widget in the callout's own window ends the fade.
    if (m_closing && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == window())
            finishClose();
    }
    return QWidget::eventFilter(watched, event);
}

// Visibility is asked relative to the stage, so an owner on a hidden page counts as gone, while a
// hidden window alone does not make it so.
bool Callout::isOwnerShown() const {
    const QWidget* stage = parentWidget();
    return m_owner && stage && stage->isAncestorOf(m_owner) && m_owner->isVisibleTo(stage);
}

void Callout::updatePopUpPosition() {
    QWidget* stage = parentWidget();
    if (!m_owner || !stage || m_placing)
        return;
    const QScopedValueRollback placing(m_placing, true);
    const QRect anchor(m_owner->mapTo(stage, QPoint(0, 0)), m_owner->size());
    CalloutSkinBase* frameSkin = skin();
    // The frame stays far enough inside the stage for what the skin draws around it (its shadow).
    const QRect bounds = stage->rect().marginsRemoved(frameSkin->outsets());
    Placement placement{};
    // Takes the first side with room, in this order. When none has any, it goes below and is
    // pushed back inside the bounds, where it may cover the owner.
    if (m_position == Position::Auto) {
        for (Position candidate : {Position::Below, Position::Above, Position::After, Position::Before}) {
            placement = placementFor(candidate, anchor, bounds);
            if (placement.fits)
                break;
        }
        if (!placement.fits)
            placement = placementFor(Position::Below, anchor, bounds);
    } else {
        placement = placementFor(m_position, anchor, bounds);
    }
    setArrowDirection(placement.direction);
    // The widget is larger than the frame by the outsets, which leaves room for what the skin
    // draws around it.
    setGeometry(placement.frame.marginsAdded(frameSkin->outsets()));
    frameSkin->setGeometry(QRect(QPoint(0, 0), size()));
    // The skin sizes the arrow when it lays out; the arrow's place along the edge is ours, and the
    // arrow draws from where it is.
    frameSkin->invalidateProperties();
    placeArrow(placement.frame, anchor);
    frameSkin->invalidateProperties();
}

// Works out the frame in stage coordinates without moving anything. For an anchor at (100, 50) of
// 40 x 20 and a size of 120 x 80, Below gives x = 120 - 60 = 60 and y = 70, and it fits when the
// bounds reach down to 150. Only the side's own axis decides fits; the other one is clamped. Over
// stays centred on the anchor and always fits.
Callout::Placement Callout::placementFor(Position position, const QRect& anchor, const QRect& bounds) {
    ArrowDirection direction = ArrowDirection::None;
    switch (position) {
    case Position::Below:
        direction = ArrowDirection::Up;
        break;
    case Position::Above:
        direction = ArrowDirection::Down;
        break;
    case Position::After:
        direction = ArrowDirection::Left;
        break;
    case Position::Before:
        direction = ArrowDirection::Right;
        break;
    case Position::Auto:
    case Position::Over:
        break;
    }
    const CalloutMeasurement measured = skin()->measure(direction);
    // The minimum wins over the bounds: preferred 400, bounds 300 and minimum 320 give 320.
    const QSize size = measured.preferred.boundedTo(bounds.size()).expandedTo(measured.minimum);
    const int w = size.width();
    const int h = size.height();
    const double centreX = anchor.x() + anchor.width() / 2.0;
    const double centreY = anchor.y() + anchor.height() / 2.0;
    int x = int(std::lround(centreX - w / 2.0));
    int y = int(std::lround(centreY - h / 2.0));
    bool fits = true;
    switch (position) {
    case Position::Below:
        y = anchor.y() + anchor.height();
        fits = y + h <= bounds.y() + bounds.height();
        break;
    case Position::Above:
        y = anchor.y() - h;
        fits = y >= bounds.y();
        break;
    case Position::After:
        x = anchor.x() + anchor.width();
        fits = x + w <= bounds.x() + bounds.width();
        break;
    case Position::Before:
        x = anchor.x() - w;
        fits = x >= bounds.x();
        break;
    case Position::Auto:
    case Position::Over:
        break;
    }
    // The max keeps the upper limit from falling below the lower one, which std::clamp does not
    // allow. A frame larger than the bounds starts at their left or top edge.
    x = std::clamp(x, bounds.x(), std::max(bounds.x(), bounds.x() + bounds.width() - w));
    y = std::clamp(y, bounds.y(), std::max(bounds.y(), bounds.y() + bounds.height() - h));
    return {direction, QRect(x, y, w, h), fits};
}

void Callout::setArrowDirection(ArrowDirection direction) {
    if (m_arrowDirection == direction)
        return;
    m_arrowDirection = direction;
    if (m_skin)
        m_skin->invalidateProperties();
}

// Aims at the middle of the anchor even where the frame was pushed aside. With an anchor at x 10
// of width 40, a frame at x 0 and an arrow 16 wide, the centre is 30 and the arrow goes to 22. The
// clamp keeps it within the frame's edge, and the frame's origin turns the result into skin
// coordinates.
void Callout::placeArrow(const QRect& frame, const QRect& anchor) {
    QWidget* part = arrow();
    if (!part || m_arrowDirection == ArrowDirection::None)
        return;
    const QPoint origin = skin()->frameRect().topLeft();
    const int w = part->width();
    const int h = part->height();
    int ax = 0;
    int ay = 0;
    if (m_arrowDirection == ArrowDirection::Up || m_arrowDirection == ArrowDirection::Down) {
        const double centre = anchor.x() + anchor.width() / 2.0 - frame.x();
        ax = std::clamp(int(std::lround(centre - w / 2.0)), 0, std::max(0, frame.width() - w));
        ay = m_arrowDirection == ArrowDirection::Up ? 0 : frame.height() - h;
    } else {
        const double centre = anchor.y() + anchor.height() / 2.0 - frame.y();
        ay = std::clamp(int(std::lround(centre - h / 2.0)), 0, std::max(0, frame.height() - h));
        ax = m_arrowDirection == ArrowDirection::Left ? 0 : frame.width() - w;
    }
    part->move(origin + QPoint(ax, ay));
}

// Before the skin exists the size is invalid, which tells a layout there is no preference; asking
// does not create the skin.
QSize Callout::sizeHint() const {
    if (!m_skin)
        return {};
    return m_skin->measure(m_arrowDirection).preferred.grownBy(m_skin->outsets());
}

QSize Callout::minimumSizeHint() const {
    if (!m_skin)
        return {};
    return m_skin->measure(m_arrowDirection).minimum.grownBy(m_skin->outsets());
}

void Callout::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A callout that is neither open nor closing is left alone, since applyState() would create
    // its skin.
    if (event->type() == QEvent::EnabledChange && (m_open || m_closing))
        applyState();
}

void Callout::resizeEvent(QResizeEvent*) {
    if (m_skin)
        m_skin->setGeometry(QRect(QPoint(0, 0), size()));
}

void Callout::applyState() {
    const bool enabled = isEnabled();
    const char* state = m_open ? (enabled ? NORMAL : DISABLED) : (enabled ? CLOSED : DISABLED_AND_CLOSED);
    skin()->setCurrentState(QString::fromLatin1(state));
}

// The end of an opening transition arrives here too and is ignored.
void Callout::onStateChangeComplete() {
    if (m_closing && !m_open)
        finishClose();
}

// All state is put back before the dispatch, so a listener can open the callout again. The
// dispatch stays last because a listener may also delete the callout, and no member may be touched
// after that.
void Callout::finishClose() {
    m_closing = false;
    QCoreApplication::instance()->removeEventFilter(this);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    hide();
    CalloutEvent closed(QString::fromLatin1(CalloutEvent::CLOSE), m_pendingCommit, std::move(m_pendingData));
    m_pendingCommit = false;
    m_pendingData = {};
    dispatchEvent(closed);
}

} // namespace lumeth
