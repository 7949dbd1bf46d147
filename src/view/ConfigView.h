#pragma once

#include "platform/ui/Binding.h"
#include "view/components/DifficultyPopOver.h"
#include "view/components/NumQuestionsPopOver.h"
#include "view/components/QuestionBreakdownPopUpContainer.h"
#include "view/PravikView.h"

#include <QPointer>

namespace lumeth {

class BitmapImage;
class Event;
class ISpecificConstants;
class SkinnableButton;
class StyledLabel;
class SubjectsLoadedMessage;

// The home screen: the student chooses the number of questions and the difficulty in two
// pop-overs, the subjects in the subject selection, and starts the exam with the start button of
// the action bar. Every choice goes to the settings through ChangeConfigMessage; the start button
// sends LoadQuestionsMessage. The count pop-over's counts and current value, the difficulty
// pop-over's value and the difficulty button's style follow the model and the edition.
class ConfigView final : public PravikView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConfigView)

public:
    explicit ConfigView(QWidget* parent = nullptr);
    ~ConfigView() override;

    void wire(Injector& injector) override;

    [[nodiscard]] const ISpecificConstants* specificConstants() const { return m_specificConstants; }
    void setSpecificConstants(const ISpecificConstants* constants);

    [[nodiscard]] SkinnableButton* nextBtn() const { return m_nextBtn; }
    [[nodiscard]] SkinnableButton* numQuestionsButton() const { return m_numQuestionsButton; }
    [[nodiscard]] SkinnableButton* difficultyButton() const { return m_difficultyButton; }
    [[nodiscard]] SkinnableButton* customizeButton() const { return m_customizeButton; }
    [[nodiscard]] NumQuestionsPopOver* numQuestionsCallout() const { return m_numQuestionsCallout; }
    [[nodiscard]] DifficultyPopOver* difficultyCallout() const { return m_difficultyCallout; }
    // Absent until the subject selection first opens.
    [[nodiscard]] QuestionBreakdownPopUpContainer* questionBreakdown() const { return m_questionBreakdown; }

    // The difficulty button's style name for a difficulty name.
    [[nodiscard]] static QString getDifficultyStyle(const QString& difficulty);

    // The customize button's tap: asks for the subject list while there is none, else opens the
    // subject selection.
    void customizeHandler();
    // Opens the subject selection; also the handler of SubjectsLoadedMessage, which opens it only
    // while the screen is shown.
    void openQuestionBreakdown(const SubjectsLoadedMessage* message = nullptr);

signals:
    void specificConstantsChanged();

protected:
    void updateDisplayList(int width, int height) override;

    void addedToStageHandler(Event& event);
    void numQuestionsCallout_closeHandler(Event& event);
    void difficultyCallout_closeHandler(Event& event);
    void onQuestionBreakdownClose(Event& event);

private:
    void followModel();
    void followSettings();
    void applySettings();
    void applyConstants();
    void fitNumQuestionsCallout();

    const ISpecificConstants* m_specificConstants = nullptr;
    double m_customizePercentWidth = 100;

    BitmapImage* m_picture = nullptr;
    StyledLabel* m_numQuestionsLabel = nullptr;
    StyledLabel* m_difficultyLabel = nullptr;
    StyledLabel* m_subjectsLabel = nullptr;
    SkinnableButton* m_numQuestionsButton = nullptr;
    SkinnableButton* m_difficultyButton = nullptr;
    SkinnableButton* m_customizeButton = nullptr;
    SkinnableButton* m_nextBtn = nullptr;
    QPointer<NumQuestionsPopOver> m_numQuestionsCallout;
    QPointer<DifficultyPopOver> m_difficultyCallout;
    QPointer<QuestionBreakdownPopUpContainer> m_questionBreakdown;

    // Last, so that the bindings end first when the screen goes.
    BindingGroup m_modelBindings{this};
    BindingGroup m_settingsBindings{this};
};

} // namespace lumeth
