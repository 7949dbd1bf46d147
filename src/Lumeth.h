#pragma once

#include "configuration/CommonConfiguration.h"
#include "platform/container/Dispatcher.h"
#include "platform/ui/UIComponent.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <memory>

namespace lumeth {

class ActionBar;
class AdvertisingBar;
class Container;
class ErrorMessage;
class Event;
class Header;
class ISpecificConstants;
class Injector;
class KeyboardEvent;
class LoadingOverlay;
class NavigationMessage;
class PravikModel;
class PravikView;
class ViewManager;

// The application object: the window's content and the frame in which every screen is shown. It
// holds the header, the screen host "vm", the action bar, the advertising bar and the loading
// overlay, keeps them in step with the current screen and the model, builds the container once it
// is both initialised and on the stage, and answers what belongs to no screen: the back key, the
// header's home and log-out events, every ErrorMessage, and the clock's pause while the app is
// inactive.
class Lumeth : public UIComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Lumeth)

public:
    static constexpr quint32 BACKGROUND_COLOR = 0xF4F4F4;
    // The start-up splash is shown at its own size, never scaled to the screen.
    static constexpr char SPLASH_SCREEN_SCALE_MODE[] = "none";

    // The container is made from configuration; without one, from the edition's configuration.
    explicit Lumeth(std::unique_ptr<CommonConfiguration> configuration = {}, QWidget* parent = nullptr);
    ~Lumeth() override;

    // Wired by the container right after it is built; init() runs initializeHandler, the program's
    // entry point, which listens for keys on the stage and loads the settings.
    void wire(Injector& injector);
    void init();
    void initializeHandler();

    [[nodiscard]] PravikView* currentView() const;
    [[nodiscard]] PravikModel* pravikModel() const { return m_pravikModel; }
    [[nodiscard]] Container* container() const { return m_container.get(); }

    [[nodiscard]] Header* header() const { return m_header; }
    [[nodiscard]] ViewManager* vm() const { return m_vm; }
    [[nodiscard]] ActionBar* actionBar() const { return m_actionBar; }
    [[nodiscard]] AdvertisingBar* advertisingBar() const { return m_advertisingBar; }
    [[nodiscard]] QWidget* questionLoadingBI() const;

    void navigationHandler(const NavigationMessage& message);
    void showErrorAdvisor(const ErrorMessage& message);
    void goHomeHandler();
    void onKey(KeyboardEvent& event);
    void deactivateHandler(Event& event);
    void activateHandler(Event& event);

signals:
    void currentViewChanged();

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initializeAppHandler();
    void addedToStageHandler(Event& event);
    void buildContainerWhenReady();
    void currentViewChangeHandler(Event& event);
    void followCurrentView();
    void applyCurrentView();
    void headerLogOutHandler(Event& event);
    void headerGoHomeHandler(Event& event);

    std::unique_ptr<CommonConfiguration> m_configuration;
    std::unique_ptr<Container> m_container;
    PravikModel* m_pravikModel = nullptr;
    const ISpecificConstants* m_specificConstants = nullptr;
    Dispatcher m_dispatcher;

    Header* m_header = nullptr;
    ViewManager* m_vm = nullptr;
    ActionBar* m_actionBar = nullptr;
    AdvertisingBar* m_advertisingBar = nullptr;
    LoadingOverlay* m_questionLoadingBI = nullptr;

    QPointer<PravikView> m_followed;
    QList<QMetaObject::Connection> m_viewConnections;
    bool m_initialized = false;
    bool m_onStage = false;
    bool _timePaused = false;
};

} // namespace lumeth
