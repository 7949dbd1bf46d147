#pragma once

#include "platform/ui/skins/SkinnableComponent.h"

namespace lumeth {

// The background of an option row on the revision screen. Its skin state follows two flags:
// "correct" for the question's correct option, else "wrong" for the student's choice, else
// "normal"; the correct mark wins over the choice.
class OptionRevisionRendererBkg : public SkinnableComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionRevisionRendererBkg)

public:
    explicit OptionRevisionRendererBkg(QWidget* parent = nullptr);
    ~OptionRevisionRendererBkg() override;

    void setCorrect(bool correct);
    void setSelected(bool selected);
    [[nodiscard]] bool isCorrect() const { return _correct; }
    [[nodiscard]] bool isSelected() const { return _selected; }

protected:
    [[nodiscard]] QString getCurrentSkinState() const override;

private:
    bool _correct = false;
    bool _selected = false;
};

} // namespace lumeth
