#include "view/components/MenuPopOver.h"

#include "platform/collections/ObservableList.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/Stage.h"
#include "utils/Constants.h"
#include "utils/LayoutUtils.h"
#include "view/components/MenuItemRenderer.h"

#include <memory>

namespace lumeth {

MenuPopOver::MenuPopOver(QWidget* parent)
    : Callout(parent) {
    setObjectName(QStringLiteral("menuCallout"));
    m_list = new ItemList(QString(), this);
    m_list->setObjectName(QStringLiteral("menuList"));
    m_list->setLabelFunction([this](const QVariant& item) { return optionLabelFunction(item); });
    m_list->setItemRendererFactory([] { return new MenuItemRenderer(); });
    m_list->setRowHeight(int(LayoutUtils::getCalloutListItemHeight()));
    m_list->setScrollingEnabled(false);
    m_list->setDataProvider(std::make_shared<ObservableList<QString>>(QList<QString>{Constants::OPTION_LOG_OUT}));
    m_list->setFixedSize(int(LayoutUtils::adjustToCurrentDPI(220)), int(LayoutUtils::getCalloutListHeight(1)));
    m_list->addEventListener(QString::fromLatin1(ItemList::TAP), this, &MenuPopOver::onListTap);
    addContent(m_list);
    addEventListener(QString::fromLatin1(Event::ADDED_TO_STAGE), this, &MenuPopOver::onAddedToStage);
}

MenuPopOver::~MenuPopOver() {
    stopListening();
}

QString MenuPopOver::optionLabelFunction(const QVariant& item) const {
    return ResourceBundle::text(QStringLiteral("pravik"), item.toString());
}

void MenuPopOver::onAddedToStage(Event& event) {
    Q_UNUSED(event)
    stopListening();
    m_stage = owner() ? Stage::of(owner()) : nullptr;
    if (m_stage) {
        m_stage->addEventListener(QString::fromLatin1(TapEvent::CLICK), this, &MenuPopOver::onStageClick);
        m_stage->addEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this, &MenuPopOver::onKey);
    }
    // Every opening starts with no entry chosen, so an earlier choice never comes back.
    if (m_list)
        m_list->setSelectedIndex(-1);
}

void MenuPopOver::onStageClick(TapEvent& event) {
    if (!isOpen()) {
        if (m_stage)
            m_stage->removeEventListener(QString::fromLatin1(TapEvent::CLICK), this, &MenuPopOver::onStageClick);
        return;
    }
    if (event.hits(this) || (owner() && event.hits(owner())))
        return;
    back();
}

void MenuPopOver::onKey(KeyboardEvent& event) {
    if (!event.isBackKey())
        return;
    event.preventDefault();
    back();
}

void MenuPopOver::onListTap(Event& event) {
    Q_UNUSED(event)
    back();
}

void MenuPopOver::back() {
    stopListening();
    close(true, m_list ? m_list->selectedItem() : QVariant());
}

void MenuPopOver::stopListening() {
    if (!m_stage)
        return;
    m_stage->removeEventListener(QString::fromLatin1(TapEvent::CLICK), this, &MenuPopOver::onStageClick);
    m_stage->removeEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this, &MenuPopOver::onKey);
    m_stage = nullptr;
}

} // namespace lumeth
