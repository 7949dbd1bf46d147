// The question service's id list for a new exam, with its "Mensaje" header. Whatever comes, a
// "Mensaje" is shown as it was sent, and either the new exam starts with one slot per id and asks for
// its first question, or the exam in hand stays as it was, the busy indicator goes and an alert says
// why.

#include "FuzzSupport.h"

#include "commands/LoadQuestionsCommand.h"
#include "dto/PravikConfig.h"
#include "dto/QuestionData.h"
#include "messages/LoadQuestionsMessage.h"
#include "utils/Constants.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

using namespace lumeth;
using namespace lumeth::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    static LoadQuestionsCommand& command = []() -> LoadQuestionsCommand& {
        harness.model()->setPravikConfig(std::make_shared<PravikConfig>());
        return harness.container.add(std::make_unique<LoadQuestionsCommand>());
    }();
    static const auto examInHand = std::make_shared<QuestionDataList>(
        QList<QuestionDataPtr>{std::make_shared<QuestionData>(7), std::make_shared<QuestionData>(8)});

    Harness::settle();
    const Answer answer = Answer::parse(data, size);
    PravikModel* model = harness.model();
    model->setQuestionsData(examInHand);
    harness.shell.clear();

    // The request goes nowhere; the answer below stands for the service's.
    command.execute(LoadQuestionsMessage());
    LUMETH_FUZZ_CHECK(model->loading());
    command.onResponseStatus(answer.status, answer.headers);
    command.onComplete(answer.body);

    const auto& shell = harness.shell;
    // A blank "Mensaje" says nothing and shows nothing.
    if (answer.headers.contains("Mensaje") && !answer.headers.value("Mensaje").trimmed().isEmpty()) {
        LUMETH_FUZZ_CHECK(!shell.alerts.isEmpty());
        LUMETH_FUZZ_CHECK(shell.alerts.first().severity == Constants::ALERT_INFO);
        LUMETH_FUZZ_CHECK(shell.alerts.first().errorMessage == answer.headers.value("Mensaje"));
        LUMETH_FUZZ_CHECK(!shell.alerts.first().errorMessage.isNull());
    }
    if (shell.navigations.isEmpty()) {
        LUMETH_FUZZ_CHECK(!model->loading());
        LUMETH_FUZZ_CHECK(model->questionsData() == examInHand);
        LUMETH_FUZZ_CHECK(!shell.alerts.isEmpty());
        LUMETH_FUZZ_CHECK(shell.questionsAsked.isEmpty());
        return 0;
    }
    LUMETH_FUZZ_CHECK(shell.navigations == QList<QStringList>{Constants::NAVIGATION_QUESTION_VIEW});
    LUMETH_FUZZ_CHECK(shell.alerts.size() <= 1);
    // The busy indicator stays up for the first question's content, which the exam start asks for.
    LUMETH_FUZZ_CHECK(shell.questionsAsked == QList<double>{0});
    const QJsonDocument document = QJsonDocument::fromJson(answer.body.toUtf8());
    const QuestionDataListPtr examSlots = model->questionsData();
    LUMETH_FUZZ_CHECK(examSlots && examSlots != examInHand);
    LUMETH_FUZZ_CHECK(document.isArray() && examSlots->size() == document.array().size() &&
                      !examSlots->isEmpty());
    for (qsizetype i = 0; i < examSlots->size(); ++i) {
        const double id = examSlots->at(i)->idQuestion();
        LUMETH_FUZZ_CHECK(std::isfinite(id) && std::trunc(id) == id && id >= 0);
        LUMETH_FUZZ_CHECK(!examSlots->at(i)->question());
    }
    LUMETH_FUZZ_CHECK(model->questionsRemaining() == double(examSlots->size()));
    return 0;
}
