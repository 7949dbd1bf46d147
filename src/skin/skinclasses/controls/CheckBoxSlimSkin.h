#pragma once

#include "platform/ui/skins/SelectableButtonSkin.h"

namespace lumeth {

// The app's check box: box and tick images of the device's class, no paddings, a gap of 8 and a
// square minimum size. The label takes "color" released, "downColor" pressed (selected or not) and
// "selectedColor" released and selected, read once when the children are made; other states keep
// the colour last set.
class CheckBoxSlimSkin final : public SelectableButtonSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckBoxSlimSkin)

public:
    CheckBoxSlimSkin();
    ~CheckBoxSlimSkin() override;

    [[nodiscard]] quint32 baseColor() const { return m_baseColor; }
    [[nodiscard]] quint32 downColor() const { return m_downColor; }
    [[nodiscard]] quint32 selectedColor() const { return m_selectedColor; }

protected:
    void createChildren() override;
    void applyState(const QString& state) override;

private:
    quint32 m_baseColor = 0;
    quint32 m_downColor = 0;
    quint32 m_selectedColor = 0;
};

} // namespace lumeth
