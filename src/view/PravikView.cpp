/*
 * Keeps the properties a screen shares with the shell and announces their changes by signals. The
 * text and flag setters go through one helper that stores and signals only a value that differs
 * from the stored one, so setting the same title twice notifies once. Wiring hands in the model
 * and then the dispatch function, and the action-bar buttons gather in a list in the order they
 * are made.
 */
#include "view/PravikView.h"

#include "model/PravikModel.h"
#include "platform/container/Injector.h"
#include "platform/ui/input/SkinnableButton.h"

#include <QSizePolicy>

namespace lumeth {

PravikView::PravikView(QWidget* parent)
    : UIComponent(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

PravikView::~PravikView() = default;

void PravikView::wire(Injector& injector) {
    // The model comes first, so a directly connected handler of pravikModelChanged runs before the
    // dispatch function is replaced.
    setPravikModel(injector.get<PravikModel>());
    m_dispatcher = injector.dispatcher();
}

void PravikView::setPravikModel(PravikModel* model) {
    if (m_pravikModel == model)
        return;
    m_pravikModel = model;
    emit pravikModelChanged();
}

SkinnableButton* PravikView::addActionBarButton(const QString& styleName, const QString& objectName,
                                                const QString& label, std::function<void()> onClick) {
    auto* button = new SkinnableButton(styleName, this);
    button->setObjectName(objectName);
    button->setLabel(label);
    // With this view as the context object, the connection ends when the view is destroyed.
    connect(button, &SkinnableButton::clicked, this, std::move(onClick));
    m_actionBarContent.append(button);
    return button;
}

namespace {
// The field is written before the signal goes out, so an observer that calls the getter reads the
// new value.
template <class T, class Signal> void assign(PravikView* view, T& field, const T& value, Signal changed) {
    if (field == value)
        return;
    field = value;
    emit(view->*changed)();
}
} // namespace

void PravikView::setTitle(const QString& title) {
    assign(this, m_title, title, &PravikView::titleChanged);
}

void PravikView::setSubtitle(const QString& subtitle) {
    assign(this, m_subtitle, subtitle, &PravikView::subtitleChanged);
}

void PravikView::setShowTime(bool showTime) {
    assign(this, m_showTime, showTime, &PravikView::showTimeChanged);
}

void PravikView::setIsHome(bool isHome) {
    assign(this, m_isHome, isHome, &PravikView::isHomeChanged);
}

void PravikView::setIsLogin(bool isLogin) {
    assign(this, m_isLogin, isLogin, &PravikView::isLoginChanged);
}

void PravikView::setHideHeader(bool hideHeader) {
    assign(this, m_hideHeader, hideHeader, &PravikView::hideHeaderChanged);
}

void PravikView::setHideActionBar(bool hideActionBar) {
    assign(this, m_hideActionBar, hideActionBar, &PravikView::hideActionBarChanged);
}

} // namespace lumeth
