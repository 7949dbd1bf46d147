#pragma once

#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ItemRenderer.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace lumeth::testing {

// The deepest widget of window under point takes a press and a release there, as a finger would.
inline void tapAt(QWidget* window, QPoint point) {
    QWidget* target = window->childAt(point);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
}

// Whether a finger on the middle of widget lands on it (or on a part of it), not on something
// over it or beside it.
[[nodiscard]] inline bool fingerReaches(QWidget* widget) {
    if (!widget || !widget->isVisible())
        return false;
    QWidget* window = widget->window();
    QWidget* hit = window->childAt(widget->mapTo(window, widget->rect().center()));
    const bool reached = hit && (hit == widget || widget->isAncestorOf(hit));
    if (!reached) {
        QString chain;
        for (QWidget* w = hit; w; w = w->parentWidget())
            chain += QStringLiteral(" < %1(%2)")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
        qWarning("a finger on %s lands on%s", qPrintable(widget->objectName()), qPrintable(chain));
    }
    return reached;
}

// The row of list at index, scrolled into the list's view first (its whole height) (the list recycles its
// rows, so the row exists only once it is in view); nullptr when the list has no such row.
[[nodiscard]] inline ItemRenderer* rowInView(ItemList* list, int index) {
    if (index < 0 || index >= list->count())
        return nullptr;
    const auto whollyInView = [list](ItemRenderer* row) {
        if (!row || !row->isVisible())
            return false;
        // Rows may be wider than the list (the subject rows are as wide as the application).
        const int top = row->mapTo(list, QPoint(0, 0)).y();
        return top >= 0 && top + row->height() <= list->height();
    };
    if (!whollyInView(list->rendererAt(index)) && list->rowHeight() > 0) {
        list->setScrollPosition(std::min(list->maxScrollPosition(), index * list->rowHeight()));
        QCoreApplication::processEvents();
    }
    for (int position = 0; !whollyInView(list->rendererAt(index)) && position <= list->maxScrollPosition();
         position += 8) {
        list->setScrollPosition(position);
        QCoreApplication::processEvents();
    }
    return list->rendererAt(index);
}

} // namespace lumeth::testing
