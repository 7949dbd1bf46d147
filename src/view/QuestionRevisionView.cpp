/*
 * Shows one slot of the exam for review, driven by four groups of bindings, one for each level:
 * model, slot, question and options. A new slot runs down through setQuestionData, followQuestion
 * and setOptions to rebuildOptionsList, and a change at a lower level enters that chain further
 * down. Texts, the subtitle and the comment button are not written there but in commitProperties,
 * which the handlers ask for by invalidating the properties. The option rows and the marked answer
 * are set in rebuildOptionsList alone.
 */
#include "view/QuestionRevisionView.h"

#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/popups/PopUpManager.h"
#include "platform/ui/Stage.h"
#include "utils/Constants.h"
#include "view/components/CommentPopUpContainer.h"
#include "view/renderers/OptionRevisionRenderer.h"

#include <cmath>

namespace lumeth {

namespace {

const char* const kTitle = QT_TRID_NOOP("revision.title");
const char* const kSubtitle = QT_TRID_NOOP("revision.subtitle");
const char* const kNumber = QT_TRID_NOOP("revision.number");
const char* const kSession = QT_TRID_NOOP("revision.session");
const char* const kImage = QT_TRID_NOOP("revision.image");
const char* const kBack = QT_TRID_NOOP("revision.back");
const char* const kComment = QT_TRID_NOOP("revision.comment");

} // namespace

QuestionRevisionView::QuestionRevisionView(QWidget* parent)
    : QuestionScreen(parent) {
    setObjectName(Constants::QUESTION_REVISION_SCREEN);
    setTitle(uiText(kTitle));

    m_backBtn = addActionBarButton(QStringLiteral("prevBtn"), QStringLiteral("backBtn"), uiText(kBack),
                                   [this] { backBtn_clickHandler(); });
    m_commentBtn = addActionBarButton(QStringLiteral("commentBtn"), QStringLiteral("commentBtn"),
                                      uiText(kComment), [this] { commentBtn_clickHandler(); });

    // Kept in a field because createChildren and every rebuild of the list hand over the same
    // factory.
    m_rowFactory = [] { return new OptionRevisionRenderer(); };
}

QuestionRevisionView::~QuestionRevisionView() {
    // The QPointer is null when no pop-up was made or it is already destroyed, and deleting null
    // does nothing.
    delete _commentPopUpContainer.data();
}

void QuestionRevisionView::wire(Injector& injector) {
    // The base sets the model that pravikModel() returns, so it must run before the bindings are
    // made to it.
    QuestionScreen::wire(injector);
    m_modelBindings.bindTo(pravikModel(), [this](PravikModel* model) {
        m_modelBindings.follow(model, &PravikModel::questionDataChanged,
                               [this, model] { setQuestionData(model->questionData()); });
        // The subtitle names the slot's place in the exam.
        m_modelBindings.connect(model, &PravikModel::questionsDataChanged,
                                [this] { invalidateProperties(); });
    });
}

void QuestionRevisionView::setQuestionData(const QuestionDataPtr& questionData) {
    // The card is null until createChildren has run, so the children are made before its first
    // use. The scroll stands ahead of the comparison, so a slot that arrives a second time still
    // goes back to its top.
    initialize();
    card()->scrollToTop();
    // Compares the slot object, not its content: a new question inside the same slot comes through
    // the questionChanged binding below.
    if (_questionData == questionData)
        return;
    _questionData = questionData;
    m_slotBindings.bindTo(_questionData.get(), [this](QuestionData* slot) {
        m_slotBindings.connect(slot, &QuestionData::questionChanged, [this] { followQuestion(); });
    });
    followQuestion();
}

// The texts and the options follow the slot's question and its fields.
void QuestionRevisionView::followQuestion() {
    // The bindings to the question shown before go first; otherwise its later changes would still
    // replace the options of the new one.
    m_questionBindings.unbind();
    if (const QuestionPtr shown = shownQuestion()) {
        Question* raw = shown.get();
        const auto texts = [this] { invalidateProperties(); };
        for (auto changed : {&Question::statementChanged, &Question::examSessionChanged,
                             &Question::subjectChanged, &Question::commentChanged, &Question::imageChanged})
            m_questionBindings.connect(raw, changed, texts);
        m_questionBindings.connect(raw, &Question::numberChanged, texts);
        m_questionBindings.connect(raw, &Question::optionsChanged,
                                   [this, raw] { setOptions(raw->options()); });
        // The marked row is set only while the list is rebuilt, so a new correct answer needs a
        // rebuild and not just a property pass.
        m_questionBindings.connect(raw, &Question::correctChanged, [this] { rebuildOptionsList(); });
    }
    const QuestionPtr shown = shownQuestion();
    // With no question the options become null, which also drops the bindings to the old list.
    setOptions(shown ? shown->options() : nullptr);
    invalidateProperties();
}

void QuestionRevisionView::setOptions(const OptionListPtr& options) {
    // The same list object needs no work here, since changes inside it are caught by the bindings
    // of bindOptions.
    if (m_options == options)
        return;
    m_options = options;
    bindOptions();
    emit optionsChanged();
    rebuildOptionsList();
}

// A change in the list, or of a field of one of its options, counts as a change of the options.
void QuestionRevisionView::bindOptions() {
    // Also runs again after each change of the list itself, so that inserted options get their
    // bindings and removed ones lose theirs.
    m_optionBindings.unbind();
    if (!m_options)
        return;
    const auto changed = [this] {
        emit optionsChanged();
        rebuildOptionsList();
    };
    const auto listChanged = [this, changed] {
        bindOptions();
        changed();
    };
    OptionList* list = m_options.get();
    m_optionBindings.connect(list, &ObservableListBase::itemsInserted, listChanged);
    m_optionBindings.connect(list, &ObservableListBase::itemsRemoved, listChanged);
    m_optionBindings.connect(list, &ObservableListBase::refreshed, listChanged);
    for (const OptionPtr& option : *list) {
        // An empty entry in the list has no signals to bind to.
        if (!option)
            continue;
        m_optionBindings.connect(option.get(), &Option::valueChanged, changed);
        m_optionBindings.connect(option.get(), &Option::selectedChanged, changed);
    }
}

QuestionPtr QuestionRevisionView::shownQuestion() const {
    return _questionData ? _questionData->question() : nullptr;
}

QWidget* QuestionRevisionView::application() const {
    // The root of the stage while the screen is on one, otherwise the top-level window that holds
    // the screen, which is the screen itself if it has no parent.
    if (const Stage* onStage = stage(); onStage && onStage->root())
        return onStage->root();
    return window();
}

// Every row made anew, so that no row keeps the colours of a choice shown before: the factory set
// again remakes the rows, and the data set to none drops them before the options come back.
void QuestionRevisionView::rebuildOptionsList() {
    PravikModel* model = pravikModel();
    // Without a card or a slot in the model the list stays as it is and the rebuild is not
    // counted.
    if (!card() || !model || !model->questionData())
        return;
    ++m_rebuilds;
    ItemList* list = card()->optionsList();
    list->setItemRendererFactory({});
    list->setItemRendererFactory(m_rowFactory);
    list->setDataProvider<OptionPtr>(nullptr);
    list->setDataProvider(m_options);
    const QuestionPtr revised = model->questionData()->question();
    const double correct = revised ? revised->correct() : std::nan("");
    // A right option that the question does not have (0, 9, 1e300, 2.5) marks none.
    const qsizetype optionCount = revised && revised->options() ? revised->options()->size() : 0;
    // The correct answer counts from 1 and the rows from 0: with four options, 3 selects row 2,
    // while 5 or 2.5 gives -1, no selection. The NaN used when there is no question fails the
    // comparisons and also gives -1. The range is tested before the conversion to int, which could
    // not hold a value such as 1e300.
    const bool known = correct >= 1 && correct <= double(optionCount) && std::trunc(correct) == correct;
    list->setSelectedIndex(known ? int(correct) - 1 : -1);
    // Tells the enclosing layout that the list's preferred size may have changed with its rows.
    list->updateGeometry();
    invalidateProperties();
    invalidateDisplayList();
}

CommentPopUpContainer* QuestionRevisionView::commentPopUpContainer() const {
    return _commentPopUpContainer;
}

void QuestionRevisionView::createChildren() {
    QuestionScreen::createChildren();
    createCard({.numberKey = kNumber,
                .sessionKey = kSession,
                .imageKey = kImage,
                .imageButtonStyle = QStringLiteral("actionBtn"),
                .listStyle = QStringLiteral("noAlphaList")},
               this);

    // The correct option is the list's selection: the list takes no taps, so that none can move it,
    // and keeps its full look while it takes none.
    ItemList* options = card()->optionsList();
    options->setEnabled(false);
    options->setItemRendererFactory(m_rowFactory);
    invalidateProperties();
}

void QuestionRevisionView::commitProperties() {
    QuestionScreen::commitProperties();
    // A property pass may come before the children exist; createChildren asks for another once the
    // card is made.
    if (!card())
        return;
    const QuestionPtr shown = shownQuestion();
    PravikModel* model = pravikModel();

    const QuestionDataListPtr exam = model ? model->questionsData() : nullptr;
    // The position is -1 when there is no exam, no slot, or the slot is not in the exam. The third
    // of 40 slots has position 2 and puts 3 and 40 into the subtitle. The exam's size is read only
    // for a position of 0 or more, which implies that the list exists.
    const qsizetype position = exam && _questionData ? exam->indexOf(_questionData) : -1;
    setSubtitle(position < 0
                    ? QString()
                    : uiText(kSubtitle, {QString::number(position + 1), QString::number(exam->size())}));

    card()->showQuestion(shown);
    // A question without a comment has nothing to open.
    m_commentBtn->setEnabled(shown && !shown->comment().isEmpty());
    // New texts can need other heights, so a layout pass follows the property pass.
    invalidateDisplayList();
}

void QuestionRevisionView::backBtn_clickHandler() {
    dispatcher()(NavigationMessage(Constants::NAVIGATION_RESULT_DETAIL_VIEW));
}

void QuestionRevisionView::commentBtn_clickHandler() {
    const QuestionPtr shown = shownQuestion();
    QWidget* app = application();
    if (!shown || !app)
        return;
    // Made at the first tap and used again afterwards; if it has been destroyed meanwhile, the
    // QPointer is null and a new one is made.
    if (!_commentPopUpContainer)
        _commentPopUpContainer = new CommentPopUpContainer();
    _commentPopUpContainer->setComment(shown->comment());
    // Sized at each opening, since the application may have been resized in between. In an
    // application of 320 by 480 the pop-up becomes 306 by 456, which leaves 7 at each side and 12
    // above and below once it is centred. The size is set before the centring, which depends on
    // it.
    _commentPopUpContainer->resize(app->width() - kPopUpInsetWidth, app->height() - kPopUpInsetHeight);
    _commentPopUpContainer->open(app, /*modal=*/true);
    PopUpManager::centerPopUp(_commentPopUpContainer);
}

} // namespace lumeth
