/*
 * Lists the model's loaded questions in an ItemList and turns the two action bar buttons into
 * messages. Data comes in one way: wire listens for loadedQuestionsChanged, the signal only
 * invalidates the properties, and commitProperties then reads the list from the model, gives it to
 * the ItemList and writes its size into the subtitle. The buttons exist from construction, the
 * list only from createChildren on, so the methods that touch the list check for it first.
 */
#include "view/ResultDetailView.h"

#include "messages/NavigationMessage.h"
#include "messages/RepeatExamMessage.h"
#include "model/PravikModel.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "utils/Constants.h"
#include "utils/LayoutUtils.h"
#include "view/renderers/DetailQuestionRenderer.h"

#include <QScrollArea>

#include <cmath>

namespace lumeth {

namespace {

const char* const kTitle = QT_TRID_NOOP("resultdetail.title");
const char* const kSubtitle = QT_TRID_NOOP("resultdetail.subtitle");
const char* const kRepeat = QT_TRID_NOOP("resultdetail.repeat");
const char* const kSummary = QT_TRID_NOOP("resultdetail.summary");

} // namespace

ResultDetailView::ResultDetailView(QWidget* parent)
    : PravikView(parent) {
    setObjectName(Constants::RESULT_DETAIL_SCREEN);
    m_repeatBtn = addActionBarButton(QStringLiteral("actionBtn"), QStringLiteral("repeatBtn"),
                                     uiText(kRepeat), [this] { repeatBtn_clickHandler(); });
    m_summaryBtn = addActionBarButton(QStringLiteral("actionBtn"), QStringLiteral("summaryBtn"),
                                      uiText(kSummary), [this] { summaryBtn_clickHandler(); });
    setTitle(uiText(kTitle));
}

ResultDetailView::~ResultDetailView() = default;

void ResultDetailView::wire(Injector& injector) {
    PravikView::wire(injector);
    m_modelBindings.bindTo(pravikModel(), [this](PravikModel* model) {
        m_modelBindings.follow(model, &PravikModel::loadedQuestionsChanged,
                               [this] { invalidateProperties(); });
    });
}

void ResultDetailView::createChildren() {
    PravikView::createChildren();
    m_list = new ItemList(QString(), this);
    m_list->setObjectName(QStringLiteral("detailList"));
    // Every row has the same height, so only the rows in view exist, however long the exam.
    m_list->setRowHeight(int(std::lround(LayoutUtils::getDetailRendererHeight())));
    m_list->setItemRendererFactory([] { return new DetailQuestionRenderer(); });
    // The rows span the whole screen; the list scrolls by drag without a bar.
    m_list->scroller()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A commit that ran before the list existed has returned early, so another is requested now
    // that there is a list to fill.
    invalidateProperties();
}

void ResultDetailView::commitProperties() {
    PravikView::commitProperties();
    if (!m_list)
        return;
    const PravikModel* model = pravikModel();
    const QuestionDataListPtr slotList = model ? model->loadedQuestions() : nullptr;
    // This compares the pointers, not the questions behind them. A commit with the same list
    // object leaves the rows and the scroll position alone, while a different list starts again at
    // its top.
    if (slotList != m_shownSlots) {
        m_shownSlots = slotList;
        m_list->setDataProvider(slotList);
        m_list->setScrollPosition(0);
    }
    // An empty list still gets its subtitle, with the number 0; without a model or a list the
    // subtitle is blank.
    setSubtitle(slotList ? uiText(kSubtitle, {QString::number(slotList->size())}) : QString());
}

void ResultDetailView::updateDisplayList(int width, int height) {
    PravikView::updateDisplayList(width, height);
    if (m_list)
        m_list->setGeometry(0, 0, width, height);
}

void ResultDetailView::repeatBtn_clickHandler() {
    dispatcher()(RepeatExamMessage());
}

void ResultDetailView::summaryBtn_clickHandler() {
    dispatcher()(NavigationMessage(Constants::NAVIGATION_RESULT_SUMMARY_VIEW));
}

} // namespace lumeth
