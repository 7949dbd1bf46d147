/*
 * Runs the pop-over from stage events: arrival on the stage leads to onAddedToStage, which
 * prepares the list and the listeners, and the closing gestures all meet in back(). m_stage
 * remembers where the listeners were registered, so they are removed from that same stage even if
 * the owner has moved since.
 */
#include "view/components/PopOver.h"

#include "platform/ui/lists/ItemList.h"
#include "platform/ui/Stage.h"

namespace lumeth {

PopOver::PopOver(QWidget* parent, const QString& styleName)
    : Callout(parent, styleName) {
    // The skin and its content group exist before the first opening shows the pop-over, so that
    // a list made at that opening shows inside them.
    static_cast<void>(contentGroup());
    addEventListener(QString::fromLatin1(Event::ADDED_TO_STAGE), this, &PopOver::onAddedToStage);
}

PopOver::~PopOver() {
    // The stage can outlive the pop-over and must not keep its handlers.
    stopListening();
}

void PopOver::setList(ItemList* list) {
    if (m_list || !list)
        return;
    m_list = list;
    m_list->addEventListener(QString::fromLatin1(ItemList::TAP), this, &PopOver::onListTap);
    addContent(m_list);
    // Made at the first opening, inside a pop-over already on show.
    m_list->show();
}

void PopOver::onAddedToStage(Event& event) {
    Q_UNUSED(event)
    if (!m_list)
        createList();
    // An earlier opening may have ended without back(), so its listeners are removed before new
    // ones are added.
    stopListening();
    // Without an owner there is no stage to listen on, so outside taps and the back key go
    // unheard.
    m_stage = owner() ? Stage::of(owner()) : nullptr;
    if (m_stage) {
        m_stage->addEventListener(QString::fromLatin1(TapEvent::CLICK), this, &PopOver::onStageClick);
        m_stage->addEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this, &PopOver::onKey);
    }
    opened();
}

void PopOver::onStageClick(TapEvent& event) {
    if (!isOpen()) {
        if (m_stage)
            m_stage->removeEventListener(QString::fromLatin1(TapEvent::CLICK), this, &PopOver::onStageClick);
        return;
    }
    if (event.hits(this) || (owner() && event.hits(owner())))
        return;
    back();
}

void PopOver::onKey(KeyboardEvent& event) {
    if (!event.isBackKey())
        return;
    event.preventDefault();
    back();
}

void PopOver::onListTap(Event& event) {
    Q_UNUSED(event)
    back();
}

void PopOver::back() {
    // The listeners go first, so nothing that happens during close() can come back here through
    // the stage.
    stopListening();
    close(true, m_list ? m_list->selectedItem() : QVariant());
}

void PopOver::stopListening() {
    if (!m_stage)
        return;
    m_stage->removeEventListener(QString::fromLatin1(TapEvent::CLICK), this, &PopOver::onStageClick);
    m_stage->removeEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this, &PopOver::onKey);
    m_stage = nullptr;
}

} // namespace lumeth
