#pragma once

#include "platform/container/Injector.h"
#include "view/PravikView.h"

#include <QList>
#include <QMap>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace lumeth::testing {

// A stand-in for one of the six screens: the flags of the screen it stands for, two action-bar
// buttons, and a record of its constructions and wirings.
class TestScreen final : public PravikView {
public:
    explicit TestScreen(const QString& name)
        : m_name(name) {
        ++constructed[name];
        setObjectName(name);
        setTitle(name);
        if (name == QLatin1String("login")) {
            setIsLogin(true);
            setHideHeader(true);
            setHideActionBar(true);
        } else if (name == QLatin1String("config")) {
            setIsHome(true);
        } else if (name == QLatin1String("question")) {
            setShowTime(true);
        }
        if (!isLogin()) {
            m_buttons << new QPushButton(QStringLiteral("%1 one").arg(name), this)
                      << new QPushButton(QStringLiteral("%1 two").arg(name), this);
            for (QWidget* button : std::as_const(m_buttons))
                button->hide();
        }
    }

    void wire(Injector& injector) override {
        PravikView::wire(injector);
        ++wired[m_name];
    }

    [[nodiscard]] QList<QWidget*> actionBarContent() const override { return m_buttons; }

    static inline QMap<QString, int> constructed;
    static inline QMap<QString, int> wired;

private:
    QString m_name;
    QList<QWidget*> m_buttons;
};

} // namespace lumeth::testing
