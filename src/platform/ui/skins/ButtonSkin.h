#pragma once

#include "platform/ui/skins/Skin.h"

class QLabel;

namespace lumeth {

class BitmapImage;
class BorderImage;
class SkinnableButton;

// The base skin of push buttons: a border image for the current state (9-slice fitted to the
// button), an optional icon and a label with a shadow copy beneath it, laid out inside paddings with
// a gap between icon and label ("iconPlacement": "left", the default, "right", "top" or "bottom").
// Its default size is at least measuredDefaultSize; a disabled button is shown at half opacity.
// Parts: "border", "iconDisplay", "labelDisplay", "labelDisplayShadow".
class ButtonSkin : public Skin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ButtonSkin)

public:
    ButtonSkin();
    ~ButtonSkin() override;

    [[nodiscard]] SkinnableButton* hostButton() const;

    [[nodiscard]] BorderImage* border() const { return m_border; }
    [[nodiscard]] BitmapImage* iconDisplay() const { return m_icon; }
    [[nodiscard]] QLabel* labelDisplay() const { return m_label; }
    [[nodiscard]] QLabel* labelDisplayShadow() const { return m_labelShadow; }

    [[nodiscard]] const QString& upBorderSkin() const { return m_upBorderSkin; }
    [[nodiscard]] const QString& downBorderSkin() const { return m_downBorderSkin; }
    [[nodiscard]] QSize measuredDefaultSize() const { return m_defaultSize; }
    [[nodiscard]] int layoutGap() const { return m_gap; }
    [[nodiscard]] int layoutPaddingLeft() const { return m_paddingLeft; }
    [[nodiscard]] int layoutPaddingRight() const { return m_paddingRight; }
    [[nodiscard]] int layoutPaddingTop() const { return m_paddingTop; }
    [[nodiscard]] int layoutPaddingBottom() const { return m_paddingBottom; }

    // The label's text colour as 24-bit RGB.
    [[nodiscard]] quint32 labelColor() const;

    [[nodiscard]] QSize measuredSize() const override;
    [[nodiscard]] QSize measuredMinimumSize() const override;

    // The host's label or icon changed.
    void commitLabel();
    void commitIcon();

protected:
    void createChildren() override;
    void applyState(const QString& state) override;
    void layoutContents(int width, int height) override;
    void styleChanged(const QString& property) override;
    void enabledChanged(bool enabled) override;

    // The border image for currentState(); asked each time a state is applied.
    [[nodiscard]] virtual QString getBorderClassForCurrentState();
    // The label's text was set from the host.
    virtual void labelTextCommitted() {}
    // Shows an image as the border (an empty handle shows none).
    void setBorderImage(const QString& image);
    void setIconSource(const QString& icon);
    // The icon to show now: the host's icon, or else the style "icon".
    [[nodiscard]] virtual QString iconForCurrentState() const;

    void setUpBorderSkin(const QString& image) { m_upBorderSkin = image; }
    void setDownBorderSkin(const QString& image) { m_downBorderSkin = image; }
    void setMeasuredDefaultSize(const QSize& size) { m_defaultSize = size; }
    void setLayoutGap(int gap) { m_gap = gap; }
    void setLayoutPaddingLeft(int padding) { m_paddingLeft = padding; }
    void setLayoutPaddingRight(int padding) { m_paddingRight = padding; }
    void setLayoutPaddingTop(int padding) { m_paddingTop = padding; }
    void setLayoutPaddingBottom(int padding) { m_paddingBottom = padding; }

    void setLabelColor(quint32 rgb);
    // Label and shadow: not selectable, not editable, not focusable, one line.
    void makeLabelsInert();
    // Does without the label parts (an image-only button); call before createChildren.
    void setHasLabel(bool hasLabel) { m_hasLabel = hasLabel; }

    [[nodiscard]] QSize contentSize() const;

private:
    void applyFonts();
    void applyShadowColor();

    BorderImage* m_border = nullptr;
    BitmapImage* m_icon = nullptr;
    QLabel* m_label = nullptr;
    QLabel* m_labelShadow = nullptr;
    QString m_upBorderSkin;
    QString m_downBorderSkin;
    QSize m_defaultSize;
    int m_gap;
    int m_paddingLeft;
    int m_paddingRight;
    int m_paddingTop;
    int m_paddingBottom;
    bool m_hasLabel = true;
};

} // namespace lumeth
