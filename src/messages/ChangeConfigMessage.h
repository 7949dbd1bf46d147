#pragma once

#include "dto/PravikConfig.h"
#include "platform/container/Message.h"

#include <QString>

#include <utility>

namespace lumeth {

// Sets one exam setting, named by property, to value.
class ChangeConfigMessage final : public Message {
public:
    // The names of the settings' fields.
    static inline const QString NUM_QUESTIONS = QStringLiteral("numQuestions");
    static inline const QString DIFFICULTY = QStringLiteral("difficulty");
    static inline const QString SELECTED_SUBJECTS = QStringLiteral("selectedSubjects");

    ChangeConfigMessage(QString property, ConfigValue value)
        : property(std::move(property))
        , value(std::move(value)) {}

    QString property;
    // A count for NUM_QUESTIONS, a difficulty name for DIFFICULTY, the chosen subjects for
    // SELECTED_SUBJECTS.
    ConfigValue value;
};

} // namespace lumeth
