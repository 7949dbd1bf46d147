/*
 * Builds a button's face from a border image, an icon and an optional label with a shadow, then
 * keeps them in step with the host button and its styles. createChildren() makes the parts, the
 * commit methods fill them, and changes of text, icon or style invalidate the display list.
 * contentSize() measures with the same size hints, gap and icon placement that layoutContents()
 * uses to place the parts, so a change to one needs the same change in the other. The label
 * pointers stay null when m_hasLabel is off, which is why they are tested before use.
 */
#include "platform/ui/skins/ButtonSkin.h"

#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleClient.h"
#include "platform/style/StyleValue.h"
#include "platform/ui/images/BorderImage.h"
#include "platform/ui/input/SkinnableButton.h"

#include <QLabel>

namespace lumeth {

namespace {

struct BaseMetrics {
    int padding;
    int paddingVertical;
    int gap;
};

// Density classes other than 160, 320 and 480 take the default row. At 320 the content has 20
// pixels of padding at each side, 10 above and below, and a gap of 10 between icon and label.
BaseMetrics baseMetrics() {
    switch (DeviceInfo::densityClass()) {
    case 160:
        return {10, 5, 5};
    case 320:
        return {20, 10, 10};
    case 480:
        return {30, 15, 14};
    default:
        return {15, 7, 7};
    }
}

const QString kIconPlacement = QStringLiteral("iconPlacement");

} // namespace

ButtonSkin::ButtonSkin() {
    const BaseMetrics metrics = baseMetrics();
    m_gap = metrics.gap;
    m_paddingLeft = m_paddingRight = metrics.padding;
    m_paddingTop = m_paddingBottom = metrics.paddingVertical;
}

ButtonSkin::~ButtonSkin() = default;

// Null when there is no host or the host is another kind of component, so callers test the result.
SkinnableButton* ButtonSkin::hostButton() const {
    return qobject_cast<SkinnableButton*>(hostComponent());
}

// The mask drops the alpha byte that rgb() includes: opaque red comes back as 0xFF0000. Without a
// label the result is 0, the same as for black.
quint32 ButtonSkin::labelColor() const {
    return m_label ? m_label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF : 0;
}

void ButtonSkin::createChildren() {
    m_border = addPart<BorderImage>(QStringLiteral("border"));
    m_icon = addPart<BitmapImage>(QStringLiteral("iconDisplay"));
    // Measuring and layout count the icon whenever it is not hidden, so it stays hidden until
    // setIconSource() gets an image; otherwise an empty icon would add the gap beside the label.
    m_icon->hide();
    if (m_hasLabel) {
        m_labelShadow = addPart<QLabel>(QStringLiteral("labelDisplayShadow"));
        m_label = addPart<QLabel>(QStringLiteral("labelDisplay"));
        for (QLabel* label : {m_labelShadow, m_label}) {
            // Plain text keeps a label that contains tags from being read as rich text.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignCenter);
        }
        // The style setters skip labels that do not exist yet, so the styles are applied here,
        // once both have been made.
        applyFonts();
        applyShadowColor();
        setLabelColor(getStyleRgb(QStringLiteral("color")));
    }
}

void ButtonSkin::commitLabel() {
    if (!m_label)
        return;
    const QString text = hostButton() ? hostButton()->label() : QString();
    m_label->setText(text);
    m_label->setVisible(!text.isEmpty());
    // Runs when the label already holds the new text, but before the shadow's visibility follows
    // it.
    labelTextCommitted();
    if (m_labelShadow)
        m_labelShadow->setVisible(!text.isEmpty());
    invalidateDisplayList();
}

void ButtonSkin::commitIcon() {
    setIconSource(iconForCurrentState());
}

// An icon set on the button wins over the "icon" style, which serves when the button has none or
// there is no host.
QString ButtonSkin::iconForCurrentState() const {
    SkinnableButton* button = hostButton();
    if (button && !button->icon().isEmpty())
        return button->icon();
    return StyleValue::toText(getStyle(QStringLiteral("icon")));
}

void ButtonSkin::setIconSource(const QString& icon) {
    if (!m_icon)
        return;
    // Skips the work when both the image and its visibility are already as wanted. isVisible() is
    // also false while a parent is hidden, so a non-empty icon is set again on a button that is
    // not yet on screen.
    if (m_icon->currentImage() == icon && m_icon->isVisible() == !icon.isEmpty())
        return;
    if (icon.isEmpty())
        m_icon->clear();
    else
        m_icon->setSource(icon);
    m_icon->setVisible(!icon.isEmpty());
    invalidateDisplayList();
    // The icon's size is part of the measured size, so the layout around the host has to ask for
    // its size hint again.
    if (hostComponent())
        hostComponent()->updateGeometry();
}

void ButtonSkin::applyState(const QString&) {
    setBorderImage(getBorderClassForCurrentState());
}

// Only the exact state "down" takes the down image; every other state shares the up image.
QString ButtonSkin::getBorderClassForCurrentState() {
    return currentState() == u"down" ? m_downBorderSkin : m_upBorderSkin;
}

void ButtonSkin::setBorderImage(const QString& image) {
    if (!m_border)
        return;
    if (image.isEmpty())
        m_border->clear();
    else
        m_border->setSource(image);
}

// Takes 0xRRGGBB and ignores higher bits, so the label's colour is always opaque.
void ButtonSkin::setLabelColor(quint32 rgb) {
    if (!m_label)
        return;
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(rgb & 0xFFFFFF));
    m_label->setPalette(palette);
}

// Has an effect only on labels that already exist, so it must run after they are created.
void ButtonSkin::makeLabelsInert() {
    for (QLabel* label : {m_label, m_labelShadow}) {
        if (!label)
            continue;
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setFocusPolicy(Qt::NoFocus);
        label->setWordWrap(false);
    }
}

QSize ButtonSkin::contentSize() const {
    // isHidden() asks about the icon itself and not its parents, so the button can be measured
    // before it is shown.
    const bool hasIcon = m_icon && !m_icon->isHidden();
    const bool hasLabel = m_label && !m_label->text().isEmpty();
    const QSize icon = hasIcon ? m_icon->sizeHint() : QSize();
    const QSize label = hasLabel ? m_label->sizeHint() : QSize();
    const int gap = hasIcon && hasLabel ? m_gap : 0;
    const QString placement = StyleValue::toText(getStyle(kIconPlacement));
    // With a 20x20 icon, a 60x16 label and a gap of 10, stacking gives 60x46 and a row gives
    // 90x20.
    if (placement == u"top" || placement == u"bottom")
        return {qMax(icon.width(), label.width()), icon.height() + gap + label.height()};
    return {icon.width() + gap + label.width(), qMax(icon.height(), label.height())};
}

QSize ButtonSkin::measuredSize() const {
    const QSize content = contentSize();
    return {qMax(m_defaultSize.width(), m_paddingLeft + content.width() + m_paddingRight),
            qMax(m_defaultSize.height(), m_paddingTop + content.height() + m_paddingBottom)};
}

// Leaves out m_defaultSize, so the minimum can be smaller than measuredSize() but never larger.
QSize ButtonSkin::measuredMinimumSize() const {
    const QSize content = contentSize();
    return {m_paddingLeft + content.width() + m_paddingRight,
            m_paddingTop + content.height() + m_paddingBottom};
}

void ButtonSkin::layoutContents(int width, int height) {
    if (m_border)
        m_border->setGeometry(0, 0, width, height);
    // A button smaller than its paddings gets an empty content box instead of a negative one.
    const QRect content(m_paddingLeft, m_paddingTop, qMax(0, width - m_paddingLeft - m_paddingRight),
                        qMax(0, height - m_paddingTop - m_paddingBottom));
    const bool hasIcon = m_icon && !m_icon->isHidden();
    const bool hasLabel = m_label && !m_label->text().isEmpty();
    QSize icon = hasIcon ? m_icon->sizeHint() : QSize();
    // An icon is only ever shrunk, keeping its proportions: 40x20 in a 20x30 box becomes 20x10.
    if (hasIcon && (icon.width() > content.width() || icon.height() > content.height()))
        icon.scale(content.size(), Qt::KeepAspectRatio);
    QSize label = hasLabel ? m_label->sizeHint() : QSize();
    const int gap = hasIcon && hasLabel ? m_gap : 0;
    const QString placement = StyleValue::toText(getStyle(kIconPlacement));
    QRect iconRect;
    QRect labelRect;
    if (placement == u"top" || placement == u"bottom") {
        label.setWidth(qMin(label.width(), content.width()));
        const int total = icon.height() + gap + label.height();
        // A stack taller than the box starts above it and spills over both ends: a total of 46 in
        // a height of 40 starts 3 pixels higher.
        int y = content.y() + (content.height() - total) / 2;
        const bool iconFirst = placement == u"top";
        const QSize first = iconFirst ? icon : label;
        const QSize second = iconFirst ? label : icon;
        const QRect firstRect(content.x() + (content.width() - first.width()) / 2, y, first.width(),
                              first.height());
        y += first.height() + gap;
        const QRect secondRect(content.x() + (content.width() - second.width()) / 2, y, second.width(),
                               second.height());
        iconRect = iconFirst ? firstRect : secondRect;
        labelRect = iconFirst ? secondRect : firstRect;
    } else {
        // In a row the label gives way to the icon: a width of 80 with a 20 wide icon and a gap of
        // 10 leaves the label at most 50.
        label.setWidth(qMin(label.width(), qMax(0, content.width() - icon.width() - gap)));
        const int total = icon.width() + gap + label.width();
        // With content 100 wide from x 20 and a total of 90, the row starts at 25; an icon 20 wide
        // and a gap of 10 then put the label at 55.
        int x = content.x() + qMax(0, (content.width() - total) / 2);
        // Any placement other than "right" that reaches this branch, an unset one included, puts
        // the icon on the left.
        const bool iconFirst = placement != u"right";
        const QSize first = iconFirst ? icon : label;
        const QSize second = iconFirst ? label : icon;
        const QRect firstRect(x, content.y() + (content.height() - first.height()) / 2, first.width(),
                              first.height());
        x += first.width() + gap;
        const QRect secondRect(x, content.y() + (content.height() - second.height()) / 2, second.width(),
                               second.height());
        iconRect = iconFirst ? firstRect : secondRect;
        labelRect = iconFirst ? secondRect : firstRect;
    }
    if (hasIcon)
        m_icon->setGeometry(iconRect);
    if (m_label) {
        m_label->setGeometry(labelRect);
        if (m_labelShadow)
            m_labelShadow->setGeometry(labelRect.translated(0, 1));
    }
}

// An empty property name means that all styles may have changed.
void ButtonSkin::styleChanged(const QString& property) {
    const bool all = property.isEmpty();
    if (all || property.startsWith(u"font"))
        applyFonts();
    if (all || property.startsWith(u"textShadow"))
        applyShadowColor();
    if (all || property == u"icon")
        commitIcon();
    // Layout reads the icon placement afresh, so a change to it needs no more than this.
    invalidateDisplayList();
}

void ButtonSkin::enabledChanged(bool enabled) {
    setOpacity(enabled ? 1.0 : 0.5);
}

// Label and shadow share one font, so that their letters line up.
void ButtonSkin::applyFonts() {
    StyleClient* style = styleClient();
    if (!style)
        return;
    const QFont font = style->font(this->font());
    for (QLabel* label : {m_label, m_labelShadow}) {
        if (label)
            label->setFont(font);
    }
}

void ButtonSkin::applyShadowColor() {
    if (!m_labelShadow)
        return;
    QColor shadow = StyleValue::toColor(getStyle(QStringLiteral("textShadowColor"))).value_or(Qt::black);
    // Set after the colour, so this alpha replaces any that the colour brought; without usable
    // styles the shadow is black at 0.55.
    shadow.setAlphaF(StyleValue::toNumber(getStyle(QStringLiteral("textShadowAlpha"))).value_or(0.55));
    QPalette palette = m_labelShadow->palette();
    palette.setColor(QPalette::WindowText, shadow);
    m_labelShadow->setPalette(palette);
}

} // namespace lumeth
