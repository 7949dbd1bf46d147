#pragma once

#include "Input.h"

#include "platform/ui/SkinnableTextInput.h"
#include "view/LoginView.h"

#include <QCoreApplication>
#include <QLineEdit>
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

} // namespace lumeth::testing
