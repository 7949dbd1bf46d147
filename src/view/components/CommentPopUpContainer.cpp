/*
 * Shows a comment as draggable, read-only text in a dialog frame and closes on its button or the
 * back key. setComment() stores the text, commitProperties() puts it into the field, and
 * updateDisplayList() sizes the field and its container to the lines, which tells the scroll area
 * how far it can go. A render event with a different line count asks for that layout again. The
 * key listener goes onto the stage on arrival there and comes off in back() or the destructor.
 */
#include "view/components/CommentPopUpContainer.h"

#include "platform/events/Event.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/HTMLEntityNames.h"
#include "utils/LayoutUtils.h"
#include "view/components/ActionBar.h"
#include "view/components/CommentTextField.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>

#include <algorithm>

namespace lumeth {

namespace {

// Room above and below the comment inside the scrolling area, and beside the scrolling area (the
// text stands a further 5 pixels in from its edges).
int bodyPadding() {
    return LayoutUtils::ofDensityClass(8, 12, 16, 24);
}
int bodySidePadding() {
    return LayoutUtils::ofDensityClass(4, 6, 8, 12);
}

} // namespace

CommentPopUpContainer::CommentPopUpContainer(QWidget* parent)
    : DialogFrame(DensityBitmapSource(ImageAssets::ICON_COMMENT_160, ImageAssets::ICON_COMMENT_240,
                                      ImageAssets::ICON_COMMENT_320, QString()),
                  QStringLiteral("popUpContentGroup"), parent) {
    setObjectName(QStringLiteral("CommentPopUpContainer"));
    addEventListener(QString::fromLatin1(Event::ADDED_TO_STAGE), this,
                     &CommentPopUpContainer::addedToStageHandler);
}

CommentPopUpContainer::~CommentPopUpContainer() {
    // After a close() that did not come through back() the listener is still on the stage, and it
    // must not outlive this object.
    if (m_keyStage)
        m_keyStage->removeEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this,
                                        &CommentPopUpContainer::onKey);
}

void CommentPopUpContainer::setComment(const QString& comment) {
    _comment = comment;
    // The flag carries the text over to commitProperties(), so a comment may be set before the
    // text field exists.
    _commentChanged = true;
    invalidateProperties();
}

void CommentPopUpContainer::createChildren() {
    // The base goes first, since the title label and the action bar used below are its parts.
    DialogFrame::createChildren();
    titleLabel()->setText(uiText(QStringLiteral("commentpopup.title")));

    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(bodySidePadding(), bodyPadding(), bodySidePadding(), bodyPadding());
    m_scroller = new QScrollArea(body);
    m_scroller->setObjectName(QStringLiteral("scroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    // updateDisplayList() sets the container's size itself; a resizable widget would be fitted to
    // the viewport instead.
    m_scroller->setWidgetResizable(false);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden, the bar still holds the scroll position, which scrollToTop() sets.
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->viewport()->setAutoFillBackground(false);
    // Kinetic: a finger (or the mouse on the desktop) drags the comment.
    QScroller::grabGesture(m_scroller->viewport(), QScroller::LeftMouseButtonGesture);
    bodyLayout->addWidget(m_scroller);

    m_commentContainer = new QWidget();
    m_commentContainer->setObjectName(QStringLiteral("commentContainer"));
    m_commentContainer->setAutoFillBackground(false);
    // The container was made without a parent; the scroll area takes ownership of it here.
    m_scroller->setWidget(m_commentContainer);

    _commentTextField = new CommentTextField(QStringLiteral("commentTxt"), kTextInset, 0, m_commentContainer);
    _commentTextField->setMultiline(true);
    _commentTextField->setWordWrap(true);
    _commentTextField->setSelectable(false);
    // Lets a drag that starts on the text reach the viewport, where the scroller listens for it.
    _commentTextField->setAttribute(Qt::WA_TransparentForMouseEvents);
    _commentTextField->addEventListener(QString::fromLatin1(Event::RENDER), this,
                                        &CommentPopUpContainer::textFieldRenderHandler);

    setBody(body, 1);

    m_closeButton = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_closeButton->setLabel(uiText(QStringLiteral("commentpopup.close")));
    // Through back() rather than close(), so that the key listener goes as well.
    connect(m_closeButton, &SkinnableButton::clicked, this, [this] { back(); });
    actionBar()->setButtonGroupContent(QList<QWidget*>{m_closeButton});
}

void CommentPopUpContainer::commitProperties() {
    DialogFrame::commitProperties();
    // Without a field the flag stays set, and a later pass applies the text.
    if (!_commentChanged || !_commentTextField)
        return;
    _commentChanged = false;
    // decode() wants a text: a question without a comment says so instead.
    if (_comment.isEmpty()) {
        // Escaped, so that a character such as & or < in this plain wording shows as itself.
        _commentTextField->setHtmlText(uiText(QStringLiteral("commentpopup.nocomment")).toHtmlEscaped());
    } else {
        _commentTextField->setHtmlText(HTMLEntityNames::decode(_comment));
    }
    // The new text's lines, before the next paint rather than after it.
    invalidateDisplayList();
}

void CommentPopUpContainer::updateDisplayList(int width, int height) {
    DialogFrame::updateDisplayList(width, height);
    if (!_commentTextField)
        return;
    // The viewport's size as the scroller will give it, also before Qt has laid the scroller out.
    const int containerWidth = m_scroller->maximumViewportSize().width();
    // The width comes first because the line count depends on it. A viewport of 300 with an inset
    // of 5 leaves 290 for the text; one narrower than both insets leaves 0 rather than a negative
    // width.
    _commentTextField->resize(std::max(0, containerWidth - 2 * kTextInset), _commentTextField->height());
    _numLines = _commentTextField->numLines();
    // The taller of the two measures wins, so the last line is not cut off when the content is
    // higher than the lines times kLineHeight.
    _commentTextField->resize(_commentTextField->width(),
                              std::max(_numLines * kLineHeight, _commentTextField->contentHeight()));
    // The container measured again: the scroller takes the new content height.
    m_commentContainer->resize(containerWidth, _commentTextField->y() + _commentTextField->height());
}

// The layout itself resizes the field and may cause another render. Comparing with the count that
// the layout stored ends that cycle once the lines stay the same.
void CommentPopUpContainer::textFieldRenderHandler(Event& event) {
    Q_UNUSED(event)
    if (_commentTextField->numLines() != _numLines)
        invalidateDisplayList();
}

void CommentPopUpContainer::addedToStageHandler(Event& event) {
    Q_UNUSED(event)
    Stage* onStage = stage();
    if (!onStage)
        return;
    // On a move to another stage the old one must let go, or its keys would still close this
    // pop-up.
    if (m_keyStage && m_keyStage != onStage)
        m_keyStage->removeEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this,
                                        &CommentPopUpContainer::onKey);
    m_keyStage = onStage;
    onStage->addEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this,
                              &CommentPopUpContainer::onKey);
}

void CommentPopUpContainer::onKey(KeyboardEvent& event) {
    // Closed other than through back(), it still listens until then, and leaves the key alone.
    if (!event.isBackKey() || !isOpen())
        return;
    event.preventDefault();
    back();
}

void CommentPopUpContainer::back() {
    // The listener goes before the closing, so a further back key no longer arrives here. The next
    // arrival on a stage sets it again.
    if (m_keyStage)
        m_keyStage->removeEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this,
                                        &CommentPopUpContainer::onKey);
    m_keyStage = nullptr;
    close();
}

void CommentPopUpContainer::close(bool commit, const QVariant& data) {
    // The scroll area keeps its position, so a pop-up opened again would otherwise start where the
    // last reader stopped.
    scrollToTop();
    DialogFrame::close(commit, data);
}

void CommentPopUpContainer::scrollToTop() {
    // close() may come before the children exist. The container is made after the scroll area, so
    // this one check covers both.
    if (!m_commentContainer)
        return;
    // Stopped first, because a fling still running would move the text away from the top again.
    QScroller::scroller(m_scroller->viewport())->stop();
    m_scroller->verticalScrollBar()->setValue(0);
}

} // namespace lumeth
