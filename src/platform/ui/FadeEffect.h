#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <optional>

class QEasingCurve;
class QPropertyAnimation;

namespace lumeth {

// Animates a numeric property of its target, "opacity" unless told otherwise (a CompositingGroup, a
// Skin), from a start value, by default the property's value when play() is called, to an end
// value. effectEnd is emitted only when the fade runs to its end; stop() ends it silently where it is.
class FadeEffect : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FadeEffect)

public:
    explicit FadeEffect(QObject* target, QObject* parent = nullptr);
    FadeEffect(QObject* target, const QByteArray& property, QObject* parent = nullptr);

    [[nodiscard]] QObject* target() const { return m_target; }
    [[nodiscard]] int duration() const { return m_duration; }
    void setDuration(int milliseconds) { m_duration = milliseconds; }
    // No value: start from the target's property at play().
    void setAlphaFrom(std::optional<qreal> alpha) { m_alphaFrom = alpha; }
    [[nodiscard]] std::optional<qreal> alphaFrom() const { return m_alphaFrom; }
    void setAlphaTo(qreal alpha) { m_alphaTo = alpha; }
    [[nodiscard]] qreal alphaTo() const { return m_alphaTo; }
    // The value the fade playing now (or last played) started from.
    [[nodiscard]] qreal startedFrom() const { return m_startedFrom; }
    // Linear unless set.
    void setEasingCurve(const QEasingCurve& curve);

    void play();
    void stop();
    [[nodiscard]] bool isPlaying() const;

signals:
    void effectEnd();

private:
    QPointer<QObject> m_target;
    QPropertyAnimation* m_animation;
    int m_duration = 500;
    std::optional<qreal> m_alphaFrom;
    qreal m_alphaTo = 0.0;
    qreal m_startedFrom = 1.0;
};

} // namespace lumeth
