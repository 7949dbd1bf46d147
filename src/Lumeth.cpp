#include "Lumeth.h"

#include "configuration/EditionConfiguration.h"
#include "korvframework/event/KorvEventDispatcher.h"
#include "korvframework/event/ViewStateChangeEvent.h"
#include "messages/ErrorMessage.h"
#include "messages/LoadConfigMessage.h"
#include "messages/LogoutMessage.h"
#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "platform/container/Injector.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/ProcessMemory.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/store/EncryptedLocalStore.h"
#include "platform/timer/RepeatingTimer.h"
#include "platform/ui/Binding.h"
#include "platform/ui/popups/PopUpManager.h"
#include "platform/ui/Stage.h"
#include "skin/Initialize.h"
#include "utils/Constants.h"
#include "utils/FixDeviceStyles.h"
#include "utils/ISpecificConstants.h"
#include "view/components/ActionBar.h"
#include "view/components/AdvertisingBar.h"
#include "view/components/ErrorAlert.h"
#include "view/components/FinishAlert.h"
#include "view/components/Header.h"
#include "view/components/ImageViewerHost.h"
#include "view/components/LoadingOverlay.h"
#include "view/components/StartUpSplash.h"
#include "view/PravikView.h"
#include "view/renderers/DetailQuestionRenderer.h"
#include "view/ViewManager.h"

#include <QPalette>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace lumeth {

Lumeth::Lumeth(std::unique_ptr<CommonConfiguration> configuration, QWidget* parent)
    : UIComponent(parent)
    , m_configuration(configuration ? std::move(configuration) : std::make_unique<EditionConfiguration>()) {
    setObjectName(QStringLiteral("Lumeth"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(BACKGROUND_COLOR));
    setPalette(palette);
    setAutoFillBackground(true);
    addEventListener(QString::fromLatin1(Event::ADDED_TO_STAGE), this, &Lumeth::addedToStageHandler);
    addEventListener(QString::fromLatin1(ViewManager::CURRENT_VIEW_CHANGED), this,
                     &Lumeth::currentViewChangeHandler);
}

Lumeth::~Lumeth() {
    // The screens and the container's objects refer to each other; the container goes while the
    // children still stand, and no binding may run on the way down.
    m_viewBindings.unbind();
    m_container.reset();
}

QWidget* Lumeth::questionLoadingBI() const {
    return m_questionLoadingBI;
}

StartUpSplash* Lumeth::splash() const {
    return m_splash;
}

PravikView* Lumeth::currentView() const {
    return m_vm ? m_vm->currentView() : nullptr;
}

void Lumeth::setVisible(bool visible) {
    const bool showing = m_showing;
    m_showing = visible;
    UIComponent::setVisible(visible);
    m_showing = showing;
}

void Lumeth::createChildren() {
    // Unscaled (SPLASH_SCREEN_SCALE_MODE), above everything until the first screen arrives.
    m_splash = new StartUpSplash(this);
    m_splash->setGeometry(rect());
    connect(m_splash, &StartUpSplash::firstPainted, this, &Lumeth::splashPaintedHandler,
            Qt::QueuedConnection);
    // Made on show, the first frame shows the splash alone and costs what the splash costs: the look
    // and the rest of the frame follow once it has been painted.
    if (!m_showing)
        createShell();
    m_initialized = true;
    buildContainerWhenReady();
}

void Lumeth::splashPaintedHandler() {
    createShell();
    // The window has nothing to do until the stored sign-in arrives: the first screen, the login
    // screen of an edition with sign-in, is made meanwhile, and its visit then only shows it.
    if (!m_storeRead && m_specificConstants && m_specificConstants->IS_LOGIN_ENABLED())
        m_vm->prepare(Constants::LOGIN_SCREEN);
    loadConfigWhenReady();
}

void Lumeth::createShell() {
    if (m_vm)
        return;
    // The look before any control is made: fonts, skins and the style sheet.
    skin::initialize();
    m_header = new Header(this);
    m_vm = new ViewManager(this);
    m_actionBar = new ActionBar(this);
    m_advertisingBar = new AdvertisingBar(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_vm, 1);
    column->addWidget(m_actionBar);
    column->addWidget(m_advertisingBar);
    if (isVisible()) {
        for (QWidget* child : {static_cast<QWidget*>(m_header), static_cast<QWidget*>(m_vm),
                               static_cast<QWidget*>(m_actionBar), static_cast<QWidget*>(m_advertisingBar)})
            child->show();
    }

    // Above everything, outside the layout: showing it never lays the screen out again.
    m_questionLoadingBI = new LoadingOverlay(this);
    m_questionLoadingBI->setGeometry(rect());
    m_questionLoadingBI->hide();

    if (m_splash)
        m_splash->raise();

    m_header->addEventListener(QString::fromLatin1(Header::GO_HOME), this, &Lumeth::headerGoHomeHandler);
    m_header->addEventListener(QString::fromLatin1(Header::LOG_OUT), this, &Lumeth::headerLogOutHandler);

    initializeAppHandler();
    if (m_container)
        wireShell();
}

void Lumeth::resizeEvent(QResizeEvent* event) {
    UIComponent::resizeEvent(event);
    if (m_questionLoadingBI)
        m_questionLoadingBI->setGeometry(rect());
    if (m_splash)
        m_splash->setGeometry(rect());
}

void Lumeth::initializeAppHandler() {
    if (FixDeviceStyles::isOldSmartphone())
        FixDeviceStyles::setOldSmartphoneStyles();
}

void Lumeth::addedToStageHandler(Event& event) {
    Q_UNUSED(event)
    if (m_onStage)
        return;
    m_onStage = true;
    Stage* onStage = stage();
    Q_ASSERT(onStage);
    onStage->addEventListener(QString::fromLatin1(Stage::DEACTIVATE), this, &Lumeth::deactivateHandler);
    onStage->addEventListener(QString::fromLatin1(Stage::ACTIVATE), this, &Lumeth::activateHandler);
    buildContainerWhenReady();
}

void Lumeth::buildContainerWhenReady() {
    if (!m_initialized || !m_onStage || m_container)
        return;
    m_container = std::make_unique<Container>();
    m_configuration->configure(*m_container);
    // The picture command opens its viewer over this object.
    m_container->add<ImageViewerHost, IImageViewerHost>(std::make_unique<ImageViewerHost>(this));
    m_container->addViewType<PravikView>();
    m_container->addViewType<DetailQuestionRenderer>();
    m_container->build();
    m_container->watchDisplay(this);
    m_container->wire(*this);
}

void Lumeth::wire(Injector& injector) {
    m_pravikModel = injector.get<PravikModel>();
    m_specificConstants = injector.get<ISpecificConstants>(QStringLiteral("specificConstants"));
    m_dispatcher = injector.dispatcher();
    m_store = injector.get<EncryptedLocalStore>();
    injector.handle<NavigationMessage>(this, &Lumeth::navigationHandler);
    injector.handle<ErrorMessage>(this, &Lumeth::showErrorAdvisor);
    if (PravikModel* model = m_pravikModel) {
        // A clock started while the app is inactive (an exam whose question list arrived then)
        // waits for the activation like one stopped by the deactivation.
        connect(model->timer(), &RepeatingTimer::started, this, [this, model] {
            const Stage* onStage = stage();
            if (onStage && !onStage->isActive()) {
                model->timer()->stop();
                _timePaused = true;
            }
        });
    }
    if (m_vm)
        wireShell();
}

// The children that follow the model and the edition constants.
void Lumeth::wireShell() {
    if (m_specificConstants) {
        m_header->setConstants(m_specificConstants);
        m_advertisingBar->setConstants(m_specificConstants);
        m_advertisingBar->setBannerSite(m_specificConstants->BANNER_URL());
    }
    if (m_pravikModel) {
        PravikModel* model = m_pravikModel;
        follow(m_header, model, &PravikModel::timeValueChanged,
               [header = m_header, model] { header->setTimeValue(model->timeValue()); });
        follow(m_questionLoadingBI, model, &PravikModel::loadingChanged,
               [overlay = m_questionLoadingBI, model] { overlay->setShown(model->loading()); });
    }
    applyCurrentView();
}

void Lumeth::init() {
    initializeHandler();
}

void Lumeth::initializeHandler() {
    if (Stage* onStage = stage())
        onStage->addEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this, &Lumeth::onKey);
    const auto storeRead = [this] {
        m_storeRead = true;
        loadConfigWhenReady();
    };
    if (m_store)
        m_store->whenPreloaded(this, storeRead);
    else
        storeRead();
}

// The first screen comes only after the window has shown the splash: nothing of the start may stand
// between the window's appearing and its first frame.
void Lumeth::loadConfigWhenReady() {
    if (!m_storeRead || m_configLoaded || !m_vm)
        return;
    if (m_splash && isVisible() && !m_splash->isPainted())
        return;
    m_configLoaded = true;
    m_dispatcher(LoadConfigMessage());
}

void Lumeth::navigationHandler(const NavigationMessage& message) {
    ViewStateChangeEvent change(QString::fromLatin1(ViewStateChangeEvent::MODIFY_VIEW),
                                message.navigationString, 0);
    KorvEventDispatcher::getInstance().dispatchEvent(change);
}

void Lumeth::currentViewChangeHandler(Event& event) {
    Q_UNUSED(event)
    // The next frame draws the first screen where the splash was.
    if (m_splash && currentView()) {
        // Much of what the start used once is freed by the first screen's first frame; the memory
        // is handed back after it.
        m_firstScreen = currentView();
        m_firstScreen->installEventFilter(this);
        m_splash->hide();
        m_splash->deleteLater();
        m_splash = nullptr;
    }
    followCurrentView();
    applyCurrentView();
    emit currentViewChanged();
}

bool Lumeth::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_firstScreen && event->type() == QEvent::Paint) {
        m_firstScreen->removeEventFilter(this);
        m_firstScreen = nullptr;
        QMetaObject::invokeMethod(
            this, [] { ProcessMemory::releaseFreed(); }, Qt::QueuedConnection);
    }
    return UIComponent::eventFilter(watched, event);
}

// The current screen's own notifications keep the bars in step while it stays current.
void Lumeth::followCurrentView() {
    m_viewBindings.bindTo(currentView(), [this](PravikView* view) {
        const auto apply = [this] { applyCurrentView(); };
        for (auto signal :
             {&PravikView::titleChanged, &PravikView::subtitleChanged, &PravikView::showTimeChanged,
              &PravikView::isHomeChanged, &PravikView::hideHeaderChanged, &PravikView::hideActionBarChanged})
            m_viewBindings.connect(view, signal, apply);
    });
}

void Lumeth::applyCurrentView() {
    PravikView* view = currentView();
    m_header->setTitle(view ? view->title() : QString());
    m_header->setSubtitle(view ? view->subtitle() : QString());
    m_header->setShowTime(view && view->showTime());
    m_header->setHome(view && view->isHome());
    m_header->setVisible(!(view && view->hideHeader()));
    m_actionBar->setButtonGroupContent(view ? view->actionBarContent() : QList<QWidget*>());
    m_actionBar->setVisible(!(view && view->hideActionBar()));
}

void Lumeth::onKey(KeyboardEvent& event) {
    if (!event.isBackKey())
        return;
    PravikView* view = currentView();
    if (!view || view->isLogin())
        return;
    event.preventDefault();
    if (!view->isHome())
        goHomeHandler();
    else
        m_dispatcher(LogoutMessage());
}

void Lumeth::goHomeHandler() {
    auto* alert = new FinishAlert();
    alert->setDestroyOnClose(true);
    alert->setMessage(uiText(QStringLiteral("finishalert.loseexam")));
    const QPointer<Lumeth> self(this);
    alert->addEventListener(QString::fromLatin1(PopUpEvent::CLOSE), this, QStringLiteral("loseExamClosed"),
                            [self, alert](Event& event) {
                                alert->removeEventListener(QString::fromLatin1(PopUpEvent::CLOSE),
                                                           self.data(), QStringLiteral("loseExamClosed"));
                                const auto* closed = dynamic_cast<PopUpEvent*>(&event);
                                if (self && closed && closed->data().toString() == FinishAlert::YES)
                                    self->m_dispatcher(NavigationMessage(Constants::NAVIGATION_CONFIG_VIEW));
                            });
    alert->open(this, true);
    PopUpManager::centerPopUp(alert);
}

void Lumeth::showErrorAdvisor(const ErrorMessage& message) {
    auto* alert = new ErrorAlert();
    alert->setDestroyOnClose(true);
    if (!message.errorMessage.isEmpty()) {
        alert->setSeverity(message.severity);
        alert->setMessage(message.errorMessage);
    }
    alert->open(this, true);
    PopUpManager::centerPopUp(alert);
}

void Lumeth::headerGoHomeHandler(Event& event) {
    Q_UNUSED(event)
    goHomeHandler();
}

void Lumeth::headerLogOutHandler(Event& event) {
    Q_UNUSED(event)
    m_dispatcher(LogoutMessage());
}

void Lumeth::deactivateHandler(Event& event) {
    Q_UNUSED(event)
    if (m_pravikModel && m_pravikModel->timer()->isRunning()) {
        m_pravikModel->timer()->stop();
        _timePaused = true;
    }
}

void Lumeth::activateHandler(Event& event) {
    Q_UNUSED(event)
    if (_timePaused && m_pravikModel) {
        m_pravikModel->timer()->start();
        _timePaused = false;
    }
}

} // namespace lumeth
