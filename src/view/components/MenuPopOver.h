#pragma once

#include "platform/ui/Callout.h"

#include <QPointer>

namespace lumeth {

class Event;
class ItemList;
class KeyboardEvent;
class Stage;
class TapEvent;

// The header's options menu: a pop-over with one entry, log out. Each opening starts with nothing
// selected and listens on the stage; a tap on the list, a tap outside both the menu and its owner,
// or the back key closes it, with the entry selected in the list (none for a tap outside or the
// back key) as its result.
class MenuPopOver : public Callout {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuPopOver)

public:
    explicit MenuPopOver(QWidget* parent = nullptr);
    ~MenuPopOver() override;

    [[nodiscard]] ItemList* list() const { return m_list; }

protected:
    virtual void onKey(KeyboardEvent& event);
    virtual void back();

private:
    [[nodiscard]] QString optionLabelFunction(const QVariant& item) const;
    void onAddedToStage(Event& event);
    void onStageClick(TapEvent& event);
    void onListTap(Event& event);
    void stopListening();

    ItemList* m_list = nullptr;
    QPointer<Stage> m_stage;
};

} // namespace lumeth
