#pragma once

#include "view/renderers/OptionRow.h"

#include <QMetaObject>

namespace lumeth {

class OptionRevisionRendererBkg;
class StyledLabel;

// A row of the revision screen's option list: the option's position and text on a background that
// marks the correct option and a wrong choice. The list selects the correct option's row, and the
// selection sets the background's correct mark; the background's wrong mark follows the option's
// own selected flag, the student's choice. A row given a chosen option while it is in its normal
// state shows its texts in the choice's colours, and keeps them: the screen makes every row anew
// for each question.
class OptionRevisionRenderer : public OptionRow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionRevisionRenderer)

public:
    // The texts of the student's choice: its position and its text.
    static constexpr quint32 kChoiceIndexColor = 0xFFC8C8;
    static constexpr quint32 kChoiceResponseColor = 0xFFFFFF;

    explicit OptionRevisionRenderer(QWidget* parent = nullptr);
    ~OptionRevisionRenderer() override;

    void setData(const QVariant& data) override;
    void setSelected(bool selected) override;

    // Whether the row was given the student's choice in its normal state.
    [[nodiscard]] bool marksChoice() const { return m_marksChoice; }

    [[nodiscard]] OptionRevisionRendererBkg* optionBkg() const { return m_optionBkg; }
    [[nodiscard]] StyledLabel* indexTxt() const { return numberText(); }
    [[nodiscard]] StyledLabel* responseTxt() const { return valueText(); }

protected:
    void createChildren() override;
    [[nodiscard]] QWidget* createBackground() override;
    void applyState() override;
    void textStyleChanged() override;
    void optionReplaced() override;

private:
    void markChoice();

    bool m_marksChoice = false;
    QMetaObject::Connection m_selectedConnection;

    OptionRevisionRendererBkg* m_optionBkg = nullptr;
};

} // namespace lumeth
