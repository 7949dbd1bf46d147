/*
 * Shows the figures of an exam from the model's counters and lays them out by hand, top to bottom.
 * Changes in the model only invalidate the properties; commitProperties then reads all counters
 * together, fills the three columns, the bar and the time, and asks for a new layout.
 * updateDisplayList places everything from the size hints of the filled labels, with layoutColumn
 * doing one column at a time. The order right, wrong, unanswered is fixed by index across the
 * column array, the styles, the captions and the counts, so a change to one must be made in all.
 */
#include "view/ResultSummaryView.h"

#include "messages/NavigationMessage.h"
#include "messages/RepeatExamMessage.h"
#include "model/PravikModel.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/images/BorderImage.h"
#include "platform/ui/images/DensityBitmapSource.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/Constants.h"
#include "utils/LayoutUtils.h"
#include "view/components/PercentageBar.h"

#include <algorithm>
#include <cmath>

namespace lumeth {

namespace {

const char* const kTitle = QT_TRID_NOOP("resultsummary.title");
const char* const kSubtitle = QT_TRID_NOOP("resultsummary.subtitle");
const char* const kRight = QT_TRID_NOOP("resultsummary.right");
const char* const kWrong = QT_TRID_NOOP("resultsummary.wrong");
const char* const kUnanswered = QT_TRID_NOOP("resultsummary.unanswered");
const char* const kTime = QT_TRID_NOOP("resultsummary.time");
const char* const kRepeat = QT_TRID_NOOP("resultsummary.repeat");
const char* const kList = QT_TRID_NOOP("resultsummary.list");

int px(double length) {
    return int(std::lround(length));
}

int scaled(double length) {
    return px(LayoutUtils::adjustToCurrentDPI(length));
}

// A counter that has not been set yet counts as none.
qint64 whole(double count) {
    // llround has no defined result for NaN, so NaN must be caught before the conversion.
    return std::isnan(count) ? 0 : qint64(std::llround(count));
}

StyledLabel* centredLabel(const QString& styleName, QWidget* parent) {
    auto* label = new StyledLabel(styleName, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

// The buttons and the title need no figures from the model, so they are set up here; the widgets
// that show figures wait for createChildren.
ResultSummaryView::ResultSummaryView(QWidget* parent)
    : PravikView(parent) {
    setObjectName(Constants::RESULT_SUMMARY_SCREEN);
    m_repeatBtn = addActionBarButton(QStringLiteral("actionBtn"), QStringLiteral("repeatBtn"),
                                     uiText(kRepeat), [this] { repeatBtn_clickHandler(); });
    m_listBtn = addActionBarButton(QStringLiteral("actionEmphasizedBtn"), QStringLiteral("listBtn"),
                                   uiText(kList), [this] { listBtn_clickHandler(); });
    setTitle(uiText(kTitle));
}

ResultSummaryView::~ResultSummaryView() = default;

void ResultSummaryView::wire(Injector& injector) {
    PravikView::wire(injector);
    m_modelBindings.bindTo(pravikModel(), [this](PravikModel* model) {
        // One handler serves all five signals. It reads nothing itself, so it does not matter in
        // which order the model changes its counters.
        const auto changed = [this] { invalidateProperties(); };
        m_modelBindings.follow(model, &PravikModel::correctQuestionsChanged, changed);
        m_modelBindings.follow(model, &PravikModel::wrongQuestionsChanged, changed);
        m_modelBindings.follow(model, &PravikModel::questionsRemainingChanged, changed);
        m_modelBindings.follow(model, &PravikModel::questionsDataChanged, changed);
        m_modelBindings.follow(model, &PravikModel::timeValueChanged, changed);
    });
}

double ResultSummaryView::getPercentage(double count) const {
    const PravikModel* model = pravikModel();
    const QuestionDataListPtr slotList = model ? model->questionsData() : nullptr;
    // The size check prevents a division by zero, and the NaN check keeps an unset counter from
    // reaching the bar and the labels as NaN. With 40 slots a count of 3 gives 7.5.
    if (!slotList || slotList->size() == 0 || std::isnan(count))
        return 0;
    return count / double(slotList->size()) * 100;
}

QString ResultSummaryView::formatPercentage(double percentage) {
    // Rounding to tenths comes before the test for a whole number, so that 99.96 becomes 100 and
    // is written "100%", not "100.0%". Each share is rounded on its own, so the written shares
    // need not add up to 100: three equal thirds read 33.3% each.
    const double tenths = std::round(percentage * 10) / 10;
    if (tenths == std::trunc(tenths))
        return QString::number(qint64(tenths)) + u'%';
    return QString::number(tenths, 'f', 1) + u'%';
}

void ResultSummaryView::createChildren() {
    PravikView::createChildren();
    m_chartBackground = new BorderImage(this);
    m_chartBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_chartBackground->setSource(
        DensityBitmapSource(ImageAssets::RESULTS_CHART_BKG_160, ImageAssets::RESULTS_CHART_BKG_240,
                            ImageAssets::RESULTS_CHART_BKG_320, ImageAssets::RESULTS_CHART_BKG_480));

    const QString numberStyles[3] = {QStringLiteral("resultGoodNumberTxt"),
                                     QStringLiteral("resultBadNumberTxt"),
                                     QStringLiteral("resultSkippedNumberTxt")};
    const char* const captions[3] = {kRight, kWrong, kUnanswered};
    // The 240 count background also serves the larger classes: it stretches by its border.
    const DensityBitmapSource numberBackground(
        ImageAssets::RESULT_NUMBER_BKG_160, ImageAssets::RESULT_NUMBER_BKG_240,
        ImageAssets::RESULT_NUMBER_BKG_240, ImageAssets::RESULT_NUMBER_BKG_240);
    for (int i = 0; i < 3; ++i) {
        OutcomeColumn& column = m_columns[i];
        column.background = new BorderImage(this);
        column.background->setAttribute(Qt::WA_TransparentForMouseEvents);
        column.background->setSource(numberBackground);
        // The shadow is made before the count because later siblings are stacked on top, and the
        // two overlap.
        column.shadow = centredLabel(QStringLiteral("resultNumberShadowTxt"), this);
        column.count = centredLabel(numberStyles[i], this);
        column.caption = centredLabel(QStringLiteral("lightGraySmallTxt"), this);
        column.caption->setText(uiText(captions[i]));
        column.share = centredLabel(QStringLiteral("grayTxt"), this);
    }
    m_columns[0].count->setObjectName(QStringLiteral("rightCount"));
    m_columns[1].count->setObjectName(QStringLiteral("wrongCount"));
    m_columns[2].count->setObjectName(QStringLiteral("unansweredCount"));

    m_percentageBar = new PercentageBar(this);
    m_percentageBar->setObjectName(QStringLiteral("percentageBar"));
    m_timeLabel = centredLabel(QStringLiteral("resultTimeTxt"), this);
    m_timeLabel->setText(uiText(kTime));
    m_timeCounterLabel = centredLabel(QStringLiteral("resultTimeCounterTxt"), this);
    m_timeCounterLabel->setObjectName(QStringLiteral("timeCounter"));
    invalidateProperties();
}

void ResultSummaryView::commitProperties() {
    PravikView::commitProperties();
    // The bar stands in for all the children here: the columns are made before it and the time
    // labels in the same createChildren call.
    if (!m_percentageBar)
        return;
    const PravikModel* model = pravikModel();
    // Without a model all three counts are 0, so the columns read "0" and "0%" instead of keeping
    // old figures.
    const double counts[3] = {model ? model->correctQuestions() : 0, model ? model->wrongQuestions() : 0,
                              model ? model->questionsRemaining() : 0};
    double shares[3];
    for (int i = 0; i < 3; ++i) {
        shares[i] = getPercentage(counts[i]);
        const QString count = QString::number(whole(counts[i]));
        m_columns[i].count->setText(count);
        m_columns[i].shadow->setText(count);
        m_columns[i].share->setText(formatPercentage(shares[i]));
    }
    // The bar gets the unrounded shares; only the labels carry the rounding of formatPercentage.
    m_percentageBar->setGreenPercentage(shares[0]);
    m_percentageBar->setRedPercentage(shares[1]);
    m_percentageBar->setWhitePercentage(shares[2]);

    const QuestionDataListPtr slotList = model ? model->questionsData() : nullptr;
    setSubtitle(slotList ? uiText(kSubtitle, {QString::number(slotList->size())}) : QString());
    m_timeCounterLabel->setText(model ? model->timeValue() : QString());
    // The layout is computed from the labels' size hints, which the new texts may have changed.
    invalidateDisplayList();
}

void ResultSummaryView::layoutColumn(OutcomeColumn& column, int x, int y, int width) {
    const int countHeight = column.count->sizeHint().height();
    // The plate leaves room around the number but is never lower than its image's own size hint.
    // If scaled(12) is 12, a count 30 high and an image 36 high give a box of 42, and the count
    // starts 6 below its top.
    const int boxHeight = std::max(countHeight + scaled(12), column.background->sizeHint().height());
    const int inset = scaled(4);
    column.background->setGeometry(x + inset, y, std::max(width - 2 * inset, 0), boxHeight);
    const int countY = y + (boxHeight - countHeight) / 2;
    // The shadow lies one step below the count, as if the number were embossed on its plate.
    column.shadow->setGeometry(x, countY + std::max(1, scaled(2)), width, countHeight);
    column.count->setGeometry(x, countY, width, countHeight);
    // The count has to stay above its shadow, which covers nearly the same area.
    column.count->raise();
    const int captionY = y + boxHeight + scaled(6);
    const int captionHeight = column.caption->sizeHint().height();
    // A long name may spill into the chart's padding and the neighbours' margins; the names
    // stand centred under their counts.
    const int spill = px(LayoutUtils::getChartPadding());
    column.caption->setGeometry(x - spill, captionY, width + 2 * spill, captionHeight);
    column.share->setGeometry(x, captionY + captionHeight, width, column.share->sizeHint().height());
}

void ResultSummaryView::updateDisplayList(int width, int height) {
    PravikView::updateDisplayList(width, height);
    if (!m_percentageBar)
        return;
    const int margin = scaled(12);
    // The preferred width gives way to the margins on a narrow screen, and the outer max keeps it
    // from going negative. With a preferred width of 300 and a margin of 12, a screen 320 wide
    // gives 296 with left at 12, and one 600 wide gives 300 with left at 150.
    const int contentWidth =
        std::max(std::min(px(LayoutUtils::getResultSummaryWidth()), width - 2 * margin), 0);
    const int left = (width - contentWidth) / 2;
    const int padding = px(LayoutUtils::getChartPadding());
    int y = scaled(20);

    const int chartTop = y;
    y += padding;
    const int inner = std::max(contentWidth - 2 * padding, 0);
    // Integer division can leave up to two pixels unused at the right of the columns: an inner
    // width of 280 gives three columns of 93. The bar below still takes the full inner width.
    const int columnWidth = inner / 3;
    int columnsBottom = y;
    for (int i = 0; i < 3; ++i) {
        layoutColumn(m_columns[i], left + padding + i * columnWidth, y, columnWidth);
        // QRect::bottom() is the last row inside the rectangle, so the first free row is one
        // further: top 100 and height 20 give 119, hence 120. The lowest column decides where the
        // bar goes.
        columnsBottom = std::max(columnsBottom, m_columns[i].share->geometry().bottom() + 1);
    }
    y = columnsBottom + scaled(10);
    const int barHeight = m_percentageBar->sizeHint().height();
    m_percentageBar->setGeometry(left + padding, y, inner, barHeight);
    y += barHeight + padding;
    // The background can be sized only now, since its height follows from the columns and the bar.
    // It was created first, so it stays behind them.
    m_chartBackground->setGeometry(left, chartTop, contentWidth, y - chartTop);

    y += scaled(18);
    const int timeHeight = m_timeLabel->sizeHint().height();
    m_timeLabel->setGeometry(left, y, contentWidth, timeHeight);
    y += timeHeight;
    m_timeCounterLabel->setGeometry(left, y, contentWidth, m_timeCounterLabel->sizeHint().height());
}

void ResultSummaryView::repeatBtn_clickHandler() {
    dispatcher()(RepeatExamMessage());
}

void ResultSummaryView::listBtn_clickHandler() {
    dispatcher()(NavigationMessage(Constants::NAVIGATION_RESULT_DETAIL_VIEW));
}

} // namespace lumeth
