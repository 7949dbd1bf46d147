/*
 * Keeps the text, prompt and password flag in the component and mirrors them to the skin's
 * QLineEdit, so values set before a skin is attached are not lost. skinAttached fills the field
 * and then connects to it; from there typing flows back into m_text, and setText flows the other
 * way. Equality tests on both paths stop the echo.
 */
#include "platform/ui/input/SkinnableTextInput.h"

#include "platform/ui/skins/TextInputSkin.h"

#include <QLineEdit>

namespace lumeth {

SkinnableTextInput::SkinnableTextInput(const QString& styleName, QWidget* parent, const QString& typeSelector)
    : SkinnableComponent(styleName, parent, typeSelector) {
    setFocusPolicy(Qt::StrongFocus);
}

SkinnableTextInput::~SkinnableTextInput() = default;

QString SkinnableTextInput::text() const {
    return m_text;
}

void SkinnableTextInput::setText(const QString& text) {
    if (m_text == text)
        return;
    m_text = text;
    if (QLineEdit* field = textDisplay(); field && field->text() != text)
        field->setText(text); // its textChanged finds m_text already set
    emit textChanged(text);
}

void SkinnableTextInput::setPrompt(const QString& prompt) {
    if (m_prompt == prompt)
        return;
    m_prompt = prompt;
    // Without a TextInputSkin the prompt is only stored; skinAttached commits it later.
    if (auto* inputSkin = qobject_cast<TextInputSkin*>(skin()))
        inputSkin->commitPrompt();
}

void SkinnableTextInput::setDisplayAsPassword(bool password) {
    if (m_password == password)
        return;
    m_password = password;
    if (QLineEdit* field = textDisplay())
        field->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

QLineEdit* SkinnableTextInput::textDisplay() const {
    return skinPart<QLineEdit>(QStringLiteral("textDisplay"));
}

EventDispatcher* SkinnableTextInput::eventParent() const {
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // EventDispatcher is not a QWidget base, so this cast crosses between two bases of the
        // ancestor's real class and gives null where it has no dispatcher.
        if (auto* dispatcher = dynamic_cast<EventDispatcher*>(ancestor))
            return dispatcher;
    }
    return nullptr;
}

Skin* SkinnableTextInput::createDefaultSkin() const {
    return new TextInputSkin;
}

void SkinnableTextInput::skinAttached() {
    QLineEdit* field = textDisplay();
    if (!field)
        return;
    // Filled before the connection below is made, so attaching a skin does not emit textChanged
    // for text that was already there.
    field->setText(m_text);
    field->setEchoMode(m_password ? QLineEdit::Password : QLineEdit::Normal);
    // Focus given to the component goes on to the field, which is where the keys must arrive.
    setFocusProxy(field);
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_text == text)
            return;
        m_text = text;
        emit textChanged(text);
    });
    connect(field, &QLineEdit::returnPressed, this, &SkinnableTextInput::returnPressed);
    if (auto* inputSkin = qobject_cast<TextInputSkin*>(skin()))
        inputSkin->commitPrompt();
}

} // namespace lumeth
