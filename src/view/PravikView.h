#pragma once

#include "platform/container/Dispatcher.h"
#include "platform/ui/UIComponent.h"

#include <QList>
#include <QString>

#include <functional>

namespace lumeth {

class Injector;
class PravikModel;
class SkinnableButton;

// The base of every screen: what the shell needs to know of it (its header texts, its flags and its
// action-bar buttons) and what the container hands it while it is shown (the model and the dispatch
// function). A screen fills its parent. Every field but the dispatch function and the action-bar
// buttons notifies its observers when it is set to another value.
class PravikView : public UIComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PravikView)

public:
    explicit PravikView(QWidget* parent = nullptr);
    ~PravikView() override;

    // Wired by the container each time the screen arrives in the display; a screen that registers
    // message handlers overrides this and calls the base first.
    virtual void wire(Injector& injector);
    virtual void init() {}

    [[nodiscard]] PravikModel* pravikModel() const { return m_pravikModel; }
    void setPravikModel(PravikModel* model);
    [[nodiscard]] const Dispatcher& dispatcher() const { return m_dispatcher; }

    [[nodiscard]] const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    [[nodiscard]] const QString& subtitle() const { return m_subtitle; }
    void setSubtitle(const QString& subtitle);

    [[nodiscard]] bool showTime() const { return m_showTime; }
    void setShowTime(bool showTime);
    [[nodiscard]] bool isHome() const { return m_isHome; }
    void setIsHome(bool isHome);
    [[nodiscard]] bool isLogin() const { return m_isLogin; }
    void setIsLogin(bool isLogin);
    [[nodiscard]] bool hideHeader() const { return m_hideHeader; }
    void setHideHeader(bool hideHeader);
    [[nodiscard]] bool hideActionBar() const { return m_hideActionBar; }
    void setHideActionBar(bool hideActionBar);

    // The buttons of the shell's action bar while this screen is current; the screen owns them.
    // Read when the screen becomes current: by default those the screen added, in their order.
    [[nodiscard]] virtual QList<QWidget*> actionBarContent() const { return m_actionBarContent; }

signals:
    void pravikModelChanged();
    void titleChanged();
    void subtitleChanged();
    void showTimeChanged();
    void isHomeChanged();
    void isLoginChanged();
    void hideHeaderChanged();
    void hideActionBarChanged();

protected:
    // Makes a button of the screen's action bar, after those made before, with its skin style, its
    // object name and its label; a tap runs onClick. Made from the screen's construction, since the
    // shell reads the bar's buttons when the screen becomes current, and not hidden: the bar keeps a
    // button that its owner hid hidden.
    SkinnableButton* addActionBarButton(const QString& styleName, const QString& objectName,
                                        const QString& label, std::function<void()> onClick);

private:
    PravikModel* m_pravikModel = nullptr;
    Dispatcher m_dispatcher;
    QString m_title;
    QString m_subtitle;
    bool m_showTime = false;
    bool m_isHome = false;
    bool m_isLogin = false;
    bool m_hideHeader = false;
    bool m_hideActionBar = false;
    QList<QWidget*> m_actionBarContent;
};

} // namespace lumeth
