/*
 * Picks a banner for the stage width, draws it in its own proportions and opens a site when
 * tapped. chooseBanner() runs once both the stage and the constants are there, whichever comes
 * last, and sets the natural size and fixed-size flag that bannerSize() works from; the size hint,
 * the height for a width and the drawing all go through bannerSize(). A parent's layout places the
 * bar if there is one; otherwise the bar watches the parent it was moved to and follows its width.
 */
#include "view/components/AdvertisingBar.h"

#include "platform/device/DeviceInfo.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/Stage.h"
#include "platform/ui/SystemBrowser.h"
#include "utils/ISpecificConstants.h"
#include "utils/LayoutUtils.h"

#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QUrl>

#include <cmath>

namespace lumeth {

namespace {

QSize naturalSize(LayoutUtils::Banner banner) {
    switch (banner) {
    case LayoutUtils::Banner::Banner480x80:
        return {480, 80};
    case LayoutUtils::Banner::Banner600x60:
        return {600, 60};
    case LayoutUtils::Banner::Banner640x120:
        return {640, 120};
    case LayoutUtils::Banner::Banner800x60:
        return {800, 60};
    }
    // An invalid size, which bannerSize() turns into 0 x 0.
    return {};
}

// The banner's size in an application exactly 320 wide, whatever the class.
constexpr QSize kNarrowApplicationBanner{320, 60};

} // namespace

AdvertisingBar::AdvertisingBar(QWidget* parent)
    : UIComponent(parent) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setCursor(Qt::PointingHandCursor);
    addEventListener(QString::fromLatin1(Event::ADDED_TO_STAGE), this, &AdvertisingBar::addedToStageHandler);
}

AdvertisingBar::~AdvertisingBar() = default;

void AdvertisingBar::setBannerSite(const QString& bannerSite) {
    if (m_bannerSite == bannerSite)
        return;
    m_bannerSite = bannerSite;
    emit bannerSiteChanged(m_bannerSite);
}

QSize AdvertisingBar::sizeHint() const {
    // Without a parent the banner's own width is the hint; before a banner is chosen that is -1,
    // with a height of 0, which Qt does not count as a valid size.
    const int width =
        parentWidget() ? parentWidget()->width() : m_bannerNaturalSize.value_or(QSize()).width();
    return {width, heightForWidth(width)};
}

int AdvertisingBar::heightForWidth(int width) const {
    return bannerSize(width).height();
}

void AdvertisingBar::createChildren() {
    UIComponent::createChildren();
    m_bannerImg = new BitmapImage(this);
    // Presses go through the image to the bar, whose handlers recognise the tap.
    m_bannerImg->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The banners are rendered wider than any phone draws them.
    m_bannerImg->setResampled(true);
}

void AdvertisingBar::updateDisplayList(int width, int height) {
    UIComponent::updateDisplayList(width, height);
    // With no layout to set the height, the bar corrects it itself. The local height is changed
    // too, so that the placing below already uses it; a further pass finds both equal and does not
    // resize again.
    if (!isInParentLayout()) {
        const int wanted = heightForWidth(width);
        if (wanted != height) {
            resize(width, wanted);
            height = wanted;
        }
    }
    // A 640 x 120 banner in a bar 320 wide comes out at 320 x 60. Squeezed to a height of 40 it
    // becomes 213 x 40 and starts at x = 53.
    QSize banner = bannerSize(width);
    // Squeezed by a layout: the banner shrinks whole, it is never distorted.
    if (!m_fixedSize && banner.height() > height && banner.height() > 0)
        banner = QSize(int(std::lround(double(banner.width()) * height / banner.height())), height);
    m_bannerImg->setGeometry((width - banner.width()) / 2, (height - banner.height()) / 2, banner.width(),
                             banner.height());
}

void AdvertisingBar::setConstants(const ISpecificConstants* constants) {
    if (m_constants == constants)
        return;
    m_constants = constants;
    if (m_constants && isOnStage())
        chooseBanner();
}

void AdvertisingBar::addedToStageHandler(Event& event) {
    // Arrivals reported for another target are not the bar's own.
    if (event.target() != static_cast<EventDispatcher*>(this))
        return;
    // Without constants yet, the banner is chosen when they come.
    if (m_constants)
        chooseBanner();
}

// Needs m_constants, which it dereferences; both callers check it first. Image and natural size
// are chosen from the same stage width, so the proportions belong to the image shown.
void AdvertisingBar::chooseBanner() {
    Stage* onStage = Stage::of(this);
    if (!onStage)
        return;
    const int stageWidth = onStage->width();
    m_bannerImg->setSource(LayoutUtils::getBannerClass(stageWidth, *m_constants));
    m_bannerNaturalSize = naturalSize(LayoutUtils::chooseBanner(stageWidth).banner);
    m_fixedSize = DeviceInfo::applicationWidth() == kNarrowApplicationBanner.width();
    updateGeometry();
    invalidateDisplayList();
}

bool AdvertisingBar::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange)
        followParentWidth();
    return UIComponent::event(event);
}

bool AdvertisingBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedParent && event->type() == QEvent::Resize && !isInParentLayout())
        resize(m_watchedParent->width(), heightForWidth(m_watchedParent->width()));
    return UIComponent::eventFilter(watched, event);
}

void AdvertisingBar::mousePressEvent(QMouseEvent* event) {
    // A press with another button clears the mark, so its release cannot count as a tap. A left
    // press that is released outside the bar opens nothing either.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void AdvertisingBar::mouseReleaseEvent(QMouseEvent* event) {
    const bool tap =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (tap)
        SystemBrowser::open(QUrl(m_bannerSite));
}

QSize AdvertisingBar::bannerSize(int width) const {
    // Also keeps the division below from meeting a width of zero.
    if (!m_bannerNaturalSize || m_bannerNaturalSize->isEmpty())
        return {0, 0};
    if (m_fixedSize)
        return kNarrowApplicationBanner;
    // An 800 x 60 banner at a width of 1024 is 76.8 high, rounded to 77.
    return {width,
            int(std::lround(double(width) * m_bannerNaturalSize->height() / m_bannerNaturalSize->width()))};
}

bool AdvertisingBar::isInParentLayout() const {
    return parentWidget() && parentWidget()->layout();
}

// Without a layout to place it, the bar takes its parent's whole width itself.
void AdvertisingBar::followParentWidth() {
    if (m_watchedParent == parentWidget())
        return;
    // A parent deleted meanwhile reads as null here and needs no removal.
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parentWidget();
    if (!m_watchedParent)
        return;
    m_watchedParent->installEventFilter(this);
    // The new parent may already have its final size and send no resize event, so its width is
    // taken at once.
    if (!isInParentLayout())
        resize(m_watchedParent->width(), heightForWidth(m_watchedParent->width()));
}

} // namespace lumeth
