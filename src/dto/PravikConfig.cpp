/*
 * Holds the setters of the exam settings and one entry point that picks a setting by its name.
 * setField matches the name, checks which kind of value the variant holds and then calls the
 * ordinary setter, so a change by name raises the same signals as a direct one.
 */
#include "dto/PravikConfig.h"

#include "dto/ChangeNotification.h"

namespace lumeth {

namespace {

constexpr auto kNumQuestions = QLatin1String("numQuestions");
constexpr auto kDifficulty = QLatin1String("difficulty");
constexpr auto kSelectedSubjects = QLatin1String("selectedSubjects");

} // namespace

PravikConfig::PravikConfig() = default;

void PravikConfig::setNumQuestions(double numQuestions) {
    assignNotifying(this, m_numQuestions, numQuestions, &PravikConfig::numQuestionsChanged);
}

void PravikConfig::setDifficulty(const QString& difficulty) {
    assignNotifying(this, m_difficulty, difficulty, &PravikConfig::difficultyChanged);
}

// Taken by value and moved in, so the list is copied at most once on its way here.
void PravikConfig::setSelectedSubjects(std::optional<QList<SubjectPtr>> selectedSubjects) {
    m_selectedSubjects = std::move(selectedSubjects);
}

bool PravikConfig::setField(const QString& name, const ConfigValue& value) {
    const bool absent = std::holds_alternative<std::monostate>(value);
    if (name == kNumQuestions) {
        // Absent has its own form in each field: NaN here, a null string for the difficulty,
        // nullopt for the subjects. A double 10 stores 10, while a QString "10" is refused, since
        // nothing is converted.
        if (absent)
            setNumQuestions(std::numeric_limits<double>::quiet_NaN());
        else if (const double* count = std::get_if<double>(&value))
            setNumQuestions(*count);
        else
            return false;
        return true;
    }
    if (name == kDifficulty) {
        if (absent)
            setDifficulty(QString());
        else if (const QString* difficulty = std::get_if<QString>(&value))
            setDifficulty(*difficulty);
        else
            return false;
        return true;
    }
    if (name == kSelectedSubjects) {
        if (absent)
            setSelectedSubjects(std::nullopt);
        else if (const auto* subjects = std::get_if<QList<SubjectPtr>>(&value))
            setSelectedSubjects(*subjects);
        else
            return false;
        return true;
    }
    return false;
}

} // namespace lumeth
