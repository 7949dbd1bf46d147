/*
 * Builds the three service addresses from one base address and returns the edition's remaining
 * values as constants.
 */
#include "utils/LumethSpecificConstants.h"

namespace lumeth {

// Delegates, so the list of counts is written once. QStringLiteral needs the macro to expand to a
// string literal at compile time.
LumethSpecificConstants::LumethSpecificConstants()
    : LumethSpecificConstants(QStringLiteral(LUMETH_SERVICE_BASE_URL)) {}

// The base is stored unchecked. The service paths begin with a slash, so give it without one at
// the end.
LumethSpecificConstants::LumethSpecificConstants(const QString& serviceBaseUrl)
    : m_serviceBaseUrl(serviceBaseUrl)
    , m_numQuestions({10, 25, 50, 100, 150, 200}) {}

// One of the counts offered in m_numQuestions; keep it so when the list changes.
double LumethSpecificConstants::DEFAULT_NUM_QUESTIONS() const {
    return 50;
}

QString LumethSpecificConstants::BANNER_URL() const {
    return QStringLiteral("https://www.lumeth.example/");
}

QString LumethSpecificConstants::SITE_URL() const {
    return QStringLiteral("https://www.lumeth.example/campus/");
}

QString LumethSpecificConstants::LOGIN_SERVICE_URL() const {
    return m_serviceBaseUrl + QStringLiteral("/campus/Account");
}

QString LumethSpecificConstants::QUESTIONS_SERVICE_URL() const {
    return m_serviceBaseUrl + QStringLiteral("/kovda/DruvelDemo");
}

QString LumethSpecificConstants::QUESTIONS_ALUMNS_SERVICE_URL() const {
    return m_serviceBaseUrl + QStringLiteral("/kovda/DruvelAlumnos");
}

QString LumethSpecificConstants::PROPERTIES() const {
    return QStringLiteral("kovda");
}

bool LumethSpecificConstants::IS_LOGIN_ENABLED() const {
    return true;
}

} // namespace lumeth
