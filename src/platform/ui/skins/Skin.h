#pragma once

#include "platform/ui/CompositingGroup.h"

#include <QSize>
#include <QString>
#include <QVariant>

class QPainter;

namespace lumeth {

class SkinnableComponent;
class StyleClient;

// The drawing side of a skinnable control. The host keeps state and behaviour and names its current
// state; the skin builds its parts (child widgets, found by their object names), shows each state,
// lays its parts out and draws its background. A skin is made without arguments (usually by
// SkinFactory from the style "skinClass") and attached to one host for its whole life; it fills the
// host and reads its styles through the host's style client.
class Skin : public CompositingGroup {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Skin)

public:
    Skin();
    ~Skin() override;

    [[nodiscard]] SkinnableComponent* hostComponent() const { return m_host; }
    [[nodiscard]] const QString& currentState() const { return m_currentState; }
    // Applies the state; called by the host whenever its state may have changed.
    void setCurrentState(const QString& state);

    [[nodiscard]] QWidget* skinPart(const QString& name) const;
    template <class T> [[nodiscard]] T* skinPart(const QString& name) const {
        return qobject_cast<T*>(skinPart(name));
    }

    // The host's styles; without a host every style reads as unset.
    [[nodiscard]] QVariant getStyle(const QString& property) const;
    [[nodiscard]] quint32 getStyleRgb(const QString& property) const;
    [[nodiscard]] StyleClient* styleClient() const;

    // The size the host takes when nobody sets one, and the least it may be laid out at.
    [[nodiscard]] virtual QSize measuredSize() const { return {0, 0}; }
    [[nodiscard]] virtual QSize measuredMinimumSize() const { return {0, 0}; }
    [[nodiscard]] virtual bool hasHeightForWidth() const { return false; }
    [[nodiscard]] virtual int heightForWidth(int width) const;

    // Lays the parts out again at the current size (a host's content changed).
    void invalidateDisplayList();

signals:
    // The last applied state is fully shown. Emitted by setCurrentState unless the skin completes
    // state changes itself (an animated transition).
    void stateChangeComplete();

protected:
    virtual void createChildren() {}
    virtual void applyState(const QString& state) { Q_UNUSED(state) }
    virtual void layoutContents(int width, int height) {
        Q_UNUSED(width)
        Q_UNUSED(height)
    }
    virtual void drawBackground(QPainter& painter, int width, int height) {
        Q_UNUSED(painter)
        Q_UNUSED(width)
        Q_UNUSED(height)
    }
    // An empty property: every style may have changed.
    virtual void styleChanged(const QString& property) { Q_UNUSED(property) }
    virtual void enabledChanged(bool enabled) { Q_UNUSED(enabled) }
    virtual void focusChanged(bool focused) { Q_UNUSED(focused) }

    // Off: the skin emits stateChangeComplete itself through notifyStateChangeComplete().
    void setCompletesStateChangeAtOnce(bool atOnce) { m_completesAtOnce = atOnce; }
    void notifyStateChangeComplete() { emit stateChangeComplete(); }

    // Makes a part: a child widget of the skin with the part's name.
    template <class T> T* addPart(const QString& name) {
        auto* part = new T(this);
        part->setObjectName(name);
        return part;
    }

    void paintGroup(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class SkinnableComponent;
    void attach(SkinnableComponent* host);

    SkinnableComponent* m_host = nullptr;
    QString m_currentState;
    bool m_completesAtOnce = true;
    bool m_attached = false;
};

} // namespace lumeth
