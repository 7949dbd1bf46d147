#pragma once

#include "platform/events/Event.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace lumeth {

class Stage;

// The soft keyboard's two notices, dispatched on the text input concerned and bubbling up the
// component tree: ACTIVATING just before the keyboard shows for the input, DEACTIVATE once it has
// gone. relatedObject() is the widget that takes the focus next (nullptr when none does).
class SoftKeyboardEvent : public Event {
public:
    static constexpr char SOFT_KEYBOARD_ACTIVATING[] = "softKeyboardActivating";
    static constexpr char SOFT_KEYBOARD_DEACTIVATE[] = "softKeyboardDeactivate";

    SoftKeyboardEvent(const QString& type, QWidget* relatedObject);

    [[nodiscard]] QWidget* relatedObject() const { return m_relatedObject; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override;

private:
    QPointer<QWidget> m_relatedObject;
};

// Raises the keyboard notices for one stage's text inputs from the focus, the way a phone's
// keyboard behaves, so that the desktop window shows what a phone shows:
//  - a text input (SkinnableTextInput) that takes the focus gets ACTIVATING, also when the
//    keyboard is already up for another input;
//  - a text input that loses the focus to a widget that is no text input gets DEACTIVATE naming
//    that widget: the keyboard goes; an input that lost the focus because it was hidden, or
//    because the window lost it altogether, keeps the keyboard;
//  - focus passing from one text input to another keeps the keyboard up, so no DEACTIVATE comes,
//    except on iOS (the runtime version text), whose keyboard reports a deactivation naming the
//    next input's editing field before the next ACTIVATING.
// On a phone, the keyboard put away by the student while an input keeps the focus also gives
// DEACTIVATE on that input (from the platform's input method).
// Made by the stage; it watches only the widgets under the stage's root.
class SoftKeyboardNotices : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SoftKeyboardNotices)

public:
    explicit SoftKeyboardNotices(Stage* stage);
    ~SoftKeyboardNotices() override;

    // The text input that widget edits (the input itself or the editing field inside it), or
    // nullptr.
    [[nodiscard]] static QWidget* textInputOf(QWidget* widget);

    // The focus moved from old to now; connected to QApplication::focusChanged.
    void focusChanged(QWidget* old, QWidget* now);

private:
    [[nodiscard]] bool isOnStage(QWidget* widget) const;

    Stage* m_stage;
};

} // namespace lumeth
