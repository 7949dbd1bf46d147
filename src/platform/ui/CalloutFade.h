#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

class QPropertyAnimation;

namespace lumeth {

// Fades a numeric opacity property of a target from its current value to alphaTo over a duration.
// effectEnd is emitted only when a fade runs to its end; stop() ends one silently.
class CalloutFade : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalloutFade)

public:
    CalloutFade(QObject* target, const QByteArray& property, QObject* parent = nullptr);

    [[nodiscard]] QObject* target() const { return m_target; }
    [[nodiscard]] int duration() const { return m_duration; }
    void setDuration(int milliseconds) { m_duration = milliseconds; }
    [[nodiscard]] double alphaTo() const { return m_alphaTo; }
    void setAlphaTo(double alpha) { m_alphaTo = alpha; }
    // The value the fade playing now (or last played) started from.
    [[nodiscard]] double alphaFrom() const { return m_alphaFrom; }

    void play();
    void stop();
    [[nodiscard]] bool isPlaying() const;

signals:
    void effectEnd();

private:
    QPointer<QObject> m_target;
    QPropertyAnimation* m_animation;
    int m_duration = 250;
    double m_alphaTo = 0;
    double m_alphaFrom = 1;
};

} // namespace lumeth
