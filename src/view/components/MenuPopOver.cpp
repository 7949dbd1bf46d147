/*
 * Builds the menu's list in the constructor and hands it to the base at once, so the base finds a
 * list at the first opening and does not ask for one. The list holds the option's constant, and
 * the label function turns it into display text.
 */
#include "view/components/MenuPopOver.h"

#include "platform/collections/ObservableList.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/lists/ItemList.h"
#include "utils/Constants.h"
#include "utils/LayoutUtils.h"
#include "view/components/MenuItemRenderer.h"

#include <memory>

namespace lumeth {

MenuPopOver::MenuPopOver(QWidget* parent)
    : PopOver(parent) {
    setObjectName(QStringLiteral("menuCallout"));
    auto* menu = new ItemList(QString(), this);
    menu->setObjectName(QStringLiteral("menuList"));
    menu->setLabelFunction([this](const QVariant& item) { return optionLabelFunction(item); });
    menu->setItemRendererFactory([] { return new MenuItemRenderer(); });
    menu->setRowHeight(int(LayoutUtils::getCalloutListItemHeight()));
    menu->setScrollingEnabled(false);
    menu->setDataProvider(
        std::make_shared<ObservableList<QString>>(QList<QString>{Constants::OPTION_LOG_OUT}));
    // The height is worked out for one row and scrolling is off, so a further entry would need a
    // larger count here.
    menu->setFixedSize(int(LayoutUtils::adjustToCurrentDPI(220)), int(LayoutUtils::getCalloutListHeight(1)));
    setList(menu);
}

MenuPopOver::~MenuPopOver() = default;

// The item's own string serves as the resource key.
QString MenuPopOver::optionLabelFunction(const QVariant& item) const {
    return uiText(item.toString());
}

void MenuPopOver::opened() {
    // Every opening starts with no entry chosen, so an earlier choice never comes back.
    list()->setSelectedIndex(-1);
}

} // namespace lumeth
