#pragma once

#include "widgets/ExtendedStyleableTextField.h"

#include <QString>

#include <memory>

class QTextDocument;

namespace lumeth {

class StyleClient;

// The comment's text field: the styleable text field made multi-line with word wrap, showing an
// HTML text (Qt's rich-text subset) in its style's font, colour and line height; a "<" that starts
// no tag of that subset ("x < 1", "a <b") shows as itself. Like its base it is inert: not
// selectable, deaf to the pointer. Its size is its owner's; it only tells how many lines its text
// takes at its present width, and asks for a render event whenever that may have changed (a new
// text, a new width).
class CommentTextField : public ExtendedStyleableTextField {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommentTextField)

public:
    CommentTextField(const QString& styleName, int x, int y, QWidget* parent = nullptr);
    ~CommentTextField() override;

    [[nodiscard]] bool isMultiline() const { return m_multiline; }
    void setMultiline(bool multiline);
    [[nodiscard]] bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wordWrap);
    [[nodiscard]] bool isSelectable() const { return false; }
    void setSelectable(bool selectable);

    [[nodiscard]] const QString& htmlText() const { return m_htmlText; }
    void setHtmlText(const QString& html);
    // The text as the field shows it, without markup.
    [[nodiscard]] QString plainText() const;
    // The document the field draws (for reading back formats).
    [[nodiscard]] const QTextDocument& document() const;

    // Lines of the text at the field's present width.
    [[nodiscard]] int numLines() const;
    // The height of those lines in the style's line height.
    [[nodiscard]] int contentHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut() const;

    StyleClient* m_lineStyles;
    std::unique_ptr<QTextDocument> m_document;
    QString m_htmlText;
    bool m_multiline = false;
    bool m_wordWrap = false;
    mutable bool m_laidOut = false;
};

} // namespace lumeth
