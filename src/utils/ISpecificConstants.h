#pragma once

#include "platform/collections/ObservableList.h"

#include <QString>
#include <QtGlobal>

namespace lumeth {

// The constants of one edition of the app: what it offers, where its services live and whether
// it signs students in. They never change once made.
class ISpecificConstants {
public:
    virtual ~ISpecificConstants() = default;

    // The question counts that the set-up screen offers.
    [[nodiscard]] virtual const ObservableList<double>& NUM_QUESTIONS() const = 0;
    // The count of a new settings record.
    [[nodiscard]] virtual double DEFAULT_NUM_QUESTIONS() const = 0;
    // The page opened by a tap on the advertising bar.
    [[nodiscard]] virtual QString BANNER_URL() const = 0;
    // The account service.
    [[nodiscard]] virtual QString LOGIN_SERVICE_URL() const = 0;
    // The guest question path.
    [[nodiscard]] virtual QString QUESTIONS_SERVICE_URL() const = 0;
    // The signed-in question path, and the base of every picture request.
    [[nodiscard]] virtual QString QUESTIONS_ALUMNS_SERVICE_URL() const = 0;
    // The edition's key word.
    [[nodiscard]] virtual QString PROPERTIES() const = 0;
    // Whether the app starts on the login screen and signs in with stored credentials.
    [[nodiscard]] virtual bool IS_LOGIN_ENABLED() const = 0;

protected:
    ISpecificConstants() = default;

private:
    Q_DISABLE_COPY_MOVE(ISpecificConstants)
};

} // namespace lumeth
