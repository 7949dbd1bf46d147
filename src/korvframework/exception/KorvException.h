/*
 * Turns a template and any number of typed arguments into the text of a std::runtime_error. The
 * constructor maps each argument through argumentText and hands the texts to composeMessage; both
 * are static because they run before the base class exists.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace lumeth {

// The framework's error. Its message is the template, ": ", and the template with "{0}" replaced
// by the arguments' texts joined by ",".
class KorvException : public std::runtime_error {
public:
    static constexpr char COMMAND_NAME_NULL[] = "The 'commandName' argument cannot be null";
    static constexpr char COMMAND_REF_NULL[] = "The 'commandRef' argument cannot be null";
    static constexpr char COMMAND_SHOULD_IMPLEMENT_ICOMMAND[] = "Command should implement ICommand interface";
    // The arguments "a" and "b" both go into the single {0}, which becomes "a,b".
    static constexpr char COMMAND_ALREADY_REGISTERED[] = "Command already registered for {0}";
    static constexpr char COMMAND_NOT_REGISTERED[] = "Command not registered for {0}";
    static constexpr char COMMAND_NOT_FOUND[] = "Command not found for {0}";
    static constexpr char MAIN_CONTAINER_NEEDED[] = "Main cointainer cannot be null";

    template <class... Args>
    explicit KorvException(const QString& messageTemplate, const Args&... args)
        : std::runtime_error(composeMessage(messageTemplate, QStringList{argumentText(args)...})) {}

    // composeMessage encodes the text as UTF-8 with toStdString, so it has to be decoded as UTF-8
    // here.
    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }

    // The text form of one argument; an absent argument (nullptr, an empty optional, a null
    // QVariant) gives an empty text.
    template <class T> static QString argumentText(const T& argument) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return {};
        } else if constexpr (std::is_same_v<T, bool>) {
            // bool has to be tested before the arithmetic case, which it also satisfies, to read
            // as a word.
            return argument ? QStringLiteral("true") : QStringLiteral("false");
        } else if constexpr (std::is_arithmetic_v<T>) {
            // A double keeps six significant digits: 2.5 gives "2.5", but 1234567.0 gives
            // "1.23457e+06".
            return QString::number(argument);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return QString::fromStdString(argument);
        } else if constexpr (std::is_convertible_v<const T&, QString>) {
            return QString(argument);
        } else if constexpr (std::is_same_v<T, QVariant>) {
            return argument.toString();
        } else if constexpr (requires {
                                 argument.has_value();
                                 *argument;
                             }) {
            // Unwraps by recursion, so an optional holding the int 7 gives "7".
            return argument.has_value() ? argumentText(*argument) : QString();
        } else if constexpr (requires { argument.name(); }) {
            return argumentText(argument.name());
        } else {
            // A type that QVariant cannot convert to a string ends up as an empty text.
            return QVariant::fromValue(argument).toString();
        }
    }

private:
    static std::string composeMessage(const QString& messageTemplate, const QStringList& arguments);
};

} // namespace lumeth
