/*
 * Builds what a test of an exam screen needs: a container holding the model and the edition's
 * constants, a stage of a chosen density and size, and a recorder in place of the code that would
 * answer the screen's messages. A test makes an ExamViewFixture, usually fills the model with
 * startExam, puts a view up with show and then compares the texts from SentMessages::take. The
 * model is the state shared by the test and the view: the test changes it directly, while what the
 * view asks for comes out as messages.
 */
#pragma once

#include "ViewTestSupport.h"

#include "dto/Option.h"
#include "dto/Question.h"
#include "dto/QuestionData.h"
#include "messages/FinishExamMessage.h"
#include "messages/LoadImageMessage.h"
#include "messages/NavigationMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "messages/OptionSelectedMessage.h"
#include "messages/RepeatExamMessage.h"
#include "messages/ReviseQuestionMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "platform/container/Injector.h"
#include "utils/LumethSpecificConstants.h"

#include <QStringList>

#include <memory>
#include <utility>

namespace lumeth::test {

// Writes down, in order, the messages that the exam's screens send.
class SentMessages {
public:
    // The handlers hold the address of this recorder, so it must stay where it is once wired.
    void wire(Injector& injector) {
        injector.handle<ObtainQuestionMessage>([this](const ObtainQuestionMessage& message) {
            sent << QStringLiteral("obtain %1").arg(message.questionIndex);
        });
        injector.handle<OptionSelectedMessage>([this](const OptionSelectedMessage& message) {
            // The new index comes first: a change from 0 to 2 reads "option 2 from 0".
            sent << QStringLiteral("option %1 from %2").arg(message.newIndex).arg(message.oldIndex);
        });
        injector.handle<FinishExamMessage>(
            [this](const FinishExamMessage&) { sent << QStringLiteral("finish"); });
        injector.handle<RepeatExamMessage>(
            [this](const RepeatExamMessage&) { sent << QStringLiteral("repeat"); });
        injector.handle<LoadImageMessage>(
            [this](const LoadImageMessage& message) { sent << QStringLiteral("image ") + message.image; });
        injector.handle<NavigationMessage>([this](const NavigationMessage& message) {
            sent << QStringLiteral("navigate ") + message.navigationString.join(QLatin1Char('/'));
        });
        injector.handle<ReviseQuestionMessage>([this](const ReviseQuestionMessage& message) {
            // The text has no room for the question, so the last one sent is kept here. take()
            // does not clear it.
            revised = message.questionData;
            sent << QStringLiteral("revise");
        });
    }
    // Hands over the list and leaves it empty, so the next call gives just the messages sent
    // since.
    QStringList take() { return std::exchange(sent, {}); }

    QStringList sent;
    QuestionDataPtr revised;
};

// A question with optionCount options ("Option 1", ...), the correct-th (1-based) being right.
inline QuestionPtr makeQuestion(double id, int optionCount, double correct, const QString& image = {}) {
    auto question = std::make_shared<Question>();
    question->setIdQuestion(id);
    // The id is a double, but arg() writes whole values without a fraction: 3.0 gives "Statement
    // of question 3?".
    question->setStatement(QStringLiteral("Statement of question %1?").arg(id));
    auto options = std::make_shared<OptionList>();
    for (int i = 0; i < optionCount; ++i)
        options->append(std::make_shared<Option>(QStringLiteral("Option %1").arg(i + 1)));
    question->setOptions(options);
    question->setCorrect(correct);
    question->setNumber(id);
    question->setExamSession(QStringLiteral("2019"));
    question->setSubject(QStringLiteral("Physics"));
    question->setImage(image);
    return question;
}

// The screens' world for one test: one device's look, a stage, and a container with the model, the
// edition constants and a recorder of what the screens send.
struct ExamViewFixture {
    ExamViewFixture(int densityClass, QSize size)
        : look(densityClass, size) {
        // Objects are added before build(), and the recorder is wired after it, before a test can
        // put up a view that sends something.
        container.add<PravikModel>(std::make_unique<PravikModel>());
        container.add<LumethSpecificConstants, ISpecificConstants>(
            std::make_unique<LumethSpecificConstants>(), QStringLiteral("specificConstants"));
        container.build();
        container.wire(messages);
        // Borrowed: the container took ownership of the model, so this pointer is good for as long
        // as the fixture lives.
        model = container.get<PravikModel>();
    }

    // Puts view on the stage at the application's size and wires it.
    template <class View> View* show(View* view) {
        // The stage becomes the view's parent and deletes it in the end, so a test passes a view
        // made with new. Setting a parent hides a widget in Qt, hence the show() below.
        view->setParent(root.root.get());
        view->setGeometry(QRect(QPoint(), DeviceInfo::applicationSize()));
        container.wire(*view);
        root.root->show();
        view->show();
        // Does the pending creation and layout at once, so the test can measure the view without
        // running the event loop.
        view->validateNow();
        return view;
    }

    // An exam of count slots, all fetched, none answered, slot 0 on screen.
    void startExam(int count, int optionCount = 4) {
        auto slotList = std::make_shared<QuestionDataList>();
        for (int i = 0; i < count; ++i) {
            auto slot = std::make_shared<QuestionData>(double(i + 1));
            // Slots count from 0 and ids from 1, so slot 0 holds question 1. The second option is
            // right, so optionCount should be at least 2.
            slot->setQuestion(makeQuestion(i + 1, optionCount, 2));
            slotList->append(slot);
        }
        // The list must be in the model before showSlot reads from it, and count must be at least
        // 1, since slot 0 is shown.
        model->setQuestionsData(slotList);
        model->setQuestionsRemaining(count);
        model->setCorrectQuestions(0);
        model->setWrongQuestions(0);
        showSlot(0);
    }

    void showSlot(int index) {
        // The slot's data goes in before its index, so code that reacts to the index finds the
        // matching question.
        model->setQuestionData(model->questionsData()->at(index));
        model->setCurrentQuestion(index);
    }

    // Members are built in this order and destroyed in reverse, so the look is there before the
    // stage and outlives it.
    DeviceLook look;
    StageRoot root;
    Container container;
    SentMessages messages;
    PravikModel* model = nullptr;
};

} // namespace lumeth::test
