#pragma once

#include "dto/Subject.h"
#include "messages/ChangeConfigMessage.h"
#include "messages/ErrorMessage.h"
#include "messages/FinishExamMessage.h"
#include "messages/LoadImageMessage.h"
#include "messages/LoadQuestionsMessage.h"
#include "messages/LoadSubjectsMessage.h"
#include "messages/LoginMessage.h"
#include "messages/NavigationMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "messages/OptionSelectedMessage.h"
#include "messages/RepeatExamMessage.h"
#include "messages/ReviseQuestionMessage.h"
#include "platform/container/Injector.h"

#include <QStringList>

#include <optional>
#include <tuple>
#include <utility>
#include <variant>

namespace lumeth::testing {

// One line for each message a recorder writes down.
inline QString describe(const NavigationMessage& message) {
    return QStringLiteral("navigate ") + message.navigationString.join(QLatin1Char('/'));
}
// Quoted, so that spaces around the credentials show.
inline QString describe(const LoginMessage& message) {
    return QStringLiteral("login '%1' '%2'%3")
        .arg(message.user, message.password, message.persist ? QStringLiteral(" persist") : QString());
}
inline QString describe(const ErrorMessage& message) {
    return (QStringLiteral("error ") + message.severity + QLatin1Char(' ') + message.errorMessage).trimmed();
}
inline QString describe(const ObtainQuestionMessage& message) {
    return QStringLiteral("obtain %1").arg(message.questionIndex);
}
inline QString describe(const OptionSelectedMessage& message) {
    return QStringLiteral("option %1 from %2").arg(message.newIndex).arg(message.oldIndex);
}
inline QString describe(const FinishExamMessage&) {
    return QStringLiteral("finish");
}
inline QString describe(const RepeatExamMessage&) {
    return QStringLiteral("repeat");
}
inline QString describe(const LoadImageMessage& message) {
    return QStringLiteral("image ") + message.image;
}
inline QString describe(const ReviseQuestionMessage&) {
    return QStringLiteral("revise");
}
inline QString describe(const LoadQuestionsMessage&) {
    return QStringLiteral("load");
}
inline QString describe(const LoadSubjectsMessage&) {
    return QStringLiteral("subjects?");
}
// "property=value", the subjects as their codes: "selectedSubjects=[MAT,FIS]".
inline QString describe(const ChangeConfigMessage& message) {
    QString value;
    if (const auto* number = std::get_if<double>(&message.value)) {
        value = QString::number(*number);
    } else if (const auto* text = std::get_if<QString>(&message.value)) {
        value = *text;
    } else if (const auto* subjects = std::get_if<QList<SubjectPtr>>(&message.value)) {
        QStringList codes;
        for (const SubjectPtr& subject : *subjects)
            codes << subject->abreviation();
        value = QLatin1Char('[') + codes.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return message.property + QLatin1Char('=') + value;
}

// Stands in for whoever handles the Recorded messages (the application object, the long-lived
// commands): writes each one down, in order, as describe() puts it, and keeps the last one of each
// kind. Only the Recorded kinds are handled, so a test sees just the messages it is about.
template <class... Recorded> class MessageRecorder {
public:
    void wire(Injector& injector) {
        (injector.handle<Recorded>([this](const Recorded& message) {
            sent << describe(message);
            std::get<std::optional<Recorded>>(m_last) = message;
        }),
         ...);
    }

    // Hands out what was sent so far and forgets it.
    QStringList take() { return std::exchange(sent, {}); }

    // The last message of kind M; nullptr when none came.
    template <class M> [[nodiscard]] const M* last() const {
        const std::optional<M>& message = std::get<std::optional<M>>(m_last);
        return message ? &*message : nullptr;
    }

    QStringList sent;

private:
    std::tuple<std::optional<Recorded>...> m_last;
};

} // namespace lumeth::testing
