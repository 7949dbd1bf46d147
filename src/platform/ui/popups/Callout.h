#pragma once

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/popups/PopUpEvent.h"
#include "platform/ui/skins/CalloutSkinBase.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace lumeth {

class StyleClient;

// A callout closes with the event of every pop-up.
using CalloutEvent = PopUpEvent;

// The brightness steps of the standard callout look, which skins take for parts that follow it.
struct StandardCalloutLook {
    static constexpr double backgroundGradientBrightnessTop = 15;
    static constexpr double backgroundGradientBrightnessBottom = -15;
};

// A non-modal pop-over that opens beside its owner, on the owner's window, and points at it with an
// arrow from one of its four sides (or shows none). Its look is a skin of the class that the style
// sheet names under "skinClass" (type selector "Callout", classes registered with SkinFactory); its content
// goes into the skin's content group. Each opening dispatches Event::ADDED_TO_STAGE on the callout;
// close(commit, data) plays the skin's closing transition, then hides the callout and dispatches
// CalloutEvent::CLOSE. A tap during the transition is not the fading callout's: it goes to what lies
// under it, and the close is completed (its event dispatched) before that tap is handled. A callout
// whose owner is no longer shown on its window closes without the transition.
class Callout : public QWidget, public EventDispatcher {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Callout)

public:
    using ArrowDirection = CalloutArrowDirection;

    // Where the callout opens relative to its owner. Auto takes the first of below, above, after
    // and before that fits the window; Over centres it on the owner without an arrow.
    enum class Position { Auto, Below, Above, After, Before, Over };

    static constexpr char TYPE_SELECTOR[] = "Callout";
    static constexpr char NORMAL[] = "normal";
    static constexpr char DISABLED[] = "disabled";
    static constexpr char CLOSED[] = "closed";
    static constexpr char DISABLED_AND_CLOSED[] = "disabledAndClosed";

    explicit Callout(QWidget* parent = nullptr, const QString& styleName = {});
    ~Callout() override;

    [[nodiscard]] StyleClient& style() const { return *m_style; }
    void setStyleName(const QString& styleName);

    // The skin, made on first use from the sheet's "skinClass" (a bare frame when none is known).
    [[nodiscard]] CalloutSkinBase* skin();
    [[nodiscard]] QWidget* contentGroup();
    [[nodiscard]] QWidget* arrow();
    // Puts a widget into the content group's layout.
    void addContent(QWidget* content);

    [[nodiscard]] Position position() const { return m_position; }
    void setPosition(Position position);
    [[nodiscard]] ArrowDirection arrowDirection() const { return m_arrowDirection; }

    // Opens beside owner (a no-op while open). Reopening during the closing transition cuts it
    // short: the pending close event is dispatched first.
    void open(QWidget* owner);
    // Closes with a result (a no-op while not open).
    void close(bool commit = false, const QVariant& data = {});
    [[nodiscard]] bool isOpen() const { return m_open; }
    [[nodiscard]] QWidget* owner() const { return m_owner; }

    // Places the callout and its arrow beside the owner again (the owner moved, the content grew).
    void updatePopUpPosition();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placement {
        ArrowDirection direction;
        QRect frame; // in the parent's coordinates
        bool fits;
    };
    [[nodiscard]] Placement placementFor(Position position, const QRect& anchor, const QRect& bounds);
    [[nodiscard]] bool isOwnerShown() const;
    void setArrowDirection(ArrowDirection direction);
    void placeArrow(const QRect& frame, const QRect& anchor);
    void applyState();
    void onStateChangeComplete();
    void finishClose();

    StyleClient* m_style;
    CalloutSkinBase* m_skin = nullptr;
    QPointer<QWidget> m_owner;
    Position m_position = Position::Auto;
    ArrowDirection m_arrowDirection = ArrowDirection::None;
    bool m_open = false;
    bool m_closing = false;
    bool m_placing = false;
    bool m_pendingCommit = false;
    QVariant m_pendingData;
};

} // namespace lumeth
