#include "view/QuestionRevisionView.h"

#include "messages/LoadImageMessage.h"
#include "messages/NavigationMessage.h"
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
#include "platform/ui/Stage.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/Constants.h"
#include "utils/FixDeviceStyles.h"
#include "utils/ISpecificConstants.h"
#include "utils/LayoutUtils.h"
#include "view/components/CommentPopUpContainer.h"
#include "view/QuestionCardLayout.h"
#include "view/renderers/OptionRevisionRenderer.h"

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

const char* const kTitle = QT_TRID_NOOP("revision.title");
const char* const kSubtitle = QT_TRID_NOOP("revision.subtitle");
const char* const kNumber = QT_TRID_NOOP("revision.number");
const char* const kSession = QT_TRID_NOOP("revision.session");
const char* const kImage = QT_TRID_NOOP("revision.image");
const char* const kBack = QT_TRID_NOOP("revision.back");
const char* const kComment = QT_TRID_NOOP("revision.comment");

QString text(const char* key, const QStringList& params = {}) {
    return ResourceBundle::text(QStringLiteral("pravik"), QString::fromLatin1(key), params);
}

} // namespace

QuestionRevisionView::QuestionRevisionView(QWidget* parent)
    : PravikView(parent) {
    setObjectName(Constants::QUESTION_REVISION_SCREEN);
    setTitle(text(kTitle));
    addEventListener(QString::fromLatin1(Event::ADDED_TO_STAGE), this,
                     &QuestionRevisionView::addedToStageHandler);

    // The action bar's buttons exist from the start: the shell reads them when the screen becomes
    // current and puts them on its bar, shown (a button hidden here would stay hidden there).
    m_backBtn = new SkinnableButton(QStringLiteral("prevBtn"), this);
    m_backBtn->setObjectName(QStringLiteral("backBtn"));
    m_backBtn->setLabel(text(kBack));
    m_commentBtn = new SkinnableButton(QStringLiteral("commentBtn"), this);
    m_commentBtn->setObjectName(QStringLiteral("commentBtn"));
    m_commentBtn->setLabel(text(kComment));
    actionBarArray = {m_backBtn, m_commentBtn};
    connect(m_backBtn, &SkinnableButton::clicked, this, &QuestionRevisionView::backBtn_clickHandler);
    connect(m_commentBtn, &SkinnableButton::clicked, this, &QuestionRevisionView::commentBtn_clickHandler);

    m_rowFactory = [] { return new OptionRevisionRenderer(); };
}

QuestionRevisionView::~QuestionRevisionView() {
    for (const auto* bindings : {&m_modelBindings, &m_slotBindings, &m_optionBindings}) {
        for (const QMetaObject::Connection& binding : *bindings)
            disconnect(binding);
    }
    delete _commentPopUpContainer.data();
}

void QuestionRevisionView::wire(Injector& injector) {
    PravikView::wire(injector);
    m_specificConstants = injector.get<ISpecificConstants>(QStringLiteral("specificConstants"));
    bindModel(pravikModel());
}

void QuestionRevisionView::bindModel(PravikModel* model) {
    if (model == m_boundModel)
        return;
    for (const QMetaObject::Connection& binding : std::as_const(m_modelBindings))
        disconnect(binding);
    m_modelBindings.clear();
    m_boundModel = model;
    if (!model)
        return;
    m_modelBindings << follow(this, model, &PravikModel::questionDataChanged,
                              [this, model] { setQuestionData(model->questionData()); });
    // The subtitle names the slot's place in the exam.
    m_modelBindings << connect(model, &PravikModel::questionsDataChanged, this,
                               [this] { invalidateProperties(); });
}

void QuestionRevisionView::setQuestionData(const QuestionDataPtr& questionData) {
    initialize();
    m_scroller->stop();
    m_contentVG->verticalScrollBar()->setValue(0);
    if (_questionData == questionData)
        return;
    _questionData = questionData;
    for (const QMetaObject::Connection& binding : std::as_const(m_slotBindings))
        disconnect(binding);
    m_slotBindings.clear();
    if (_questionData)
        m_slotBindings << connect(_questionData.get(), &QuestionData::questionChanged, this,
                                  [this] { followQuestion(); });
    followQuestion();
}

// The texts and the options follow the slot's question and its fields.
void QuestionRevisionView::followQuestion() {
    while (m_slotBindings.size() > 1)
        disconnect(m_slotBindings.takeLast());
    if (const QuestionPtr shown = question()) {
        Question* raw = shown.get();
        const auto texts = [this] { invalidateProperties(); };
        for (auto changed : {&Question::statementChanged, &Question::examSessionChanged,
                             &Question::subjectChanged, &Question::commentChanged, &Question::imageChanged})
            m_slotBindings << connect(raw, changed, this, texts);
        m_slotBindings << connect(raw, &Question::numberChanged, this, texts);
        m_slotBindings << connect(raw, &Question::optionsChanged, this,
                                  [this, raw] { setOptions(raw->options()); });
        m_slotBindings << connect(raw, &Question::correctChanged, this, [this] { rebuildOptionsList(); });
    }
    const QuestionPtr shown = question();
    setOptions(shown ? shown->options() : nullptr);
    invalidateProperties();
}

void QuestionRevisionView::setOptions(const OptionListPtr& options) {
    if (m_options == options)
        return;
    m_options = options;
    bindOptions();
    emit optionsChanged();
    rebuildOptionsList();
}

// A change in the list, or of a field of one of its options, counts as a change of the options.
void QuestionRevisionView::bindOptions() {
    for (const QMetaObject::Connection& binding : std::as_const(m_optionBindings))
        disconnect(binding);
    m_optionBindings.clear();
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
    m_optionBindings << connect(list, &ObservableListBase::itemsInserted, this, listChanged);
    m_optionBindings << connect(list, &ObservableListBase::itemsRemoved, this, listChanged);
    m_optionBindings << connect(list, &ObservableListBase::refreshed, this, listChanged);
    for (const OptionPtr& option : *list) {
        if (!option)
            continue;
        m_optionBindings << connect(option.get(), &Option::valueChanged, this, changed);
        m_optionBindings << connect(option.get(), &Option::selectedChanged, this, changed);
    }
}

QuestionPtr QuestionRevisionView::question() const {
    return _questionData ? _questionData->question() : nullptr;
}

QWidget* QuestionRevisionView::application() const {
    if (const Stage* onStage = stage(); onStage && onStage->root())
        return onStage->root();
    return window();
}

// Every row made anew, so that no row keeps the colours of a choice shown before: the factory set
// again remakes the rows, and the data set to none drops them before the options come back.
void QuestionRevisionView::rebuildOptionsList() {
    PravikModel* model = pravikModel();
    if (!m_optionsList || !model || !model->questionData())
        return;
    ++m_rebuilds;
    m_optionsList->setItemRendererFactory({});
    m_optionsList->setItemRendererFactory(m_rowFactory);
    m_optionsList->setDataProvider<OptionPtr>(nullptr);
    m_optionsList->setDataProvider(m_options);
    const QuestionPtr revised = model->questionData()->question();
    const double correct = revised ? revised->correct() : std::nan("");
    // A right option that the question does not have (0, 9, 1e300, 2.5) marks none.
    const qsizetype optionCount = revised && revised->options() ? revised->options()->size() : 0;
    const bool known = correct >= 1 && correct <= double(optionCount) && std::trunc(correct) == correct;
    m_optionsList->setSelectedIndex(known ? int(correct) - 1 : -1);
    m_optionsList->updateGeometry();
    invalidateProperties();
    invalidateDisplayList();
}

CommentPopUpContainer* QuestionRevisionView::commentPopUpContainer() const {
    return _commentPopUpContainer;
}

QString QuestionRevisionView::shortenYear(const QString& text, double unused, const QString& alsoUnused) {
    Q_UNUSED(unused)
    Q_UNUSED(alsoUnused)
    return text.mid(2, 2);
}

double QuestionRevisionView::calculateStatementHeight(qint32 statementHeight, const QString& image) const {
    Q_UNUSED(image)
    const QuestionPtr shown = question();
    if (shown && !shown->image().isEmpty())
        return statementHeight + LayoutUtils::getQuestionExtraPaddingBottom();
    return statementHeight + LayoutUtils::getQuestionPaddingBottom();
}

int QuestionRevisionView::contentWidth() const {
    return width() - columnPadding() - columnPadding();
}

void QuestionRevisionView::createChildren() {
    PravikView::createChildren();
    m_contentVG = new QScrollArea(this);
    m_contentVG->setObjectName(QStringLiteral("contentVG"));
    m_contentVG->setFrameShape(QFrame::NoFrame);
    m_contentVG->setWidgetResizable(false);
    m_contentVG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentVG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentVG->setFocusPolicy(Qt::NoFocus);
    m_contentVG->viewport()->setAutoFillBackground(false);
    // Made before the filter goes on: making it sends the viewport events of its own.
    m_scroller = QScroller::scroller(m_contentVG->viewport());
    m_contentVG->viewport()->installEventFilter(this);

    m_column = new QWidget;
    m_column->setObjectName(QStringLiteral("column"));
    m_column->setAutoFillBackground(false);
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
    m_statementTA->setContentsMargins(cardInset(), 0, cardInset(), 0);
    for (QWidget* label : {static_cast<QWidget*>(m_numberLb), static_cast<QWidget*>(m_examSessionLb),
                           static_cast<QWidget*>(m_questionSubjectLb), static_cast<QWidget*>(m_statementTA)})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_imageBtn = new SkinnableButton(QStringLiteral("actionBtn"), m_column);
    m_imageBtn->setObjectName(QStringLiteral("imageBtn"));
    m_imageBtn->setLabel(text(kImage));
    m_imageBtn->hide();
    connect(m_imageBtn, &SkinnableButton::clicked, this, &QuestionRevisionView::imageBtn_clickHandler);

    // The correct option is the list's selection: the list takes no taps, so that none can move it,
    // and keeps its full look while it takes none.
    m_optionsList = new ItemList(QStringLiteral("noAlphaList"), m_column);
    m_optionsList->setObjectName(QStringLiteral("optionsList"));
    m_optionsList->setRowHeight(0);
    m_optionsList->setScrollingEnabled(false);
    m_optionsList->setEnabled(false);
    m_optionsList->setItemRendererFactory(m_rowFactory);
    invalidateProperties();
}

void QuestionRevisionView::addedToStageHandler(Event& event) {
    Q_UNUSED(event)
    initialize();
    m_questionSubjectLb->setMaximumWidth(px(LayoutUtils::getSubjectWidth(DeviceInfo::applicationWidth())));
    invalidateDisplayList();
}

void QuestionRevisionView::commitProperties() {
    PravikView::commitProperties();
    if (!m_column)
        return;
    const QuestionPtr shown = question();
    PravikModel* model = pravikModel();

    const QuestionDataListPtr exam = model ? model->questionsData() : nullptr;
    const qsizetype position = exam && _questionData ? exam->indexOf(_questionData) : -1;
    setSubtitle(position < 0
                    ? QString()
                    : text(kSubtitle, {QString::number(position + 1), QString::number(exam->size())}));

    m_statementTA->setText(shown ? shown->statement() : QString());
    m_subject = shown ? shown->subject() : QString();
    m_numberLb->setText(shown && !std::isnan(shown->number()) ? text(kNumber, {numberText(shown->number())})
                                                              : QString());
    const QString session =
        shown ? shortenYear(shown->examSession(), shown->number(), shown->subject()) : QString();
    m_examSessionLb->setText(session.isEmpty() ? QString() : text(kSession, {session}));

    m_imageBtn->setVisible(shown && !shown->image().isEmpty());
    // A question without a comment has nothing to open.
    m_commentBtn->setEnabled(shown && !shown->comment().isEmpty());
    invalidateDisplayList();
}

void QuestionRevisionView::updateDisplayList(int width, int height) {
    PravikView::updateDisplayList(width, height);
    if (!m_contentVG)
        return;
    m_contentVG->setGeometry(0, 0, width, height);
    layoutColumn(width);
}

void QuestionRevisionView::layoutColumn(int width) {
    const int padding = columnPadding();
    const int content = std::max(contentWidth(), 0);
    m_column->resize(width, m_column->height());

    // After each layout pass: the statement and the options take the content width.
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

    // The header line: the question's number, its exam session and its subject, each at its
    // column or, where the text before it is longer, after that text; the subject is cut to what
    // is left of the card.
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
    const int subjectWidth =
        std::min(m_questionSubjectLb->maximumWidth(), std::max(content - subjectX - inset, 0));
    setElided(m_questionSubjectLb, m_subject, subjectWidth);
    m_questionSubjectLb->setGeometry(padding + subjectX, headerY, subjectWidth,
                                     m_questionSubjectLb->sizeHint().height());

    if (m_imageBtn->isVisibleTo(m_column)) {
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

bool QuestionRevisionView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_column) {
        // A text or a row changed its size.
        if (event->type() == QEvent::LayoutRequest)
            invalidateDisplayList();
        return false;
    }
    if (m_scroller && watched == m_contentVG->viewport())
        feedScroller(m_scroller, m_contentVG->viewport(), event);
    return PravikView::eventFilter(watched, event);
}

void QuestionRevisionView::backBtn_clickHandler() {
    dispatcher()(NavigationMessage(Constants::NAVIGATION_RESULT_DETAIL_VIEW));
}

void QuestionRevisionView::imageBtn_clickHandler() {
    const QuestionPtr shown = question();
    if (!shown)
        return;
    dispatcher()(LoadImageMessage(shown->image()));
}

void QuestionRevisionView::commentBtn_clickHandler() {
    const QuestionPtr shown = question();
    QWidget* app = application();
    if (!shown || !app)
        return;
    if (!_commentPopUpContainer)
        _commentPopUpContainer = new CommentPopUpContainer();
    _commentPopUpContainer->setComment(shown->comment());
    _commentPopUpContainer->resize(app->width() - kPopUpInsetWidth, app->height() - kPopUpInsetHeight);
    _commentPopUpContainer->open(app, /*modal=*/true);
    PopUpManager::centerPopUp(_commentPopUpContainer);
}

} // namespace lumeth
