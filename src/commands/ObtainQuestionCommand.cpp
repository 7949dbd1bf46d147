#include "commands/ObtainQuestionCommand.h"

#include "commands/JsonValues.h"
#include "dto/Option.h"
#include "dto/Question.h"
#include "messages/ObtainQuestionMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Injector.h"
#include "platform/net/HttpService.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace lumeth {

void ObtainQuestionCommand::wire(Injector& injector) {
    BaseCommand::wire(injector);
    questionService = injector.get<HttpService>(QStringLiteral("questionsService"));
}

PendingRequest* ObtainQuestionCommand::execute(const ObtainQuestionMessage& message) {
    questionIndex = message.questionIndex;
    const QuestionDataListPtr examSlots = pravikModel->questionsData();
    const bool inRange = examSlots && std::isfinite(questionIndex) && questionIndex >= 0 &&
                         questionIndex < double(examSlots->size()) &&
                         std::trunc(questionIndex) == questionIndex;
    if (!inRange) {
        m_outOfRange = true;
        return nullptr;
    }
    m_examSlots = examSlots;
    questionData = examSlots->at(qsizetype(questionIndex));
    if (questionData->question()) {
        pravikModel->setQuestionData(questionData);
        return nullptr;
    }
    pravikModel->setLoading(true);
    return questionService->send({{QStringLiteral("id"), questionData->idQuestion()}});
}

void ObtainQuestionCommand::result(const QString& text) {
    if (m_outOfRange)
        return;
    // A new exam may have started while the answer was on its way; a slot of the exam before is
    // no longer one to show.
    const bool stillInExam = pravikModel->questionsData() == m_examSlots;
    if (!text.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        if (!document.isObject()) {
            error(QStringLiteral("the question could not be read"));
            return;
        }
        // Another ask for this slot may have been answered first; the question that arrived first
        // stays, with the answer the student may already have marked on it.
        if (!questionData->question())
            questionData->setQuestion(questionFrom(document.object(), questionIndex));
        if (stillInExam)
            pravikModel->setQuestionData(questionData);
    }
    if (stillInExam)
        pravikModel->setCurrentQuestion(questionIndex);
    pravikModel->setLoading(false);
}

QuestionPtr ObtainQuestionCommand::questionFrom(const QJsonObject& answer, double position) {
    using namespace JsonValues;
    auto question = std::make_shared<Question>();
    question->setIdQuestion(numberOf(answer.value(u"id")));
    question->setStatement(textOf(answer.value(u"enunciado")));

    // The first option is always there; an option that is not set leaves no gap.
    auto options = std::make_shared<OptionList>();
    const QString first = textOf(answer.value(u"opcion1"));
    options->append(std::make_shared<Option>(first.isNull() ? QStringLiteral("") : first));
    // The position in the options of each of the service's option numbers 1 to 5 (NaN: not set).
    double positionOf[6] = {std::nan(""), 1, std::nan(""), std::nan(""), std::nan(""), std::nan("")};
    int serviceNumber = 1;
    for (const char16_t* key : {u"opcion2", u"opcion3", u"opcion4", u"opcion5"}) {
        ++serviceNumber;
        const QJsonValue option = answer.value(QStringView(key));
        if (isSet(option)) {
            options->append(std::make_shared<Option>(textOf(option)));
            positionOf[serviceNumber] = double(options->size());
        }
    }
    question->setOptions(options);
    // "correcta" counts the service's options, gaps included; the question's correct option is a
    // position in its options. A number that names no option of the service stays as sent and so
    // matches none.
    const double correcta = numberOf(answer.value(u"correcta"));
    const bool namesAnOption = correcta >= 1 && correcta <= 5 && std::trunc(correcta) == correcta;
    question->setCorrect(namesAnOption ? positionOf[qsizetype(correcta)] : correcta);

    const QJsonValue number = answer.value(u"numero");
    const double numbered = isSet(number) ? numberOf(number) : std::nan("");
    question->setNumber(std::isfinite(numbered) ? numbered : position + 1);

    const QJsonValue session = answer.value(u"convocatoria");
    question->setExamSession(isSet(session)
                                 ? textOf(session)
                                 : QStringLiteral("00") + QString::number(QDate::currentDate().year()));

    question->setSubject(textOf(answer.value(u"asignatura")));
    question->setComment(textOf(answer.value(u"comentario")));
    question->setImage(textOf(answer.value(u"imagen")));
    return question;
}

} // namespace lumeth
