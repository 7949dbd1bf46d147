#pragma once

#include "platform/ui/skins/Skin.h"

class QLabel;
class QLineEdit;

namespace lumeth {

class BorderImage;
class SkinnableTextInput;

// The base skin of one-line text inputs: a border image (9-slice fitted to the input) over a drawn
// background in the style "contentBackgroundColor", the editable field and a prompt shown while
// the field is empty, both inside the paddings. Parts: "border", "textDisplay", "promptDisplay".
class TextInputSkin : public Skin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextInputSkin)

public:
    TextInputSkin();
    ~TextInputSkin() override;

    [[nodiscard]] SkinnableTextInput* hostInput() const;
    [[nodiscard]] BorderImage* border() const { return m_border; }
    [[nodiscard]] QLineEdit* textDisplay() const { return m_text; }
    [[nodiscard]] QLabel* promptDisplay() const { return m_prompt; }

    [[nodiscard]] const QString& borderSkin() const { return m_borderSkin; }
    [[nodiscard]] QSize measuredDefaultSize() const { return m_defaultSize; }

    [[nodiscard]] QSize measuredSize() const override;
    [[nodiscard]] QSize measuredMinimumSize() const override;

    void commitPrompt();

protected:
    void createChildren() override;
    void applyState(const QString& state) override;
    void layoutContents(int width, int height) override;
    void drawBackground(QPainter& painter, int width, int height) override;
    void styleChanged(const QString& property) override;

    void setBorderSkin(const QString& image) { m_borderSkin = image; }
    void setMeasuredDefaultSize(const QSize& size) { m_defaultSize = size; }
    void setLayoutPadding(int horizontal, int vertical);

private:
    void applyStyles();
    void updatePrompt();

    BorderImage* m_border = nullptr;
    QLineEdit* m_text = nullptr;
    QLabel* m_prompt = nullptr;
    QString m_borderSkin;
    QSize m_defaultSize;
    int m_paddingHorizontal;
    int m_paddingVertical;
};

} // namespace lumeth
