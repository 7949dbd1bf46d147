/*
 * Shows a subject's name over a background that is redrawn from the row's state and style. The
 * constructor fixes the size first, since the children take their geometry from it. setData()
 * changes the text and asks for a redraw, and updateDisplayList() stretches the drawing canvas
 * over the row and paints fill, rule and text colour together. Colours are read from the row style
 * at each drawing, so a style change needs no more than a redraw.
 */
#include "view/renderers/SubjectsListItemRenderer.h"

#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleClient.h"
#include "platform/ui/popups/CalloutCanvas.h"
#include "utils/FixDeviceStyles.h"
#include "utils/LayoutUtils.h"
#include "widgets/ExtendedStyleableTextField.h"

namespace lumeth {

SubjectsListItemRenderer::SubjectsListItemRenderer(QWidget* parent)
    : ItemRenderer(parent)
    , m_rowStyle(new StyleClient(QString(), this, QString::fromLatin1(TYPE_SELECTOR))) {
    // Must come before initialize(): createChildren() copies rect() and createStyleableText()
    // centres the text on height(), and neither position is worked out again from a later height
    // in setData().
    setVisualProperties();
    connect(m_rowStyle, &StyleClient::styleChanged, this, [this] { invalidateDisplayList(); });
    initialize();
}

SubjectsListItemRenderer::~SubjectsListItemRenderer() = default;

void SubjectsListItemRenderer::setVisualProperties() {
    // A fixed width, not a share of the list: a long name runs on to where the list clips it.
    setFixedSize(DeviceInfo::applicationWidth(), int(LayoutUtils::getSubjectListRendererHeight(120)));
}

QSize SubjectsListItemRenderer::sizeHint() const {
    // setFixedSize() makes the minimum and maximum size equal, so the minimum is the row's one
    // possible size.
    return minimumSize();
}

void SubjectsListItemRenderer::createChildren() {
    ItemRenderer::createChildren();
    // Made before the text, because later siblings stack on top in Qt; the other way round the
    // fill would cover the name. Both let mouse events through to the row.
    m_graphics = new CalloutCanvas(this);
    m_graphics->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_graphics->setGeometry(rect());
    createStyleableText();
}

void SubjectsListItemRenderer::createStyleableText() {
    // The sample "X" gives the text a line height to centre by before a subject is set.
    m_styleableText = new ExtendedStyleableTextField(QStringLiteral("X"), QStringLiteral("detailResponseText"), 0,
                                                     0, this);
    m_styleableText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_styleableText->setX(FixDeviceStyles::isOldSmartphone() ? 16 : 30);
    // The shift halves and rounds down: a row 120 high with a text 41 high gives 79 >> 1 = 39.
    m_styleableText->setY((height() - m_styleableText->textHeight()) >> 1);
}

void SubjectsListItemRenderer::setData(const QVariant& data) {
    ItemRenderer::setData(data);
    initialize();
    // A value of another type gives a null SubjectPtr, and the row then shows an empty name.
    m_subject = data.value<SubjectPtr>();
    m_styleableText->setText(m_subject ? m_subject->name() : QString());
    invalidateDisplayList();
}

void SubjectsListItemRenderer::updateDisplayList(int width, int height) {
    ItemRenderer::updateDisplayList(width, height);
    if (m_graphics)
        m_graphics->setGeometry(0, 0, width, height);
    drawBackground(width, height);
}

void SubjectsListItemRenderer::drawBackground(int width, int height) {
    if (!m_graphics)
        return;
    const bool marked = isDown() || isSelected();
    const QString fill = isDown()       ? QStringLiteral("downItemBkgColor")
                         : isSelected() ? QStringLiteral("selectedItemBkgColor")
                                        : QStringLiteral("itemBkgColor");
    const QString rule = marked ? QStringLiteral("hRuleSelectedDownColor") : QStringLiteral("hRuleColor");
    const QString text = marked ? QStringLiteral("selectedColor") : QStringLiteral("color");
    m_graphics->clear();
    m_graphics->fillRect(QRectF(0, 1, width, height), QColor::fromRgb(m_rowStyle->rgb(fill)));
    // Drawn after the fill, which also covers the row's last line and would hide the rule.
    drawHrule(width, height, QColor::fromRgb(m_rowStyle->rgb(rule)));
    if (m_styleableText) {
        // The format is copied and set back with just its colour changed, so font and size stay as
        // the text's style gave them.
        TextFormat format = m_styleableText->textFormat();
        format.color = QColor::fromRgb(m_rowStyle->rgb(text));
        m_styleableText->setTextFormat(format);
    }
}

void SubjectsListItemRenderer::drawHrule(int width, int height, const QColor& color) {
    m_graphics->fillRect(QRectF(0, height - 1, width, 1), color);
}

} // namespace lumeth
