#pragma once

#include "dto/Option.h"
#include "dto/QuestionData.h"
#include "platform/ui/Binding.h"
#include "view/QuestionScreen.h"

#include <QPointer>

#include <functional>

namespace lumeth {

class CommentPopUpContainer;
class ItemRenderer;
class SkinnableButton;

// The review of one question of a finished exam: its number, exam session, subject and statement,
// and its options with the correct one marked and a wrong choice shown as such. From here the
// student reads the question's comment in a pop-up, asks for its picture, and goes back to the
// result list. What it shows follows the model's slot under revision.
class QuestionRevisionView : public QuestionScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionRevisionView)

public:
    // The comment pop-up stands this much inside the application on each axis.
    static constexpr int kPopUpInsetWidth = 14;
    static constexpr int kPopUpInsetHeight = 24;

    explicit QuestionRevisionView(QWidget* parent = nullptr);
    ~QuestionRevisionView() override;

    void wire(Injector& injector) override;

    // Follows the model's slot under revision: scrolls the content to its top and shows the slot.
    void setQuestionData(const QuestionDataPtr& questionData);
    [[nodiscard]] const QuestionDataPtr& questionData() const { return _questionData; }

    // The options of the slot under revision. A new list, or a change in it or in one of its
    // options, makes the option list anew.
    [[nodiscard]] const OptionListPtr& options() const { return m_options; }

    [[nodiscard]] SkinnableButton* backBtn() const { return m_backBtn; }
    [[nodiscard]] SkinnableButton* commentBtn() const { return m_commentBtn; }
    [[nodiscard]] CommentPopUpContainer* commentPopUpContainer() const;
    // How many times the option list was made anew.
    [[nodiscard]] int rebuildCount() const { return m_rebuilds; }

signals:
    void optionsChanged();

protected:
    void createChildren() override;
    void commitProperties() override;
    [[nodiscard]] QuestionPtr shownQuestion() const override;

    void backBtn_clickHandler();
    void commentBtn_clickHandler();

private:
    void followQuestion();
    void setOptions(const OptionListPtr& options);
    void bindOptions();
    void rebuildOptionsList();
    [[nodiscard]] QWidget* application() const;

    QuestionDataPtr _questionData;
    OptionListPtr m_options;
    std::function<ItemRenderer*()> m_rowFactory;
    int m_rebuilds = 0;

    SkinnableButton* m_backBtn = nullptr;
    SkinnableButton* m_commentBtn = nullptr;
    // Parentless while closed; the screen deletes it when it goes.
    QPointer<CommentPopUpContainer> _commentPopUpContainer;

    // Last, so that the bindings end first when the screen goes.
    BindingGroup m_modelBindings{this};
    BindingGroup m_slotBindings{this};
    // To the fields of the slot's question, made anew whenever the slot's question may have changed.
    BindingGroup m_questionBindings{this};
    BindingGroup m_optionBindings{this};
};

} // namespace lumeth
