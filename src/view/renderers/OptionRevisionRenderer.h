#pragma once

#include "dto/Option.h"
#include "platform/ui/ItemRenderer.h"

#include <QMetaObject>
#include <QString>

namespace lumeth {

class OptionRevisionRendererBkg;
class StyledLabel;

// A row of the revision screen's option list: the option's position and text on a background that
// marks the correct option and a wrong choice. The list selects the correct option's row, and the
// selection sets the background's correct mark; the background's wrong mark follows the option's
// own selected flag, the student's choice. A row given a chosen option while it is in its normal
// state shows its texts in the choice's colours, and keeps them: the screen makes every row anew
// for each question.
class OptionRevisionRenderer : public ItemRenderer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionRevisionRenderer)

public:
    // The texts of the student's choice: its position and its text.
    static constexpr quint32 kChoiceIndexColor = 0xFFC8C8;
    static constexpr quint32 kChoiceResponseColor = 0xFFFFFF;

    explicit OptionRevisionRenderer(QWidget* parent = nullptr);
    ~OptionRevisionRenderer() override;

    void setData(const QVariant& data) override;
    void setItemIndex(int index) override;
    void setSelected(bool selected) override;

    [[nodiscard]] const OptionPtr& option() const { return m_option; }
    // The row's 1-based position.
    [[nodiscard]] int index() const { return m_index; }
    // "normal", "hovered" or "selected".
    [[nodiscard]] QString currentState() const;
    // Whether the row was given the student's choice in its normal state.
    [[nodiscard]] bool marksChoice() const { return m_marksChoice; }

    [[nodiscard]] OptionRevisionRendererBkg* optionBkg() const { return m_optionBkg; }
    [[nodiscard]] StyledLabel* indexTxt() const { return m_indexTxt; }
    [[nodiscard]] StyledLabel* responseTxt() const { return m_responseTxt; }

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

private:
    struct Insets {
        int gap;
        int padding;
        int numberX;
        int numberWidth;
        int textX;
        int right;
    };
    [[nodiscard]] static Insets insets();

    void setOption(const OptionPtr& option);
    void markChoice();
    void applyColours();

    OptionPtr m_option;
    int m_index = 1;
    bool m_marksChoice = false;
    QMetaObject::Connection m_valueConnection;
    QMetaObject::Connection m_selectedConnection;

    OptionRevisionRendererBkg* m_optionBkg = nullptr;
    StyledLabel* m_indexTxt = nullptr;
    StyledLabel* m_responseTxt = nullptr;
};

} // namespace lumeth
