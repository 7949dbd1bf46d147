#pragma once

#include "utils/ISpecificConstants.h"

namespace lumeth {

// This edition's constants. The account and question services share one base address: the one
// compiled in, or another one given to the constructor (tests point it at their own server).
class LumethSpecificConstants final : public ISpecificConstants {
public:
    LumethSpecificConstants();
    explicit LumethSpecificConstants(const QString& serviceBaseUrl);

    [[nodiscard]] const ObservableList<double>& NUM_QUESTIONS() const override { return m_numQuestions; }
    [[nodiscard]] double DEFAULT_NUM_QUESTIONS() const override;
    [[nodiscard]] QString BANNER_URL() const override;
    [[nodiscard]] QString LOGIN_SERVICE_URL() const override;
    [[nodiscard]] QString QUESTIONS_SERVICE_URL() const override;
    [[nodiscard]] QString QUESTIONS_ALUMNS_SERVICE_URL() const override;
    [[nodiscard]] QString PROPERTIES() const override;
    [[nodiscard]] bool IS_LOGIN_ENABLED() const override;

private:
    QString m_serviceBaseUrl;
    ObservableList<double> m_numQuestions;
};

} // namespace lumeth
