#pragma once

#include <QString>
#include <QStringList>

namespace lumeth {

// The app's fixed names and texts, and three small helpers.
class Constants final {
public:
    Constants() = delete;

    // Difficulty names; each is also the resource key of its label.
    static inline const QString DIFFICULTY_LOW = QStringLiteral("difficultyLow");
    static inline const QString DIFFICULTY_MEDIUM = QStringLiteral("difficultyMedium");
    static inline const QString DIFFICULTY_HIGH = QStringLiteral("difficultyHigh");
    static inline const QString DEFAULT_DIFFICULTY = DIFFICULTY_MEDIUM;

    // The only entry of the header's options menu, and its resource key.
    static inline const QString OPTION_LOG_OUT = QStringLiteral("menu.logout");

    // The screens by the name of their slot in the host, which is also their object name.
    static inline const QString SCREEN_HOST = QStringLiteral("vm");
    static inline const QString LOGIN_SCREEN = QStringLiteral("login");
    static inline const QString CONFIG_SCREEN = QStringLiteral("config");
    static inline const QString QUESTION_SCREEN = QStringLiteral("question");
    static inline const QString RESULT_SUMMARY_SCREEN = QStringLiteral("resultSummary");
    static inline const QString RESULT_DETAIL_SCREEN = QStringLiteral("resultDetail");
    static inline const QString QUESTION_REVISION_SCREEN = QStringLiteral("questionRevision");

    // Screen paths: the screen host, then the screen.
    static inline const QStringList NAVIGATION_LOGIN_VIEW = {SCREEN_HOST, LOGIN_SCREEN};
    static inline const QStringList NAVIGATION_CONFIG_VIEW = {SCREEN_HOST, CONFIG_SCREEN};
    static inline const QStringList NAVIGATION_QUESTION_VIEW = {SCREEN_HOST, QUESTION_SCREEN};
    static inline const QStringList NAVIGATION_RESULT_SUMMARY_VIEW = {SCREEN_HOST, RESULT_SUMMARY_SCREEN};
    static inline const QStringList NAVIGATION_RESULT_DETAIL_VIEW = {SCREEN_HOST, RESULT_DETAIL_SCREEN};
    static inline const QStringList NAVIGATION_QUESTION_REVISION_VIEW = {SCREEN_HOST,
                                                                         QUESTION_REVISION_SCREEN};

    // Appended where a result-list row cuts a statement short.
    static inline const QString ELLIPSIS = QStringLiteral("...");

    // Alert severities; any other severity, or none, shows as an error.
    static inline const QString ALERT_INFO = QStringLiteral("INFO");
    static inline const QString ALERT_WARNING = QStringLiteral("WARNING");

    // The service code of a difficulty name: low 1, medium 2, high 3. Names compare exactly; any
    // other text, and an absent one, gives 1.
    [[nodiscard]] static int getDifficultyCode(const QString& difficulty);

    // A count of seconds as "mm:ss", with "hh:" in front from one hour on ("100:00:00" past 99
    // hours). A negative count reads as 0.
    [[nodiscard]] static QString formatTime(qint64 seconds);

    // number cut toward zero to a whole number, in decimal, with "0" put in front up to width
    // characters; a longer text is never shortened. A number that is not finite reads as 0.
    [[nodiscard]] static QString zeroPad(double number, int width);
};

} // namespace lumeth
