#include "view/components/AlertPopUp.h"

#include "platform/ui/StyledLabel.h"
#include "view/components/AlertLayout.h"

namespace lumeth {

AlertPopUp::AlertPopUp(QWidget* parent)
    : PopUpContainer(parent) {}

AlertPopUp::~AlertPopUp() = default;

CalloutCanvas* AlertPopUp::headerGroup() const {
    return m_layout ? m_layout->headerGroup() : nullptr;
}

BitmapImage* AlertPopUp::icon() const {
    return m_layout ? m_layout->icon() : nullptr;
}

StyledLabel* AlertPopUp::titleLabel() const {
    return m_layout ? m_layout->titleLabel() : nullptr;
}

ActionBar* AlertPopUp::actionBar() const {
    return m_layout ? m_layout->actionBar() : nullptr;
}

QSize AlertPopUp::sizeHint() const {
    return m_layout ? m_layout->contentSize() : AlertLayout::emptySize();
}

void AlertPopUp::createAlert(const QString& title, const QString& message, const QString& message2) {
    m_headerColor = AlertLayout::readHeaderColor();
    m_layout = std::make_unique<AlertLayout>(this);
    m_layout->titleLabel()->setText(title);
    m_messageLabel = m_layout->addText(QStringLiteral("vmodalContentDarkTxt"), message);
    m_message2Label = m_layout->addText(QStringLiteral("vmodalContentTxt"), message2);
}

void AlertPopUp::updateDisplayList(int width, int height) {
    PopUpContainer::updateDisplayList(width, height);
    if (m_layout)
        m_layout->arrange();
}

void AlertPopUp::creationCompleteHandler() {
    PopUpContainer::creationCompleteHandler();
    if (m_layout)
        m_layout->fillHeader(m_headerColor);
}

} // namespace lumeth
