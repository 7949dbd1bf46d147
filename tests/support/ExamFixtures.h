#pragma once

#include "MessageRecorder.h"
#include "TestConfiguration.h"

#include "dto/Option.h"
#include "dto/Question.h"
#include "dto/QuestionData.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "platform/timer/RepeatingTimer.h"

#include <QList>
#include <QString>

#include <memory>

namespace lumeth::testing {

// What the commands under test send to the application object and to the long-lived commands.
using CommandMessages = MessageRecorder<NavigationMessage, LoginMessage, ErrorMessage, ObtainQuestionMessage>;

// A question with optionCount options ("Option 1", ...), the correct-th (1-based) being right.
inline QuestionPtr makeQuestion(double id, int optionCount, double correct, const QString& image = {}) {
    auto question = std::make_shared<Question>();
    question->setIdQuestion(id);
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
    CommandMessages recorder;
    PravikModel* model = nullptr;
};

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

} // namespace lumeth::testing
