// The account service's answer to a sign-in: status, headers (the refusal header among them) and
// body. Whatever comes, the sign-in ends in exactly one outcome, with the busy indicator gone: the
// set-up screen with a token, or the sign-in failure alert.

#include "FuzzSupport.h"

#include "commands/LoginCommand.h"
#include "messages/LoginMessage.h"
#include "platform/i18n/ResourceBundle.h"
#include "utils/Constants.h"

using namespace lumeth;
using namespace lumeth::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    static LoginCommand& command = harness.container.add(std::make_unique<LoginCommand>());
    static const QString failure = ResourceBundle::text("pravik", "erroralert.login.failure");

    Harness::settle();
    const Answer answer = Answer::parse(data, size);
    PravikModel* model = harness.model();
    model->setAuthorizationToken(QString());
    harness.shell.clear();

    // The request goes nowhere; the answer below stands for the service's.
    command.execute(LoginMessage(QStringLiteral("student"), QStringLiteral("secret"), true));
    LUMETH_FUZZ_CHECK(model->loading());
    command.onResponseStatus(answer.status, answer.headers);
    // A refusal by header is the request's outcome: the loader reports no body after it.
    const bool refusedByHeader = !model->loading();
    if (!refusedByHeader)
        command.onComplete(answer.body);

    const auto& shell = harness.shell;
    LUMETH_FUZZ_CHECK(!model->loading());
    LUMETH_FUZZ_CHECK(shell.alerts.size() + shell.navigations.size() == 1);
    if (shell.navigations.size() == 1) {
        LUMETH_FUZZ_CHECK(shell.navigations.first() == Constants::NAVIGATION_CONFIG_VIEW);
        LUMETH_FUZZ_CHECK(answer.status >= 200 && answer.status < 300);
        LUMETH_FUZZ_CHECK(!answer.headers.contains("Www-Authenticate"));
        LUMETH_FUZZ_CHECK(model->authorizationToken().startsWith(QStringLiteral("Basic ")));
        LUMETH_FUZZ_CHECK(model->authorizationToken().size() > 6);
    } else {
        LUMETH_FUZZ_CHECK(shell.alerts.first().severity == Constants::ALERT_INFO);
        LUMETH_FUZZ_CHECK(shell.alerts.first().errorMessage == failure);
        LUMETH_FUZZ_CHECK(model->authorizationToken().isEmpty());
    }
    if (refusedByHeader) {
        // The refused request was dropped: its end (here it fails) reaches no one.
        Harness::settle();
        LUMETH_FUZZ_CHECK(shell.alerts.size() == 1 && shell.navigations.isEmpty());
    }
    return 0;
}
