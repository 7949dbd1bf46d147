/*
 * Shows the set-up screen, where a student chooses question count, difficulty and subjects and
 * starts the questions. Data runs in a circle: a closing pop-over sends a ChangeConfigMessage, and
 * the controls are rewritten when the settings record signals a change, so the screen keeps no
 * second copy of the settings. The constructor builds the controls, wire() connects them to the
 * model and messages, and sizes that need the stage wait until the view is added to it. The
 * subject pop-up opens at once if the model has subjects, otherwise after they have been loaded.
 */
#include "view/ConfigView.h"

#include "messages/ChangeConfigMessage.h"
#include "messages/LoadQuestionsMessage.h"
#include "messages/LoadSubjectsMessage.h"
#include "messages/SubjectsLoadedMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Injector.h"
#include "platform/device/DeviceInfo.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/popups/Callout.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/Constants.h"
#include "utils/FixDeviceStyles.h"
#include "utils/ISpecificConstants.h"
#include "utils/LayoutUtils.h"
#include "view/components/DifficultyPopOver.h"
#include "view/components/NumQuestionsPopOver.h"
#include "view/components/QuestionBreakdownPopUpContainer.h"

#include <algorithm>
#include <cmath>

namespace lumeth {

namespace {

// The screen's own lengths, given in pixels of the 240 class and kept at the same size in
// density-independent pixels at every class; an old phone has tighter ones of its own.
int scaledFrom240(double length) {
    return int(std::lround(length * DeviceInfo::densityClass() / 240.0));
}

int padding() {
    return FixDeviceStyles::isOldSmartphone() ? 10 : scaledFrom240(20);
}

int labelGap() {
    return FixDeviceStyles::isOldSmartphone() ? 2 : scaledFrom240(6);
}

int sectionGap() {
    return FixDeviceStyles::isOldSmartphone() ? 8 : scaledFrom240(18);
}

} // namespace

// Builds the controls before any model is wired, so they start without values.
ConfigView::ConfigView(QWidget* parent)
    : PravikView(parent) {
    setObjectName(Constants::CONFIG_SCREEN);
    setIsHome(true);
    setTitle(uiText("config.title"));
    setSubtitle(uiText("config.subtitle"));

    m_picture = new BitmapImage(this);
    m_picture->setObjectName(QStringLiteral("welcomePicture"));
    m_picture->setSource(DensityBitmapSource(ImageAssets::WELCOME_BKG_160, ImageAssets::WELCOME_BKG_240,
                                             ImageAssets::WELCOME_BKG_320, ImageAssets::WELCOME_BKG_480));
    m_numQuestionsLabel = new StyledLabel(QStringLiteral("grayTxt"), this, uiText("config.numQuestions"));
    m_difficultyLabel = new StyledLabel(QStringLiteral("grayTxt"), this, uiText("config.difficulty"));
    m_subjectsLabel = new StyledLabel(QStringLiteral("grayTxt"), this, uiText("config.subjects"));
    m_numQuestionsLabel->setObjectName(QStringLiteral("numQuestionsLabel"));
    m_difficultyLabel->setObjectName(QStringLiteral("difficultyLabel"));
    m_subjectsLabel->setObjectName(QStringLiteral("subjectsLabel"));

    m_numQuestionsButton = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_numQuestionsButton->setObjectName(QStringLiteral("numQuestionsButton"));
    // The empty difficulty gives the high style for now; applySettings() replaces it when a record
    // is known.
    m_difficultyButton = new SkinnableButton(getDifficultyStyle(QString()), this);
    m_difficultyButton->setObjectName(QStringLiteral("difficultyButton"));
    m_customizeButton = new SkinnableButton(QStringLiteral("customizeButton"), this);
    m_customizeButton->setObjectName(QStringLiteral("customizeButton"));
    m_customizeButton->setLabel(uiText("config.customize"));

    m_nextBtn = addActionBarButton(QStringLiteral("nextEmphasizedBtn"), QStringLiteral("nextBtn"),
                                   uiText("config.start"), [this] { dispatcher()(LoadQuestionsMessage()); });

    // Both open below their buttons, so that neither covers the other's button; the count list
    // shows as many rows as fit there.
    m_numQuestionsCallout = new NumQuestionsPopOver();
    m_numQuestionsCallout->setPosition(Callout::Position::Below);
    m_numQuestionsCallout->addEventListener(QString::fromLatin1(CalloutEvent::CLOSE), this,
                                            &ConfigView::numQuestionsCallout_closeHandler);
    m_difficultyCallout = new DifficultyPopOver();
    m_difficultyCallout->setPosition(Callout::Position::Below);
    m_difficultyCallout->addEventListener(QString::fromLatin1(CalloutEvent::CLOSE), this,
                                          &ConfigView::difficultyCallout_closeHandler);

    connect(m_numQuestionsButton, &SkinnableButton::clicked, this, [this] {
        // Must come before open(), because the fitting does nothing while the list is open.
        fitNumQuestionsCallout();
        m_numQuestionsCallout->open(m_numQuestionsButton);
    });
    connect(m_difficultyButton, &SkinnableButton::clicked, this,
            [this] { m_difficultyCallout->open(m_difficultyButton); });
    connect(m_customizeButton, &SkinnableButton::clicked, this, [this] { customizeHandler(); });
    addEventListener(QString::fromLatin1(Event::ADDED_TO_STAGE), this, &ConfigView::addedToStageHandler);

    // Last, because it writes to both buttons and both pop-overs, which must exist by now.
    applySettings();
}

// Deletes the pop-ups this view created without a parent. The subject pop-up may never have been
// made; deleting null does nothing.
ConfigView::~ConfigView() {
    delete m_numQuestionsCallout.data();
    delete m_difficultyCallout.data();
    delete m_questionBreakdown.data();
}

void ConfigView::wire(Injector& injector) {
    PravikView::wire(injector);
    setSpecificConstants(injector.get<ISpecificConstants>(QStringLiteral("specificConstants")));
    // Completes the detour begun in customizeHandler(): a tap without subjects asks for them, and
    // their arrival opens the pop-up.
    injector.handle<SubjectsLoadedMessage>(
        [this](const SubjectsLoadedMessage& message) { openQuestionBreakdown(&message); });
    // Ends by copying the current settings, if there are any, to the controls.
    followModel();
}

// The pointer is kept but never deleted here, so the constants must outlive their use by this
// view. Null is allowed and takes the count list away; setting the same pointer again emits
// nothing.
void ConfigView::setSpecificConstants(const ISpecificConstants* constants) {
    if (m_specificConstants == constants)
        return;
    m_specificConstants = constants;
    applyConstants();
    emit specificConstantsChanged();
}

void ConfigView::applyConstants() {
    // The pop-over gets a list of its own: the edition's list never changes.
    m_numQuestionsCallout->setNumQuestions(
        m_specificConstants
            ? std::make_shared<ObservableList<double>>(m_specificConstants->NUM_QUESTIONS().items())
            : nullptr);
}

// The settings record may be replaced; the screen then follows the new one.
void ConfigView::followModel() {
    // The outer of two levels of binding: this one watches for another settings record, and
    // followSettings() watches the values inside the current one.
    m_modelBindings.bindTo(pravikModel(), [this](PravikModel* model) {
        m_modelBindings.connect(model, &PravikModel::pravikConfigChanged, [this] { followSettings(); });
    });
    followSettings();
}

// Runs at wiring and whenever the model announces another record. A null model or record is passed
// on as null.
void ConfigView::followSettings() {
    const PravikConfigPtr settings = pravikModel() ? pravikModel()->pravikConfig() : nullptr;
    m_settingsBindings.bindTo(settings.get(), [this](PravikConfig* bound) {
        m_settingsBindings.connect(bound, &PravikConfig::numQuestionsChanged, [this] { applySettings(); });
        m_settingsBindings.connect(bound, &PravikConfig::difficultyChanged, [this] { applySettings(); });
    });
    // Needed after a switch of records, because the new one may hold other values without having
    // signalled a change.
    applySettings();
}

// Copies the whole record to the controls, whichever value changed. Without a record the count is
// NaN and the difficulty empty, which leaves both button labels blank.
void ConfigView::applySettings() {
    const PravikConfigPtr settings = pravikModel() ? pravikModel()->pravikConfig() : nullptr;
    const double count = settings ? settings->numQuestions() : std::nan("");
    const QString difficulty = settings ? settings->difficulty() : QString();
    m_numQuestionsCallout->setValue(count);
    m_difficultyCallout->setValue(difficulty);
    m_difficultyButton->setStyleName(getDifficultyStyle(difficulty));
    m_numQuestionsButton->setLabel(
        std::isnan(count) ? QString() : uiText("config.numQuestionsValue", {QString::number(count)}));
    // The stored difficulty value is itself the key of its displayed text.
    m_difficultyButton->setLabel(difficulty.isEmpty() ? QString() : uiText(difficulty));
}

// Fits the rows to the space under the button. With 400 pixels below, a frame of 60 and rows of
// 68, (400 - 60) / 68 gives 5 rows.
void ConfigView::fitNumQuestionsCallout() {
    const Stage* onStage = stage();
    if (!onStage || m_numQuestionsCallout->isOpen())
        return;
    const int rowHeight = int(LayoutUtils::getCalloutListItemHeight());
    // The button's position is mapped to the stage's root, because the stage height is measured
    // there and not in this view.
    const int below = onStage->height() - m_numQuestionsButton->mapTo(onStage->root(), QPoint(0, 0)).y() -
                      m_numQuestionsButton->height();
    // The frame and arrow around the list.
    const int frame = m_numQuestionsCallout->list() ? m_numQuestionsCallout->sizeHint().height() -
                                                          m_numQuestionsCallout->list()->height()
                                                    : int(LayoutUtils::adjustToCurrentDPI(60));
    // At least three rows are shown, even where fewer fit or the space is negative. The inner
    // limit prevents a division by zero.
    m_numQuestionsCallout->setVisibleRows(std::max(3, (below - frame) / std::max(1, rowHeight)));
}

// High is the fallback, so an empty or unknown difficulty gets that style too. Each result holds
// two style names separated by a space.
QString ConfigView::getDifficultyStyle(const QString& difficulty) {
    if (difficulty == Constants::DIFFICULTY_LOW)
        return QStringLiteral("actionIconBtn difficultyLowBtn");
    if (difficulty == Constants::DIFFICULTY_MEDIUM)
        return QStringLiteral("actionIconBtn difficultyMediumBtn");
    return QStringLiteral("actionIconBtn difficultyHighBtn");
}

// The width of the start button and the share of the customize button depend on the stage, which
// the constructor does not have.
void ConfigView::addedToStageHandler(Event& event) {
    Q_UNUSED(event)
    const Stage* onStage = stage();
    if (!onStage)
        return;
    const double stageWidth = onStage->width();
    m_nextBtn->setFixedWidth(int(LayoutUtils::getStartBtnWidth(stageWidth)));
    m_customizePercentWidth = LayoutUtils::getCustomizeBtnPercentWidth(stageWidth);
    // The percentage is used in updateDisplayList(), so a new layout pass has to be requested.
    invalidateDisplayList();
}

// Places everything by hand in one centred block: picture, two columns with label and button, then
// the subjects label and its button. When an element is added, change both the content sum and the
// running y, or the block will no longer be centred.
void ConfigView::updateDisplayList(int width, int height) {
    PravikView::updateDisplayList(width, height);
    const int pad = padding();
    // Clamped at zero, as is the column width, so a very narrow view gives no negative sizes.
    const int inner = std::max(0, width - 2 * pad);
    const int gap = labelGap();
    const int columnGap = pad;
    // At a width of 480 with a padding of 20, inner is 440 and each column 210, so the second
    // column starts at 250.
    const int half = std::max(0, (inner - columnGap) / 2);
    // The taller of the two buttons sets the height of both, which keeps their edges level.
    const int buttonHeight =
        std::max(m_numQuestionsButton->sizeHint().height(), m_difficultyButton->sizeHint().height());
    const int labelHeight = m_numQuestionsLabel->sizeHint().height();
    // A share of the full width, not of the padded one: 85 percent of 480 is 408.
    const int customizeWidth = int(std::lround(width * m_customizePercentWidth / 100.0));
    const int customizeHeight = m_customizeButton->sizeHint().height();
    const int content = 2 * (labelHeight + gap) + buttonHeight + sectionGap() + customizeHeight;

    // The welcome picture only where it leaves room for the choices.
    const QSize picture = m_picture->sizeHint();
    // Tests the picture's natural height; scaling below can only make it lower, so a picture that
    // passes still fits.
    const bool showPicture = picture.height() + sectionGap() + content + 2 * pad <= height;
    m_picture->setVisible(showPicture);
    // Never starts above the padding, so content taller than the view runs over at the bottom and
    // not at the top. A height of 800 with 300 of content and no picture starts at 250.
    int y = std::max(pad, (height - content - (showPicture ? picture.height() + sectionGap() : 0)) / 2);
    if (showPicture) {
        // Shrinks a picture that is too wide and never enlarges one: 600 by 300 in an inner width
        // of 440 becomes 440 by 220.
        const QSize shown =
            picture.width() > inner ? picture.scaled(inner, picture.height(), Qt::KeepAspectRatio) : picture;
        m_picture->setGeometry((width - shown.width()) / 2, y, shown.width(), shown.height());
        y += shown.height() + sectionGap();
    }

    m_numQuestionsLabel->setGeometry(pad, y, half, labelHeight);
    m_difficultyLabel->setGeometry(pad + half + columnGap, y, half, labelHeight);
    y += labelHeight + gap;
    m_numQuestionsButton->setGeometry(pad, y, half, buttonHeight);
    m_difficultyButton->setGeometry(pad + half + columnGap, y, half, buttonHeight);
    y += buttonHeight + sectionGap();

    const int customizeX = (width - customizeWidth) / 2;
    m_subjectsLabel->setGeometry(customizeX, y, customizeWidth, labelHeight);
    y += labelHeight + gap;
    m_customizeButton->setGeometry(customizeX, y, customizeWidth, customizeHeight);
}

void ConfigView::numQuestionsCallout_closeHandler(Event& event) {
    const auto* closed = dynamic_cast<CalloutEvent*>(&event);
    // Closing without a choice carries no valid data and must leave the setting as it is.
    if (!closed || !closed->data().isValid())
        return;
    // The button's label is not touched here; it follows when the settings record signals the new
    // count.
    dispatcher()(ChangeConfigMessage(ChangeConfigMessage::NUM_QUESTIONS, closed->data().toDouble()));
}

void ConfigView::difficultyCallout_closeHandler(Event& event) {
    const auto* closed = dynamic_cast<CalloutEvent*>(&event);
    if (!closed || !closed->data().isValid())
        return;
    dispatcher()(ChangeConfigMessage(ChangeConfigMessage::DIFFICULTY, closed->data().toString()));
}

// Without a model the tap is ignored, and without subjects it only sends the request to load them;
// the pop-up then waits for SubjectsLoadedMessage.
void ConfigView::customizeHandler() {
    if (!pravikModel())
        return;
    if (!pravikModel()->subjects()) {
        dispatcher()(LoadSubjectsMessage());
        return;
    }
    openQuestionBreakdown();
}

// Reached from a tap or from the arrival of subjects. The message's content is not used: the
// subjects are read from the model in both cases.
void ConfigView::openQuestionBreakdown(const SubjectsLoadedMessage* message) {
    Stage* onStage = stage();
    // A subject list that arrives after the student left the screen opens nothing.
    if (!onStage || !pravikModel())
        return;
    Q_UNUSED(message)
    if (!m_questionBreakdown) {
        // Made on the first opening and reused later. It has no parent at this point, so the
        // destructor deletes it.
        m_questionBreakdown = new QuestionBreakdownPopUpContainer();
        m_questionBreakdown->setSubjects(pravikModel()->subjects());
        m_questionBreakdown->resize(onStage->width() - 14, onStage->height() - 24);
        m_questionBreakdown->addEventListener(QString::fromLatin1(PopUpEvent::CLOSE), this,
                                              &ConfigView::onQuestionBreakdownClose);
    }
    m_questionBreakdown->open(onStage->root(), true);
    const PravikConfigPtr settings = pravikModel()->pravikConfig();
    // Set on each opening, so that a reused pop-up starts from the stored selection and not from
    // ticks left over from last time. Without a settings record it receives no selection at all,
    // which differs from an empty list.
    m_questionBreakdown->setSelectedSubjects(settings ? settings->selectedSubjects() : std::nullopt);
    PopUpManager::centerPopUp(m_questionBreakdown);
}

void ConfigView::onQuestionBreakdownClose(Event& event) {
    const auto* closed = dynamic_cast<PopUpEvent*>(&event);
    // Data of another type, or none, means there is no selection to store. An empty list does pass
    // this test and is sent on as the new selection.
    if (!closed || !closed->data().canConvert<QList<SubjectPtr>>())
        return;
    dispatcher()(ChangeConfigMessage(ChangeConfigMessage::SELECTED_SUBJECTS,
                                     closed->data().value<QList<SubjectPtr>>()));
}

} // namespace lumeth
