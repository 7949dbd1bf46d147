#pragma once

#include "view/renderers/OptionRow.h"

#include <QString>

namespace lumeth {

class BorderImage;
class StyledLabel;

// A row of the question screen's option list: the answer background, the option's 1-based
// position and its text. Its view state is "selected" for the chosen option, "hovered" under the
// pointer and "normal" otherwise; only "selected" looks different: the chosen background and the
// labels in their selected colour.
class OptionRenderer : public OptionRow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionRenderer)

public:
    explicit OptionRenderer(QWidget* parent = nullptr);
    ~OptionRenderer() override;

    void setSelected(bool selected) override;

    using OptionRow::setIndex;
    using OptionRow::setOption;

    [[nodiscard]] BorderImage* background() const { return m_background; }
    [[nodiscard]] StyledLabel* numberLabel() const { return numberText(); }
    [[nodiscard]] StyledLabel* optionLabel() const { return valueText(); }

protected:
    [[nodiscard]] QWidget* createBackground() override;
    void applyState() override;
    void textStyleChanged() override;
    void setHovered(bool hovered) override;

private:
    QString m_shownState;
    BorderImage* m_background = nullptr;
};

} // namespace lumeth
