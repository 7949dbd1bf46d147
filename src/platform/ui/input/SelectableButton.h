#pragma once

#include "platform/ui/input/SkinnableButton.h"

namespace lumeth {

// A button that a click selects and deselects (a toggle, a check box). Its skin states are those of
// SkinnableButton, each with "AndSelected" appended while selected: "upAndSelected",
// "overAndSelected", "downAndSelected", "disabledAndSelected".
//   auto* persist = new SelectableButton(QStringLiteral("checkBox"), parent);
//   persist->setLabel(tr("Remember me"));
//   bool ticked = persist->isSelected();
class SelectableButton : public SkinnableButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectableButton)

public:
    explicit SelectableButton(const QString& styleName = {}, QWidget* parent = nullptr,
                              const QString& typeSelector = QStringLiteral("CheckBox"));
    ~SelectableButton() override;

    [[nodiscard]] bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

signals:
    // The student's click changed the selection (not setSelected).
    void change();
    void selectedChanged(bool selected);

protected:
    [[nodiscard]] QString getCurrentSkinState() const override;
    [[nodiscard]] Skin* createDefaultSkin() const override;
    void buttonReleased() override;

private:
    bool m_selected = false;
};

} // namespace lumeth
