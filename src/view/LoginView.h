#pragma once

#include "platform/ui/images/DensityBitmapSource.h"
#include "view/PravikView.h"

#include <QPointer>

class QVariantAnimation;

namespace lumeth {

class BitmapImage;
class EncryptedLocalStore;
class Event;
class ISpecificConstants;
class SelectableButton;
class SkinnableButton;
class SkinnableTextInput;
class SoftKeyboardEvent;
class StyledLabel;
class UIComponent;

// The first screen: the student signs in with the campus account (optionally remembered), goes on
// as a guest, or opens the maker's site. Children, in this order: the input group (logo, spacer,
// user name, password, remember box, login button), the footer picture, the guest button and the
// site link, placed by position so that the input group keeps the y the screen gives it.
//
// While the soft keyboard is up the input group rests higher; it gets there (and back) as a still
// picture of itself that moveUp slides, while the live group is hidden.
class LoginView final : public PravikView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginView)

public:
    // How long moveUp takes, either way.
    static constexpr int kMoveDuration = 300;

    explicit LoginView(QWidget* parent = nullptr);
    ~LoginView() override;

    void wire(Injector& injector) override;
    // The first one fills the inputs from the stored credentials.
    void init() override;

    [[nodiscard]] UIComponent* inputContainer() const { return m_inputContainer; }
    [[nodiscard]] BitmapImage* logo() const { return m_logo; }
    [[nodiscard]] QWidget* logoSpacer() const { return m_logoSpacer; }
    [[nodiscard]] SkinnableTextInput* userTI() const { return m_userTI; }
    [[nodiscard]] SkinnableTextInput* passwordTI() const { return m_passwordTI; }
    [[nodiscard]] SelectableButton* persistChkBox() const { return m_persistChkBox; }
    [[nodiscard]] SkinnableButton* loginButton() const { return m_loginButton; }
    [[nodiscard]] BitmapImage* footerBkg() const { return m_footerBkg; }
    [[nodiscard]] SkinnableButton* guestButton() const { return m_guestButton; }
    [[nodiscard]] StyledLabel* siteLink() const { return m_siteLink; }

    [[nodiscard]] const DensityBitmapSource& logoBitmapSource() const { return m_logoBitmapSource; }
    // The snapshot of the last move; a child of the screen only while that move plays.
    [[nodiscard]] QWidget* inputContainerBitmap() const { return _inputContainerBitmap; }
    [[nodiscard]] bool moved() const { return _moved; }
    [[nodiscard]] QVariantAnimation* moveUp() const { return m_moveUp; }
    // The input group's y at rest and while the keyboard is up.
    [[nodiscard]] int restingY() const;
    [[nodiscard]] int raisedY() const;

    void softKeyboardActivatingHandler(SoftKeyboardEvent& event);
    void softKeyboardDeactivateHandler(SoftKeyboardEvent& event);
    void moveUp_effectEndHandler();

protected:
    void updateDisplayList(int width, int height) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void removedFromStageHandler(Event& event);
    void setLogoSources();
    void fillFromStore();
    void loginHandler();
    void guestHandler();
    void siteLinkHandler();
    // Puts a fresh snapshot of the group in its place and plays moveUp towards the raised place
    // (forward) or the resting one.
    void startMove(bool forward);
    void placeSnapshot(int y);
    // below: the height taken under the group (the guest button, link and footer, with a gap).
    void fitGroup(int below);
    [[nodiscard]] int groupHeight() const;

    const ISpecificConstants* m_specificConstants = nullptr;
    EncryptedLocalStore* m_store = nullptr;
    bool m_filled = false;

    UIComponent* m_inputContainer = nullptr;
    BitmapImage* m_logo = nullptr;
    QWidget* m_logoSpacer = nullptr;
    SkinnableTextInput* m_userTI = nullptr;
    SkinnableTextInput* m_passwordTI = nullptr;
    SelectableButton* m_persistChkBox = nullptr;
    SkinnableButton* m_loginButton = nullptr;
    BitmapImage* m_footerBkg = nullptr;
    SkinnableButton* m_guestButton = nullptr;
    StyledLabel* m_siteLink = nullptr;
    DensityBitmapSource m_logoBitmapSource;

    QPointer<QWidget> _inputContainerBitmap;
    QPointer<SkinnableTextInput> _focusedInput;
    bool _moved = false;
    QVariantAnimation* m_moveUp = nullptr;
    // The last snapshot once its move ended: off the screen, owned here until the next move.
    QWidget* m_detachedSnapshot = nullptr;
};

} // namespace lumeth
