/*
 * Shows a title bar whose state is kept in plain members and pushed to child widgets in two steps.
 * A setter stores its value, signals the change and asks for a pass; commitProperties then fills
 * the labels and sets what is visible, and updateDisplayList places the children and cuts the
 * titles to the room left. Skins and clock font bypass the first step through applyConstants and
 * applyClockFont. These do nothing before createChildren has run, so it calls both at its end to
 * catch up with values set earlier.
 */
#include "view/components/Header.h"

#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/images/BorderImage.h"
#include "platform/ui/images/DensityBitmapSource.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/popups/Callout.h"
#include "platform/ui/popups/PopUpManager.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/Constants.h"
#include "utils/LayoutUtils.h"
#include "view/components/MenuPopOver.h"
#include "widgets/KorvStickButton.h"

#include <QFontMetrics>

#include <cmath>

namespace lumeth {

namespace {
// The shadow copies of the title and subtitle lie this far below them.
constexpr int kShadowOffset = 1;
} // namespace

Header::Header(QWidget* parent)
    : UIComponent(parent) {
    setObjectName(QStringLiteral("header"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

MenuPopOver* Header::menuCallout() const {
    return m_menuCallout;
}

Header::~Header() {
    // The menu stands on the window once opened; it goes with the header, unless the window took
    // it along already.
    delete m_menuCallout.data();
}

// The size policy fixes the height, so the bar is as tall as the home button; the width is just a
// least and preferred one that a layout may stretch.
QSize Header::sizeHint() const {
    return {int(LayoutUtils::getHomeBtnWidth()), int(LayoutUtils::getHomeBtnHeight())};
}

QSize Header::minimumSizeHint() const {
    return sizeHint();
}

void Header::createChildren() {
    // Back to front: the band, the app icon, the home button, the titles, the options button, the
    // clock's background and the clock.
    m_background = new BitmapImage(this);
    m_background->setSource(DensityBitmapSource(ImageAssets::HEADER_BKG_160, ImageAssets::HEADER_BKG_240,
                                                ImageAssets::HEADER_BKG_320, ImageAssets::HEADER_BKG_480));
    m_icon = new BitmapImage(this);
    m_homeBtn = new KorvStickButton(this);
    m_homeBtn->setObjectName(QStringLiteral("homeBtn"));
    connect(m_homeBtn, &KorvStickButton::clicked, this, [this] { homeBtn_clickHandler(); });

    m_titleGroup = new QWidget(this);
    m_titleGroup->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleShadow = new StyledLabel(QStringLiteral("headerTitleShadow"), m_titleGroup);
    m_titleLabel = new StyledLabel(QStringLiteral("headerTitle"), m_titleGroup);
    m_subtitleShadow = new StyledLabel(QStringLiteral("headerSubTitleShadow"), m_titleGroup);
    m_subtitleLabel = new StyledLabel(QStringLiteral("headerSubTitle"), m_titleGroup);

    m_optionBtn = new SkinnableButton(QStringLiteral("optionsBtn"), this);
    m_optionBtn->setObjectName(QStringLiteral("optionBtn"));
    connect(m_optionBtn, &SkinnableButton::clicked, this, [this] { optionsBtn_clickHandler(); });

    m_clockBackground = new BorderImage(this);
    m_clockBackground->setSource(
        DensityBitmapSource(ImageAssets::HEADER_TIMER_BKG_160, ImageAssets::HEADER_TIMER_BKG_240,
                            ImageAssets::HEADER_TIMER_BKG_320, ImageAssets::HEADER_TIMER_BKG_480));
    m_clockLabel = new StyledLabel(QStringLiteral("headerTimeTxt"), this);
    m_clockLabel->setAlignment(Qt::AlignCenter);
    // The label's initial size is what applyClockFont first compares with, and it stays in force
    // while the clock text is null.
    m_clockFontSize = m_clockLabel->font().pixelSize();

    m_menuCallout = new MenuPopOver();
    m_menuCallout->addEventListener(QString::fromLatin1(CalloutEvent::CLOSE), this,
                                    &Header::menuCallout_closeHandler);
    applyConstants();
    applyClockFont();
}

void Header::setTitle(const QString& title) {
    if (m_title == title)
        return;
    m_title = title;
    invalidateProperties();
    emit titleChanged();
}

void Header::setSubtitle(const QString& subtitle) {
    if (m_subtitle == subtitle)
        return;
    m_subtitle = subtitle;
    invalidateProperties();
    emit subtitleChanged();
}

void Header::setShowTime(bool showTime) {
    if (m_showTime == showTime)
        return;
    m_showTime = showTime;
    invalidateProperties();
    emit showTimeChanged();
}

void Header::setTimeValue(const QString& timeValue) {
    // QString's == treats a null and an empty string as equal, but applyClockFont tells them
    // apart: null keeps the present font size, empty is sized as a text of length 0. The isNull
    // comparison lets that change through.
    if (m_timeValue == timeValue && timeValue.isNull() == m_timeValue.isNull())
        return;
    m_timeValue = timeValue;
    applyClockFont();
    invalidateProperties();
    emit timeValueChanged();
}

void Header::setHome(bool home) {
    if (m_home == home)
        return;
    m_home = home;
    invalidateProperties();
    emit homeChanged();
}

void Header::setConstants(const ISpecificConstants* constants) {
    if (m_constants == constants)
        return;
    // Just the pointer is kept, and the header does not delete it. Setting null leaves the skins
    // and icon already applied in place.
    m_constants = constants;
    applyConstants();
    emit constantsChanged();
}

double Header::getTimeTextSize(const QString& text) const {
    return LayoutUtils::getTimeTextSize(text.length());
}

void Header::applyConstants() {
    if (!m_homeBtn || !m_constants)
        return;
    m_homeBtn->setUpSkin(DensityBitmapSource::filledWith(LayoutUtils::getHomeBtnUpSkin(*m_constants)));
    m_homeBtn->setDownSkin(DensityBitmapSource::filledWith(LayoutUtils::getHomeBtnDownSkin(*m_constants)));
    m_icon->setSource(LayoutUtils::getDruvelHeaderIcon(*m_constants));
    invalidateDisplayList();
}

void Header::applyClockFont() {
    // An absent clock text keeps the size the clock has.
    if (!m_clockLabel || m_timeValue.isNull())
        return;
    const double size = getTimeTextSize(m_timeValue);
    // The unrounded size is compared and kept, so a new text with the same computed size leaves
    // font and layout alone. Rounding happens just for the font itself, where 17.6 becomes 18
    // pixels.
    if (size == m_clockFontSize)
        return;
    m_clockFontSize = size;
    QFont font = m_clockLabel->font();
    font.setPixelSize(int(std::lround(size)));
    m_clockLabel->setFont(font);
    invalidateDisplayList();
}

void Header::commitProperties() {
    UIComponent::commitProperties();
    // The full texts go in here, and the layout pass replaces them with elided ones. That is why
    // this method ends by invalidating the display list: without it the titles could stay uncut
    // after a property change.
    m_titleLabel->setText(m_title);
    m_titleShadow->setText(m_title);
    m_subtitleLabel->setText(m_subtitle);
    m_subtitleShadow->setText(m_subtitle);
    const bool subtitled = !m_subtitle.isEmpty();
    m_subtitleLabel->setVisible(subtitled);
    m_subtitleShadow->setVisible(subtitled);
    m_clockLabel->setText(m_timeValue);
    m_clockLabel->setVisible(m_showTime);
    m_clockBackground->setVisible(m_showTime);
    // On the home screen there is nowhere to go home to: the app's icon stands in the button's place.
    m_homeBtn->setVisible(!m_home);
    m_icon->setVisible(m_home);
    invalidateDisplayList();
}

void Header::updateDisplayList(int width, int height) {
    UIComponent::updateDisplayList(width, height);
    if (!m_background)
        return;
    m_background->setGeometry(0, 0, width, height);

    const int homeWidth = int(LayoutUtils::getHomeBtnWidth());
    const int homeHeight = int(LayoutUtils::getHomeBtnHeight());
    m_homeBtn->setGeometry(0, (height - homeHeight) / 2, homeWidth, homeHeight);
    const QSize iconSize = m_icon->sizeHint();
    m_icon->setGeometry((homeWidth - iconSize.width()) / 2, (height - iconSize.height()) / 2, iconSize.width(),
                        iconSize.height());

    const int options = int(LayoutUtils::getOptionsBtnSize());
    const int gap = int(LayoutUtils::adjustToCurrentDPI(10));
    // Places are worked out from the right edge inwards. With a width of 600, a button of 40 and a
    // gap of 10, optionsX is 550 and the titles may reach 540 when no clock is shown.
    const int optionsX = width - options - gap;
    m_optionBtn->setGeometry(optionsX, (height - options) / 2, options, options);

    int titleRight = optionsX - gap;
    if (m_showTime) {
        // The pill keeps its rounded ends and grows to hold a clock with hours.
        const QSize pill = m_clockBackground->sizeHint();
        // The text is measured from the label, so commitProperties must have set it first. A pill
        // of 80 by 30 has ends of 15; a text 70 wide needs 70 + 30 = 100, so the clock becomes 100
        // wide. With optionsX at 550 and a gap of 10 it starts at 440, and the titles stop at 430.
        const int end = pill.height() / 2;
        m_clockBackground->setBorderMargins(QMargins(end, 0, end, 0));
        const int textWidth = QFontMetrics(m_clockLabel->font()).horizontalAdvance(m_clockLabel->text());
        const QSize clockSize(std::max(pill.width(), textWidth + 2 * end), pill.height());
        const int clockX = optionsX - gap - clockSize.width();
        const QRect clock(clockX, (height - clockSize.height()) / 2, clockSize.width(), clockSize.height());
        m_clockBackground->setGeometry(clock);
        m_clockLabel->setGeometry(clock);
        titleRight = clockX - gap;
    }

    const int titleX = int(LayoutUtils::getHeaderPaddingLeft());
    const int titleWidth = std::max(0, titleRight - titleX);
    m_titleGroup->setGeometry(titleX, 0, titleWidth, height);
    // Elides the stored member text, not the label's, so a title cut in a narrow bar comes back in
    // full when the bar widens. Both copies are one pixel narrower than the group, which leaves
    // the shifted shadow room inside it.
    const auto place = [titleWidth](StyledLabel* label, StyledLabel* shadow, const QString& text, int y) {
        const QFontMetrics metrics(label->font());
        const QString shown = metrics.elidedText(text, Qt::ElideRight, titleWidth - kShadowOffset);
        label->setText(shown);
        shadow->setText(shown);
        const int lineHeight = metrics.height();
        label->setGeometry(0, y, titleWidth - kShadowOffset, lineHeight);
        shadow->setGeometry(kShadowOffset, y + kShadowOffset, titleWidth - kShadowOffset, lineHeight);
        return lineHeight;
    };
    const int titleHeight = QFontMetrics(m_titleLabel->font()).height();
    const int subtitleHeight = m_subtitle.isEmpty() ? 0 : QFontMetrics(m_subtitleLabel->font()).height();
    // The lines are centred as one block: in a bar of 60, lines of 24 and 16 give a top of 10 and
    // a subtitle at 34. Without a subtitle its height counts as 0 and the title is centred alone.
    const int top = (height - titleHeight - subtitleHeight) / 2;
    place(m_titleLabel, m_titleShadow, m_title, top);
    if (subtitleHeight > 0)
        place(m_subtitleLabel, m_subtitleShadow, m_subtitle, top + titleHeight);
}

void Header::homeBtn_clickHandler() {
    Event goHome(QString::fromLatin1(GO_HOME));
    dispatchEvent(goHome);
}

void Header::optionsBtn_clickHandler() {
    if (m_menuCallout->isOpen())
        return;
    m_menuCallout->open(m_optionBtn);
}

void Header::menuCallout_closeHandler(Event& event) {
    // Just a close that carries the log-out option is passed on; another event type or other data
    // ends here.
    const auto* closed = dynamic_cast<CalloutEvent*>(&event);
    if (!closed || closed->data().toString() != Constants::OPTION_LOG_OUT)
        return;
    Event logOut(QString::fromLatin1(LOG_OUT));
    dispatchEvent(logOut);
}

} // namespace lumeth
