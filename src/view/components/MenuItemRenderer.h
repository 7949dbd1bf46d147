#pragma once

#include "platform/ui/lists/ItemRenderer.h"

namespace lumeth {

class StyleClient;

// A row of the options menu: its label on the pop-over's row colours, darker while pressed.
class MenuItemRenderer : public ItemRenderer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuItemRenderer)

public:
    explicit MenuItemRenderer(QWidget* parent = nullptr);
    ~MenuItemRenderer() override;

    [[nodiscard]] QSize sizeHint() const override;
    void setLabel(const QString& label) override;

protected:
    void setDown(bool down) override;
    void paintEvent(QPaintEvent* event) override;

private:
    StyleClient* m_rowStyle;
    StyleClient* m_textStyle;
};

} // namespace lumeth
