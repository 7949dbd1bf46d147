#pragma once

#include "commands/BaseCommand.h"
#include "dto/QuestionData.h"

#include <QString>

class QJsonObject;

namespace lumeth {

class HttpService;
class ObtainQuestionMessage;
class PendingRequest;
class Question;

// Shows one slot of the exam: from memory when its content was fetched before, otherwise after
// fetching it by its id. Made for one message.
class ObtainQuestionCommand : public BaseCommand {
public:
    ObtainQuestionCommand() = default;

    void wire(Injector& injector) override;

    // The content request, or nullptr when the slot is served from memory or does not exist.
    PendingRequest* execute(const ObtainQuestionMessage& message);

    // The content answer, or no text after a slot served from memory: stores the question where
    // there is one and the slot has none yet, shows the slot (unless a new exam has started since)
    // and clears loading.
    void result(const QString& text);

    // The question that a content answer describes; position is the slot's 0-based place in the
    // exam, which numbers a question that carries no number of its own.
    [[nodiscard]] static std::shared_ptr<Question> questionFrom(const QJsonObject& answer, double position);

protected:
    HttpService* questionService = nullptr;
    double questionIndex = 0;
    QuestionDataPtr questionData;

private:
    bool m_outOfRange = false;
    QuestionDataListPtr m_examSlots; // the exam that the asked slot belongs to
};

} // namespace lumeth
