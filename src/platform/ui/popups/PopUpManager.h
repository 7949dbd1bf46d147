#pragma once

#include "platform/events/Event.h"
#include "platform/ui/popups/PopUpEvent.h"
#include "platform/ui/UIComponent.h"

#include <QList>
#include <QPointer>
#include <QVariant>

namespace lumeth {

// The layer of pop-ups above the application. A pop-up is put into the application's top-level
// widget (the stage's root), above everything there and above the pop-ups opened before it, at its
// own size hint (or the size it was given). A modal pop-up gets a backdrop of its own right below
// it: it covers the whole application, header and bars included, dims what lies below, and takes
// every tap and wheel event, so nothing below it can be used. Removing a pop-up takes it and its
// backdrop out of the widget tree (so it leaves the stage); the pop-up is then parentless and
// hidden, and belongs to whoever opened it again (an owner keeps such a pop-up in a QPointer and
// deletes it when it goes itself).
class PopUpManager {
public:
    static void addPopUp(QWidget* popUp, QWidget* parent, bool modal = false);
    // Centres the pop-up on the application (the top-level widget it was added to).
    static void centerPopUp(QWidget* popUp);
    static void removePopUp(QWidget* popUp);

    [[nodiscard]] static bool isPopUp(const QWidget* widget);
    // The open pop-ups of the application that widget belongs to, from the bottom to the top.
    [[nodiscard]] static QList<QWidget*> popUps(const QWidget* widget);
    // The backdrop of a modal pop-up, nullptr for a non-modal one.
    [[nodiscard]] static QWidget* backdropOf(const QWidget* popUp);
};

// A pop-up with the component life cycle: open(owner, modal) adds it through PopUpManager on the
// owner's application; close(commit, data) removes it and then dispatches PopUpEvent::CLOSE on it.
// Opening puts it on the stage (ADDED_TO_STAGE); closing takes it off. With destroy-on-close set
// (for dialogs made anew for each use), it deletes itself later, after its close event.
class PopUpContainer : public UIComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PopUpContainer)

public:
    explicit PopUpContainer(QWidget* parent = nullptr);
    ~PopUpContainer() override;

    // A no-op while open.
    void open(QWidget* owner, bool modal = false);
    // A no-op while closed. A dialog that does more on closing overrides it, so that a close
    // through this class does that too; an override keeps these defaults.
    virtual void close(bool commit = false, const QVariant& data = {});
    [[nodiscard]] bool isOpen() const { return m_open; }
    [[nodiscard]] QWidget* owner() const { return m_owner; }

    void setDestroyOnClose(bool destroy) { m_destroyOnClose = destroy; }

private:
    QPointer<QWidget> m_owner;
    bool m_open = false;
    bool m_destroyOnClose = false;
};

} // namespace lumeth
