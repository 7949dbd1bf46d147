/*
 * Turns a button skin into a square box image with a symbol over it and a wrapping label beside
 * it. createChildren keeps the base class's labels, hides its border and icon, and adds box,
 * symbol and focus ring; applyState then picks the images from the state's name. measuredSize,
 * heightForWidth and layoutContents rely on the same labelX and paddings, so a change to the
 * geometry in one has to be carried into the others.
 */
#include "platform/ui/skins/SelectableButtonSkin.h"

#include "platform/style/StyleValue.h"
#include "platform/ui/images/BorderImage.h"

#include <QLabel>
#include <QPainter>

namespace lumeth {

// The focus indication: an outline in the style "focusColor".
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent)
        : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QColor color = Qt::transparent;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, 2));
        // The pen is 2 wide and centred on its path, so the inset of 1 keeps the stroke inside the
        // widget: in a 20 x 20 ring the path runs from 1 to 19.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }
};

SelectableButtonSkin::SelectableButtonSkin() = default;
SelectableButtonSkin::~SelectableButtonSkin() = default;

QWidget* SelectableButtonSkin::focusRing() const {
    return m_focusRing;
}

void SelectableButtonSkin::createChildren() {
    // Has to come first: the border, icon and labels used below are the base class's parts.
    ButtonSkin::createChildren();
    border()->hide();
    iconDisplay()->hide();
    m_box = addPart<BitmapImage>(QStringLiteral("boxDisplay"));
    m_symbol = addPart<BitmapImage>(QStringLiteral("symbolIcon"));
    m_symbol->hide();
    m_focusRing = addPart<FocusRing>(QStringLiteral("focusRing"));
    m_focusRing->color =
        StyleValue::toColor(getStyle(QStringLiteral("focusColor"))).value_or(Qt::transparent);
    m_focusRing->hide();
    labelDisplay()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelDisplayShadow()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelDisplay()->setWordWrap(true);
    labelDisplayShadow()->setWordWrap(true);
    // Box and tick above the label's shadow, the label on top.
    labelDisplayShadow()->raise();
    labelDisplay()->raise();
}

// Reads the state's name by prefix and suffix, so new states must keep that pattern.
// "downAndSelected" shows both pressed images; "disabledAndSelected" shows the up images with the
// symbol, at half opacity.
void SelectableButtonSkin::applyState(const QString& state) {
    const bool down = state.startsWith(u"down");
    const bool selected = state.endsWith(u"AndSelected");
    m_box->setSource(down ? m_downBox : m_upBox);
    if (selected) {
        m_symbol->setSource(down ? m_downSymbol : m_upSymbol);
        m_symbol->show();
    } else {
        m_symbol->hide();
    }
    setOpacity(state.startsWith(u"disabled") ? 0.5 : 1.0);
}

// With a left padding of 4, a side of 20 and a gap of 6 the label starts at 30.
int SelectableButtonSkin::labelX() const {
    return layoutPaddingLeft() + m_minimumSide + layoutGap();
}

QSize SelectableButtonSkin::measuredSize() const {
    const QString text = labelDisplay() ? labelDisplay()->text() : QString();
    const QSize label = text.isEmpty() ? QSize() : labelDisplay()->fontMetrics().size(0, text);
    // The gap counts only when there is text. With paddings of 4, a side of 20, a gap of 6 and
    // text 50 wide the width is 30 + 50 + 4 = 84; without text it is 4 + 20 + 4 = 28.
    const int width = text.isEmpty() ? layoutPaddingLeft() + m_minimumSide + layoutPaddingRight()
                                     : labelX() + label.width() + layoutPaddingRight();
    const int height = layoutPaddingTop() + qMax(m_minimumSide, label.height()) + layoutPaddingBottom();
    return QSize(width, height).expandedTo(measuredMinimumSize());
}

QSize SelectableButtonSkin::measuredMinimumSize() const {
    return {m_minimumSide, m_minimumSide};
}

int SelectableButtonSkin::heightForWidth(int width) const {
    const QString text = labelDisplay() ? labelDisplay()->text() : QString();
    // At least 1, so that the label is asked for its height at a positive width even when the
    // button is narrower than box and paddings.
    const int available = qMax(1, width - labelX() - layoutPaddingRight());
    const int label = text.isEmpty() ? 0 : labelDisplay()->heightForWidth(available);
    return qMax(m_minimumSide, layoutPaddingTop() + qMax(m_minimumSide, label) + layoutPaddingBottom());
}

void SelectableButtonSkin::layoutContents(int width, int height) {
    const int side = m_minimumSide;
    const int top = layoutPaddingTop();
    const QString text = labelDisplay()->text();
    const int available = qMax(0, width - labelX() - layoutPaddingRight());
    const QSize oneLine = text.isEmpty() ? QSize() : labelDisplay()->fontMetrics().size(0, text);
    // The label hugs its text until the room runs out, then wraps: text 90 wide with 66 available
    // gets a width of 66, and the height below grows to match.
    const int labelWidth = qMin(oneLine.width() + 1, available);
    const int labelHeight = text.isEmpty() ? 0 : labelDisplay()->heightForWidth(qMax(1, labelWidth));
    const int contentHeight = qMax(side, labelHeight);
    const int boxY = top + (qMin(contentHeight, qMax(side, height - top - layoutPaddingBottom())) - side) / 2;
    const QRect boxRect(layoutPaddingLeft(), labelHeight > side ? top : boxY, side, side);
    m_box->setGeometry(boxRect);
    m_symbol->setGeometry(boxRect);
    m_focusRing->setGeometry(boxRect);
    // A label taller than the box starts level with it; a shorter one is centred on it. With a top
    // padding of 4 and a side of 20, a label 12 high lands at 4 + 4 = 8, one 30 high at 4.
    const int labelY = labelHeight > side ? top : top + (side - labelHeight) / 2 + (boxRect.y() - top);
    const QRect labelRect(labelX(), labelY, labelWidth, labelHeight);
    labelDisplay()->setGeometry(labelRect);
    labelDisplayShadow()->setGeometry(labelRect.translated(0, 1));
}

void SelectableButtonSkin::enabledChanged(bool) {
    // The "disabled" states carry the dimming.
}

void SelectableButtonSkin::focusChanged(bool focused) {
    if (m_focusRing)
        m_focusRing->setVisible(focused);
}

} // namespace lumeth
