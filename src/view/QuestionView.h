#pragma once

#include "dto/Option.h"
#include "dto/QuestionData.h"
#include "platform/ui/Binding.h"
#include "view/QuestionScreen.h"

#include <QPointer>

namespace lumeth {

class BorderImage;
class Event;
class SkinnableButton;

// The exam's question screen: the question of the shown slot (its number, exam session, subject,
// statement and options), the picture button where the question has a picture, and previous,
// finish and next on the action bar. It changes nothing itself: every action is a message, and
// what it shows follows the model. While it is current the header shows the exam clock.
class QuestionView : public QuestionScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionView)

public:
    explicit QuestionView(QWidget* parent = nullptr);
    ~QuestionView() override;

    void wire(Injector& injector) override;

    // Follows the model's shown slot: scrolls the content to its top and shows the slot.
    void setQuestionData(const QuestionDataPtr& questionData);
    [[nodiscard]] const QuestionDataPtr& shownQuestionData() const { return _questionData; }

    // What the layout shows.
    [[nodiscard]] static double getNumQuestions(const QuestionDataListPtr& questions);
    [[nodiscard]] static OptionPtr getSelectedItem(const QuestionDataPtr& questionData);

    [[nodiscard]] QWidget* contentGroup() const { return m_contentGroup; }
    [[nodiscard]] SkinnableButton* prevBtn() const { return m_prevBtn; }
    [[nodiscard]] SkinnableButton* finishBtn() const { return m_finishBtn; }
    [[nodiscard]] SkinnableButton* nextBtn() const { return m_nextBtn; }
    [[nodiscard]] BorderImage* questionBackground() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(int width, int height) override;
    [[nodiscard]] QuestionPtr shownQuestion() const override;

    void optionsList_changeHandler(Event& event);
    void prevBtn_clickHandler();
    void nextBtn_clickHandler();
    void finishBtn_clickHandler();

private:
    void statementUpdateComplete(const QuestionDataPtr& shown);
    // The slot whose body the screen shows: the stored slot when the title names it, else none.
    [[nodiscard]] QuestionDataPtr shownSlot() const;
    // The slot at the model's current position, the one the title names.
    [[nodiscard]] QuestionDataPtr slotUnderTitle() const;
    void finishExam();

    QuestionDataPtr _questionData;
    OptionListPtr m_shownOptions;
    // The slot whose options the list holds.
    QuestionDataPtr m_listSlot;

    QWidget* m_contentGroup = nullptr;
    SkinnableButton* m_prevBtn = nullptr;
    SkinnableButton* m_finishBtn = nullptr;
    SkinnableButton* m_nextBtn = nullptr;

    // Last, so that the bindings end first when the screen goes.
    BindingGroup m_modelBindings{this};
};

} // namespace lumeth
