#pragma once

#include "platform/ui/lists/ItemRenderer.h"

namespace lumeth {

class CalloutCanvas;
class ExtendedStyleableTextField;
class StyleClient;

// What the rows of the set-up screen's pop-overs share: a row getCalloutListItemHeight() high whose
// children take no pointer events, one text field made with "X" and centred vertically once, and
// a background drawn by the row at every redraw: the fill of its state ("downItemBkgColor" while
// pressed, else "selectedItemBkgColor" while selected, else "itemBkgColor") over all of the row but
// its last line, and a 1-pixel "hRuleColor" rule on that line. The row styles come from the type
// selector of the row class; the text's look does not change with the state.
class PopOverItemRenderer : public ItemRenderer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PopOverItemRenderer)

public:
    ~PopOverItemRenderer() override;

    [[nodiscard]] ExtendedStyleableTextField* styleableText() const { return m_styleableText; }
    // The row's drawing: the background of the last redraw.
    [[nodiscard]] CalloutCanvas* graphics() const { return m_graphics; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    PopOverItemRenderer(const QString& typeSelector, const QString& textStyleName, QWidget* parent);

    void createChildren() override;
    // Makes the text field; subclasses that put something behind it make that first.
    virtual void createStyleableText();
    void updateDisplayList(int width, int height) override;
    virtual void drawBackground(int width, int height);

    [[nodiscard]] int rowHeight() const { return m_rowHeight; }
    [[nodiscard]] int preferredWidth() const { return m_preferredWidth; }
    void setPreferredWidth(int width);
    [[nodiscard]] StyleClient& rowStyle() const { return *m_rowStyle; }

private:
    void setVisualProperties();

    StyleClient* m_rowStyle;
    QString m_textStyleName;
    CalloutCanvas* m_graphics = nullptr;
    ExtendedStyleableTextField* m_styleableText = nullptr;
    int m_rowHeight = 0;
    int m_preferredWidth = 0;
};

} // namespace lumeth
