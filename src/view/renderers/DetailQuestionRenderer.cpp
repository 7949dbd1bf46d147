#include "view/renderers/DetailQuestionRenderer.h"

#include "messages/ReviseQuestionMessage.h"
#include "platform/container/Injector.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/Stage.h"
#include "skin/ImageAssets.h"
#include "utils/Constants.h"
#include "utils/FixDeviceStyles.h"
#include "utils/LayoutUtils.h"
#include "utils/TextFormatUtils.h"
#include "widgets/ExtendedStyleableTextField.h"
#include "widgets/KorvTextField.h"

#include <QLinearGradient>
#include <QRegion>
#include <QTimer>

#include <cmath>
#include <utility>

namespace lumeth {

namespace {

// A length cut to a whole number, then halved, rounding down.
double half(double length) {
    return std::floor(std::trunc(length) / 2);
}

} // namespace

DetailQuestionRenderer::DetailQuestionRenderer(QWidget* parent)
    : BitmapItemRenderer(parent) {
    setVisualProperties();
}

DetailQuestionRenderer::~DetailQuestionRenderer() = default;

void DetailQuestionRenderer::setVisualProperties() {
    resize(DeviceInfo::applicationWidth(), int(std::lround(LayoutUtils::getDetailRendererHeight())));
    setOpaqueBackground(QColor(0xFFFFFF));
}

void DetailQuestionRenderer::wire(Injector& injector) {
    m_dispatcher = injector.dispatcher();
}

DetailQuestionRenderer::Metrics DetailQuestionRenderer::metrics() {
    return {LayoutUtils::getDetailRendererHeight(), FixDeviceStyles::fixForRuntimeDPI(26),
            FixDeviceStyles::fixForRuntimeDPI(70),  FixDeviceStyles::fixForRuntimeDPI(100),
            FixDeviceStyles::fixForRuntimeDPI(3),   LayoutUtils::adjustToCurrentDPI(8)};
}

DetailQuestionRenderer::Outcome DetailQuestionRenderer::outcomeOf(const QuestionData& slot) {
    const double chosen = slot.optionSelected();
    if (std::isnan(chosen) || chosen == 0)
        return Outcome::Unanswered;
    const QuestionPtr question = slot.question();
    return question && chosen == question->correct() ? Outcome::Right : Outcome::Wrong;
}

DetailQuestionRenderer::OutcomeLook DetailQuestionRenderer::lookOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Right:
        return {{0xFFFFFF, 0xF4F4F4, 0x868686}, 0x959595, ImageAssets::ICON_RESPONSE_GOOD_240};
    case Outcome::Wrong:
        return {{0xE19292, 0xD88989, 0x868686}, 0x432B2B, ImageAssets::ICON_RESPONSE_BAD_240};
    case Outcome::Unanswered:
        break;
    }
    return {{0xDFDFDF, 0xC9C9C9, 0xC9C9C9}, 0x959595, ImageAssets::ICON_RESPONSE_SKIPPED_240};
}

QString DetailQuestionRenderer::truncateText(const QString& statement, int length) {
    if (statement.size() <= length)
        return statement;
    const qsizetype blank = statement.lastIndexOf(u' ', length);
    if (blank < 0)
        return Constants::ELLIPSIS;
    QString kept = statement.left(blank);
    // A run of blanks is cut whole, so no blank stands before the ellipsis.
    while (kept.endsWith(u' '))
        kept.chop(1);
    return kept + Constants::ELLIPSIS;
}

QString DetailQuestionRenderer::truncateText(const QString& statement) const {
    const Stage* onStage = stage();
    const int stageWidth = onStage ? onStage->width() : DeviceInfo::applicationWidth();
    return truncateText(statement, int(LayoutUtils::getDetailStatementLenght(stageWidth)));
}

void DetailQuestionRenderer::createChildren() {
    BitmapItemRenderer::createChildren();
    createTexts();
    createIconDisplay();
    m_placedWidth = width();
}

void DetailQuestionRenderer::createTexts() {
    const Metrics sizes = metrics();
    const double rowHeight = sizes.rowHeight;

    m_numberLabel = new KorvTextField(QStringLiteral("X"), TextFormatUtils::RESULT_NUMBER_TXT(), 0, 0,
                                      std::nullopt, this);
    m_numberLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    setElementPosition(m_numberLabel, 0, half(rowHeight - m_numberLabel->textHeight()) - sizes.numberYOffset);

    m_statementLabel =
        new ExtendedStyleableTextField(QStringLiteral("X"), QStringLiteral("detailResponseText"), 0, 0, this);
    m_statementLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_statementLabel->setMask(
        QRegion(0, 0, int(std::lround(width() - sizes.statementClipInset)), m_statementLabel->height()));
    setElementPosition(m_statementLabel, sizes.statementX,
                       sizes.statementYOffset + half(rowHeight - m_statementLabel->height()));
}

void DetailQuestionRenderer::createIconDisplay() {
    BitmapItemRenderer::createIconDisplay();
    const Metrics sizes = metrics();
    setElementSize(iconDisplay(), sizes.iconSide, sizes.iconSide);
    setElementPosition(iconDisplay(), width() - (sizes.iconSide + kIconRightGap),
                       half(sizes.rowHeight - sizes.iconSide) + kIconDrop);
}

// The row is made at the application's width; a list that gives it another width gets the icon
// and the statement's clip at that width.
void DetailQuestionRenderer::placeChildren(double width) {
    m_placedWidth = width;
    const Metrics sizes = metrics();
    if (m_statementLabel) {
        m_statementLabel->setMask(
            QRegion(0, 0, int(std::lround(width - sizes.statementClipInset)), m_statementLabel->height()));
    }
    if (iconDisplay()) {
        setElementPosition(iconDisplay(), width - (sizes.iconSide + kIconRightGap),
                           half(sizes.rowHeight - sizes.iconSide) + kIconDrop);
    }
    showStatement();
}

void DetailQuestionRenderer::setItemIndex(int index) {
    BitmapItemRenderer::setItemIndex(index);
    m_rowNumber = index + 1;
    if (!m_numberLabel)
        return;
    placeNumber();
}

// The number stands right-aligned kNumberGap before the statement. Where the list's widest number
// would start left of the row's edge (the 30 pixel numbers of a wide 160 row), the statement column of
// every row moves right just enough for it, so the numbers stay whole and the statements aligned.
void DetailQuestionRenderer::placeNumber() {
    if (!m_numberLabel || !m_statementLabel)
        return;
    const ItemList* list = owner();
    const int widestNumber = std::max(m_rowNumber, list ? list->count() : 0);
    m_numberLabel->setText(QString::number(widestNumber));
    const int widestWidth = m_numberLabel->textWidth();
    m_numberLabel->setText(QString::number(m_rowNumber));
    const int ownWidth = m_numberLabel->textWidth();
    const double column =
        std::max(metrics().statementX, double(std::max(widestWidth, ownWidth) + kNumberGap));
    if (int(std::lround(column)) != m_statementLabel->x()) {
        setElementPosition(m_statementLabel, column, m_statementLabel->y());
        showStatement();
    }
    setElementPosition(m_numberLabel, m_statementLabel->x() - (ownWidth + kNumberGap), m_numberLabel->y());
}

void DetailQuestionRenderer::setData(const QVariant& data) {
    BitmapItemRenderer::setData(data);
    m_questionData = data.value<QuestionDataPtr>();
    placeNumber();
    showStatement();
    if (iconDisplay()) {
        const Outcome outcome = m_questionData ? outcomeOf(*m_questionData) : Outcome::Unanswered;
        iconDisplay()->setSource(DensityBitmapSource::filledWith(lookOf(outcome).icon));
    }
    // The gradient shows the new slot's answer.
    invalidateDisplayList();
}

// The statement cut to whole words for the stage's width. The cut counts characters; where the
// row's font still runs the cut text into the outcome icon (the narrow row of a small old phone),
// more whole words go until it ends clear of the icon, as long as a word is left.
void DetailQuestionRenderer::showStatement() {
    if (!m_statementLabel)
        return;
    const QuestionPtr question = m_questionData ? m_questionData->question() : nullptr;
    if (!question) {
        m_statementLabel->setText(QString());
        return;
    }
    const QString statement = question->statement();
    QString shown = truncateText(statement);
    m_statementLabel->setText(shown);
    if (!iconDisplay())
        return;
    const double room = iconDisplay()->layoutBounds().left() - kStatementIconGap - m_statementLabel->x();
    while (m_statementLabel->textWidth() > room && shown.endsWith(Constants::ELLIPSIS)) {
        const QString shorter = truncateText(statement, int(shown.size() - Constants::ELLIPSIS.size()) - 1);
        if (shorter == Constants::ELLIPSIS)
            break;
        shown = shorter;
        m_statementLabel->setText(shown);
    }
}

void DetailQuestionRenderer::drawBackground(double width, double height) {
    clearDrawing();
    const Outcome outcome = m_questionData ? outcomeOf(*m_questionData) : Outcome::Unanswered;
    const OutcomeLook look = lookOf(outcome);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, QColor(look.gradient[0]));
    gradient.setColorAt(249.0 / 255.0, QColor(look.gradient[1]));
    gradient.setColorAt(1, QColor(look.gradient[2]));
    fillRect(QRectF(0, 0, width, height), gradient);
    if (m_numberLabel) {
        TextFormat format = m_numberLabel->textFormat();
        format.color = QColor(look.numberColor);
        m_numberLabel->setTextFormat(format);
    }
}

void DetailQuestionRenderer::updateDisplayList(int width, int height) {
    if (width != m_placedWidth && isInitialized())
        placeChildren(width);
    BitmapItemRenderer::updateDisplayList(width, height);
}

void DetailQuestionRenderer::onClick() {
    if (m_questionData)
        m_dispatcher(ReviseQuestionMessage(m_questionData));
}

// The list decides what is a tap (a drag is none) and tells it after the press has ended: the row
// that the press went down on is armed until then, and disarmed a turn later when no tap came.
void DetailQuestionRenderer::setDown(bool down) {
    BitmapItemRenderer::setDown(down);
    if (down) {
        ItemList* list = owner();
        if (list != m_tapSource) {
            if (m_tapSource)
                m_tapSource->removeEventListener(QString::fromLatin1(ItemList::TAP), this,
                                                 &DetailQuestionRenderer::listTapHandler);
            m_tapSource = list;
            if (list)
                list->addEventListener(QString::fromLatin1(ItemList::TAP), this,
                                       &DetailQuestionRenderer::listTapHandler);
        }
        m_tapArmed = true;
        return;
    }
    QTimer::singleShot(0, this, [this] { m_tapArmed = false; });
}

void DetailQuestionRenderer::listTapHandler(Event& event) {
    Q_UNUSED(event)
    if (!std::exchange(m_tapArmed, false))
        return;
    onClick();
}

} // namespace lumeth
