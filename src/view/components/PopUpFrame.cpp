/*
 * Builds a dialog's column of header band, body and action bar, and keeps the band painted. The
 * parts are made under the dialog, which deletes them by Qt's parent rule; the frame holds plain
 * pointers and must not be used once the dialog is gone. fillHeader remembers its colour, and from
 * then on arrange() repaints the band when its size has changed.
 */
#include "view/components/PopUpFrame.h"

#include "platform/style/StyleClient.h"
#include "platform/style/StyleDeclaration.h"
#include "platform/style/StyleManager.h"
#include "platform/style/StyleValue.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/CalloutCanvas.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/SkinnableButton.h"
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

// The four values belong to the density classes in turn; an old smartphone gets the tighter 10 in
// the first class only.
int headerPadding() {
    return LayoutUtils::ofDensityClass(FixDeviceStyles::isOldSmartphone() ? 10 : 16, 16, 24, 32);
}

// The icons are drawn at 160, 240 and 320; 480 shows the 320 image at 1.5 times.
int iconSide() {
    return LayoutUtils::ofDensityClass(24, 36, 48, 72);
}

} // namespace

PopUpFrame::PopUpFrame(PopUpContainer* dialog, const DensityBitmapSource& icon, const QString& title,
                       const QString& closeLabel, QWidget* body)
    : m_dialog(dialog)
    , m_body(body) {
    const StyleClient content(QStringLiteral("popUpContentGroup"));
    if (const std::optional<QColor> colour = content.color(QStringLiteral("backgroundColor"))) {
        QPalette palette = dialog->palette();
        palette.setColor(QPalette::Window, *colour);
        dialog->setPalette(palette);
        // Qt fills a child widget with its palette's Window colour only when this flag is set.
        dialog->setAutoFillBackground(true);
    }

    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_headerGroup = new CalloutCanvas(dialog);
    m_headerGroup->setObjectName(QStringLiteral("headerGroup"));
    m_headerGroup->setFixedHeight(int(std::lround(LayoutUtils::getAlertHeaderHeight())));
    auto* header = new QHBoxLayout(m_headerGroup);
    header->setContentsMargins(headerPadding(), 0, headerPadding(), 0);
    // Rounded to the nearest pixel, halves upwards: a padding of 10 gives 7.5 and so 8, one of 16
    // gives 12.
    header->setSpacing(int(std::lround(headerPadding() * 0.75)));
    m_icon = new BitmapImage(m_headerGroup);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setSource(icon);
    m_icon->setFixedSize(iconSide(), iconSide());
    header->addWidget(m_icon, 0, Qt::AlignVCenter);
    m_titleLabel = new StyledLabel(QStringLiteral("vmodalTitleTxt"), m_headerGroup, title);
    header->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    column->addWidget(m_headerGroup);

    // The caller made the body; from here on the dialog is its parent and deletes it. The stretch
    // of 1 gives it the height that the header and the action bar leave over.
    body->setParent(dialog);
    column->addWidget(body, 1);

    m_actionBar = new ActionBar(dialog);
    column->addWidget(m_actionBar);
    m_closeButton = new SkinnableButton(QStringLiteral("actionBtn"), dialog);
    m_closeButton->setLabel(closeLabel);
    m_actionBar->setButtonGroupContent(QList<QWidget*>{m_closeButton});
}

void PopUpFrame::arrange() {
    // The outer layout has to run first: the body's rectangle, used for its inner layout below,
    // comes from it.
    m_dialog->layout()->setGeometry(m_dialog->rect());
    // A hidden body gets its resize event only when it shows: its own layout is run here, so that
    // what stands in it has its size now.
    if (QLayout* inner = m_body->layout())
        inner->setGeometry(m_body->rect());
    if (m_headerRgb && m_headerGroup->size() != m_filledSize)
        paintHeader();
}

quint32 PopUpFrame::readHeaderColor() {
    const StyleDeclaration* declaration =
        StyleManager::instance().getStyleDeclaration(QStringLiteral(".vmodalHeaderGroup"));
    // A sheet without this declaration gives 0, which is black.
    return declaration ? StyleValue::toRgb(declaration->getStyle(QStringLiteral("backgroundColor"))) : 0;
}

void PopUpFrame::fillHeader(quint32 rgb) {
    m_headerRgb = rgb;
    paintHeader();
}

// Reads m_headerRgb without a check, so it may run only after a colour is set; fillHeader stores
// one first and arrange() tests for it. The size is recorded for arrange() to compare with later.
void PopUpFrame::paintHeader() {
    m_filledSize = m_headerGroup->size();
    m_headerGroup->clear();
    m_headerGroup->fillRect(QRectF(0, 0, m_filledSize.width(), m_filledSize.height()),
                            QColor::fromRgb(*m_headerRgb));
}

} // namespace lumeth
