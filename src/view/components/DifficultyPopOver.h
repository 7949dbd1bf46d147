#pragma once

#include "platform/collections/ObservableList.h"
#include "view/components/PopOver.h"

#include <QString>

#include <memory>

namespace lumeth {

// The set-up screen's difficulty pop-over: the three levels, low to high, each with its icon, in a
// list of IconListItemRenderer rows made at the first opening and kept, with the current level
// selected. It closes by the pop-over rule with the selected level's name as its result.
class DifficultyPopOver final : public PopOver {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DifficultyPopOver)

public:
    explicit DifficultyPopOver(QWidget* parent = nullptr);
    ~DifficultyPopOver() override;

    [[nodiscard]] const QString& value() const { return m_value; }
    void setValue(const QString& value);

    [[nodiscard]] const std::shared_ptr<ObservableList<QString>>& difficulties() const { return _difficultyAC; }

signals:
    void valueChanged();

protected:
    void createList() override;

private:
    std::shared_ptr<ObservableList<QString>> _difficultyAC;
    QString m_value;
};

} // namespace lumeth
