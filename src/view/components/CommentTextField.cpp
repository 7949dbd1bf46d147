/*
 * Shows an HTML text through a QTextDocument that is laid out only when a result is needed. The
 * setters and a changed width just clear m_laidOut and ask for a render event; the next
 * measurement, document() call or paint then runs layOut(), which applies font, wrapping, line
 * height and width. Before Qt parses a text, a "<" that opens no known tag is escaped. The text
 * stands kGutter pixels inside the field, and contentHeight() leaves that gutter out.
 */
#include "view/components/CommentTextField.h"

#include "platform/style/StyleClient.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace lumeth {

namespace {

// The tags of Qt's rich-text subset.
bool isTagName(const QString& name) {
    static const QSet<QString> names{
        "a",     "address", "b",     "big",  "blockquote", "body",  "br",   "center", "cite", "code", "dd",
        "dfn",   "div",     "dl",    "dt",   "em",         "font",  "h1",   "h2",     "h3",   "h4",   "h5",
        "h6",    "head",    "hr",    "html", "i",          "img",   "kbd",  "li",     "meta", "nobr", "ol",
        "p",     "pre",     "qt",    "s",    "samp",       "small", "span", "strong", "sub",  "sup",  "table",
        "tbody", "td",      "tfoot", "th",   "thead",      "title", "tr",   "tt",     "u",    "ul",   "var"};
    return names.contains(name);
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiLetterOrDigit(QChar c) {
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

// Where the tag that html[from] ("<") opens ends (its ">"), or -1 when no tag of the subset
// starts there: "<" or "</", a known name, then a space, "/" or ">", and a ">" before the next
// "<" (a quoted attribute value may hold either).
qsizetype tagEnd(const QString& html, qsizetype from) {
    // For "x < 1" the character after "<" is a space, so the answer is -1 at once; for "a <b" the
    // name "b" is known, but the text ends before a delimiter, so it is -1 too.
    const qsizetype size = html.size();
    qsizetype at = from + 1;
    if (at < size && html[at] == u'/')
        ++at;
    const qsizetype nameStart = at;
    if (at >= size || !isAsciiLetter(html[at]))
        return -1;
    while (at < size && isAsciiLetterOrDigit(html[at]))
        ++at;
    if (!isTagName(html.mid(nameStart, at - nameStart).toLower()))
        return -1;
    if (at >= size || !(html[at] == u'>' || html[at] == u'/' || html[at].isSpace()))
        return -1;
    // A null quote means outside a quoted value. Inside one, ">" and "<" are skipped, so <a
    // title="x>y"> ends at its last ">"; a quote that never closes runs to the end of the text and
    // gives -1.
    QChar quote;
    bool afterEquals = false;
    for (; at < size; ++at) {
        const QChar c = html[at];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'>')
            return at;
        if (c == u'<')
            return -1;
        // A quote mark opens a value only after "=", with spaces allowed between them. A stray
        // apostrophe elsewhere in the tag therefore can't hide its ">".
        if (afterEquals && (c == u'"' || c == u'\''))
            quote = c;
        if (c == u'=')
            afterEquals = true;
        else if (!c.isSpace())
            afterEquals = false;
    }
    return -1;
}

// Qt reads every "<" as the start of a tag and drops what follows one that starts none ("x < 1"
// would show "x "): such a "<" is handed over as "&lt;", so that it shows as itself.
QString withStrayLessThanEscaped(const QString& html) {
    if (!html.contains(u'<'))
        return html;
    QString escaped;
    escaped.reserve(html.size() + 16);
    qsizetype from = 0;
    // "x < 1<br>" becomes "x &lt; 1<br>": the "<" at 2 is escaped and the search goes on at 3,
    // then the tag from 5 to 8 is copied whole and the search goes on at 9. Resuming behind the
    // tag leaves a "<" inside a quoted value untouched.
    for (qsizetype at = html.indexOf(u'<'); at >= 0; at = html.indexOf(u'<', from)) {
        escaped += QStringView(html).mid(from, at - from);
        const qsizetype end = tagEnd(html, at);
        if (end < 0) {
            escaped += QLatin1StringView("&lt;");
            from = at + 1;
        } else {
            escaped += QStringView(html).mid(at, end + 1 - at);
            from = end + 1;
        }
    }
    escaped += QStringView(html).mid(from);
    return escaped;
}

} // namespace

// The style client is a QObject child and goes with the field; the document belongs to the
// unique_ptr.
CommentTextField::CommentTextField(const QString& styleName, int x, int y, QWidget* parent)
    : ExtendedStyleableTextField(QString(), styleName, x, y, parent)
    , m_lineStyles(new StyleClient(styleName, this))
    , m_document(std::make_unique<QTextDocument>()) {
    // Without Qt's own document margin, the gutter is the sole inset and contentHeight() is the
    // height of the text alone.
    m_document->setDocumentMargin(0);
    m_document->setUndoRedoEnabled(false);
}

// Defined here because the unique_ptr needs the complete QTextDocument, which the header only
// forward-declares.
CommentTextField::~CommentTextField() = default;

void CommentTextField::setMultiline(bool multiline) {
    if (m_multiline == multiline)
        return;
    m_multiline = multiline;
    m_laidOut = false;
    invalidateRender();
    update();
}

// Has an effect on the layout only while the field is multi-line, since layOut() asks for both
// flags.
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
    // The text is kept as given; only the document gets the escaped form. An equal text isn't
    // skipped, so setting it again picks up changed styles and asks for another render event.
    m_htmlText = html;
    m_document->setHtml(withStrayLessThanEscaped(html));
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

// Const because the measuring getters call it: the flag is mutable, and the document is changed
// through its pointer. Whatever alters text, width or wrapping must clear m_laidOut, or the old
// lines stay.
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
    // Merging changes only the line height, so alignment and margins from the HTML stay. With a
    // value of zero or less the lines keep the font's natural height.
    const double lineHeight = m_lineStyles->number(QStringLiteral("lineHeight"));
    if (lineHeight > 0) {
        QTextCursor cursor(m_document.get());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat block;
        block.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
        cursor.mergeBlockFormat(block);
    }
    // -1 is Qt's value for no width limit, used for a single line. The lower bound of 0 keeps a
    // field narrower than its two gutters from passing a negative width.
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
    // A single-line field reports at most one line, even if the HTML holds several paragraphs.
    return m_multiline ? lines : std::min(lines, 1);
}

int CommentTextField::contentHeight() const {
    layOut();
    return int(std::ceil(m_document->size().height()));
}

void CommentTextField::resizeEvent(QResizeEvent* event) {
    ExtendedStyleableTextField::resizeEvent(event);
    // Height has no influence on the line breaks. An owner that answers the render event by
    // setting a height from numLines() thus doesn't cause another event here.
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
    // From here on coordinates start inside the gutter, so the clip begins at 0,0 and is two
    // gutters smaller than the field.
    painter.translate(kGutter, kGutter);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The palette's text colour applies where the HTML sets none of its own. The dereference
    // requires effectiveFormat() to carry a colour.
    context.palette.setColor(QPalette::Text, *effectiveFormat().color);
    context.clip = QRectF(0, 0, width() - 2 * kGutter, height() - 2 * kGutter);
    m_document->documentLayout()->draw(&painter, context);
}

} // namespace lumeth
