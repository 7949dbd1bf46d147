#pragma once

#include "platform/ui/StyledLabel.h"
#include "utils/LayoutUtils.h"

#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScroller>
#include <QString>

#include <algorithm>
#include <cmath>

namespace lumeth::questioncard {

// What the question screen and the revision screen lay out alike: the question's card above its
// options, in a padded column.

// A number from the service as the student reads it: whole numbers as their digits, anything a
// 64-bit integer cannot hold (1e300) as the number's shortest text, never a conversion out of range.
inline QString numberText(double value) {
    if (std::trunc(value) == value && std::abs(value) < 9007199254740992.0)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

inline int px(double length) {
    return int(std::lround(length));
}

inline int scaled(double length) {
    return px(LayoutUtils::adjustToCurrentDPI(length));
}

// The column's left and right paddings, and the insets of the texts inside the question's card.
inline int columnPadding() {
    return scaled(12);
}
inline int cardInset() {
    return scaled(14);
}
// Between the card and the options, and below the last option.
inline int sectionGap() {
    return scaled(12);
}

// Shows text in label, cut with an ellipsis where it is wider than width.
inline void setElided(StyledLabel* label, const QString& text, int width) {
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, std::max(width, 0)));
}

// Kinetic scrolling by drag on the column's viewport, fed by hand from its mouse events (the rows take
// no gesture of their own); the events go on to what they hit.
inline void feedScroller(QScroller* scroller, QWidget* viewport, QEvent* event) {
    const auto input = [&](QScroller::Input kind, QMouseEvent* mouse) {
        scroller->handleInput(kind, viewport->mapFromGlobal(mouse->globalPosition()), mouse->timestamp());
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            input(QScroller::InputPress, mouse);
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton)
            input(QScroller::InputMove, mouse);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            input(QScroller::InputRelease, mouse);
        break;
    }
    default:
        break;
    }
}

} // namespace lumeth::questioncard
