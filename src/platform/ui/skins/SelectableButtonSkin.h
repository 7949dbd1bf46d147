#pragma once

#include "platform/ui/skins/ButtonSkin.h"

class QLabel;

namespace lumeth {

class FocusRing;

// The base skin of selectable buttons: a box image with a tick image over it while selected, beside
// a label. The box and tick follow the state: pressed images in the "down" states, the tick only in
// the "...AndSelected" states; the "disabled" states are shown at half opacity. The box is a square
// as large as the minimum size and sits at the left, the label beside it after the gap; the label
// wraps at word boundaries and sizes itself to its text with its left edge fixed. The focus ring
// surrounds the box only. Parts: "iconDisplay" (the box), "symbolIcon" (the tick), "labelDisplay",
// "labelDisplayShadow", "focusRing".
class SelectableButtonSkin : public ButtonSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectableButtonSkin)

public:
    SelectableButtonSkin();
    ~SelectableButtonSkin() override;

    [[nodiscard]] BitmapImage* box() const { return m_box; }
    [[nodiscard]] BitmapImage* symbol() const { return m_symbol; }
    [[nodiscard]] QWidget* focusRing() const;

    [[nodiscard]] const QString& upBoxSkin() const { return m_upBox; }
    [[nodiscard]] const QString& downBoxSkin() const { return m_downBox; }
    [[nodiscard]] const QString& upSymbolSkin() const { return m_upSymbol; }
    [[nodiscard]] const QString& downSymbolSkin() const { return m_downSymbol; }
    [[nodiscard]] int minimumSide() const { return m_minimumSide; }
    [[nodiscard]] int layoutBorderSize() const { return m_borderSize; }

    [[nodiscard]] QSize measuredSize() const override;
    [[nodiscard]] QSize measuredMinimumSize() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void createChildren() override;
    void applyState(const QString& state) override;
    void layoutContents(int width, int height) override;
    void enabledChanged(bool enabled) override;
    void focusChanged(bool focused) override;

    void setUpBoxSkin(const QString& image) { m_upBox = image; }
    void setDownBoxSkin(const QString& image) { m_downBox = image; }
    void setUpSymbolSkin(const QString& image) { m_upSymbol = image; }
    void setDownSymbolSkin(const QString& image) { m_downSymbol = image; }
    void setMinimumSide(int side) { m_minimumSide = side; }
    void setLayoutBorderSize(int size) { m_borderSize = size; }

private:
    [[nodiscard]] int labelX() const;

    BitmapImage* m_box = nullptr;
    BitmapImage* m_symbol = nullptr;
    FocusRing* m_focusRing = nullptr;
    QString m_upBox;
    QString m_downBox;
    QString m_upSymbol;
    QString m_downSymbol;
    int m_minimumSide = 0;
    int m_borderSize = 1;
};

} // namespace lumeth
