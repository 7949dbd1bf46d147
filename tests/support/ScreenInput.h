#pragma once

#include "Input.h"

#include "platform/ui/input/SkinnableTextInput.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ItemRenderer.h"
#include "view/LoginView.h"
#include "view/QuestionView.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QVariantAnimation>

namespace lumeth::testing {

// Types text into a field of the login screen as the student does: a tap on the field, and once it
// has the focus and the screen has moved up over the keyboard, its old text replaced key by key.
inline void typeInto(SkinnableTextInput* input, const QString& text) {
    tap(input);
    QTRY_VERIFY(input->textDisplay()->hasFocus());
    LoginView* login = nullptr;
    for (QWidget* w = input; w && !login; w = w->parentWidget())
        login = qobject_cast<LoginView*>(w);
    QVERIFY(login);
    QTRY_VERIFY(login->moveUp()->state() != QAbstractAnimation::Running);
    QCoreApplication::processEvents();
    QLineEdit* display = input->textDisplay();
    display->selectAll();
    QTest::keyClick(display, Qt::Key_Delete);
    // The test's keyboard knows ASCII only; other letters come as the input method gives them.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(display, c.toLatin1());
        else
            display->insert(QString(c));
    }
}

// A tap on the option at position of the question that view shows, scrolled into view first.
inline void tapOption(QuestionView* view, int position) {
    QVERIFY(view);
    // The slot on show as drawn: its options in the rows.
    view->validateNow();
    ItemRenderer* row = view->optionsList()->rendererAt(position);
    QVERIFY(row);
    view->contentVG()->ensureWidgetVisible(row, 0, 0);
    QCoreApplication::processEvents();
    row = view->optionsList()->rendererAt(position);
    QVERIFY(row && row->itemIndex() == position);
    tap(row);
}

} // namespace lumeth::testing
