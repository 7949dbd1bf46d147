#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/ui/skins/SkinnableComponent.h"

class QLineEdit;

namespace lumeth {

// A one-line text input whose looks come from its skin; the skin's "textDisplay" part is the
// editable field. Skin states: "normal" and "disabled". Events dispatched on it (the soft
// keyboard's notices) bubble to the nearest ancestor widget that is an EventDispatcher.
//   auto* user = new SkinnableTextInput(QStringLiteral("textInput"), parent);
//   user->setPrompt(tr("User name"));
//   QString typed = user->text();
class SkinnableTextInput : public SkinnableComponent, public EventDispatcher {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkinnableTextInput)

public:
    explicit SkinnableTextInput(const QString& styleName = {}, QWidget* parent = nullptr,
                                const QString& typeSelector = QStringLiteral("TextInput"));
    ~SkinnableTextInput() override;

    [[nodiscard]] QString text() const;
    void setText(const QString& text);
    [[nodiscard]] const QString& prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);
    [[nodiscard]] bool displayAsPassword() const { return m_password; }
    void setDisplayAsPassword(bool password);

    // The editable field of the current skin.
    [[nodiscard]] QLineEdit* textDisplay() const;

    [[nodiscard]] EventDispatcher* eventParent() const override;

signals:
    void textChanged(const QString& text);
    void returnPressed();

protected:
    [[nodiscard]] Skin* createDefaultSkin() const override;
    void skinAttached() override;

private:
    QString m_text;
    QString m_prompt;
    bool m_password = false;
};

} // namespace lumeth
