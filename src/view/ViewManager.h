#pragma once

#include "korvframework/interfaces/INavigableView.h"
#include "platform/ui/UIComponent.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace lumeth {

class PravikView;

// The screen host: level 0 of the path navigation, named "vm". It shows one screen at a time in
// its main container, makes each screen on its first visit, keeps it for the rest of the run (out
// of the display between visits, with all its state) and publishes the one on show as
// currentView, raising CURRENT_VIEW_CHANGED (bubbling) after every switch.
class ViewManager : public UIComponent, public INavigableView, private INavigableContainer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewManager)

public:
    static constexpr char CURRENT_VIEW_CHANGED[] = "currentViewChange";

    using ScreenFactory = std::function<PravikView*()>;

    explicit ViewManager(QWidget* parent = nullptr);
    ~ViewManager() override;

    [[nodiscard]] INavigableContainer* mainContainer() const override;
    [[nodiscard]] NavigationView* navigationView() const override { return m_navigationView.get(); }
    // The widget that holds the screen on show.
    [[nodiscard]] QWidget* mainContainerWidget() const { return m_mainContainer; }

    void navigateTo(const QString& name) override;

    [[nodiscard]] PravikView* currentView() const { return m_currentView; }
    // The screen in the slot of name, nullptr until it is made: at its first visit, or before.
    [[nodiscard]] PravikView* screen(const QString& name) const;
    // Makes the screen of name ahead of its first visit, which then only has to show it. It is wired
    // and initialised when it arrives, as a screen made at its visit is.
    void prepare(const QString& name);

    // The class behind a slot: the app's screens come from the screen table; tests give their own.
    void setScreenFactory(const QString& name, ScreenFactory factory);

signals:
    void currentViewChanged();

protected:
    void createChildren() override;

private:
    struct Slot {
        ScreenFactory factory;
        QPointer<PravikView> screen;
    };

    [[nodiscard]] int numElements() const override;
    [[nodiscard]] INavigableView* navigableElementAt(int index) const override;
    void removeElementAt(int index) override;

    void addView(PravikView* view);

    QHash<QString, Slot> m_slots;
    QWidget* m_mainContainer = nullptr;
    std::unique_ptr<NavigationView> m_navigationView;
    QPointer<PravikView> m_currentView;
};

} // namespace lumeth
