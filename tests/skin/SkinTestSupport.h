/*
 * Puts a widget test into a known state: first the style sheet and skins for one density class,
 * then simulated left-button presses, releases and pointer entry on a widget.
 */
#pragma once

#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleManager.h"
#include "platform/ui/images/BitmapImage.h"
#include "skin/SkinClasses.h"
#include "skin/StyleTable.h"

#include <QEnterEvent>
#include <QTest>
#include <QWidget>

namespace lumeth::test {

// The app's sheet for one density class, with the skins registered, as the app starts.
inline void installSkins(int densityClass) {
    SkinClasses::registerAll();
    BitmapImage::setDensityClassFunction(&DeviceInfo::densityClass);
    // Cleared before the install, so declarations from an earlier test don't linger.
    StyleManager::instance().clear();
    StyleTable::install(StyleManager::instance(), densityClass);
}

inline void press(QWidget* widget) {
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

inline void release(QWidget* widget) {
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

inline void hover(QWidget* widget) {
    const QPointF at(1, 1);
    QEnterEvent event(at, at, widget->mapToGlobal(at));
    // Delivered before the call returns, so the event can live on the stack.
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace lumeth::test
