#pragma once

#include "configuration/CommonConfiguration.h"

#include <QString>

#include <memory>

namespace lumeth {

class LumethSpecificConstants;

// This edition's container: the common part plus the edition constants and the two HTTP service
// objects.
class EditionConfiguration : public CommonConfiguration {
public:
    // The services at the base address compiled into the edition.
    EditionConfiguration();
    // The services at another base address ("http://127.0.0.1:8750"), such as a test's own server.
    explicit EditionConfiguration(const QString& serviceBaseUrl);
    ~EditionConfiguration() override;

    void configure(Container& container) const override;
    // Reads the stored sign-in ahead where the edition constants have sign-in.
    void readStoredItemsAhead() override;

protected:
    // The edition constants, with the services at baseUrl (null: the compiled-in address).
    [[nodiscard]] virtual std::unique_ptr<LumethSpecificConstants>
    makeSpecificConstants(const QString& baseUrl) const;

private:
    [[nodiscard]] std::unique_ptr<LumethSpecificConstants> takeSpecificConstants() const;

    QString m_serviceBaseUrl; // null: the compiled-in one
    // Made ahead by readStoredItemsAhead(), until configure() adds them.
    mutable std::unique_ptr<LumethSpecificConstants> m_specificConstants;
};

} // namespace lumeth
