#include "skin/skinclasses/controls/ActionBarBtnSkin.h"

#include <QLabel>

namespace lumeth {

ActionBarBtnSkin::ActionBarBtnSkin() = default;
ActionBarBtnSkin::~ActionBarBtnSkin() = default;

void ActionBarBtnSkin::createChildren() {
    ButtonSkin::createChildren();
    makeLabelsInert();
    m_baseColor = getStyleRgb(QStringLiteral("color"));
    m_downColor = getStyleRgb(QStringLiteral("downColor"));
}

QString ActionBarBtnSkin::getBorderClassForCurrentState() {
    const bool down = currentState() == u"down";
    setLabelColor(down ? m_downColor : m_baseColor);
    return down ? downBorderSkin() : upBorderSkin();
}

void ActionBarBtnSkin::labelTextCommitted() {
    labelDisplayShadow()->setText(labelDisplay()->text());
}

void ActionBarBtnSkin::layoutContents(int width, int height) {
    ButtonSkin::layoutContents(width, height);
    labelDisplayShadow()->move(labelDisplayShadow()->x(), labelDisplay()->y() - 2);
}

void ActionBarBtnSkin::drawBackground(QPainter&, int, int) {
    // The border image is the whole chrome.
}

} // namespace lumeth
