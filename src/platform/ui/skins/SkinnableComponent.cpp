/*
 * Gives a widget a replaceable skin and passes it size, enabled, focus and style changes. The skin
 * is made lazily: the first size query, part lookup or polish reaches ensureSkin, and attachSkin
 * does the work for both first creation and replacement. Event handlers use m_skin directly and do
 * nothing without a skin, since attachSkin brings a new skin up to the current size, enabled flag
 * and state.
 */
#include "platform/ui/skins/SkinnableComponent.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/skins/Skin.h"
#include "platform/ui/skins/SkinFactory.h"

#include <QEvent>

namespace lumeth {

// No skin is made here, because overrides of createDefaultSkin and getCurrentSkinState cannot be
// reached from a base class constructor.
SkinnableComponent::SkinnableComponent(const QString& styleName, QWidget* parent, const QString& typeSelector)
    : QWidget(parent)
    , m_style(new StyleClient(styleName, this, typeSelector)) {
    connect(m_style, &StyleClient::styleChanged, this, &SkinnableComponent::onStyleChanged);
}

SkinnableComponent::~SkinnableComponent() = default;

QString SkinnableComponent::styleName() const {
    return m_style->styleName();
}

void SkinnableComponent::setStyleName(const QString& styleName) {
    m_style->setStyleName(styleName); // reaches onStyleChanged as a change of all styles
}

Skin* SkinnableComponent::skin() const {
    ensureSkin();
    return m_skin;
}

// Takes ownership: the skin is deleted when another replaces it. Passing null gives the choice
// back to the styles, replacing a present skin at once; if there is none yet, the next ensureSkin
// makes it.
void SkinnableComponent::setSkin(Skin* skin) {
    if (skin && skin == m_skin)
        return;
    if (skin) {
        attachSkin(skin, true);
        return;
    }
    m_explicitSkin = false;
    if (m_skin)
        attachSkin(nullptr, false);
}

QWidget* SkinnableComponent::skinPart(const QString& name) const {
    Skin* current = skin();
    return current ? current->skinPart(name) : nullptr;
}

QString SkinnableComponent::currentSkinState() const {
    Skin* current = skin();
    return current ? current->currentState() : QString();
}

void SkinnableComponent::invalidateSkinState() {
    // Nothing is lost by returning during an attach, as attachSkin applies the current state at
    // its end.
    if (!m_skin || m_attaching)
        return;
    const QString state = getCurrentSkinState();
    if (state == m_skin->currentState())
        return;
    m_skin->setCurrentState(state);
    emit skinStateChanged(state);
}

QSize SkinnableComponent::sizeHint() const {
    Skin* current = skin();
    return current ? current->measuredSize() : QWidget::sizeHint();
}

QSize SkinnableComponent::minimumSizeHint() const {
    Skin* current = skin();
    return current ? current->measuredMinimumSize() : QWidget::minimumSizeHint();
}

bool SkinnableComponent::hasHeightForWidth() const {
    Skin* current = skin();
    return current && current->hasHeightForWidth();
}

int SkinnableComponent::heightForWidth(int width) const {
    Skin* current = skin();
    return current ? current->heightForWidth(width) : -1;
}

QString SkinnableComponent::getCurrentSkinState() const {
    return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

Skin* SkinnableComponent::createDefaultSkin() const {
    return new Skin;
}

bool SkinnableComponent::event(QEvent* event) {
    // Polish comes before the widget is first shown, so the skin is there by then even if nobody
    // asked for a size.
    if (event->type() == QEvent::Polish)
        ensureSkin();
    return QWidget::event(event);
}

void SkinnableComponent::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_skin)
        m_skin->setGeometry(rect());
}

void SkinnableComponent::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && m_skin) {
        // Same order as in attachSkin: the skin learns the enabled flag before the state that goes
        // with it.
        m_skin->enabledChanged(isEnabled());
        invalidateSkinState();
    }
}

void SkinnableComponent::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (m_skin)
        m_skin->focusChanged(true);
}

void SkinnableComponent::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (m_skin)
        m_skin->focusChanged(false);
}

void SkinnableComponent::ensureSkin() const {
    // While attachSkin is between skins m_skin is null; without the second test a size query made
    // then would start another attach. Such callers get null from skin() and use their fallbacks.
    if (m_skin || m_attaching)
        return;
    const_cast<SkinnableComponent*>(this)->attachSkin(nullptr, false);
}

void SkinnableComponent::attachSkin(Skin* skin, bool explicitSkin) {
    m_attaching = true;
    if (m_skin) {
        m_skin->hide();
        // Deferred, so the old skin outlives a call that came from it. Clearing its host makes its
        // styles read as unset in the meantime.
        m_skin->deleteLater();
        m_skin->m_host = nullptr;
        m_skin = nullptr;
    }
    m_explicitSkin = explicitSkin;
    // Remembered as the styles name it, even if that class is unknown and the default skin steps
    // in; later style changes that keep the name then don't rebuild the skin.
    m_skinClass = styledSkinClass();
    if (!skin) {
        skin = SkinFactory::create(m_skinClass);
        if (!skin)
            skin = createDefaultSkin();
    }
    m_skin = skin;
    skin->attach(this);
    // The parts exist at this point, but neither the enabled flag nor a state has been applied
    // yet.
    skinAttached();
    skin->enabledChanged(isEnabled());
    m_attaching = false;
    const QString state = getCurrentSkinState();
    skin->setCurrentState(state);
    updateGeometry();
    update();
    // Emitted after every attach, even if the state has the same name as under the previous skin.
    emit skinStateChanged(state);
}

void SkinnableComponent::onStyleChanged(const QString& property) {
    if (!m_skin)
        return;
    // Only a changed class name rebuilds the skin, and never one given through setSkin. An empty
    // property stands for all styles, so it has to be checked for "skinClass" too.
    if ((property.isEmpty() || property == u"skinClass") && !m_explicitSkin &&
        styledSkinClass() != m_skinClass) {
        attachSkin(nullptr, false);
        return;
    }
    m_skin->styleChanged(property);
    updateGeometry();
}

QString SkinnableComponent::styledSkinClass() const {
    return m_style->text(QStringLiteral("skinClass"));
}

} // namespace lumeth
