#pragma once

#include "TestConfiguration.h"

#include "dto/Question.h"
#include "dto/QuestionData.h"
#include "messages/ErrorMessage.h"
#include "messages/LoginMessage.h"
#include "messages/NavigationMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "platform/container/Injector.h"
#include "platform/store/MemoryLocalStore.h"
#include "platform/timer/RepeatingTimer.h"

#include <QStringList>

#include <cmath>
#include <memory>
#include <utility>

namespace lumeth::test {

// Stands in for the application object and the long-lived commands: writes down, in order, the
// messages that the commands under test send to them.
class MessageRecorder {
public:
    void wire(Injector& injector) {
        injector.handle<NavigationMessage>([this](const NavigationMessage& message) {
            sent << QStringLiteral("navigate ") + message.navigationString.join(QLatin1Char('/'));
        });
        injector.handle<LoginMessage>([this](const LoginMessage& message) {
            sent << QStringLiteral("login %1/%2%3")
                        .arg(message.user, message.password,
                             message.persist ? QStringLiteral(" persist") : QString());
        });
        injector.handle<ErrorMessage>([this](const ErrorMessage& message) {
            sent << (QStringLiteral("error ") + message.severity + QLatin1Char(' ') + message.errorMessage)
                        .trimmed();
        });
        injector.handle<ObtainQuestionMessage>([this](const ObtainQuestionMessage& message) {
            sent << QStringLiteral("obtain %1").arg(message.questionIndex);
        });
    }

    // Hands out what was sent so far and forgets it.
    QStringList take() { return std::exchange(sent, {}); }

    QStringList sent;
};

using testing::TestConfiguration;

// A container built from the test configuration, with a recorder wired in.
struct ExamContainer {
    ExamContainer() {
        TestConfiguration().configure(container);
        container.build();
        container.wire(recorder);
        model = container.get<PravikModel>();
    }

    void send(const Message& message) const { container.dispatcher().dispatch(message); }

    Container container;
    MessageRecorder recorder;
    PravikModel* model = nullptr;
};

// A fetched question with `optionCount` options, the `correct`-th (1-based) being right.
inline QuestionPtr makeQuestion(double idQuestion, int optionCount, double correct) {
    auto question = std::make_shared<Question>();
    question->setIdQuestion(idQuestion);
    question->setStatement(QStringLiteral("Question %1").arg(idQuestion));
    auto options = std::make_shared<OptionList>();
    for (int i = 0; i < optionCount; ++i)
        options->append(std::make_shared<Option>(QStringLiteral("Option %1").arg(i + 1)));
    question->setOptions(options);
    question->setCorrect(correct);
    return question;
}

// What the exam start leaves in the model: `slotCount` slots of which the first `fetched` have
// their question (four options, the right one at slot index % 4 + 1), the counters at their start
// and the clock running from 0.
inline QuestionDataListPtr startExam(PravikModel& model, int slotCount, int fetched) {
    auto examSlots = std::make_shared<QuestionDataList>();
    for (int i = 0; i < slotCount; ++i) {
        auto slot = std::make_shared<QuestionData>(100 + i);
        if (i < fetched)
            slot->setQuestion(makeQuestion(100 + i, 4, i % 4 + 1));
        examSlots->append(slot);
    }
    model.setQuestionsData(examSlots);
    model.setQuestionData(nullptr);
    model.setCurrentQuestion(0);
    model.setQuestionsRemaining(slotCount);
    model.setCorrectQuestions(0);
    model.setWrongQuestions(0);
    model.setTimeValue(QStringLiteral("00:00"));
    model.timer()->reset();
    model.timer()->start();
    return examSlots;
}

// What showing a fetched slot leaves in the model.
inline void showSlot(PravikModel& model, int index) {
    model.setCurrentQuestion(index);
    model.setQuestionData(model.questionsData()->at(index));
}

// The 1-based positions of the options marked as selected.
inline QList<int> markedOptions(const QuestionDataPtr& slot) {
    QList<int> marked;
    if (!slot->question())
        return marked;
    const OptionListPtr options = slot->question()->options();
    for (qsizetype i = 0; i < options->size(); ++i) {
        if (options->at(i)->selected())
            marked << int(i + 1);
    }
    return marked;
}

inline bool countersAddUp(const PravikModel& model) {
    const double examSlots = model.questionsData() ? double(model.questionsData()->size()) : 0;
    return model.questionsRemaining() + model.correctQuestions() + model.wrongQuestions() == examSlots;
}

} // namespace lumeth::test
