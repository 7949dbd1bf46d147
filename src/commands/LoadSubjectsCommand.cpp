/*
 * Requests the subject list and turns its JSON array into Subject objects. execute() only hands
 * back the pending request; result() does the parsing, and it announces the list after the model
 * holds it.
 */
#include "commands/LoadSubjectsCommand.h"

#include "commands/JsonValues.h"
#include "dto/Subject.h"
#include "messages/LoadSubjectsMessage.h"
#include "messages/SubjectsLoadedMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Injector.h"
#include "platform/net/HttpService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumeth {

void LoadSubjectsCommand::wire(Injector& injector) {
    BaseCommand::wire(injector);
    questionsService = injector.get<HttpService>(QStringLiteral("questionsService"));
}

PendingRequest* LoadSubjectsCommand::execute(const LoadSubjectsMessage& message) {
    Q_UNUSED(message)
    return questionsService->send();
}

void LoadSubjectsCommand::result(const QString& text) {
    QList<SubjectPtr> subjects;
    // An empty body counts as an empty list, not as a failure: parsing is skipped, and the empty
    // list is stored and announced.
    if (!text.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        // Malformed text parses to a null document and fails here, as an object does. The model
        // has not been touched yet, so its earlier list stays.
        if (!document.isArray()) {
            error(QStringLiteral("the subject list could not be read"));
            return;
        }
        for (const QJsonValue& element : document.array()) {
            // Something other than a subject in the list cannot be offered for selection.
            if (!element.isObject())
                continue;
            const QJsonObject entry = element.toObject();
            auto subject = std::make_shared<Subject>();
            // A missing member does not drop the entry: textOf() gives a null text and numberOf()
            // gives NaN. A count sent as the text "12" reads as 12.
            subject->setName(JsonValues::textOf(entry.value(u"Asignatura")));
            subject->setAbreviation(JsonValues::textOf(entry.value(u"Abreviatura")));
            subject->setNumQuestions(JsonValues::numberOf(entry.value(u"Preguntas")));
            subjects.append(subject);
        }
    }
    pravikModel->setSubjects(std::make_shared<SubjectList>(subjects));
    dispatcher.dispatch(SubjectsLoadedMessage());
}

} // namespace lumeth
