#include "view/components/CommentTextField.h"

#include "platform/style/StyleClient.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace lumeth {

CommentTextField::CommentTextField(const QString& styleName, int x, int y, QWidget* parent)
    : ExtendedStyleableTextField(QString(), styleName, x, y, parent)
    , m_lineStyles(new StyleClient(styleName, this))
    , m_document(std::make_unique<QTextDocument>()) {
    m_document->setDocumentMargin(0);
    m_document->setUndoRedoEnabled(false);
}

CommentTextField::~CommentTextField() = default;

void CommentTextField::setMultiline(bool multiline) {
    if (m_multiline == multiline)
        return;
    m_multiline = multiline;
    m_laidOut = false;
    invalidateRender();
    update();
}

void CommentTextField::setWordWrap(bool wordWrap) {
    if (m_wordWrap == wordWrap)
        return;
    m_wordWrap = wordWrap;
    m_laidOut = false;
    invalidateRender();
    update();
}

void CommentTextField::setSelectable(bool selectable) {
    Q_UNUSED(selectable)
    // The field never offers selection.
}

void CommentTextField::setHtmlText(const QString& html) {
    // The look as the style sheet holds it now, as the base takes it at each text.
    applyStyles();
    m_htmlText = html;
    m_document->setHtml(html);
    m_laidOut = false;
    invalidateRender();
    update();
}

QString CommentTextField::plainText() const {
    return m_document->toPlainText();
}

const QTextDocument& CommentTextField::document() const {
    layOut();
    return *m_document;
}

void CommentTextField::layOut() const {
    if (m_laidOut)
        return;
    m_laidOut = true;
    const TextFormat format = effectiveFormat();
    m_document->setDefaultFont(format.toFont());
    QTextOption option = m_document->defaultTextOption();
    option.setWrapMode(m_multiline && m_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                 : QTextOption::NoWrap);
    m_document->setDefaultTextOption(option);
    const double lineHeight = m_lineStyles->number(QStringLiteral("lineHeight"));
    if (lineHeight > 0) {
        QTextCursor cursor(m_document.get());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat block;
        block.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
        cursor.mergeBlockFormat(block);
    }
    m_document->setTextWidth(m_multiline ? std::max(0, width() - 2 * kGutter) : -1);
    // Lays the document out now.
    static_cast<void>(m_document->size());
}

int CommentTextField::numLines() const {
    layOut();
    int lines = 0;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        if (const QTextLayout* layout = block.layout())
            lines += layout->lineCount();
    }
    return m_multiline ? lines : std::min(lines, 1);
}

int CommentTextField::contentHeight() const {
    layOut();
    return int(std::ceil(m_document->size().height()));
}

void CommentTextField::resizeEvent(QResizeEvent* event) {
    ExtendedStyleableTextField::resizeEvent(event);
    if (event->oldSize().width() != event->size().width()) {
        m_laidOut = false;
        invalidateRender();
    }
}

void CommentTextField::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    layOut();
    QPainter painter(this);
    if (backgroundColor())
        painter.fillRect(rect(), *backgroundColor());
    painter.translate(kGutter, kGutter);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, *effectiveFormat().color);
    context.clip = QRectF(0, 0, width() - 2 * kGutter, height() - 2 * kGutter);
    m_document->documentLayout()->draw(&painter, context);
}

} // namespace lumeth
