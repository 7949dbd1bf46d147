#include "platform/ui/Stage.h"

#include "platform/ui/UIComponent.h"

// Placeholder: the stage's tree tracking, keys, taps and render come with the stage itself.

namespace lumeth {

Stage* Stage::of(const QWidget* widget) {
    Q_UNUSED(widget)
    return nullptr;
}

void Stage::requestRender(UIComponent* component) {
    Q_UNUSED(component)
}

} // namespace lumeth
