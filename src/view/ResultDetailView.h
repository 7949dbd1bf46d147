#pragma once

#include "dto/QuestionData.h"
#include "platform/ui/Binding.h"
#include "view/PravikView.h"

namespace lumeth {

class ItemList;
class SkinnableButton;

// The questions of a finished exam whose content was shown, one row each with its outcome; a tap
// on a row opens that question for revision. The action bar offers to repeat the exam and to go
// back to the summary. The list follows the model's fetched slots, which each finish replaces.
class ResultDetailView : public PravikView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultDetailView)

public:
    explicit ResultDetailView(QWidget* parent = nullptr);
    ~ResultDetailView() override;

    void wire(Injector& injector) override;

    [[nodiscard]] ItemList* list() const { return m_list; }
    [[nodiscard]] SkinnableButton* repeatBtn() const { return m_repeatBtn; }
    [[nodiscard]] SkinnableButton* summaryBtn() const { return m_summaryBtn; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(int width, int height) override;

    void repeatBtn_clickHandler();
    void summaryBtn_clickHandler();

private:
    SkinnableButton* m_repeatBtn = nullptr;
    SkinnableButton* m_summaryBtn = nullptr;
    QuestionDataListPtr m_shownSlots;

    ItemList* m_list = nullptr;

    // Last, so that the bindings end first when the screen goes.
    BindingGroup m_modelBindings{this};
};

} // namespace lumeth
