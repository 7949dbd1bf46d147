#pragma once

#include "DeviceLook.h"
#include "ExamFixtures.h"
#include "MessageRecorder.h"

#include "dto/QuestionData.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "utils/LumethSpecificConstants.h"

#include <memory>

namespace lumeth::testing {

// What the exam's screens send.
using ExamScreenMessages =
    MessageRecorder<ObtainQuestionMessage, OptionSelectedMessage, FinishExamMessage, RepeatExamMessage,
                    LoadImageMessage, NavigationMessage, ReviseQuestionMessage>;

// The screens' world for one test: one device's look, a stage, and a container with the model, the
// edition constants and a recorder of what the screens send.
struct ExamViewFixture {
    ExamViewFixture(int densityClass, QSize size)
        : look(densityClass, size) {
        container.add<PravikModel>(std::make_unique<PravikModel>());
        container.add<LumethSpecificConstants, ISpecificConstants>(
            std::make_unique<LumethSpecificConstants>(), QStringLiteral("specificConstants"));
        container.build();
        container.wire(messages);
        model = container.get<PravikModel>();
    }

    // Puts view on the stage at the application's size and wires it.
    template <class View> View* show(View* view) {
        view->setParent(root.root.get());
        view->setGeometry(QRect(QPoint(), DeviceInfo::applicationSize()));
        container.wire(*view);
        root.root->show();
        view->show();
        view->validateNow();
        return view;
    }

    // An exam of count slots, all fetched, none answered, slot 0 on screen.
    void startExam(int count, int optionCount = 4) {
        auto slotList = std::make_shared<QuestionDataList>();
        for (int i = 0; i < count; ++i) {
            auto slot = std::make_shared<QuestionData>(double(i + 1));
            slot->setQuestion(makeQuestion(i + 1, optionCount, 2));
            slotList->append(slot);
        }
        model->setQuestionsData(slotList);
        model->setQuestionsRemaining(count);
        model->setCorrectQuestions(0);
        model->setWrongQuestions(0);
        showSlot(0);
    }

    void showSlot(int index) {
        model->setQuestionData(model->questionsData()->at(index));
        model->setCurrentQuestion(index);
    }

    DeviceLook look;
    StageRoot root;
    Container container;
    ExamScreenMessages messages;
    PravikModel* model = nullptr;
};

} // namespace lumeth::testing
