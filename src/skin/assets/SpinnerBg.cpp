#include "skin/assets/SpinnerBg.h"

#include <QPainter>
#include <QSvgRenderer>

namespace lumeth {

namespace {
const QRectF kViewBox(0, 0, 60, 60);
}

SpinnerBg::SpinnerBg(QWidget* parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(QStringLiteral(":/lumeth/vector/spinner_bg.svg"), this)) {
    m_renderer->setViewBox(kViewBox);
    setAttribute(Qt::WA_TranslucentBackground);
}

QRectF SpinnerBg::viewBox() const {
    return m_renderer->viewBoxF();
}

QSize SpinnerBg::sizeHint() const {
    return kViewBox.size().toSize();
}

void SpinnerBg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(rect()));
}

} // namespace lumeth
