/*
 * Narrows the label and its shadow to the text after the base layout has placed them.
 */
#include "skin/skinclasses/controls/NumberButtonSkin.h"

#include <QLabel>

namespace lumeth {

NumberButtonSkin::NumberButtonSkin() = default;
NumberButtonSkin::~NumberButtonSkin() = default;

void NumberButtonSkin::createChildren() {
    ActionBtnSkin::createChildren();
    labelDisplay()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelDisplayShadow()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void NumberButtonSkin::layoutContents(int width, int height) {
    ActionBtnSkin::layoutContents(width, height);
    QLabel* label = labelDisplay();
    const int right = width - layoutPaddingRight();
    // The text gets at most the room between the paddings: at width 100 with paddings of 10, a 95
    // wide text is cut to 80 and starts at x 10.
    const int textWidth = qMin(label->sizeHint().width(), qMax(0, right - layoutPaddingLeft()));
    label->setGeometry(right - textWidth, label->y(), textWidth, label->height());
    labelDisplayShadow()->setGeometry(label->x(), label->y() - 2, textWidth, label->height());
}

} // namespace lumeth
