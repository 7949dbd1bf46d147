#pragma once

#include "dto/Subject.h"

#include <QList>
#include <QObject>
#include <QString>

#include <limits>
#include <memory>
#include <optional>
#include <variant>

namespace lumeth {

// A value for one setting, set by name: a count for "numQuestions", a difficulty name for
// "difficulty", the chosen subjects for "selectedSubjects"; std::monostate makes a setting absent.
using ConfigValue = std::variant<std::monostate, double, QString, QList<SubjectPtr>>;

// The exam settings. Made once at start and kept; its fields change, the record is not replaced.
class PravikConfig : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PravikConfig)

public:
    PravikConfig();

    // The question count asked of the service.
    [[nodiscard]] double numQuestions() const { return m_numQuestions; }
    void setNumQuestions(double numQuestions);

    // One of the three difficulty names.
    [[nodiscard]] QString difficulty() const { return m_difficulty; }
    void setDifficulty(const QString& difficulty);

    // The chosen subjects, the same objects as in the model's subject list; absent or empty means
    // no subject filter. Raises nothing.
    [[nodiscard]] const std::optional<QList<SubjectPtr>>& selectedSubjects() const {
        return m_selectedSubjects;
    }
    void setSelectedSubjects(std::optional<QList<SubjectPtr>> selectedSubjects);

    // Sets the field of that name ("numQuestions", "difficulty" or "selectedSubjects") to value.
    // An unknown name, or a value of the wrong kind for the field, changes nothing and returns
    // false.
    bool setField(const QString& name, const ConfigValue& value);

signals:
    void numQuestionsChanged(double oldValue, double newValue);
    void difficultyChanged(const QString& oldValue, const QString& newValue);

private:
    double m_numQuestions = std::numeric_limits<double>::quiet_NaN();
    QString m_difficulty;
    std::optional<QList<SubjectPtr>> m_selectedSubjects;
};

using PravikConfigPtr = std::shared_ptr<PravikConfig>;

} // namespace lumeth
