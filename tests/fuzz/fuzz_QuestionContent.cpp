// The question service's content answer for one slot of the exam. The first byte picks the slot
// asked for (also ones that do not exist); the rest is the body. Whatever comes, the busy indicator
// goes; a body that is no object leaves the slot empty with the generic alert; an object becomes the
// slot's question, numbered, with at least one option.

#include "FuzzSupport.h"

#include "commands/ObtainQuestionCommand.h"
#include "dto/Option.h"
#include "dto/Question.h"
#include "dto/QuestionData.h"
#include "messages/ObtainQuestionMessage.h"
#include "platform/container/PendingRequest.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

using namespace lumeth;
using namespace lumeth::fuzzing;

namespace {

// The slot asked for: the exam's three, just past them, and ones no list has.
double slotOf(uint8_t choice) {
    switch (choice % 8) {
    case 3:
        return 3;
    case 4:
        return -1;
    case 5:
        return 0.5;
    case 6:
        return std::numeric_limits<double>::quiet_NaN();
    case 7:
        return 1e300;
    default:
        return choice % 8;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    if (size == 0)
        return 0;
    Harness::settle();
    const double slot = slotOf(data[0]);
    const QString body = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    PravikModel* model = harness.model();
    const auto exam = std::make_shared<QuestionDataList>(
        QList<QuestionDataPtr>{std::make_shared<QuestionData>(11), std::make_shared<QuestionData>(12),
                               std::make_shared<QuestionData>(13)});
    model->setQuestionsData(exam);
    model->setQuestionData(nullptr);
    model->setCurrentQuestion(0);
    model->setLoading(false);
    harness.shell.clear();

    // Made for one message, as the container makes it.
    ObtainQuestionCommand command;
    harness.container.wire(command);
    PendingRequest* request = command.execute(ObtainQuestionMessage(slot));
    const bool exists = slot >= 0 && slot < 3 && std::trunc(slot) == slot;
    LUMETH_FUZZ_CHECK((request != nullptr) == exists);
    LUMETH_FUZZ_CHECK(model->loading() == exists);
    // The request is never sent; the body below stands for its answer.
    delete request;
    command.result(body);
    harness.container.unwire(command);

    LUMETH_FUZZ_CHECK(!model->loading());
    if (!exists) {
        LUMETH_FUZZ_CHECK(harness.shell.alerts.isEmpty());
        LUMETH_FUZZ_CHECK(!model->questionData());
        return 0;
    }
    const QuestionDataPtr asked = exam->at(qsizetype(slot));
    const bool isObject = QJsonDocument::fromJson(body.toUtf8()).isObject();
    if (!body.isEmpty() && !isObject) {
        LUMETH_FUZZ_CHECK(harness.shell.alerts.size() == 1);
        LUMETH_FUZZ_CHECK(harness.shell.alerts.first().severity.isNull());
        LUMETH_FUZZ_CHECK(!asked->question());
        return 0;
    }
    LUMETH_FUZZ_CHECK(harness.shell.alerts.isEmpty());
    LUMETH_FUZZ_CHECK(model->currentQuestion() == slot);
    if (body.isEmpty())
        return 0;
    const QuestionPtr question = asked->question();
    LUMETH_FUZZ_CHECK(question && model->questionData() == asked);
    LUMETH_FUZZ_CHECK(question->options() && !question->options()->isEmpty());
    LUMETH_FUZZ_CHECK(question->options()->size() <= 5);
    for (const OptionPtr& option : *question->options())
        LUMETH_FUZZ_CHECK(option && !option->selected());
    LUMETH_FUZZ_CHECK(std::isfinite(question->number()));
    return 0;
}
