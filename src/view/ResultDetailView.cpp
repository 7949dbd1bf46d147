#include "view/ResultDetailView.h"

#include "messages/NavigationMessage.h"
#include "messages/RepeatExamMessage.h"
#include "model/PravikModel.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/Binding.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/SkinnableButton.h"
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
    // The action bar's buttons exist from the start: the shell reads them when the screen becomes
    // current. They are not hidden here: the bar keeps a button that its owner hid hidden.
    m_repeatBtn = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_repeatBtn->setObjectName(QStringLiteral("repeatBtn"));
    m_repeatBtn->setLabel(uiText(kRepeat));
    m_summaryBtn = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_summaryBtn->setObjectName(QStringLiteral("summaryBtn"));
    m_summaryBtn->setLabel(uiText(kSummary));
    actionBarArray = {m_repeatBtn, m_summaryBtn};
    connect(m_repeatBtn, &SkinnableButton::clicked, this, &ResultDetailView::repeatBtn_clickHandler);
    connect(m_summaryBtn, &SkinnableButton::clicked, this, &ResultDetailView::summaryBtn_clickHandler);
    setTitle(uiText(kTitle));
}

ResultDetailView::~ResultDetailView() {
    for (const QMetaObject::Connection& binding : std::as_const(m_bindings))
        disconnect(binding);
}

void ResultDetailView::wire(Injector& injector) {
    PravikView::wire(injector);
    bindModel(pravikModel());
}

void ResultDetailView::bindModel(PravikModel* model) {
    if (model == m_boundModel)
        return;
    for (const QMetaObject::Connection& binding : std::as_const(m_bindings))
        disconnect(binding);
    m_bindings.clear();
    m_boundModel = model;
    if (!model)
        return;
    m_bindings << follow(this, model, &PravikModel::loadedQuestionsChanged,
                         [this] { invalidateProperties(); });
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
    invalidateProperties();
}

void ResultDetailView::commitProperties() {
    PravikView::commitProperties();
    if (!m_list)
        return;
    const PravikModel* model = pravikModel();
    const QuestionDataListPtr slotList = model ? model->loadedQuestions() : nullptr;
    if (slotList != m_shownSlots) {
        m_shownSlots = slotList;
        m_list->setDataProvider(slotList);
        m_list->setScrollPosition(0);
    }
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
