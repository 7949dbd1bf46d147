/*
 * Binds a skin to its host and routes the host's state, size and styles to the virtual hooks
 * subclasses override. attach builds the parts and lays them out once; later resizes and
 * invalidateDisplayList repeat only the layout.
 */
#include "platform/ui/skins/Skin.h"

#include "platform/style/StyleClient.h"
#include "platform/style/StyleValue.h"
#include "platform/ui/skins/SkinnableComponent.h"

#include <QPainter>

namespace lumeth {

Skin::Skin()
    : CompositingGroup(nullptr) {
    // The host takes the pointer; parts that need input (a text field) turn this off for the skin.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Skin::~Skin() = default;

void Skin::attach(SkinnableComponent* host) {
    m_host = host;
    setParent(host);
    setGeometry(host->rect());
    createChildren();
    // Set only now that the parts exist: until then resizeEvent and invalidateDisplayList skip
    // layoutContents, whose overrides may use the parts unchecked.
    m_attached = true;
    layoutContents(width(), height());
    // Changing the parent hides a widget, so it has to be shown again.
    show();
}

void Skin::setCurrentState(const QString& state) {
    // Stored before applyState, so that overrides can read the new state through currentState().
    m_currentState = state;
    applyState(state);
    if (m_completesAtOnce)
        emit stateChangeComplete();
}

QWidget* Skin::skinPart(const QString& name) const {
    return findChild<QWidget*>(name);
}

QVariant Skin::getStyle(const QString& property) const {
    StyleClient* client = styleClient();
    return client ? client->getStyle(property) : QVariant();
}

quint32 Skin::getStyleRgb(const QString& property) const {
    return StyleValue::toRgb(getStyle(property));
}

StyleClient* Skin::styleClient() const {
    return m_host ? &m_host->styleClient() : nullptr;
}

int Skin::heightForWidth(int) const {
    return measuredSize().height();
}

void Skin::invalidateDisplayList() {
    if (!m_attached)
        return;
    layoutContents(width(), height());
    update();
}

void Skin::paintGroup(QPainter& painter) {
    drawBackground(painter, width(), height());
}

void Skin::resizeEvent(QResizeEvent*) {
    if (m_attached)
        layoutContents(width(), height());
}

} // namespace lumeth
