#pragma once

#include "dto/Option.h"
#include "platform/ui/lists/ItemRenderer.h"

#include <QMetaObject>
#include <QString>

namespace lumeth {

class StyledLabel;

// What the option rows of the question screens share: the option and its 1-based position, the
// view state, and the row's look from back to front (a background that the row makes, the position
// and the option's text, which wraps), laid out alike. The row is as high as its text needs, at
// least an answer row's height, and says so without changing anything it shows.
class OptionRow : public ItemRenderer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionRow)

public:
    ~OptionRow() override;

    void setData(const QVariant& data) override;
    void setItemIndex(int index) override;

    [[nodiscard]] const OptionPtr& option() const { return m_option; }
    // itemIndex + 1.
    [[nodiscard]] int index() const { return m_index; }
    // "normal", "hovered" or "selected".
    [[nodiscard]] QString currentState() const;

    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void optionChanged();
    void indexChanged();

protected:
    // index is the position shown before the list gives the row one.
    OptionRow(int index, QWidget* parent);

    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(int width, int height) override;

    // The background, made first so that it stands behind the texts.
    [[nodiscard]] virtual QWidget* createBackground() = 0;
    // The looks of the row's state (after each property pass, and when the row's state changes).
    virtual void applyState() = 0;
    // The style of a text changed: its colours are the style's again.
    virtual void textStyleChanged() = 0;
    // The row was given another option (or none).
    virtual void optionReplaced() {}

    void setOption(const OptionPtr& option);
    void setIndex(int index);

    [[nodiscard]] StyledLabel* numberText() const { return m_numberText; }
    [[nodiscard]] StyledLabel* valueText() const { return m_valueText; }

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

    OptionPtr m_option;
    QMetaObject::Connection m_valueConnection;
    int m_index;

    QWidget* m_background = nullptr;
    StyledLabel* m_numberText = nullptr;
    StyledLabel* m_valueText = nullptr;
};

} // namespace lumeth
