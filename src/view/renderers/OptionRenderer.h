#pragma once

#include "dto/Option.h"
#include "platform/ui/ItemRenderer.h"

#include <QMetaObject>
#include <QString>

namespace lumeth {

class BorderImage;
class StyledLabel;

// A row of the question screen's option list: the answer background, the option's 1-based
// position and its text, which wraps, so the row is as high as its text needs (at least an
// answer row's height). Its view state is "selected" for the chosen option, "hovered" under the
// pointer and "normal" otherwise; only "selected" looks different: the chosen background and the
// labels in their selected colour.
class OptionRenderer : public ItemRenderer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionRenderer)

public:
    explicit OptionRenderer(QWidget* parent = nullptr);
    ~OptionRenderer() override;

    void setData(const QVariant& data) override;
    void setItemIndex(int index) override;
    void setSelected(bool selected) override;

    [[nodiscard]] const OptionPtr& option() const { return m_option; }
    void setOption(const OptionPtr& option);
    // itemIndex + 1.
    [[nodiscard]] int index() const { return m_index; }
    void setIndex(int index);

    [[nodiscard]] QString currentState() const;

    [[nodiscard]] BorderImage* background() const { return m_background; }
    [[nodiscard]] StyledLabel* numberLabel() const { return m_numberLabel; }
    [[nodiscard]] StyledLabel* optionLabel() const { return m_optionLabel; }

    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void optionChanged();
    void indexChanged();

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(int width, int height) override;
    void setHovered(bool hovered) override;

private:
    struct Insets {
        int gap;     // below the row, between two answers
        int padding; // inside the background, above and below the text
        int numberX; // the position's left edge
        int numberWidth;
        int textX; // the option text's left edge
        int right; // right of the option text
    };
    [[nodiscard]] static Insets insets();
    void applyState();

    OptionPtr m_option;
    QMetaObject::Connection m_valueConnection;
    int m_index = 0;
    QString m_shownState;

    BorderImage* m_background = nullptr;
    StyledLabel* m_numberLabel = nullptr;
    StyledLabel* m_optionLabel = nullptr;
};

} // namespace lumeth
