/*
 * Builds a dialog as a column of header band, body and action bar, and keeps it laid out at each
 * display pass. createChildren() makes band and bar and reads the header colour; the derived
 * dialog then inserts its body with setBody(). The band is first painted at creation complete, and
 * m_filledSize remembers the painted size, so that arrange() repaints only after a change.
 */
#include "view/components/DialogFrame.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/popups/CalloutCanvas.h"
#include "platform/ui/StyledLabel.h"
#include "utils/FixDeviceStyles.h"
#include "utils/LayoutUtils.h"
#include "view/components/ActionBar.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

#include <cmath>

namespace lumeth {

namespace {

// The icons are drawn at 160, 240 and 320; 480 shows the 320 image at 1.5 times.
int iconSide() {
    return LayoutUtils::ofDensityClass(24, 36, 48, 72);
}

} // namespace

DialogFrame::DialogFrame(const DensityBitmapSource& icon, const QString& contentStyle, QWidget* parent)
    : PopUpContainer(parent)
    , m_iconSource(icon)
    , m_contentStyle(contentStyle) {}

DialogFrame::~DialogFrame() = default;

int DialogFrame::padding() {
    // Only the lowest density class tells old smartphones apart: they get 10 instead of 16.
    return LayoutUtils::ofDensityClass(FixDeviceStyles::isOldSmartphone() ? 10 : 16, 16, 24, 32);
}

void DialogFrame::createChildren() {
    PopUpContainer::createChildren();
    // Three cases: no style name fills with the inherited background, a style with a colour fills
    // with that colour, and a style without one leaves automatic filling off.
    if (m_contentStyle.isEmpty()) {
        setAutoFillBackground(true);
    } else if (const std::optional<QColor> colour =
                   StyleClient(m_contentStyle).color(QStringLiteral("backgroundColor"))) {
        QPalette filled = palette();
        filled.setColor(QPalette::Window, *colour);
        setPalette(filled);
        setAutoFillBackground(true);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_headerGroup = new CalloutCanvas(this);
    m_headerGroup->setObjectName(QStringLiteral("headerGroup"));
    m_headerGroup->setFixedHeight(int(std::lround(LayoutUtils::getAlertHeaderHeight())));
    auto* band = new QHBoxLayout(m_headerGroup);
    band->setContentsMargins(padding(), 0, padding(), 0);
    // Rounded to whole pixels: a padding of 16 gives 12, and 10 gives 7.5, which becomes 8.
    band->setSpacing(int(std::lround(padding() * 0.75)));
    m_icon = new BitmapImage(m_headerGroup);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setSource(m_iconSource);
    m_icon->setFixedSize(iconSide(), iconSide());
    band->addWidget(m_icon, 0, Qt::AlignVCenter);
    m_titleLabel = new StyledLabel(QStringLiteral("vmodalTitleTxt"), m_headerGroup);
    band->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    column->addWidget(m_headerGroup);

    m_actionBar = new ActionBar(this);
    column->addWidget(m_actionBar);

    m_headerBgColor = StyleClient(QStringLiteral("vmodalHeaderGroup")).rgb(QStringLiteral("backgroundColor"));
}

void DialogFrame::setBody(QWidget* body, int stretch) {
    m_body = body;
    // Index 1 is the bar's place until now, so the body pushes the bar down to 2. This needs the
    // column that createChildren() installs, and so must come after it.
    static_cast<QBoxLayout*>(layout())->insertWidget(1, body, stretch);
}

void DialogFrame::arrange() {
    // The outer layout goes first because it gives the body the rectangle that the body's own
    // layout then divides.
    layout()->setGeometry(rect());
    if (m_body && m_body->layout())
        m_body->layout()->setGeometry(m_body->rect());
    // m_filledSize is empty until creation complete, so earlier passes never paint the band.
    if (m_filledSize && m_headerGroup->size() != *m_filledSize)
        fillHeader();
}

void DialogFrame::updateDisplayList(int width, int height) {
    PopUpContainer::updateDisplayList(width, height);
    // A pass may come before the children exist; there is no layout to run then.
    if (m_headerGroup)
        arrange();
}

void DialogFrame::creationCompleteHandler() {
    PopUpContainer::creationCompleteHandler();
    fillHeader();
}

void DialogFrame::fillHeader() {
    m_filledSize = m_headerGroup->size();
    m_headerGroup->clear();
    m_headerGroup->fillRect(QRectF(0, 0, m_filledSize->width(), m_filledSize->height()),
                            QColor::fromRgb(m_headerBgColor));
}

} // namespace lumeth
