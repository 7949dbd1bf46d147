/*
 * Builds the sign-in screen, places its parts by hand and turns taps into messages or a call to
 * the system browser. wire() brings the constants and the credential store and has to come before
 * the first init(), which reads that store. A layout pass works from the bottom edge upwards and
 * ends with the input group, whose y is either restingY() or raisedY(), as _moved says. Keyboard
 * events flip _moved through startMove(), which swaps the live group for a snapshot; moveUp then
 * drives placeSnapshot(), and moveUp_effectEndHandler() swaps the group back in. A snapshot that
 * is a child of the screen marks a move under way.
 */
#include "view/LoginView.h"

#include "commands/LoadConfigCommand.h"
#include "messages/LoginMessage.h"
#include "messages/NavigationMessage.h"
#include "platform/container/Injector.h"
#include "platform/device/DeviceInfo.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/store/EncryptedLocalStore.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/input/SelectableButton.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/input/SkinnableTextInput.h"
#include "platform/ui/input/SoftKeyboard.h"
#include "platform/ui/StyledLabel.h"
#include "platform/ui/SystemBrowser.h"
#include "skin/ImageAssets.h"
#include "utils/BitmapUtils.h"
#include "utils/Constants.h"
#include "utils/FixDeviceStyles.h"
#include "utils/ISpecificConstants.h"
#include "utils/LayoutUtils.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QUrl>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>

namespace lumeth {

namespace {

// The screen's own gaps per class (device pixels).
int gap() {
    // Only the first of the four classes tells old phones apart: 6 there, 10 on the others.
    return LayoutUtils::ofDensityClass(FixDeviceStyles::isOldSmartphone() ? 6 : 10, 12, 16, 24);
}

} // namespace

LoginView::LoginView(QWidget* parent)
    : PravikView(parent) {
    setObjectName(Constants::LOGIN_SCREEN);
    setHideActionBar(true);
    setHideHeader(true);
    setIsLogin(true);

    // 1. The input group.
    m_inputContainer = new UIComponent(this);
    m_inputContainer->setObjectName(QStringLiteral("inputContainer"));
    auto* column = new QVBoxLayout(m_inputContainer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap());
    m_logo = new BitmapImage(m_inputContainer);
    m_logo->setObjectName(QStringLiteral("logo"));
    column->addWidget(m_logo, 0, Qt::AlignHCenter);
    m_logoSpacer = new QWidget(m_inputContainer);
    m_logoSpacer->setObjectName(QStringLiteral("logoSpacer"));
    m_logoSpacer->setFixedHeight(int(LayoutUtils::getLoginVPaddings()) / 2);
    column->addWidget(m_logoSpacer);
    m_userTI = new SkinnableTextInput(QStringLiteral("textInput"), m_inputContainer);
    m_userTI->setObjectName(QStringLiteral("userTI"));
    m_userTI->setPrompt(uiText("login.user.prompt"));
    column->addWidget(m_userTI);
    m_passwordTI = new SkinnableTextInput(QStringLiteral("textInput"), m_inputContainer);
    m_passwordTI->setObjectName(QStringLiteral("passwordTI"));
    m_passwordTI->setPrompt(uiText("login.password.prompt"));
    m_passwordTI->setDisplayAsPassword(true);
    column->addWidget(m_passwordTI);
    m_persistChkBox = new SelectableButton(QStringLiteral("checkBox"), m_inputContainer);
    m_persistChkBox->setObjectName(QStringLiteral("persistChkBox"));
    m_persistChkBox->setLabel(uiText("login.remember"));
    column->addWidget(m_persistChkBox, 0, Qt::AlignLeft);
    m_loginButton = new SkinnableButton(QStringLiteral("loginBtn"), m_inputContainer);
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    m_loginButton->setLabel(uiText("login.signin"));
    column->addWidget(m_loginButton);

    // 2. The footer picture.
    m_footerBkg = new BitmapImage(this);
    m_footerBkg->setObjectName(QStringLiteral("footerBkg"));
    m_footerBkg->setSource(DensityBitmapSource(ImageAssets::LOGIN_FOOTER_160, ImageAssets::LOGIN_FOOTER_240,
                                               ImageAssets::LOGIN_FOOTER_320, ImageAssets::LOGIN_FOOTER_480));

    // 3. The guest button, 4. the site link.
    m_guestButton = new SkinnableButton(QStringLiteral("guestBtn"), this);
    m_guestButton->setObjectName(QStringLiteral("guestButton"));
    m_guestButton->setLabel(uiText("login.guest"));
    m_siteLink = new StyledLabel(QStringLiteral("loginLink"), this, uiText("login.site"));
    m_siteLink->setObjectName(QStringLiteral("siteLink"));
    m_siteLink->setAlignment(Qt::AlignCenter);
    m_siteLink->setCursor(Qt::PointingHandCursor);
    m_siteLink->installEventFilter(this);

    connect(m_loginButton, &SkinnableButton::clicked, this, [this] { loginHandler(); });
    connect(m_guestButton, &SkinnableButton::clicked, this, [this] { guestHandler(); });

    const QString activating = QString::fromLatin1(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING);
    const QString deactivate = QString::fromLatin1(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE);
    // The screen and both inputs share one deactivate handler. If one closing of the keyboard
    // reaches it twice, the second call finds _moved already false and returns.
    for (SkinnableTextInput* input : {m_userTI, m_passwordTI}) {
        input->addEventListener(activating, this, &LoginView::softKeyboardActivatingHandler);
        input->addEventListener(deactivate, this, &LoginView::softKeyboardDeactivateHandler);
    }
    addEventListener(deactivate, this, &LoginView::softKeyboardDeactivateHandler);

    // The screen comes before its inputs in the focus chain, so that an activated window gives
    // the focus to the screen, not to an input that would call the keyboard. It takes no focus
    // from taps: a tap on a button leaves the keyboard (and the group) where they are.
    setFocusPolicy(Qt::TabFocus);

    addEventListener(QString::fromLatin1(UIComponent::REMOVED_FROM_STAGE), this,
                     &LoginView::removedFromStageHandler);

    m_moveUp = new QVariantAnimation(this);
    m_moveUp->setObjectName(QStringLiteral("moveUp"));
    m_moveUp->setDuration(kMoveDuration);
    m_moveUp->setEasingCurve(QEasingCurve::OutCubic);
    // The animation carries a bare y instead of driving a widget's property, because each move
    // makes a new snapshot widget. Its start and end values are set in startMove(), when the
    // layout is known.
    connect(m_moveUp, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& y) { placeSnapshot(y.toInt()); });
    connect(m_moveUp, &QAbstractAnimation::finished, this, [this] { moveUp_effectEndHandler(); });
}

LoginView::~LoginView() {
    // The animation is a child object and would outlive this class's own members, so it is stopped
    // while placeSnapshot() can still run.
    m_moveUp->stop();
    // A detached snapshot has no parent to delete it. One still on the screen is a child and goes
    // with it, and this pointer is null then.
    delete m_detachedSnapshot;
}

void LoginView::wire(Injector& injector) {
    PravikView::wire(injector);
    m_specificConstants = injector.get<ISpecificConstants>(QStringLiteral("specificConstants"));
    m_store = injector.get<EncryptedLocalStore>();
    setLogoSources();
}

void LoginView::init() {
    PravikView::init();
    if (m_filled)
        return;
    // Set before the store is read, so the fill is tried once: a later init() does not overwrite
    // what the student has typed.
    m_filled = true;
    fillFromStore();
}

void LoginView::setLogoSources() {
    if (!m_specificConstants)
        return;
    // Old phones have a logo of their own in the lowest class; other devices of that class take
    // the 240 picture.
    const QString at160 = FixDeviceStyles::isOldSmartphone() ? m_specificConstants->LOGO_LOGIN_160_OLD()
                                                             : m_specificConstants->LOGO_LOGIN_240();
    m_logoBitmapSource =
        DensityBitmapSource(at160, m_specificConstants->LOGO_LOGIN_240(),
                            m_specificConstants->LOGO_LOGIN_320(), m_specificConstants->LOGO_LOGIN_480());
    m_logo->setSource(m_logoBitmapSource);
    // The logo's size decides how tall the group is, so a new source needs a new layout pass.
    invalidateDisplayList();
}

void LoginView::fillFromStore() {
    if (!m_store)
        return;
    const std::optional<QByteArray> user = m_store->item(LoadConfigCommand::USER_ITEM);
    const std::optional<QByteArray> password = m_store->item(LoadConfigCommand::PASSWORD_ITEM);
    // Both items must be there; with just one, the inputs and the box stay untouched.
    if (!user || !password)
        return;
    m_userTI->setText(QString::fromUtf8(*user));
    m_passwordTI->setText(QString::fromUtf8(*password));
    // Ticked along with the fill, so that signing in again unchanged sends the remember flag as
    // true.
    m_persistChkBox->setSelected(true);
}

void LoginView::loginHandler() {
    dispatcher()(LoginMessage(m_userTI->text(), m_passwordTI->text(), m_persistChkBox->isSelected()));
}

void LoginView::guestHandler() {
    dispatcher()(NavigationMessage(Constants::NAVIGATION_CONFIG_VIEW));
}

void LoginView::siteLinkHandler() {
    if (m_specificConstants)
        SystemBrowser::open(QUrl(m_specificConstants->SITE_URL()));
}

bool LoginView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_siteLink && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        // A release counts as a tap only with the left button and inside the label, so dragging
        // off the link before letting go cancels it.
        if (release->button() == Qt::LeftButton && m_siteLink->rect().contains(release->position().toPoint()))
            siteLinkHandler();
    }
    return PravikView::eventFilter(watched, event);
}

int LoginView::groupHeight() const {
    QLayout* column = m_inputContainer->layout();
    // Measured for the width the group is going to have, not the one it has now, so the result
    // holds before the group is resized.
    const int width = std::max(0, this->width() - 2 * int(LayoutUtils::getLoginHPaddings()));
    return column->hasHeightForWidth() ? column->heightForWidth(width) : column->sizeHint().height();
}

int LoginView::restingY() const {
    const int vPad = int(LayoutUtils::getLoginVPaddings());
    // Reads the guest button's current position, so that button must be placed first. With the
    // button at 400, a gap of 16 and a group 300 tall, the group rests at (384 - 300) / 2 = 42; a
    // group 360 tall gives 12, and an inset of 20 wins.
    const int above = m_guestButton->y() - gap();
    return std::max(vPad, (above - groupHeight()) / 2);
}

int LoginView::raisedY() const {
    // The user name input comes up to the top inset and the logo goes out of sight above it, all
    // of it: where the inset is taller than the room between logo and input (the small old
    // phone), the input comes up further rather than leave a sliver of the logo at the top.
    const int vPad = int(LayoutUtils::getLoginVPaddings());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With the logo ending at
    // 90 and the input at 120 in the group, an inset of 20 gives min(-100, -90) = -100 and puts
    // the input at 20; an inset of 40 gives min(-80, -90) = -90 and puts it at 30.
    const int logoBottom = m_logo->geometry().bottom() + 1;
    return std::min({restingY(), vPad - m_userTI->y(), -logoBottom});
}

void LoginView::updateDisplayList(int width, int height) {
    PravikView::updateDisplayList(width, height);
    const int hPad = int(LayoutUtils::getLoginHPaddings());
    const int inner = std::max(0, width - 2 * hPad);
    const int space = gap();

    const QSize footer = m_footerBkg->sizeHint();
    // Scaled to the full width with its proportions kept: 320 x 80 becomes 120 high on a width of
    // 480. The test avoids a division by zero while there is no picture.
    const int footerHeight = footer.width() > 0 ? footer.height() * width / footer.width() : 0;
    m_footerBkg->setGeometry(0, height - footerHeight, width, footerHeight);
    const int linkHeight = m_siteLink->sizeHint().height();
    const int linkY = height - footerHeight - space - linkHeight;
    m_siteLink->setGeometry(space, linkY, std::max(0, width - 2 * space), linkHeight);
    // The guest button is as wide as the group, or as its label where the group is narrower.
    const QSize guest = m_guestButton->sizeHint();
    const int guestHeight = guest.height();
    const int guestWidth = std::min(std::max(inner, guest.width() + 2 * space), width - 2 * space);
    m_guestButton->setGeometry((width - guestWidth) / 2, linkY - space / 2 - guestHeight, guestWidth,
                               guestHeight);

    // Passes all that is taken from the guest button's top down, plus a gap: with a height of 480,
    // the button at 380 and a gap of 10, that is 110.
    fitGroup(height - (linkY - space / 2 - guestHeight) + space);
    // Measured after fitGroup(), which may have hidden the spacer or shrunk the logo.
    const int groupTall = groupHeight();
    m_inputContainer->resize(inner, groupTall);
    // Applies the column at once: raisedY() reads the positions of the logo and the user name
    // input, which would otherwise be those of the previous pass.
    m_inputContainer->layout()->activate();
    // The group stays where the last move left it; a move in progress places the snapshot.
    if (m_moveUp->state() != QAbstractAnimation::Running)
        m_inputContainer->move(hPad, _moved ? raisedY() : restingY());
    // Keeps the snapshot's y and only takes over the new width.
    if (_inputContainerBitmap && _inputContainerBitmap->parentWidget() == this)
        placeSnapshot(_inputContainerBitmap->y());
}

// On a short screen the group gives up the spacer, then as much of the logo's height as it
// must (down to half), so that it fits above the guest button with its insets.
void LoginView::fitGroup(int below) {
    // Never wider than the group.
    const int inner = std::max(0, width() - 2 * int(LayoutUtils::getLoginHPaddings()));
    // Each pass starts again from the logo's size hint with the spacer shown, so the group gets
    // its full size back when the screen grows.
    QSize logo = m_logo->sizeHint();
    if (logo.width() > inner && logo.width() > 0)
        logo = QSize(inner, logo.height() * inner / logo.width());
    m_logo->setFixedSize(logo);
    m_logoSpacer->show();
    const int room = height() - below - 2 * int(LayoutUtils::getLoginVPaddings());
    int excess = groupHeight() - room;
    if (excess <= 0)
        return;
    m_logoSpacer->hide();
    // Measured again, since a hidden widget takes no room in the column and the spacer alone may
    // have been enough.
    excess = groupHeight() - room;
    if (excess <= 0 || logo.height() <= 0)
        return;
    // A logo 100 high with 30 too many is scaled by 0.7. With 70 too many the floor of 0.5
    // applies, and the group stays 20 too tall.
    const double scale = std::max(0.5, double(logo.height() - excess) / logo.height());
    m_logo->setFixedSize(int(logo.width() * scale), int(logo.height() * scale));
}

void LoginView::placeSnapshot(int y) {
    if (!_inputContainerBitmap)
        return;
    const int hPad = int(LayoutUtils::getLoginHPaddings());
    _inputContainerBitmap->setGeometry(hPad, y, std::max(0, width() - 2 * hPad),
                                       _inputContainerBitmap->height());
}

void LoginView::softKeyboardActivatingHandler(SoftKeyboardEvent& event) {
    // Going from one input to the other while the group is up starts no second move.
    if (_moved)
        return;
    // The target is an event dispatcher, not a QObject, so it is cast to a widget first. If it is
    // no text input, the pointer is null and the end of the move sets no focus.
    _focusedInput = qobject_cast<SkinnableTextInput*>(dynamic_cast<QWidget*>(event.target()));
    startMove(/*forward=*/true);
    // Set after startMove(), which hides the group and so takes the focus from the input: a
    // deactivate event arriving during that call still finds _moved false and is ignored.
    _moved = true;
}

void LoginView::softKeyboardDeactivateHandler(SoftKeyboardEvent& event) {
    bool skip = false;
    // On iOS the group stays where it is while a move plays, or when the event's related object is
    // a line edit, as when the focus passes between the inputs. Elsewhere a deactivation brings a
    // raised group down.
    if (DeviceInfo::runtimeVersion().contains(QLatin1String("IOS"))) {
        const bool playing = _inputContainerBitmap && _inputContainerBitmap->parentWidget() == this;
        skip = playing || qobject_cast<QLineEdit*>(event.relatedObject()) != nullptr;
    }
    if (!_moved || skip)
        return;
    startMove(/*forward=*/false);
    _moved = false;
}

void LoginView::startMove(bool forward) {
    const bool playing = m_moveUp->state() == QAbstractAnimation::Running;
    // During a move the live group is hidden and keeps its old place, so the snapshot's y is the
    // one the student sees.
    const int from = playing && _inputContainerBitmap ? _inputContainerBitmap->y() : m_inputContainer->y();
    // A move that turns back mid-way: its snapshot leaves the screen now, once, and the new one
    // goes on from where it was.
    if (playing && _inputContainerBitmap)
        delete _inputContainerBitmap.data();
    // Clears the snapshot left by a finished move. The pointer is reset because the destructor
    // deletes it too.
    delete m_detachedSnapshot;
    m_detachedSnapshot = nullptr;

    // The picture is taken before the group is hidden further down. setParent() leaves a widget
    // hidden, so show() has to follow it.
    QWidget* snapshot = BitmapUtils::render(m_inputContainer);
    snapshot->setObjectName(QStringLiteral("inputContainerBitmap"));
    snapshot->setParent(this);
    _inputContainerBitmap = snapshot;
    placeSnapshot(from);
    snapshot->show();
    snapshot->raise();
    m_inputContainer->hide();

    // Start is always the resting place and end the raised one; only the direction differs.
    m_moveUp->setStartValue(restingY());
    m_moveUp->setEndValue(raisedY());
    m_moveUp->setDirection(forward ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    // A running move just changes direction and goes on from its current time: turned back after
    // 100 ms, it needs 100 ms to return. Started from a stop, a backward move begins at the end
    // value.
    if (!playing)
        m_moveUp->start();
}

// The keyboard goes with the screen: the group rests when the screen comes back.
void LoginView::removedFromStageHandler(Event& event) {
    // Events that come from another dispatcher, such as a child, do not reset the screen.
    if (event.target() != static_cast<EventDispatcher*>(this))
        return;
    // Stopping mid-way does not emit finished, so the swap back to the live group is done by hand
    // below.
    m_moveUp->stop();
    // The parent test leaves a detached snapshot alone: m_detachedSnapshot owns that one, and
    // deleting it here would leave that pointer dangling.
    if (_inputContainerBitmap && _inputContainerBitmap->parentWidget() == this)
        delete _inputContainerBitmap.data();
    _moved = false;
    m_inputContainer->show();
    m_inputContainer->move(m_inputContainer->x(), restingY());
}

void LoginView::moveUp_effectEndHandler() {
    QWidget* snapshot = _inputContainerBitmap;
    if (!snapshot || snapshot->parentWidget() != this)
        return;
    // The group takes over the exact place where its picture stopped, so the swap does not show as
    // a jump.
    m_inputContainer->move(m_inputContainer->x(), snapshot->y());
    m_inputContainer->show();
    // Comes after show(), as a hidden input cannot hold the focus. If this calls the keyboard once
    // more, the activating handler returns because _moved is set. After a move down no focus is
    // given.
    if (_moved && _focusedInput)
        _focusedInput->setFocus(Qt::OtherFocusReason);
    // Off the screen; kept until the next move.
    snapshot->hide();
    // Without a parent the snapshot no longer counts as a move under way, although
    // _inputContainerBitmap still points to it; from here on m_detachedSnapshot has to free it.
    snapshot->setParent(nullptr);
    m_detachedSnapshot = snapshot;
}

} // namespace lumeth
