#pragma once

#include "platform/collections/ObservableList.h"

#include <QObject>
#include <QString>

#include <memory>

namespace lumeth {

// One answer option of a question. Records are shared by identity between the model, the
// messages and the screens, so they live in shared pointers and have no parent.
class Option : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Option)

public:
    explicit Option(const QString& value = QStringLiteral(""));

    [[nodiscard]] QString value() const { return m_value; }
    void setValue(const QString& value);

    // Whether this is the option that the student chose.
    [[nodiscard]] bool selected() const { return m_selected; }
    void setSelected(bool selected);

signals:
    void valueChanged(const QString& oldValue, const QString& newValue);
    void selectedChanged(bool oldValue, bool newValue);

private:
    QString m_value;
    bool m_selected = false;
};

using OptionPtr = std::shared_ptr<Option>;
using OptionList = ObservableList<OptionPtr>;
using OptionListPtr = std::shared_ptr<OptionList>;

} // namespace lumeth
