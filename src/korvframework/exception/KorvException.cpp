/*
 * Builds the message text: "Command not found for {0}" with "save" gives "Command not found for
 * {0}: Command not found for save".
 */
#include "korvframework/exception/KorvException.h"

namespace lumeth {

std::string KorvException::composeMessage(const QString& messageTemplate, const QStringList& arguments) {
    QString filled = messageTemplate;
    filled.replace(QStringLiteral("{0}"), arguments.join(QLatin1Char(',')));
    return (messageTemplate + QStringLiteral(": ") + filled).toStdString();
}

} // namespace lumeth
