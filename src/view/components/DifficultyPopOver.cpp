/*
 * Offers the difficulty levels in a list and keeps the chosen value apart from it, because the
 * value can be set before the list exists. createList() selects the stored value in the new list,
 * and setValue() later updates both.
 */
#include "view/components/DifficultyPopOver.h"

#include "platform/ui/lists/ItemList.h"
#include "utils/LayoutUtils.h"
#include "view/renderers/IconListItemRenderer.h"

namespace lumeth {

DifficultyPopOver::DifficultyPopOver(QWidget* parent)
    : PopOver(parent)
    , _difficultyAC(std::make_shared<ObservableList<QString>>(QList<QString>{
          QStringLiteral("difficultyLow"), QStringLiteral("difficultyMedium"), QStringLiteral("difficultyHigh")})) {
    setObjectName(QStringLiteral("difficultyCallout"));
}

DifficultyPopOver::~DifficultyPopOver() = default;

void DifficultyPopOver::setValue(const QString& value) {
    // Done before the equality test, so that setting the same value again still puts a list whose
    // selection has moved back on it.
    if (ItemList* levels = list())
        levels->setSelectedItem(value);
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
}

void DifficultyPopOver::createList() {
    auto* levels = new ItemList(QString(), this);
    levels->setObjectName(QStringLiteral("difficultyList"));
    levels->setItemRendererFactory([] { return new IconListItemRenderer(); });
    levels->setRowHeight(int(LayoutUtils::getCalloutListItemHeight()));
    levels->setScrollingEnabled(false);
    levels->setDataProvider(_difficultyAC);
    levels->setSelectedItem(m_value);
    int width = 0;
    // This renderer only measures: it takes each level in turn, and the widest size hint becomes
    // the list's width.
    IconListItemRenderer probe;
    for (const QString& level : *_difficultyAC) {
        probe.setData(level);
        width = std::max(width, probe.sizeHint().width());
    }
    // With scrolling off, the height has to hold all the rows.
    levels->setFixedSize(width, int(LayoutUtils::getCalloutListHeight(unsigned(_difficultyAC->size()))));
    setList(levels);
}

} // namespace lumeth
