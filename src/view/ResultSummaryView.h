#pragma once

#include "platform/ui/Binding.h"
#include "view/PravikView.h"

namespace lumeth {

class BorderImage;
class PercentageBar;
class SkinnableButton;
class StyledLabel;

// How a finished exam went: for the right, wrong and unanswered questions their number and their
// share of the exam, the three shares side by side as a bar, and the exam time as the finish
// stopped it. The action bar offers to repeat the exam and to go to the list of its questions.
// Everything shown follows the model, so each visit shows the counters of the latest finish.
class ResultSummaryView : public PravikView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultSummaryView)

public:
    // One outcome's column: its count over its background, with the count's shadow behind it,
    // and below them its name and its share.
    struct OutcomeColumn {
        BorderImage* background = nullptr;
        StyledLabel* shadow = nullptr;
        StyledLabel* count = nullptr;
        StyledLabel* caption = nullptr;
        StyledLabel* share = nullptr;
    };

    explicit ResultSummaryView(QWidget* parent = nullptr);
    ~ResultSummaryView() override;

    void wire(Injector& injector) override;

    // count as a percentage of all the exam's slots, fetched or not; not rounded. 0 while the exam
    // has no slots.
    [[nodiscard]] double getPercentage(double count) const;
    // A share as the screen writes it: whole numbers plain, others with one decimal, and "%".
    [[nodiscard]] static QString formatPercentage(double percentage);

    [[nodiscard]] PercentageBar* percentageBar() const { return m_percentageBar; }
    [[nodiscard]] const OutcomeColumn& rightColumn() const { return m_columns[0]; }
    [[nodiscard]] const OutcomeColumn& wrongColumn() const { return m_columns[1]; }
    [[nodiscard]] const OutcomeColumn& unansweredColumn() const { return m_columns[2]; }
    [[nodiscard]] StyledLabel* timeLabel() const { return m_timeLabel; }
    [[nodiscard]] StyledLabel* timeCounterLabel() const { return m_timeCounterLabel; }
    [[nodiscard]] SkinnableButton* repeatBtn() const { return m_repeatBtn; }
    [[nodiscard]] SkinnableButton* listBtn() const { return m_listBtn; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(int width, int height) override;

    void repeatBtn_clickHandler();
    void listBtn_clickHandler();

private:
    void layoutColumn(OutcomeColumn& column, int x, int y, int width);

    SkinnableButton* m_repeatBtn = nullptr;
    SkinnableButton* m_listBtn = nullptr;

    BorderImage* m_chartBackground = nullptr;
    OutcomeColumn m_columns[3];
    PercentageBar* m_percentageBar = nullptr;
    StyledLabel* m_timeLabel = nullptr;
    StyledLabel* m_timeCounterLabel = nullptr;

    // Last, so that the bindings end first when the screen goes.
    BindingGroup m_modelBindings{this};
};

} // namespace lumeth
