/*
 * Builds a vertical scroll area around a group of rows stacked without gaps, stretches it over the
 * whole skin and dims it when disabled.
 */
#include "platform/ui/skins/ListSkin.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace lumeth {

ListSkin::ListSkin() {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

ListSkin::~ListSkin() = default;

void ListSkin::createChildren() {
    m_scroller = addPart<QScrollArea>(QStringLiteral("scroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_dataGroup = new QWidget;
    m_dataGroup->setObjectName(QStringLiteral("dataGroup"));
    auto* rows = new QVBoxLayout(m_dataGroup);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // The scroll area takes ownership here, so the group needs no parent; its layout must already
    // be set.
    m_scroller->setWidget(m_dataGroup);
}

void ListSkin::applyState(const QString& state) {
    setOpacity(state == u"disabled" ? 0.5 : 1.0);
}

void ListSkin::layoutContents(int width, int height) {
    m_scroller->setGeometry(0, 0, width, height);
}

QSize ListSkin::measuredSize() const {
    // Before createChildren has run, the invalid size states no preference.
    return m_scroller ? m_scroller->sizeHint() : QSize();
}

} // namespace lumeth
