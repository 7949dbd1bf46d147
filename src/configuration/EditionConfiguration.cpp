#include "configuration/EditionConfiguration.h"

#include "platform/container/Container.h"
#include "platform/net/HttpService.h"
#include "utils/ISpecificConstants.h"
#include "utils/LumethSpecificConstants.h"

#include <memory>

namespace lumeth {

EditionConfiguration::EditionConfiguration() = default;

EditionConfiguration::EditionConfiguration(const QString& serviceBaseUrl)
    : m_serviceBaseUrl(serviceBaseUrl) {}

EditionConfiguration::~EditionConfiguration() = default;

void EditionConfiguration::configure(Container& container) const {
    const LumethSpecificConstants& specificConstants =
        container.add<LumethSpecificConstants, ISpecificConstants>(takeSpecificConstants(),
                                                                   "specificConstants");
    container.add(std::make_unique<HttpService>(specificConstants.LOGIN_SERVICE_URL(), HttpHeaderMap{}),
                  "loginService");
    container.add(std::make_unique<HttpService>(specificConstants.QUESTIONS_SERVICE_URL(),
                                                HttpHeaderMap{{"Accept", "application/json"}}),
                  "questionsService");
    CommonConfiguration::configure(container);
}

void EditionConfiguration::readStoredItemsAhead() {
    if (!m_specificConstants)
        m_specificConstants = makeSpecificConstants(m_serviceBaseUrl);
    startLocalStore(m_specificConstants->IS_LOGIN_ENABLED());
}

std::unique_ptr<LumethSpecificConstants> EditionConfiguration::takeSpecificConstants() const {
    return m_specificConstants ? std::move(m_specificConstants) : makeSpecificConstants(m_serviceBaseUrl);
}

std::unique_ptr<LumethSpecificConstants>
EditionConfiguration::makeSpecificConstants(const QString& baseUrl) const {
    return baseUrl.isNull() ? std::make_unique<LumethSpecificConstants>()
                            : std::make_unique<LumethSpecificConstants>(baseUrl);
}

} // namespace lumeth
