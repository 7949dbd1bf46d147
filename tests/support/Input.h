#pragma once

#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ItemRenderer.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>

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

// A finger on the middle of widget, which must be on show and not under anything else; the stage
// hears of the tap before the next one, as with a finger.
inline void tap(QWidget* widget) {
    QVERIFY(widget);
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
    // A finger comes after the screen has been laid out and drawn: a pop-up that has just opened
    // shows its selection first.
    QCoreApplication::processEvents();
    QVERIFY2(fingerReaches(widget), qPrintable(widget->objectName()));
    QWidget* window = widget->window();
    tapAt(window, widget->mapTo(window, widget->rect().center()));
    QCoreApplication::processEvents();
}

// A finger held down on the middle of widget, and lifted there.
inline void press(QWidget* widget) {
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

inline void release(QWidget* widget) {
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// The pointer comes over widget (a desktop's mouse; a phone has none).
inline void hover(QWidget* widget) {
    const QPointF at(1, 1);
    QEnterEvent event(at, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
}

// The phone's back key, pressed in the window.
inline void pressBack(QWidget* window) {
    QTest::keyClick(window, Qt::Key_Escape);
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
