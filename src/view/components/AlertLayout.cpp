/*
 * Builds a column of header band, texts and action bar in a dialog and sizes the dialog to it. The
 * constructor makes the parts and addText() adds lines; after a change of text, fit() hides empty
 * lines, measures through contentSize(), resizes the dialog and ends in arrange(). The header
 * colour comes separately through fillHeader(), and from then on arrange() paints the band again
 * when its size differs from the one last filled. The parts belong to the dialog and are held by
 * plain pointers, so this object is usable only while the dialog lives.
 */
#include "view/components/AlertLayout.h"

#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleClient.h"
#include "platform/style/StyleDeclaration.h"
#include "platform/style/StyleManager.h"
#include "platform/style/StyleValue.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/CalloutCanvas.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/FixDeviceStyles.h"
#include "utils/LayoutUtils.h"
#include "view/components/ActionBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lumeth {

namespace {

// The dialogs' own lengths per class (device pixels).
int padding() {
    // An old smartphone gets a tighter value in the first class alone, 10 instead of 16.
    return LayoutUtils::ofDensityClass(FixDeviceStyles::isOldSmartphone() ? 10 : 16, 16, 24, 32);
}

int lineGap() {
    return LayoutUtils::ofDensityClass(FixDeviceStyles::isOldSmartphone() ? 5 : 8, 8, 11, 16);
}

// The information icon is drawn at 160, 240 and 320; 480 shows the 320 image at 1.5 times.
int iconSide() {
    return LayoutUtils::ofDensityClass(24, 36, 48, 72);
}

int rounded(double length) {
    return int(std::lround(length));
}

} // namespace

AlertLayout::AlertLayout(PopUpContainer* dialog)
    : m_dialog(dialog) {
    // The body takes the sheet's background; a ".vmodalContentGroup" declaration may give dialogs
    // their own.
    const StyleClient body(QStringLiteral("vmodalContentGroup"));
    // Without the declared colour the dialog's palette and fill stay untouched. With it both are
    // needed: the palette holds the colour, and the auto fill makes Qt paint it.
    if (const std::optional<QColor> colour = body.color(QStringLiteral("backgroundColor"))) {
        QPalette palette = dialog->palette();
        palette.setColor(QPalette::Window, *colour);
        dialog->setPalette(palette);
        dialog->setAutoFillBackground(true);
    }

    auto* column = new QVBoxLayout(dialog);
    // No margins or gaps, so the band and the action bar reach the dialog's edges and its height
    // is the plain sum of the parts, as emptySize() also reckons.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_headerGroup = new CalloutCanvas(dialog);
    m_headerGroup->setFixedHeight(rounded(LayoutUtils::getAlertHeaderHeight()));
    auto* header = new QHBoxLayout(m_headerGroup);
    header->setContentsMargins(padding(), 0, padding(), 0);
    // Three quarters of the padding: 24 gives 18, and 10 gives 7.5, rounded to 8.
    header->setSpacing(rounded(padding() * 0.75));
    m_icon = new BitmapImage(m_headerGroup);
    m_icon->setSource(DensityBitmapSource(ImageAssets::ICON_INFO_160, ImageAssets::ICON_INFO_240,
                                          ImageAssets::ICON_INFO_320, QString()));
    m_icon->setFixedSize(iconSide(), iconSide());
    header->addWidget(m_icon, 0, Qt::AlignVCenter);
    m_titleLabel = new StyledLabel(QStringLiteral("vmodalTitleTxt"), m_headerGroup);
    header->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    column->addWidget(m_headerGroup);

    auto* texts = new QWidget(dialog);
    m_texts = new QVBoxLayout(texts);
    m_texts->setContentsMargins(padding(), padding(), padding(), padding());
    m_texts->setSpacing(lineGap());
    column->addWidget(texts);

    m_actionBar = new ActionBar(dialog);
    column->addWidget(m_actionBar);

    dialog->setFixedWidth(alertWidth());
}

StyledLabel* AlertLayout::addText(const QString& styleName, const QString& text) {
    auto* label = new StyledLabel(styleName, m_texts->parentWidget(), text);
    label->setWordWrap(true);
    m_texts->addWidget(label);
    return label;
}

QSize AlertLayout::contentSize() const {
    // Qt would learn of new texts at its next layout request, and not at all in a dialog that was
    // never shown; measure them now.
    m_texts->invalidate();
    // From the inside out: the texts' layout, the widget around it, then the dialog's layout, so
    // that no level answers from an old measurement.
    m_texts->parentWidget()->updateGeometry();
    m_dialog->layout()->invalidate();
    // Wrapped lines grow taller as they get narrower, so the height is asked for at the final
    // width.
    const int width = alertWidth();
    return {width, m_dialog->layout()->totalHeightForWidth(width)};
}

void AlertLayout::fit() {
    // An empty line takes no room.
    for (int i = 0; i < m_texts->count(); ++i) {
        // Must come before the measuring, because a layout leaves hidden labels out of its height.
        if (auto* label = qobject_cast<QLabel*>(m_texts->itemAt(i)->widget()))
            label->setVisible(!label->text().isEmpty());
    }
    const QSize size = contentSize();
    const int width = size.width();
    const int height = size.height();
    m_dialog->setFixedWidth(width);
    const QSize before = m_dialog->size();
    // An open dialog moves by half the change, which keeps its centre: growing from 200 to 260
    // high, it moves up by 30.
    if (before != size) {
        m_dialog->resize(size);
        if (m_dialog->isOpen())
            m_dialog->move(m_dialog->x() + (before.width() - width) / 2,
                           m_dialog->y() + (before.height() - height) / 2);
    }
    arrange();
}

void AlertLayout::arrange() {
    // Also while the dialog is hidden, when Qt would wait for it to show.
    m_dialog->layout()->setGeometry(m_dialog->rect());
    // Checked after the layout has run, since that gives the band its size. Until fillHeader()
    // there is no colour to paint with.
    if (m_headerRgb && m_headerGroup->size() != m_filledSize)
        paintHeader();
}

QSize AlertLayout::emptySize() {
    return {alertWidth(), rounded(LayoutUtils::getAlertHeaderHeight() + LayoutUtils::getActionBarHeight())};
}

int AlertLayout::alertWidth() {
    const int width = rounded(LayoutUtils::getIncompleteAlertWidth());
    const int application = DeviceInfo::applicationWidth();
    // An application width of zero or less sets no limit. Otherwise an alert of 400 in an
    // application 320 wide gets 320.
    return application > 0 ? std::min(width, application) : width;
}

quint32 AlertLayout::readHeaderColor() {
    const StyleDeclaration* declaration =
        StyleManager::instance().getStyleDeclaration(QStringLiteral(".vmodalHeaderGroup"));
    // With no such declaration the colour is 0, which is painted as black.
    return declaration ? StyleValue::toRgb(declaration->getStyle(QStringLiteral("backgroundColor"))) : 0;
}

void AlertLayout::fillHeader(quint32 rgb) {
    // Stored first, because paintHeader() reads it. If the band has not been laid out yet,
    // arrange() paints it again at its real size.
    m_headerRgb = rgb;
    paintHeader();
}

void AlertLayout::paintHeader() {
    m_filledSize = m_headerGroup->size();
    m_headerGroup->clear();
    // fromRgb() ignores the alpha byte, so a 24-bit value is painted opaque.
    m_headerGroup->fillRect(QRectF(0, 0, m_filledSize.width(), m_filledSize.height()),
                            QColor::fromRgb(*m_headerRgb));
}

} // namespace lumeth
