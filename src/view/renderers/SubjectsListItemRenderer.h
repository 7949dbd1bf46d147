#pragma once

#include "dto/Subject.h"
#include "platform/ui/lists/ItemRenderer.h"

namespace lumeth {

class CalloutCanvas;
class ExtendedStyleableTextField;
class StyleClient;

// A row of the subject selection: the subject's name, whole, in "detailResponseText" from x 30
// (16 on a small old phone), centred vertically once. The row is as wide as the application was
// when the row was made, whatever the list's width (the list clips it), and
// getSubjectListRendererHeight(120) high; a tap anywhere on it is the row's. Its background,
// drawn at every redraw, follows the state, pressed winning over selected:
//   pressed:  "downItemBkgColor" fill, "hRuleSelectedDownColor" rule, "selectedColor" text;
//   selected: "selectedItemBkgColor" fill, "hRuleSelectedDownColor" rule, "selectedColor" text;
//   neither:  "itemBkgColor" fill, "hRuleColor" rule, "color" text.
// The fill starts one pixel below the row's top and is the row's full height; the 1-pixel rule
// lies on the row's last line.
class SubjectsListItemRenderer final : public ItemRenderer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubjectsListItemRenderer)

public:
    static constexpr char TYPE_SELECTOR[] = "SubjectsListItemRenderer";

    explicit SubjectsListItemRenderer(QWidget* parent = nullptr);
    ~SubjectsListItemRenderer() override;

    void setData(const QVariant& data) override;

    [[nodiscard]] const SubjectPtr& subject() const { return m_subject; }
    [[nodiscard]] ExtendedStyleableTextField* styleableText() const { return m_styleableText; }
    [[nodiscard]] CalloutCanvas* graphics() const { return m_graphics; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void createChildren() override;
    void updateDisplayList(int width, int height) override;
    void drawBackground(int width, int height);

private:
    void setVisualProperties();
    void createStyleableText();
    void drawHrule(int width, int height, const QColor& color);

    StyleClient* m_rowStyle;
    CalloutCanvas* m_graphics = nullptr;
    ExtendedStyleableTextField* m_styleableText = nullptr;
    SubjectPtr m_subject;
};

} // namespace lumeth
