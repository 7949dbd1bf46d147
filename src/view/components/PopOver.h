#pragma once

#include "platform/ui/popups/Callout.h"

#include <QPointer>

namespace lumeth {

class Event;
class ItemList;
class KeyboardEvent;
class Stage;
class TapEvent;

// A callout pop-over that holds one list and closes itself by one rule, shared by the header's
// options menu and the set-up screen's count and difficulty pop-overs:
//  - each opening (each arrival on the stage) starts listening on the stage for taps and key
//    presses, anew;
//  - a tap whose target is neither the pop-over nor its owner closes it; a tap on the owner (the
//    very tap that opened it included) leaves it open; a tap seen after it closed only ends the
//    tap listening;
//  - the back key cancels its default action and closes it; other keys do nothing;
//  - a tap on the list, on an entry (which the list has just selected) or on its empty area,
//    closes it;
//  - closing stops both stage listeners, then closes with commit true and the list's selected
//    entry (none when nothing is selected) as the result.
// The list is made by the subclass, at construction or at the first opening (createList).
class PopOver : public Callout {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PopOver)

public:
    explicit PopOver(QWidget* parent = nullptr, const QString& styleName = {});
    ~PopOver() override;

    // Absent until the subclass made it.
    [[nodiscard]] ItemList* list() const { return m_list; }

protected:
    // Makes the list when the pop-over opens without one; the subclass calls setList() there.
    virtual void createList() {}
    // Takes the list in as the pop-over's content; once.
    void setList(ItemList* list);
    // Runs at every opening, once the stage listeners are in place.
    virtual void opened() {}

    virtual void onKey(KeyboardEvent& event);
    // The close step.
    virtual void back();

private:
    void onAddedToStage(Event& event);
    void onStageClick(TapEvent& event);
    void onListTap(Event& event);
    void stopListening();

    ItemList* m_list = nullptr;
    QPointer<Stage> m_stage;
};

} // namespace lumeth
