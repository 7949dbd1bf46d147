/*
 * Shows borrowed buttons on a strip and gives each visible one an equal slice of the width. The
 * list that is handed in lives in m_content; once createChildren() has made the group widget,
 * m_shown holds the matching entries with each button's former parent. Buttons enter through
 * takeIn() and leave through takeOut(), which move them between parents and set or remove the
 * event filter. List changes and filtered events invalidate the display list, and
 * updateDisplayList() then places the buttons through layoutButtons().
 */
#include "view/components/ActionBar.h"

#include "platform/ui/images/BitmapImage.h"
#include "skin/ImageAssets.h"
#include "utils/LayoutUtils.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace lumeth {

namespace {

// Set on a button that the bar hid when it took it off, so that the next bar shows it again; a
// button that its owner hid stays hidden.
constexpr char kHiddenByBar[] = "lumethHiddenByActionBar";

int actionBarHeight() {
    return int(std::lround(LayoutUtils::getActionBarHeight()));
}

} // namespace

ActionBar::ActionBar(QWidget* parent)
    : UIComponent(parent) {}

ActionBar::~ActionBar() {
    // Hand the buttons back while the group still exists: as its children they would be deleted
    // along with it.
    for (Entry& entry : m_shown)
        takeOut(entry);
}

QList<QWidget*> ActionBar::buttonGroupContent() const {
    QList<QWidget*> buttons;
    for (const QPointer<QWidget>& button : m_content) {
        if (button)
            buttons.append(button);
    }
    return buttons;
}

void ActionBar::setButtonGroupContent(const QList<QWidget*>& buttons) {
    QList<QPointer<QWidget>> content;
    for (QWidget* button : buttons) {
        // Nulls, the bar itself and repeats are dropped, so {a, null, a, b} becomes {a, b} and a
        // button never gets two entries.
        if (button && button != this && !content.contains(button))
            content.append(button);
    }
    // Compared with the live buttons: a list that differs just by buttons deleted since then
    // counts as unchanged and emits nothing.
    if (QList<QWidget*>(content.begin(), content.end()) == buttonGroupContent())
        return;
    m_content = content;

    if (m_buttonGroup) {
        // Backwards, because removeAt() shifts the later entries down. Entries whose button was
        // deleted go as well.
        for (qsizetype i = m_shown.size() - 1; i >= 0; --i) {
            if (!m_shown[i].button || !m_content.contains(m_shown[i].button)) {
                takeOut(m_shown[i]);
                m_shown.removeAt(i);
            }
        }
        // Rebuilds m_shown in the new order. A button that stays keeps its entry, since taking it
        // in again would record the group as its owner. takeIn() appends to m_shown, so takeLast()
        // fetches the entry just made.
        QList<Entry> shown;
        for (const QPointer<QWidget>& button : std::as_const(m_content)) {
            const auto kept = std::find_if(m_shown.begin(), m_shown.end(),
                                           [&](const Entry& entry) { return entry.button == button; });
            if (kept != m_shown.end()) {
                shown.append(*kept);
            } else {
                takeIn(button);
                shown.append(m_shown.takeLast());
            }
        }
        m_shown = shown;
        invalidateDisplayList();
    }
    emit buttonGroupContentChanged();
}

QSize ActionBar::sizeHint() const {
    int width = 0;
    // Two visible buttons hinting 100 and 60 give 160, although layoutButtons() would then give
    // each of them 80.
    for (const Entry& entry : m_shown) {
        if (entry.button && !entry.button->isHidden())
            width += entry.button->sizeHint().width();
    }
    return {width, actionBarHeight()};
}

void ActionBar::createChildren() {
    UIComponent::createChildren();
    m_buttonGroup = new QWidget(this);
    m_buttonGroup->installEventFilter(this);

    m_background = new BitmapImage(this);
    m_background->setSource(
        DensityBitmapSource(ImageAssets::ACTIONBAR_BKG_160, ImageAssets::ACTIONBAR_BKG_240,
                            ImageAssets::ACTIONBAR_BKG_320, ImageAssets::ACTIONBAR_BKG_480));
    // Made after the group, the image would cover the buttons without this.
    m_background->lower();

    // Buttons handed over before the children existed.
    for (const QPointer<QWidget>& button : std::as_const(m_content)) {
        if (button)
            takeIn(button);
    }
}

void ActionBar::updateDisplayList(int width, int height) {
    UIComponent::updateDisplayList(width, height);
    const int backgroundHeight = actionBarHeight();
    // The image keeps to the bottom edge: with a strip height of 50 in a bar 60 high it starts at
    // y = 10.
    m_background->setGeometry(0, height - backgroundHeight, width, backgroundHeight);
    m_buttonGroup->setGeometry(0, 0, width, height);
    layoutButtons(width, height);
}

void ActionBar::creationCompleteHandler() {
    UIComponent::creationCompleteHandler();
    const int height = actionBarHeight();
    if (this->height() == height)
        return;
    setFixedHeight(height);
    // A hidden bar gets its resize event only when shown; lay it out at its height now.
    updateDisplayList(width(), height);
}

bool ActionBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::LayoutRequest:
    case QEvent::ChildRemoved:
        invalidateDisplayList();
        break;
    default:
        break;
    }
    return UIComponent::eventFilter(watched, event);
}

void ActionBar::takeIn(QWidget* button) {
    Entry entry;
    entry.button = button;
    entry.owner = button->parentWidget();
    // Must be read before setParent(), which makes the button invisible. isHidden() is also true
    // of a widget that was never shown, so the explicit flag is needed to recognise a hide() by
    // the owner.
    const bool hiddenByOwner = button->isHidden() && button->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                               !button->property(kHiddenByBar).toBool();
    button->setParent(m_buttonGroup);
    button->setProperty(kHiddenByBar, QVariant());
    if (!hiddenByOwner)
        button->show();
    button->installEventFilter(this);
    if (entry.owner) {
        // The button is the owner's: it ends with it, also while it stands on the bar.
        entry.ownerGone = connect(entry.owner, &QObject::destroyed, button, [button] { delete button; });
    }
    m_shown.append(entry);
}

void ActionBar::takeOut(Entry& entry) {
    // Left connected, the button would still be deleted with its old owner after moving to another
    // parent.
    disconnect(entry.ownerGone);
    QWidget* button = entry.button;
    if (!button)
        return;
    button->removeEventFilter(this);
    // Someone has given the button another parent meanwhile; it stays there as it is.
    if (button->parentWidget() != m_buttonGroup)
        return;
    if (!button->isHidden()) {
        button->hide();
        button->setProperty(kHiddenByBar, true);
    }
    button->setParent(entry.owner);
}

void ActionBar::layoutButtons(int width, int height) {
    QList<QWidget*> visible;
    for (const Entry& entry : std::as_const(m_shown)) {
        if (entry.button && !entry.button->isHidden())
            visible.append(entry.button);
    }
    const qsizetype count = visible.size();
    for (qsizetype i = 0; i < count; ++i) {
        QWidget* button = visible[i];
        // Both edges come from the index rather than from adding up a rounded share, so the slices
        // meet and the last one ends at the full width: 100 for three buttons gives edges 0, 33,
        // 66, 100 and shares 33, 33, 34.
        const int left = int(width * i / count);
        const int share = int(width * (i + 1) / count) - left;
        const int buttonWidth = std::clamp(share, 0, button->maximumWidth());
        const int wanted = std::max(button->sizeHint().height(), button->minimumHeight());
        const int buttonHeight = std::clamp(std::min(wanted, height), 0, button->maximumHeight());
        button->setGeometry(left + (share - buttonWidth) / 2, (height - buttonHeight) / 2, buttonWidth,
                            buttonHeight);
    }
}

} // namespace lumeth
