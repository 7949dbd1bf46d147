#include "platform/ui/input/SoftKeyboard.h"

#include "platform/device/DeviceInfo.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/input/SkinnableTextInput.h"
#include "platform/ui/Stage.h"

#include <QApplication>
#include <QInputMethod>

namespace lumeth {

SoftKeyboardEvent::SoftKeyboardEvent(const QString& type, QWidget* relatedObject)
    : Event(type, /*bubbles=*/true)
    , m_relatedObject(relatedObject) {}

std::unique_ptr<Event> SoftKeyboardEvent::clone() const {
    return std::make_unique<SoftKeyboardEvent>(type(), m_relatedObject);
}

SoftKeyboardNotices::SoftKeyboardNotices(Stage* stage)
    : QObject(stage)
    , m_stage(stage) {
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(application, &QApplication::focusChanged, this, &SoftKeyboardNotices::focusChanged);
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // On a phone the student may also put the keyboard away while the input keeps the focus.
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] {
        if (QGuiApplication::inputMethod()->isVisible())
            return;
        QWidget* focused = QApplication::focusWidget();
        QWidget* input = isOnStage(focused) ? textInputOf(focused) : nullptr;
        if (auto* dispatcher = dynamic_cast<EventDispatcher*>(input)) {
            SoftKeyboardEvent gone(QString::fromLatin1(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE), nullptr);
            dispatcher->dispatchEvent(gone);
        }
    });
#endif
}

SoftKeyboardNotices::~SoftKeyboardNotices() = default;

QWidget* SoftKeyboardNotices::textInputOf(QWidget* widget) {
    for (QWidget* at = widget; at; at = at->parentWidget()) {
        if (qobject_cast<SkinnableTextInput*>(at))
            return at;
        if (at->isWindow())
            break;
    }
    return nullptr;
}

bool SoftKeyboardNotices::isOnStage(QWidget* widget) const {
    return widget && Stage::of(widget) == m_stage;
}

void SoftKeyboardNotices::focusChanged(QWidget* old, QWidget* now) {
    // Focus that leaves the window altogether (deactivated, closing, being destroyed) is no
    // keyboard change: the input keeps it for when the window comes back.
    if (!now)
        return;
    // An input that lost the focus because it was hidden keeps the keyboard, as on the phone,
    // where hiding an input leaves the focus with it.
    QPointer<QWidget> left = isOnStage(old) ? textInputOf(old) : nullptr;
    if (left && !left->isVisible())
        left = nullptr;
    QPointer<QWidget> entered = isOnStage(now) ? textInputOf(now) : nullptr;
    if (left && left == entered)
        return;
    const QPointer<QWidget> next = now;
    if (left && (!entered || DeviceInfo::isIOS())) {
        if (auto* dispatcher = dynamic_cast<EventDispatcher*>(left.data())) {
            SoftKeyboardEvent gone(QString::fromLatin1(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE), next);
            dispatcher->dispatchEvent(gone);
        }
    }
    if (entered) {
        if (auto* dispatcher = dynamic_cast<EventDispatcher*>(entered.data())) {
            SoftKeyboardEvent coming(QString::fromLatin1(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING), next);
            dispatcher->dispatchEvent(coming);
        }
    }
}

} // namespace lumeth
