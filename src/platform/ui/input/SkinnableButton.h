#pragma once

#include "platform/ui/skins/SkinnableComponent.h"

namespace lumeth {

// A push button whose looks come from its skin. Its skin states are "up", "over" (the pointer is
// over it), "down" (pressed) and "disabled". A press and a release inside the button, or the space
// key while it has the focus, is a click.
//   auto* next = new SkinnableButton(QStringLiteral("nextBtn"), parent);
//   next->setLabel(tr("Next"));
//   connect(next, &SkinnableButton::clicked, this, &QuestionView::nextHandler);
class SkinnableButton : public SkinnableComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkinnableButton)

public:
    explicit SkinnableButton(const QString& styleName = {}, QWidget* parent = nullptr,
                             const QString& typeSelector = QStringLiteral("Button"));
    ~SkinnableButton() override;

    [[nodiscard]] const QString& label() const { return m_label; }
    void setLabel(const QString& label);

    // An icon handle (resource path) that wins over the style "icon"; empty: the style's.
    [[nodiscard]] const QString& icon() const { return m_icon; }
    void setIcon(const QString& icon);

    [[nodiscard]] bool isDown() const { return m_down; }
    [[nodiscard]] bool isHovered() const { return m_hovered; }

signals:
    void clicked();
    void labelChanged(const QString& label);

protected:
    [[nodiscard]] QString getCurrentSkinState() const override;
    [[nodiscard]] Skin* createDefaultSkin() const override;
    void skinAttached() override;
    // A click happened; the button may change its own state before clicked() is emitted.
    virtual void buttonReleased() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setDown(bool down);
    void setHovered(bool hovered);
    void click();

    QString m_label;
    QString m_icon;
    bool m_down = false;
    bool m_hovered = false;
    bool m_pressedInside = false;
};

} // namespace lumeth
