#include "commands/LoadQuestionsCommand.h"

#include "commands/CommandLoader.h"
#include "commands/JsonValues.h"
#include "dto/QuestionData.h"
#include "messages/ErrorMessage.h"
#include "messages/LoadQuestionsMessage.h"
#include "messages/LogoutMessage.h"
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

namespace {

constexpr double kLargestExactId = 9007199254740992.0; // 2^53

} // namespace

LoadQuestionsCommand::LoadQuestionsCommand() = default;
LoadQuestionsCommand::~LoadQuestionsCommand() = default;

void LoadQuestionsCommand::wire(Injector& injector) {
    BaseCommand::wire(injector);
    questionsService = injector.get<HttpService>(QStringLiteral("questionsService"));
    injector.handle<LoadQuestionsMessage>(this, &LoadQuestionsCommand::execute);
    injector.handle<LogoutMessage>(this, &LoadQuestionsCommand::onLogout);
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
            // A blank text tells the student nothing: an empty information alert would be a box
            // with only its button. The list decides, as it does without the header.
            const QString text = headers.value(name);
            if (text.trimmed().isEmpty())
                return;
            m_messageShown = true;
            dispatcher.dispatch(ErrorMessage(Constants::ALERT_INFO, text));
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
        // An id goes back to the service as a decimal integer: one that is not a whole number, or
        // that a double cannot hold exactly, names no question.
        const double idQuestion = JsonValues::numberOf(id);
        if (!std::isfinite(idQuestion) || std::trunc(idQuestion) != idQuestion || idQuestion < 0 ||
            idQuestion > kLargestExactId) {
            error(QStringLiteral("the question list holds an id that is no whole number"));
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

void LoadQuestionsCommand::onLogout(const LogoutMessage& message) {
    Q_UNUSED(message)
    if (!m_loader || !m_loader->isPending())
        return;
    m_loader->abandon();
    pravikModel->setLoading(false);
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
