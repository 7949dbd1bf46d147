#include "commands/LoadQuestionsCommand.h"

#include "commands/CommandLoader.h"
#include "commands/JsonValues.h"
#include "dto/QuestionData.h"
#include "messages/ErrorMessage.h"
#include "messages/LoadQuestionsMessage.h"
#include "messages/NavigationMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Injector.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpLoader.h"
#include "platform/net/HttpQuery.h"
#include "platform/net/HttpService.h"
#include "platform/timer/RepeatingTimer.h"
#include "utils/Constants.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace lumeth {

LoadQuestionsCommand::LoadQuestionsCommand() = default;
LoadQuestionsCommand::~LoadQuestionsCommand() = default;

void LoadQuestionsCommand::wire(Injector& injector) {
    BaseCommand::wire(injector);
    questionsService = injector.get<HttpService>(QStringLiteral("questionsService"));
    injector.handle<LoadQuestionsMessage>(this, &LoadQuestionsCommand::execute);
}

void LoadQuestionsCommand::execute(const LoadQuestionsMessage& message) {
    Q_UNUSED(message)
    pravikModel->setLoading(true);
    m_status = 0;
    m_messageShown = false;

    const PravikConfigPtr config = pravikModel->pravikConfig();
    if (!config) {
        error(QStringLiteral("no exam settings"));
        return;
    }
    HttpParameters parameters{
        {QStringLiteral("nPreguntas"), config->numQuestions()},
        {QStringLiteral("dificultad"), Constants::getDifficultyCode(config->difficulty())}};
    if (const auto& subjects = config->selectedSubjects()) {
        for (const SubjectPtr& subject : *subjects)
            parameters.append({QStringLiteral("asignatura"), subject->abreviation()});
    }

    if (!m_loader)
        m_loader = makeCommandLoader(this);

    HttpRequest request;
    request.url = HttpQuery::withQuery(questionsService->url(), parameters);
    // A guest has no token, and then the request carries no authorisation at all.
    const QString token = pravikModel->authorizationToken();
    if (!token.isEmpty())
        request.headers.insert(QStringLiteral("Authorization"), token);
    m_loader->setTransferTimeout(questionsService->transferTimeout());
    m_loader->load(request);
}

void LoadQuestionsCommand::onResponseStatus(int status, const HttpHeaders& headers) {
    m_status = status;
    for (const auto& [name, value] : headers.entries()) {
        if (name.compare("Mensaje", Qt::CaseInsensitive) == 0) {
            m_messageShown = true;
            dispatcher.dispatch(ErrorMessage(Constants::ALERT_INFO, headers.value(name)));
            return;
        }
    }
}

void LoadQuestionsCommand::onComplete(const QString& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    if (m_status < 200 || m_status >= 300 || !document.isArray()) {
        error(QStringLiteral("the question list could not be read"));
        return;
    }
    QList<QuestionDataPtr> questionSlots;
    for (const QJsonValue& id : document.array()) {
        const double idQuestion = JsonValues::numberOf(id);
        if (!std::isfinite(idQuestion)) {
            error(QStringLiteral("the question list holds an id that is no number"));
            return;
        }
        questionSlots.append(std::make_shared<QuestionData>(idQuestion));
    }
    if (questionSlots.isEmpty()) {
        // Nothing to start: the exam in hand stays. A "Mensaje" that came with the empty list has
        // told the student why; otherwise the generic alert does.
        pravikModel->setLoading(false);
        if (!m_messageShown)
            dispatcher.dispatch(ErrorMessage());
        return;
    }

    resetExam();
    pravikModel->setQuestionsData(std::make_shared<QuestionDataList>(questionSlots));
    pravikModel->setQuestionsRemaining(double(questionSlots.size()));
    pravikModel->timer()->start();
    dispatcher.dispatch(ObtainQuestionMessage(pravikModel->currentQuestion()));
    dispatcher.dispatch(NavigationMessage(Constants::NAVIGATION_QUESTION_VIEW));
}

void LoadQuestionsCommand::onIOError(const QString& reason) {
    error(reason);
}

void LoadQuestionsCommand::resetExam() {
    pravikModel->setQuestionData(nullptr);
    pravikModel->setCurrentQuestion(0);
    pravikModel->setCorrectQuestions(0);
    pravikModel->setWrongQuestions(0);
    pravikModel->setTimeValue(Constants::formatTime(0));
    pravikModel->timer()->reset();
}

} // namespace lumeth
