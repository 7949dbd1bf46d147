/*
 * Builds the list of screens, pairing each navigation path with a function that creates its view.
 */
#include "view/ScreenTable.h"

#include "utils/Constants.h"
#include "view/ConfigView.h"
#include "view/LoginView.h"
#include "view/QuestionRevisionView.h"
#include "view/QuestionView.h"
#include "view/ResultDetailView.h"
#include "view/ResultSummaryView.h"

namespace lumeth {

namespace {
// Gives every screen class a creator of the same plain function type, which a ScreenEntry can
// store.
template <class Screen> PravikView* make() {
    return new Screen();
}

ScreenEntry entry(const QStringList& path, PravikView* (*make)()) {
    // The last step of the path becomes the name, so the path must not be empty.
    return ScreenEntry{path.last(), path, make};
}
} // namespace

const QList<ScreenEntry>& screenTable() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const QList<ScreenEntry> table = {
        entry(Constants::NAVIGATION_LOGIN_VIEW, &make<LoginView>),
        entry(Constants::NAVIGATION_CONFIG_VIEW, &make<ConfigView>),
        entry(Constants::NAVIGATION_QUESTION_VIEW, &make<QuestionView>),
        entry(Constants::NAVIGATION_RESULT_SUMMARY_VIEW, &make<ResultSummaryView>),
        entry(Constants::NAVIGATION_RESULT_DETAIL_VIEW, &make<ResultDetailView>),
        entry(Constants::NAVIGATION_QUESTION_REVISION_VIEW, &make<QuestionRevisionView>),
    };
    return table;
}

} // namespace lumeth
