/*
 * Runs the screen on which an exam is answered: it shows the current slot, sends the chosen
 * option, and asks for the neighbouring slot or the end of the exam. Changes in the model only
 * invalidate the properties, and commitProperties then fills title, card, list and selection in
 * one pass. The handlers change nothing in the model themselves; they dispatch messages and the
 * screen follows what the model reports back. Since the current number and the slot's content can
 * change separately, both the display and the recording of answers depend on slotUnderTitle
 * agreeing with the slot held.
 */
#include "view/QuestionView.h"

#include "messages/FinishExamMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "messages/OptionSelectedMessage.h"
#include "model/PravikModel.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/popups/PopUpManager.h"
#include "utils/Constants.h"
#include "view/components/FinishAlert.h"
#include "view/renderers/OptionRenderer.h"

#include <cmath>

namespace lumeth {

namespace {

const char* const kTitle = QT_TRID_NOOP("question.title");
const char* const kSubtitle = QT_TRID_NOOP("question.subtitle");
const char* const kNumber = QT_TRID_NOOP("question.number");
const char* const kSession = QT_TRID_NOOP("question.session");
const char* const kImage = QT_TRID_NOOP("question.image");
const char* const kPrevious = QT_TRID_NOOP("question.previous");
const char* const kFinish = QT_TRID_NOOP("question.finish");
const char* const kNext = QT_TRID_NOOP("question.next");
const char* const kQuestionsRemaining = QT_TRID_NOOP("finishalert.questionsremaining");

} // namespace

QuestionView::QuestionView(QWidget* parent)
    : QuestionScreen(parent) {
    setObjectName(Constants::QUESTION_SCREEN);
    setShowTime(true);

    m_prevBtn = addActionBarButton(QStringLiteral("prevBtn"), QStringLiteral("prevBtn"), uiText(kPrevious),
                                   [this] { prevBtn_clickHandler(); });
    m_finishBtn = addActionBarButton(QStringLiteral("middleBtn"), QStringLiteral("finishBtn"),
                                     uiText(kFinish), [this] { finishBtn_clickHandler(); });
    m_nextBtn = addActionBarButton(QStringLiteral("nextBtn"), QStringLiteral("nextBtn"), uiText(kNext),
                                   [this] { nextBtn_clickHandler(); });
}

QuestionView::~QuestionView() = default;

void QuestionView::wire(Injector& injector) {
    // The base sets the model that the bindings below attach to.
    QuestionScreen::wire(injector);
    m_modelBindings.bindTo(pravikModel(), [this](PravikModel* model) {
        m_modelBindings.follow(model, &PravikModel::questionDataChanged,
                               [this, model] { setQuestionData(model->questionData()); });
        // The title counts the slots and names the current one.
        m_modelBindings.follow(model, &PravikModel::questionsDataChanged, [this] { invalidateProperties(); });
        m_modelBindings.follow(model, &PravikModel::currentQuestionChanged,
                               [this] { invalidateProperties(); });
    });
}

void QuestionView::setQuestionData(const QuestionDataPtr& questionData) {
    // The card exists only after child creation, so this comes before its first use. A slot that
    // is set again is not filtered out: it scrolls to the top and is shown anew.
    initialize();
    card()->scrollToTop();
    _questionData = questionData;
    invalidateProperties();
}

// A double, to be compared directly with the model's question number; a missing list counts as 0.
double QuestionView::getNumQuestions(const QuestionDataListPtr& questions) {
    return questions ? double(questions->size()) : 0;
}

// The slot stores its choice counting from 1, with NaN giving no option. With four options, 2
// becomes position 1 and returns the second option, while 0 becomes -1 and 5 becomes 4, both
// outside the list, and return null.
OptionPtr QuestionView::getSelectedItem(const QuestionDataPtr& questionData) {
    if (!questionData || std::isnan(questionData->optionSelected()))
        return nullptr;
    const QuestionPtr question = questionData->question();
    const OptionListPtr options = question ? question->options() : nullptr;
    const double position = questionData->optionSelected() - 1;
    if (!options || position < 0 || position >= double(options->size()))
        return nullptr;
    return options->at(qsizetype(position));
}

QuestionPtr QuestionView::shownQuestion() const {
    // Goes through shownSlot rather than the stored slot, so the base's picture rule and picture
    // request never use a question that the title does not name.
    const QuestionDataPtr shown = shownSlot();
    return shown ? shown->question() : nullptr;
}

BorderImage* QuestionView::questionBackground() const {
    return card() ? card()->questionBackground() : nullptr;
}

void QuestionView::createChildren() {
    QuestionScreen::createChildren();
    m_contentGroup = new QWidget(this);
    m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
    // Hidden until a property pass finds a slot to show; as the card's parent it hides the whole
    // card with it.
    m_contentGroup->hide();

    createCard({.numberKey = kNumber,
                .sessionKey = kSession,
                .imageKey = kImage,
                .imageButtonStyle = QStringLiteral("actionIconBtn imageBtn"),
                .listStyle = QString()},
               m_contentGroup);
    ItemList* options = card()->optionsList();
    options->setItemRendererFactory([] { return new OptionRenderer(); });
    options->addEventListener(QString::fromLatin1(ListEvent::CHANGE), this,
                              &QuestionView::optionsList_changeHandler);
    invalidateProperties();
}

void QuestionView::commitProperties() {
    // The order matters at the end: the list gets its options before the selection, which is an
    // index into them, and the content becomes visible only after the card and the list are
    // filled.
    QuestionScreen::commitProperties();
    if (!card())
        return;
    PravikModel* model = pravikModel();
    const QuestionDataPtr shown = shownSlot();
    const QuestionPtr question = shown ? shown->question() : nullptr;

    const int slotCount = int(getNumQuestions(model ? model->questionsData() : nullptr));
    const double current = model ? model->currentQuestion() : std::nan("");
    // The slot's number as the title and the exam's length below it: short enough for the
    // header of a small phone beside the clock.
    const bool counted = !std::isnan(current) && slotCount > 0;
    // The current number counts from 0, so in an exam of 40 slots the first gives 1 for the title
    // and 40 for the subtitle. With a NaN number or no slots both texts are empty.
    setTitle(counted ? uiText(kTitle, {QString::number(qint64(current) + 1)}) : QString());
    setSubtitle(counted ? uiText(kSubtitle, {QString::number(slotCount)}) : QString());

    card()->showQuestion(question);

    const OptionListPtr options = question ? question->options() : nullptr;
    // Remembers whose options the list holds, for optionsList_changeHandler to check a tap
    // against; null when there are no options.
    m_listSlot = options ? shown : nullptr;
    ItemList* list = card()->optionsList();
    // The list gets its data again only for another list object, so a pass that changes just the
    // texts or the selection leaves the data in place.
    if (options != m_shownOptions) {
        m_shownOptions = options;
        list->setDataProvider(options);
    }
    const OptionPtr chosen = getSelectedItem(shown);
    // No choice, or one outside the options, clears the selection with -1, so the choice of the
    // previous slot does not stay marked.
    list->setSelectedIndex(chosen && options ? int(options->indexOf(chosen)) : -1);
    statementUpdateComplete(shown);
    invalidateDisplayList();
}

QuestionDataPtr QuestionView::shownSlot() const {
    // The body shown is always that of the slot the title names: a slot whose content did not
    // come (an empty answer moves the count on and leaves the model's slot as it was) shows none.
    return _questionData && _questionData == slotUnderTitle() ? _questionData : nullptr;
}

// The slot at the model's current number, which counts from 0, or null if that number names none.
// With three slots, 2 gives the last one, while 3, -1 and 1.5 give null. The test is written as
// not at least 0 so that NaN, which fails every such comparison, is turned away as well before the
// conversion to an index.
QuestionDataPtr QuestionView::slotUnderTitle() const {
    PravikModel* model = pravikModel();
    const QuestionDataListPtr examSlots = model ? model->questionsData() : nullptr;
    const double current = model ? model->currentQuestion() : std::nan("");
    if (!examSlots || !(current >= 0) || current >= double(examSlots->size()) ||
        std::trunc(current) != current)
        return nullptr;
    return examSlots->at(qsizetype(current));
}

// After each update of the statement: the content shows only while a slot is there to show.
void QuestionView::statementUpdateComplete(const QuestionDataPtr& shown) {
    // The group is made in createChildren, before the card, so it exists whenever commitProperties
    // gets past its card test.
    m_contentGroup->setVisible(shown != nullptr);
}

void QuestionView::updateDisplayList(int width, int height) {
    // The group takes the whole screen before the base lays out the card inside it with the same
    // width and height. Before child creation there is no group to place.
    if (m_contentGroup)
        m_contentGroup->setGeometry(0, 0, width, height);
    QuestionScreen::updateDisplayList(width, height);
}

void QuestionView::optionsList_changeHandler(Event& event) {
    const auto* change = dynamic_cast<ListEvent*>(&event);
    if (!change)
        return;
    // The answer is recorded on the model's slot. A tap counts only while the list holds that
    // slot's options and the title names it: not while a new slot waits for the next property
    // pass, nor under the title of a slot whose content did not come.
    PravikModel* model = pravikModel();
    if (!model || !m_listSlot || model->questionData() != m_listSlot || slotUnderTitle() != m_listSlot) {
        // The list has already moved its selection when this event arrives, so a refused tap puts
        // the old row back: a move from row 0 to row 2 returns to row 0.
        card()->optionsList()->setSelectedIndex(change->oldIndex());
        return;
    }
    // Both are row indices of the list, counted from 0, unlike the slot's stored choice, which
    // counts from 1.
    dispatcher()(OptionSelectedMessage(change->newIndex(), change->oldIndex()));
}

void QuestionView::prevBtn_clickHandler() {
    PravikModel* model = pravikModel();
    if (!model || std::isnan(model->currentQuestion()))
        return;
    const double index = model->currentQuestion() - 1;
    // On the first slot the index becomes -1 and nothing is asked for.
    if (index < 0)
        return;
    dispatcher()(ObtainQuestionMessage(index));
}

void QuestionView::nextBtn_clickHandler() {
    PravikModel* model = pravikModel();
    if (!model || std::isnan(model->currentQuestion()))
        return;
    const double index = model->currentQuestion() + 1;
    // The last valid index is the count less one: with 40 slots, going on from 39 gives 40, which
    // is more than 39, and stops. Without a list the limit is -1, so no request goes out.
    if (index > getNumQuestions(model->questionsData()) - 1)
        return;
    dispatcher()(ObtainQuestionMessage(index));
}

void QuestionView::finishBtn_clickHandler() {
    PravikModel* model = pravikModel();
    if (!model)
        return;
    const double remaining = model->questionsRemaining();
    // Nothing left to answer ends the exam at once without a question to the student; written this
    // way, a NaN count takes the same path.
    if (!(remaining > 0)) {
        finishExam();
        return;
    }
    auto* alert = new FinishAlert();
    // Set before the alert opens, since no pointer to it is kept in the view for a later deletion.
    alert->setDestroyOnClose(true);
    alert->setMessage(uiText(kQuestionsRemaining, {QString::number(qint64(remaining))}));
    // Becomes null if the view is destroyed while the alert is still open, and the handler tests
    // it before finishing the exam.
    const QPointer<QuestionView> self(this);
    alert->addEventListener(QString::fromLatin1(PopUpEvent::CLOSE), this, QStringLiteral("finishAlertClosed"),
                            [self, alert](Event& event) {
                                // Removed at the first close, so one alert can finish the exam at
                                // most once.
                                alert->removeEventListener(QString::fromLatin1(PopUpEvent::CLOSE),
                                                           self.data(), QStringLiteral("finishAlertClosed"));
                                const auto* closed = dynamic_cast<PopUpEvent*>(&event);
                                // Only the answer YES finishes the exam; closing the alert with
                                // other data, or with an event of another type, leaves it running.
                                if (self && closed && closed->data().toString() == FinishAlert::YES)
                                    self->finishExam();
                            });
    // Opened after the listener is in place, so that no close can be missed, and centred last.
    alert->open(this, true);
    PopUpManager::centerPopUp(alert);
}

// Reached from finishBtn_clickHandler directly or by way of the confirmed alert, so both ways send
// the same message.
void QuestionView::finishExam() {
    dispatcher()(FinishExamMessage());
}

} // namespace lumeth
