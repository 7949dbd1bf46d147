#include "view/components/QuestionCard.h"

#include "platform/device/DeviceInfo.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/images/BorderImage.h"
#include "platform/ui/images/DensityBitmapSource.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/FixDeviceStyles.h"
#include "utils/LayoutUtils.h"

#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>
#include <cmath>

namespace lumeth {

namespace {

// A number from the service as the student reads it: whole numbers as their digits, anything a
// 64-bit integer cannot hold (1e300) as the number's shortest text, never a conversion out of range.
QString numberText(double value) {
    if (std::trunc(value) == value && std::abs(value) < 9007199254740992.0)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

int px(double length) {
    return int(std::lround(length));
}

int scaled(double length) {
    return px(LayoutUtils::adjustToCurrentDPI(length));
}

// The column's left and right paddings, and the insets of the texts inside the question's card.
int columnPadding() {
    return scaled(12);
}
int cardInset() {
    return scaled(14);
}
// Between the card and the options, and below the last option.
int sectionGap() {
    return scaled(12);
}
// Between two texts of the header line.
int headerGap() {
    return scaled(10);
}

// Shows text in label, cut with an ellipsis where it is wider than width.
void setElided(StyledLabel* label, const QString& text, int width) {
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, std::max(width, 0)));
}

// Kinetic scrolling by drag on the column's viewport, fed by hand from its mouse events (the rows take
// no gesture of their own); the events go on to what they hit.
void feedScroller(QScroller* scroller, QWidget* viewport, QEvent* event) {
    const auto input = [&](QScroller::Input kind, QMouseEvent* mouse) {
        scroller->handleInput(kind, viewport->mapFromGlobal(mouse->globalPosition()), mouse->timestamp());
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            input(QScroller::InputPress, mouse);
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton)
            input(QScroller::InputMove, mouse);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            input(QScroller::InputRelease, mouse);
        break;
    }
    default:
        break;
    }
}

} // namespace

QuestionCard::QuestionCard(const Look& look, QWidget* parent)
    : QScrollArea(parent)
    , m_look(look) {
    setObjectName(QStringLiteral("contentVG"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    // Made before the filter is in place: making it adds a child to the viewport.
    m_scroller = QScroller::scroller(viewport());
    viewport()->installEventFilter(this);

    m_column = new QWidget;
    m_column->setObjectName(QStringLiteral("column"));
    setWidget(m_column);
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

    m_imageBtn = new SkinnableButton(m_look.imageButtonStyle, m_column);
    m_imageBtn->setObjectName(QStringLiteral("imageBtn"));
    m_imageBtn->setLabel(uiText(m_look.imageKey));
    m_imageBtn->hide();

    m_optionsList = new ItemList(m_look.listStyle, m_column);
    m_optionsList->setObjectName(QStringLiteral("optionsList"));
    m_optionsList->setRowHeight(0);
    m_optionsList->setScrollingEnabled(false);
}

QuestionCard::~QuestionCard() = default;

QString QuestionCard::shortenYear(const QString& text) {
    return text.mid(2, 2);
}

double QuestionCard::calculateStatementHeight(qint32 statementHeight, bool hasPicture) {
    if (hasPicture)
        return statementHeight + LayoutUtils::getQuestionExtraPaddingBottom();
    return statementHeight + LayoutUtils::getQuestionPaddingBottom();
}

int QuestionCard::contentWidth(int width) {
    return width - columnPadding() - columnPadding();
}

void QuestionCard::showQuestion(const QuestionPtr& question) {
    m_statementTA->setText(question ? question->statement() : QString());
    m_subject = question ? question->subject() : QString();
    m_numberLb->setText(question && !std::isnan(question->number())
                            ? uiText(m_look.numberKey, {numberText(question->number())})
                            : QString());
    const QString session = question ? shortenYear(question->examSession()) : QString();
    m_examSessionLb->setText(session.isEmpty() ? QString() : uiText(m_look.sessionKey, {session}));
    m_imageBtn->setVisible(question && !question->image().isEmpty());
}

void QuestionCard::scrollToTop() {
    m_scroller->stop();
    verticalScrollBar()->setValue(0);
}

void QuestionCard::fitSubjectToApplication() {
    m_questionSubjectLb->setMaximumWidth(px(LayoutUtils::getSubjectWidth(DeviceInfo::applicationWidth())));
}

void QuestionCard::layOut(int width, int height, bool hasPicture) {
    setGeometry(0, 0, width, height);
    layOutColumn(width, hasPicture);
}

void QuestionCard::layOutColumn(int width, bool hasPicture) {
    const int padding = columnPadding();
    const int content = std::max(contentWidth(width), 0);
    m_column->resize(width, m_column->height());

    // The statement takes the content width; its text keeps clear of the card's edges. The margins
    // go on at every pass: the label's polish while it is narrower than them takes them off again.
    m_statementTA->setContentsMargins(cardInset(), 0, cardInset(), 0);
    m_statementTA->setFixedWidth(content);
    m_optionsList->setFixedWidth(content);

    const int statementHeight = m_statementTA->heightForWidth(content);
    const int statementY = px(LayoutUtils::getQuestionQuestionTxtY());
    m_statementTA->setGeometry(padding, statementY, content, statementHeight);
    const int blockHeight = px(calculateStatementHeight(qint32(m_statementTA->height()), hasPicture));

    if (FixDeviceStyles::isOldSmartphone())
        m_questionBackground->setSource(ImageAssets::QUESTION_BKG_160_OLD);
    else
        m_questionBackground->setSource(
            DensityBitmapSource(ImageAssets::QUESTION_BKG_160, ImageAssets::QUESTION_BKG_240,
                                ImageAssets::QUESTION_BKG_320, ImageAssets::QUESTION_BKG_480));
    m_questionBackground->setGeometry(padding, 0, content, blockHeight);

    // The header line: the question's number, its exam session and its subject. Each starts at its
    // designed place, or after the one before it where that one is wider; the subject is cut to what
    // is left of the card.
    const int headerY = px(LayoutUtils::getQuestionHeaderTxtY());
    const int inset = cardInset();
    const int gap = headerGap();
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

    // The picture button stands in the middle of the space below the statement.
    if (hasPicture) {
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

bool QuestionCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_column) {
        if (event->type() == QEvent::LayoutRequest)
            emit layoutRequested();
    } else if (m_scroller && watched == viewport()) {
        feedScroller(m_scroller, viewport(), event);
    }
    // The scroll area follows its column's size from here.
    return QScrollArea::eventFilter(watched, event);
}

} // namespace lumeth
