/*
 * Gives a dialog frame two wrapped message lines and sizes it to them. createAlert() makes the
 * labels and hands their widget to the frame as its body; it has to run before fit(), which uses
 * the labels without checking them. After a change of text fit() measures again through
 * contentSize(), as sizeHint() does once the texts exist.
 */
#include "view/components/AlertPopUp.h"

#include "platform/device/DeviceInfo.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/FixDeviceStyles.h"
#include "utils/LayoutUtils.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lumeth {

namespace {

int lineGap() {
    return LayoutUtils::ofDensityClass(FixDeviceStyles::isOldSmartphone() ? 5 : 8, 8, 11, 16);
}

int rounded(double length) {
    return int(std::lround(length));
}

int alertWidth() {
    const int width = rounded(LayoutUtils::getIncompleteAlertWidth());
    const int application = DeviceInfo::applicationWidth();
    // A width of zero or less from the application sets no limit.
    return application > 0 ? std::min(width, application) : width;
}

} // namespace

AlertPopUp::AlertPopUp(QWidget* parent)
    : DialogFrame(DensityBitmapSource(ImageAssets::ICON_INFO_160, ImageAssets::ICON_INFO_240,
                                      ImageAssets::ICON_INFO_320, QString()),
                  QStringLiteral("vmodalContentGroup"), parent) {}

AlertPopUp::~AlertPopUp() = default;

QSize AlertPopUp::sizeHint() const {
    // Before createAlert() there is nothing to measure, so the hint is the band plus the action
    // bar.
    if (m_texts)
        return contentSize();
    return {alertWidth(), rounded(LayoutUtils::getAlertHeaderHeight() + LayoutUtils::getActionBarHeight())};
}

void AlertPopUp::createAlert(const QString& title, const QString& message, const QString& message2) {
    titleLabel()->setText(title);
    auto* texts = new QWidget(this);
    m_texts = new QVBoxLayout(texts);
    m_texts->setContentsMargins(padding(), padding(), padding(), padding());
    m_texts->setSpacing(lineGap());
    m_messageLabel = new StyledLabel(QStringLiteral("vmodalContentDarkTxt"), texts, message);
    m_message2Label = new StyledLabel(QStringLiteral("vmodalContentTxt"), texts, message2);
    for (StyledLabel* label : {m_messageLabel, m_message2Label}) {
        label->setWordWrap(true);
        m_texts->addWidget(label);
    }
    setBody(texts, 0);
    setFixedWidth(alertWidth());
}

QSize AlertPopUp::contentSize() const {
    // Qt would learn of new texts at its next layout request, and not at all in an alert that was
    // never shown; measure them now.
    m_texts->invalidate();
    // Each level is told in turn, from the texts outwards, or the alert's layout could answer with
    // the height of the old texts.
    m_texts->parentWidget()->updateGeometry();
    layout()->invalidate();
    const int width = alertWidth();
    return {width, layout()->totalHeightForWidth(width)};
}

void AlertPopUp::fit() {
    // An empty line takes no room.
    for (StyledLabel* label : {m_messageLabel, m_message2Label})
        label->setVisible(!label->text().isEmpty());
    // Measured after the hiding above, since hidden labels add no height.
    const QSize size = contentSize();
    setFixedWidth(size.width());
    const QSize before = this->size();
    // Half the change goes to each side: an open alert shrinking from 260 to 200 high moves down
    // by 30. A closed one is resized but not moved.
    if (before != size) {
        resize(size);
        if (isOpen())
            move(x() + (before.width() - size.width()) / 2, y() + (before.height() - size.height()) / 2);
    }
    // Needed at an unchanged size too, as the two lines may have shared out the height
    // differently.
    arrange();
}

} // namespace lumeth
