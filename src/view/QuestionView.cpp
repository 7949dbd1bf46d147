#include "view/QuestionView.h"

#include "messages/FinishExamMessage.h"
#include "messages/LoadImageMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "messages/OptionSelectedMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Injector.h"
#include "platform/device/DeviceInfo.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/Binding.h"
#include "platform/ui/BorderImage.h"
#include "platform/ui/DensityBitmapSource.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/SkinnableButton.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/Constants.h"
#include "utils/FixDeviceStyles.h"
#include "utils/ISpecificConstants.h"
#include "utils/LayoutUtils.h"
#include "view/components/FinishAlert.h"
#include "view/QuestionCardLayout.h"
#include "view/renderers/OptionRenderer.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>

#include <cmath>

namespace lumeth {

namespace {

using namespace questioncard;

const char* const kTitle = QT_TRID_NOOP("question.title");
const char* const kSubtitle = QT_TRID_NOOP("question.subtitle");
const char* const kNumber = QT_TRID_NOOP("question.number");
const char* const kSession = QT_TRID_NOOP("question.session");
const char* const kImage = QT_TRID_NOOP("question.image");
const char* const kPrevious = QT_TRID_NOOP("question.previous");
const char* const kFinish = QT_TRID_NOOP("question.finish");
const char* const kNext = QT_TRID_NOOP("question.next");
const char* const kQuestionsRemaining = QT_TRID_NOOP("finishalert.questionsremaining");

QString text(const char* key, const QStringList& params = {}) {
    return ResourceBundle::text(QStringLiteral("pravik"), QString::fromLatin1(key), params);
}

} // namespace

QuestionView::QuestionView(QWidget* parent)
    : PravikView(parent) {
    setObjectName(Constants::QUESTION_SCREEN);
    setShowTime(true);
    addEventListener(QString::fromLatin1(Event::ADDED_TO_STAGE), this, &QuestionView::addedToStageHandler);

    // The action bar's buttons exist from the start: the shell reads them when the screen becomes
    // current. They are not hidden here: the bar keeps a button that its owner hid hidden.
    m_prevBtn = new SkinnableButton(QStringLiteral("prevBtn"), this);
    m_prevBtn->setObjectName(QStringLiteral("prevBtn"));
    m_prevBtn->setLabel(text(kPrevious));
    m_finishBtn = new SkinnableButton(QStringLiteral("middleBtn"), this);
    m_finishBtn->setObjectName(QStringLiteral("finishBtn"));
    m_finishBtn->setLabel(text(kFinish));
    m_nextBtn = new SkinnableButton(QStringLiteral("nextBtn"), this);
    m_nextBtn->setObjectName(QStringLiteral("nextBtn"));
    m_nextBtn->setLabel(text(kNext));
    actionBarArray = {m_prevBtn, m_finishBtn, m_nextBtn};
    connect(m_prevBtn, &SkinnableButton::clicked, this, &QuestionView::prevBtn_clickHandler);
    connect(m_finishBtn, &SkinnableButton::clicked, this, &QuestionView::finishBtn_clickHandler);
    connect(m_nextBtn, &SkinnableButton::clicked, this, &QuestionView::nextBtn_clickHandler);
}

QuestionView::~QuestionView() {
    for (const QMetaObject::Connection& binding : std::as_const(m_bindings))
        disconnect(binding);
}

void QuestionView::wire(Injector& injector) {
    PravikView::wire(injector);
    m_specificConstants = injector.get<ISpecificConstants>(QStringLiteral("specificConstants"));
    bindModel(pravikModel());
}

void QuestionView::bindModel(PravikModel* model) {
    if (model == m_boundModel)
        return;
    for (const QMetaObject::Connection& binding : std::as_const(m_bindings))
        disconnect(binding);
    m_bindings.clear();
    m_boundModel = model;
    if (!model)
        return;
    m_bindings << follow(this, model, &PravikModel::questionDataChanged,
                         [this, model] { setQuestionData(model->questionData()); });
    // The title counts the slots and names the current one.
    m_bindings << follow(this, model, &PravikModel::questionsDataChanged, [this] { invalidateProperties(); });
    m_bindings << follow(this, model, &PravikModel::currentQuestionChanged,
                         [this] { invalidateProperties(); });
}

void QuestionView::setQuestionData(const QuestionDataPtr& questionData) {
    initialize();
    m_scroller->stop();
    m_contentVG->verticalScrollBar()->setValue(0);
    _questionData = questionData;
    invalidateProperties();
}

double QuestionView::getNumQuestions(const QuestionDataListPtr& questions) {
    return questions ? double(questions->size()) : 0;
}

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

QString QuestionView::shortenYear(const QString& text, double unused, const QString& alsoUnused) {
    Q_UNUSED(unused)
    Q_UNUSED(alsoUnused)
    return text.mid(2, 2);
}

double QuestionView::calculateStatementHeight(qint32 statementHeight, const QString& image) const {
    Q_UNUSED(image)
    const QuestionDataPtr shown = shownSlot();
    const QuestionPtr question = shown ? shown->question() : nullptr;
    if (question && !question->image().isEmpty())
        return statementHeight + LayoutUtils::getQuestionExtraPaddingBottom();
    return statementHeight + LayoutUtils::getQuestionPaddingBottom();
}

bool QuestionView::hasPicture() const {
    const QuestionDataPtr shown = shownSlot();
    const QuestionPtr question = shown ? shown->question() : nullptr;
    return question && !question->image().isEmpty();
}

int QuestionView::contentWidth() const {
    return width() - columnPadding() - columnPadding();
}

void QuestionView::createChildren() {
    PravikView::createChildren();
    m_contentGroup = new QWidget(this);
    m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
    m_contentGroup->hide();

    m_contentVG = new QScrollArea(m_contentGroup);
    m_contentVG->setObjectName(QStringLiteral("contentVG"));
    m_contentVG->setFrameShape(QFrame::NoFrame);
    m_contentVG->setWidgetResizable(false);
    m_contentVG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentVG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentVG->setFocusPolicy(Qt::NoFocus);
    m_contentVG->viewport()->setAutoFillBackground(false);
    // Made before the filter is in place: making it adds a child to the viewport.
    m_scroller = QScroller::scroller(m_contentVG->viewport());
    m_contentVG->viewport()->installEventFilter(this);

    m_column = new QWidget;
    m_column->setObjectName(QStringLiteral("column"));
    m_contentVG->setWidget(m_column);
    m_column->installEventFilter(this);

    m_questionBackground = new BorderImage(m_column);
    m_questionBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_numberLb = new StyledLabel(QStringLiteral("questionHeaderTxt"), m_column);
    m_examSessionLb = new StyledLabel(QStringLiteral("questionHeaderTxt"), m_column);
    m_questionSubjectLb = new StyledLabel(QStringLiteral("questionHeaderTxt"), m_column);
    m_questionSubjectLb->setObjectName(QStringLiteral("questionSubjectLb"));
    m_statementTA = new StyledLabel(QStringLiteral("questionTxt"), m_column);
    m_statementTA->setObjectName(QStringLiteral("statementTA"));
    m_statementTA->setWordWrap(true);
    m_statementTA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QWidget* label : {static_cast<QWidget*>(m_numberLb), static_cast<QWidget*>(m_examSessionLb),
                           static_cast<QWidget*>(m_questionSubjectLb), static_cast<QWidget*>(m_statementTA)})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_imageBtn = new SkinnableButton(QStringLiteral("actionIconBtn imageBtn"), m_column);
    m_imageBtn->setObjectName(QStringLiteral("imageBtn"));
    m_imageBtn->setLabel(text(kImage));
    m_imageBtn->hide();
    connect(m_imageBtn, &SkinnableButton::clicked, this, &QuestionView::imageBtn_clickHandler);

    m_optionsList = new ItemList(QString(), m_column);
    m_optionsList->setObjectName(QStringLiteral("optionsList"));
    m_optionsList->setRowHeight(0);
    m_optionsList->setScrollingEnabled(false);
    m_optionsList->setItemRendererFactory([] { return new OptionRenderer(); });
    m_optionsList->addEventListener(QString::fromLatin1(ListEvent::CHANGE), this,
                                    &QuestionView::optionsList_changeHandler);
    invalidateProperties();
}

void QuestionView::addedToStageHandler(Event& event) {
    Q_UNUSED(event)
    initialize();
    m_questionSubjectLb->setMaximumWidth(px(LayoutUtils::getSubjectWidth(DeviceInfo::applicationWidth())));
    invalidateDisplayList();
}

void QuestionView::commitProperties() {
    PravikView::commitProperties();
    if (!m_column)
        return;
    PravikModel* model = pravikModel();
    const QuestionDataPtr shown = shownSlot();
    const QuestionPtr question = shown ? shown->question() : nullptr;

    const int slotCount = int(getNumQuestions(model ? model->questionsData() : nullptr));
    const double current = model ? model->currentQuestion() : std::nan("");
    // The slot's number as the title and the exam's length below it: short enough for the
    // header of a small phone beside the clock.
    const bool counted = !std::isnan(current) && slotCount > 0;
    setTitle(counted ? text(kTitle, {QString::number(qint64(current) + 1)}) : QString());
    setSubtitle(counted ? text(kSubtitle, {QString::number(slotCount)}) : QString());

    m_statementTA->setText(question ? question->statement() : QString());
    m_subject = question ? question->subject() : QString();
    m_numberLb->setText(question && !std::isnan(question->number())
                            ? text(kNumber, {numberText(question->number())})
                            : QString());
    const QString session =
        question ? shortenYear(question->examSession(), current, question->subject()) : QString();
    m_examSessionLb->setText(session.isEmpty() ? QString() : text(kSession, {session}));

    const OptionListPtr options = question ? question->options() : nullptr;
    m_listSlot = options ? shown : nullptr;
    if (options != m_shownOptions) {
        m_shownOptions = options;
        m_optionsList->setDataProvider(options);
    }
    const OptionPtr chosen = getSelectedItem(shown);
    m_optionsList->setSelectedIndex(chosen && options ? int(options->indexOf(chosen)) : -1);
    m_imageBtn->setVisible(hasPicture());
    statementUpdateComplete(shown);
    invalidateDisplayList();
}

QuestionDataPtr QuestionView::shownSlot() const {
    // The body shown is always that of the slot the title names: a slot whose content did not
    // come (an empty answer moves the count on and leaves the model's slot as it was) shows none.
    return _questionData && _questionData == slotUnderTitle() ? _questionData : nullptr;
}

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
    m_contentGroup->setVisible(shown != nullptr);
}

void QuestionView::updateDisplayList(int width, int height) {
    PravikView::updateDisplayList(width, height);
    if (!m_contentGroup)
        return;
    m_contentGroup->setGeometry(0, 0, width, height);
    m_contentVG->setGeometry(0, 0, width, height);
    layoutColumn(width);
}

void QuestionView::applySubjectWidth(int subjectX) {
    const int available = contentWidth() - subjectX - cardInset();
    const int width = std::min(m_questionSubjectLb->maximumWidth(), std::max(available, 0));
    setElided(m_questionSubjectLb, m_subject, width);
    m_questionSubjectLb->resize(width, m_questionSubjectLb->sizeHint().height());
}

void QuestionView::layoutColumn(int width) {
    const int padding = columnPadding();
    const int content = std::max(contentWidth(), 0);
    m_column->resize(width, m_column->height());

    // The statement takes the content width; its text keeps clear of the card's edges.
    m_statementTA->setContentsMargins(cardInset(), 0, cardInset(), 0);
    m_statementTA->setFixedWidth(content);
    m_optionsList->setFixedWidth(content);

    const int statementHeight = m_statementTA->heightForWidth(content);
    const int statementY = px(LayoutUtils::getQuestionQuestionTxtY());
    m_statementTA->setGeometry(padding, statementY, content, statementHeight);
    const int blockHeight = px(calculateStatementHeight(qint32(m_statementTA->height()), QString()));

    if (FixDeviceStyles::isOldSmartphone())
        m_questionBackground->setSource(ImageAssets::QUESTION_BKG_160_OLD);
    else
        m_questionBackground->setSource(
            DensityBitmapSource(ImageAssets::QUESTION_BKG_160, ImageAssets::QUESTION_BKG_240,
                                ImageAssets::QUESTION_BKG_320, ImageAssets::QUESTION_BKG_480));
    m_questionBackground->setGeometry(padding, 0, content, blockHeight);

    // The header line: the question's number, its exam session and its subject. Each starts at
    // its designed place, or after the one before it where that one is wider.
    const int headerY = px(LayoutUtils::getQuestionHeaderTxtY());
    const int inset = cardInset();
    const int gap = scaled(10);
    const int numberWidth = m_numberLb->text().isEmpty() ? 0 : m_numberLb->sizeHint().width();
    m_numberLb->setGeometry(padding + inset, headerY, numberWidth, m_numberLb->sizeHint().height());
    const int sessionX = std::max(px(LayoutUtils::getQuestionExamSessionLbX()), inset + numberWidth + gap);
    const int sessionWidth = m_examSessionLb->text().isEmpty() ? 0 : m_examSessionLb->sizeHint().width();
    m_examSessionLb->setGeometry(padding + sessionX, headerY, sessionWidth,
                                 m_examSessionLb->sizeHint().height());
    const int subjectX = std::max(px(LayoutUtils::getQuestionSubjectLbX()), sessionX + sessionWidth + gap);
    applySubjectWidth(subjectX);
    m_questionSubjectLb->move(padding + subjectX, headerY);

    if (hasPicture()) {
        const QSize button = m_imageBtn->sizeHint();
        const int room = blockHeight - (statementY + statementHeight);
        m_imageBtn->setGeometry(padding + inset, statementY + statementHeight + (room - button.height()) / 2,
                                std::min(button.width(), content - 2 * inset), button.height());
    }

    const int listY = blockHeight + sectionGap();
    const int listHeight = m_optionsList->heightForWidth(content);
    m_optionsList->setGeometry(padding, listY, content, listHeight);
    const int columnHeight = listY + listHeight + sectionGap();
    if (m_column->size() != QSize(width, columnHeight))
        m_column->resize(width, columnHeight);
}

bool QuestionView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_column) {
        // A text or a row changed its size.
        if (event->type() == QEvent::LayoutRequest)
            invalidateDisplayList();
        return false;
    }
    if (m_contentVG && watched == m_contentVG->viewport())
        feedScroller(m_scroller, m_contentVG->viewport(), event);
    return PravikView::eventFilter(watched, event);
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
        m_optionsList->setSelectedIndex(change->oldIndex());
        return;
    }
    dispatcher()(OptionSelectedMessage(change->newIndex(), change->oldIndex()));
}

void QuestionView::prevBtn_clickHandler() {
    PravikModel* model = pravikModel();
    if (!model || std::isnan(model->currentQuestion()))
        return;
    const double index = model->currentQuestion() - 1;
    if (index < 0)
        return;
    dispatcher()(ObtainQuestionMessage(index));
}

void QuestionView::nextBtn_clickHandler() {
    PravikModel* model = pravikModel();
    if (!model || std::isnan(model->currentQuestion()))
        return;
    const double index = model->currentQuestion() + 1;
    if (index > getNumQuestions(model->questionsData()) - 1)
        return;
    dispatcher()(ObtainQuestionMessage(index));
}

void QuestionView::imageBtn_clickHandler() {
    const QuestionDataPtr shown = shownSlot();
    const QuestionPtr question = shown ? shown->question() : nullptr;
    if (question)
        dispatcher()(LoadImageMessage(question->image()));
}

void QuestionView::finishBtn_clickHandler() {
    PravikModel* model = pravikModel();
    if (!model)
        return;
    const double remaining = model->questionsRemaining();
    if (!(remaining > 0)) {
        finishExam();
        return;
    }
    auto* alert = new FinishAlert();
    alert->setDestroyOnClose(true);
    alert->setMessage(text(kQuestionsRemaining, {QString::number(qint64(remaining))}));
    const QPointer<QuestionView> self(this);
    alert->addEventListener(QString::fromLatin1(PopUpEvent::CLOSE), this, QStringLiteral("finishAlertClosed"),
                            [self, alert](Event& event) {
                                alert->removeEventListener(QString::fromLatin1(PopUpEvent::CLOSE),
                                                           self.data(), QStringLiteral("finishAlertClosed"));
                                const auto* closed = dynamic_cast<PopUpEvent*>(&event);
                                if (self && closed && closed->data().toString() == FinishAlert::YES)
                                    self->finishExam();
                            });
    alert->open(this, true);
    PopUpManager::centerPopUp(alert);
}

void QuestionView::finishExam() {
    dispatcher()(FinishExamMessage());
}

} // namespace lumeth
