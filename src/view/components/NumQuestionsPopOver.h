#pragma once

#include "platform/collections/ObservableList.h"
#include "view/components/PopOver.h"

#include <memory>

namespace lumeth {

// The set-up screen's question-count pop-over: the edition's offered counts in a list of
// SimpleListItemRenderer rows, made at the first opening and kept, with the current count
// selected. It closes by the pop-over rule with the selected count (a number) as its result.
class NumQuestionsPopOver final : public PopOver {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumQuestionsPopOver)

public:
    explicit NumQuestionsPopOver(QWidget* parent = nullptr);
    ~NumQuestionsPopOver() override;

    [[nodiscard]] const std::shared_ptr<ObservableList<double>>& numQuestions() const { return m_numQuestions; }
    void setNumQuestions(std::shared_ptr<ObservableList<double>> numQuestions);

    // The current count. Before the list exists it is only kept; the list selects it when made.
    void setValue(double value);

    // How many rows the list shows at most (0: all); with fewer rows than counts it scrolls, and
    // each opening brings the selected row into view.
    void setVisibleRows(int rows);

signals:
    void numQuestionsChanged();
    void valueChanged();

protected:
    void createList() override;
    void opened() override;

private:
    void fitList();

    std::shared_ptr<ObservableList<double>> m_numQuestions;
    double _value;
    int m_visibleRows = 0;
};

} // namespace lumeth
