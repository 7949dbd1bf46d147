#include "platform/ui/popups/PopUpManager.h"

#include "platform/style/StyleManager.h"
#include "platform/style/StyleValue.h"
#include "platform/ui/Stage.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace lumeth {

namespace {

const QString kClose = QString::fromLatin1(PopUpEvent::CLOSE);

// What lies below a modal pop-up shows through this, dimmed, unless the style sheet says otherwise
// (".modalBackdrop" { backgroundColor }).
const QColor kBackdropFallback{0, 0, 0, 0x80};

QColor backdropColor() {
    const QVariant declared =
        StyleManager::instance().getStyle(u"modalBackdrop", QStringLiteral("backgroundColor"));
    return StyleValue::toColor(declared).value_or(kBackdropFallback);
}

// The layer between a modal pop-up and the application: it covers the application whatever its
// size and takes every pointer event, so nothing below the pop-up can be used.
class ModalBackdrop : public QWidget {
public:
    explicit ModalBackdrop(QWidget* application)
        : QWidget(application)
        , m_color(backdropColor()) {
        setObjectName(QStringLiteral("modalBackdrop"));
        setAttribute(Qt::WA_NoMousePropagation);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(application->rect());
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), m_color);
    }

    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    QColor m_color;
};

struct OpenPopUp {
    QPointer<QWidget> popUp;
    QPointer<QWidget> backdrop;
    QPointer<QWidget> application;
    QMetaObject::Connection destroyed;
};

// Every open pop-up of every application, in the order they were opened.
std::vector<OpenPopUp>& openPopUps() {
    static std::vector<OpenPopUp> instance;
    return instance;
}

std::vector<OpenPopUp>::iterator findOpen(const QWidget* popUp) {
    auto& all = openPopUps();
    return std::find_if(all.begin(), all.end(),
                        [popUp](const OpenPopUp& open) { return open.popUp == popUp; });
}

// The application's top-level widget: the stage's root, or the window when there is no stage.
QWidget* applicationOf(const QWidget* widget) {
    if (!widget)
        return nullptr;
    if (Stage* stage = Stage::of(widget))
        return stage->root();
    return widget->window();
}

} // namespace

void PopUpManager::addPopUp(QWidget* popUp, QWidget* parent, bool modal) {
    QWidget* application = applicationOf(parent);
    if (!popUp || !application || popUp == application || popUp->isAncestorOf(application))
        return;
    auto& all = openPopUps();
    const auto open = findOpen(popUp);
    if (open != all.end()) {
        if (open->application == application && bool(open->backdrop) == modal) {
            // Already open there: it only comes to the top again.
            if (open->backdrop)
                open->backdrop->raise();
            popUp->raise();
            return;
        }
        removePopUp(popUp);
    }

    QPointer<QWidget> backdrop;
    if (modal) {
        backdrop = new ModalBackdrop(application);
        backdrop->raise();
        backdrop->show();
    }
    // A pop-up destroyed while open leaves the list and takes its backdrop with it.
    const auto forget = [popUp] {
        auto& all = openPopUps();
        const auto open = findOpen(popUp);
        if (open == all.end())
            return;
        const QPointer<QWidget> backdrop = open->backdrop;
        all.erase(open);
        delete backdrop.data();
    };
    all.push_back({popUp, backdrop, application, QObject::connect(popUp, &QObject::destroyed, forget)});

    const QPointer<QWidget> guard(popUp);
    // Entering the application's tree puts it on the stage, whose listeners run from here.
    popUp->setParent(application);
    if (!guard || findOpen(popUp) == openPopUps().end() || popUp->parentWidget() != application)
        return;
    // Sized at its size hint unless its owner gave it a size; Qt does the same for a child shown
    // for the first time.
    if (!popUp->testAttribute(Qt::WA_Resized)) {
        popUp->adjustSize();
        popUp->setAttribute(Qt::WA_Resized, false);
    }
    popUp->raise();
    popUp->show();
}

void PopUpManager::centerPopUp(QWidget* popUp) {
    if (!popUp)
        return;
    const auto open = findOpen(popUp);
    QWidget* application = open != openPopUps().end() ? open->application.data() : popUp->parentWidget();
    if (!application)
        return;
    const QSize room = application->size() - popUp->size();
    popUp->move(room.width() / 2, room.height() / 2);
}

void PopUpManager::removePopUp(QWidget* popUp) {
    auto& all = openPopUps();
    const auto open = findOpen(popUp);
    if (open == all.end())
        return;
    const QPointer<QWidget> backdrop = open->backdrop;
    QObject::disconnect(open->destroyed);
    all.erase(open);
    delete backdrop.data();
    popUp->hide();
    // Leaving the application's tree takes it off the stage, whose listeners run from here.
    popUp->setParent(nullptr);
}

bool PopUpManager::isPopUp(const QWidget* widget) {
    return widget && findOpen(widget) != openPopUps().end();
}

QList<QWidget*> PopUpManager::popUps(const QWidget* widget) {
    QList<QWidget*> found;
    const QWidget* application = applicationOf(widget);
    if (!application)
        return found;
    for (const OpenPopUp& open : openPopUps()) {
        if (open.popUp && open.application == application)
            found.append(open.popUp);
    }
    return found;
}

QWidget* PopUpManager::backdropOf(const QWidget* popUp) {
    const auto open = findOpen(popUp);
    return open != openPopUps().end() ? open->backdrop.data() : nullptr;
}

PopUpContainer::PopUpContainer(QWidget* parent)
    : UIComponent(parent) {}

PopUpContainer::~PopUpContainer() = default;

void PopUpContainer::open(QWidget* owner, bool modal) {
    if (m_open || !owner)
        return;
    m_open = true;
    m_owner = owner;
    PopUpManager::addPopUp(this, owner, modal);
}

void PopUpContainer::close(bool commit, const QVariant& data) {
    if (!m_open)
        return;
    m_open = false;
    const QPointer<PopUpContainer> guard(this);
    PopUpManager::removePopUp(this);
    if (!guard)
        return;
    PopUpEvent closed(kClose, commit, data);
    dispatchEvent(closed);
    // A close listener may have opened it again.
    if (guard && m_destroyOnClose && !m_open)
        deleteLater();
}

} // namespace lumeth
