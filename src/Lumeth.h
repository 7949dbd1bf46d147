#pragma once

#include "configuration/CommonConfiguration.h"
#include "platform/container/Dispatcher.h"
#include "platform/ui/Binding.h"
#include "platform/ui/UIComponent.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <memory>

namespace lumeth {

class ActionBar;
class AdvertisingBar;
class Container;
class EncryptedLocalStore;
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
class StartUpSplash;
class ViewManager;

// The application object: the window's content and the frame in which every screen is shown. It
// holds the header, the screen host "vm", the action bar, the advertising bar and the loading
// overlay, keeps them in step with the current screen and the model, builds the container once it
// is both initialised and on the stage, and answers what belongs to no screen: the back key, the
// header's home and log-out events, every ErrorMessage, and the clock's pause while the app is
// inactive. From its first frame until the first screen arrives it shows the start-up splash.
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
    // entry point, which listens for keys on the stage and loads the settings once the stored items
    // have arrived and, while the window is on show, the splash has been painted.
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
    // Until the first screen has arrived; null after.
    [[nodiscard]] StartUpSplash* splash() const;

    void navigationHandler(const NavigationMessage& message);
    void showErrorAdvisor(const ErrorMessage& message);
    void goHomeHandler();
    void onKey(KeyboardEvent& event);
    void deactivateHandler(Event& event);
    void activateHandler(Event& event);

    // Shown before its first polish (as main does), it makes only the splash at first.
    void setVisible(bool visible) override;

signals:
    void currentViewChanged();

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void splashPaintedHandler();
    void createShell();
    void wireShell();
    void initializeAppHandler();
    void addedToStageHandler(Event& event);
    void buildContainerWhenReady();
    void loadConfigWhenReady();
    void currentViewChangeHandler(Event& event);
    void followCurrentView();
    void applyCurrentView();
    void headerLogOutHandler(Event& event);
    void headerGoHomeHandler(Event& event);

    std::unique_ptr<CommonConfiguration> m_configuration;
    std::unique_ptr<Container> m_container;
    PravikModel* m_pravikModel = nullptr;
    const ISpecificConstants* m_specificConstants = nullptr;
    EncryptedLocalStore* m_store = nullptr;
    Dispatcher m_dispatcher;

    Header* m_header = nullptr;
    ViewManager* m_vm = nullptr;
    ActionBar* m_actionBar = nullptr;
    AdvertisingBar* m_advertisingBar = nullptr;
    LoadingOverlay* m_questionLoadingBI = nullptr;
    QPointer<StartUpSplash> m_splash;
    // Until its first frame, after which the start's freed memory is handed back.
    QPointer<QWidget> m_firstScreen;

    // To the current screen's notifications.
    BindingGroup m_viewBindings{this};
    bool m_showing = false;
    bool m_initialized = false;
    bool m_onStage = false;
    bool m_storeRead = false;
    bool m_configLoaded = false;
    bool _timePaused = false;
};

} // namespace lumeth
