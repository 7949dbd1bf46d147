/*
 * Fills a pop-over row with a level picture and the translated text of the same entry. The row's
 * parts are made through createStyleableText, which puts the icon down before the base class makes
 * the text field. Each setData then sets the text, places it from the icon's width, picks the
 * pictures and hands the resulting width to the base class for its size hint.
 */
#include "view/renderers/IconListItemRenderer.h"

#include "platform/device/DeviceInfo.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/images/BitmapImage.h"
#include "skin/ImageAssets.h"
#include "utils/LayoutUtils.h"
#include "widgets/ExtendedStyleableTextField.h"

#include <QPainter>

namespace lumeth {

namespace {

// The level icons are square pictures; in their wide slot they keep their shape, centred.
class LevelIcon final : public BitmapImage {
public:
    explicit LevelIcon(QWidget* parent)
        : BitmapImage(parent) {}

protected:
    // The picture is scaled to the largest size that fits the slot without distortion: a 30 x 30
    // picture in a 64 x 18 slot is drawn 18 x 18, in the middle of the width.
    void paintEvent(QPaintEvent*) override {
        const QPixmap pixmap = currentPixmap();
        if (pixmap.isNull())
            return;
        QSize fitted = pixmap.size();
        fitted.scale(size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), fitted);
        target.moveCenter(rect().center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, pixmap);
    }
};

} // namespace

IconListItemRenderer::IconListItemRenderer(QWidget* parent)
    : PopOverItemRenderer(QString::fromLatin1(TYPE_SELECTOR), QStringLiteral("popOverIconListItemTxt"),
                          parent) {
    // Called from this constructor because a virtual call made in the base constructor would not
    // yet reach this class's createStyleableText.
    initialize();
}

IconListItemRenderer::~IconListItemRenderer() = default;

DensityBitmapSource IconListItemRenderer::iconSourceOf(const QString& entry) {
    if (entry == QLatin1String("difficultyLow"))
        return {ImageAssets::ICON_LOW_DIFFICULTY_160, ImageAssets::ICON_LOW_DIFFICULTY_240,
                ImageAssets::ICON_LOW_DIFFICULTY_240, QString()};
    if (entry == QLatin1String("difficultyMedium"))
        return {ImageAssets::ICON_MEDIUM_DIFFICULTY_160, ImageAssets::ICON_MEDIUM_DIFFICULTY_240,
                ImageAssets::ICON_MEDIUM_DIFFICULTY_240, QString()};
    return {ImageAssets::ICON_HIGH_DIFFICULTY_160, ImageAssets::ICON_HIGH_DIFFICULTY_240,
            ImageAssets::ICON_HIGH_DIFFICULTY_240, QString()};
}

void IconListItemRenderer::createStyleableText() {
    // The icon first, so that it lies behind the text.
    m_icon = new LevelIcon(this);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QSize size = DeviceInfo::densityClass() == 160 ? QSize(48, 14) : QSize(64, 18);
    // Half of the spare height goes above the icon: in a row 80 high, an 18 high icon stands at y
    // 31.
    m_icon->setGeometry(ICON_X, (rowHeight() - size.height()) >> 1, size.width(), size.height());
    PopOverItemRenderer::createStyleableText();
}

void IconListItemRenderer::setData(const QVariant& data) {
    PopOverItemRenderer::setData(data);
    initialize();
    const QString entry = data.toString();
    styleableText()->setText(uiText(entry));
    // The icon's own x is not part of the sum: a 64 wide icon ends at 89 and the text starts at
    // 104, which leaves 15 between them. The text is set before this, as the preferred width below
    // is measured from it.
    styleableText()->setX(m_icon->width() + TEXT_GAP);
    m_icon->setSource(iconSourceOf(entry));
    // What the list measures; the row itself takes the list's width.
    setPreferredWidth(styleableText()->x() + styleableText()->textWidth() +
                      int(LayoutUtils::adjustToCurrentDPI(40)));
}

} // namespace lumeth
