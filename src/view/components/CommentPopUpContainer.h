#pragma once

#include "view/components/DialogFrame.h"

#include <QPointer>
#include <QString>
#include <QVariant>

class QScrollArea;

namespace lumeth {

class CommentTextField;
class Event;
class KeyboardEvent;
class SkinnableButton;
class Stage;

// The modal pop-up of a question's explanatory comment: a header band, the comment as formatted
// text in a scrolling area, and a bar with one close button. The comment comes with named HTML
// character references, which are decoded before the HTML field shows it; the field's height
// follows the lines that the wrapped text takes. The back key and the close button close it, and
// the next opening starts at the top. A question without a comment shows a line that says so.
class CommentPopUpContainer : public DialogFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommentPopUpContainer)

public:
    // Each line of the comment takes this many pixels, in every density class; a style whose
    // lines are taller gets their height, so that no line is cut off.
    static constexpr int kLineHeight = 30;
    // The field stands this far in from the container's left edge, and as far from its right one.
    static constexpr int kTextInset = 5;

    explicit CommentPopUpContainer(QWidget* parent = nullptr);
    ~CommentPopUpContainer() override;

    // The comment as the service sends it, still encoded; shown from the next property commit.
    void setComment(const QString& comment);
    [[nodiscard]] const QString& comment() const { return _comment; }

    // Scrolls the comment to the top, then closes as every pop-up does.
    void close(bool commit = false, const QVariant& data = {}) override;
    // Stops listening for the back key, then closes without commit or data.
    void back();

    [[nodiscard]] QScrollArea* scroller() const { return m_scroller; }
    [[nodiscard]] QWidget* commentContainer() const { return m_commentContainer; }
    [[nodiscard]] CommentTextField* commentTextField() const { return _commentTextField; }
    [[nodiscard]] SkinnableButton* closeButton() const { return m_closeButton; }
    [[nodiscard]] int numLines() const { return _numLines; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(int width, int height) override;

private:
    void addedToStageHandler(Event& event);
    void onKey(KeyboardEvent& event);
    void textFieldRenderHandler(Event& event);
    void scrollToTop();

    QScrollArea* m_scroller = nullptr;
    QWidget* m_commentContainer = nullptr;
    SkinnableButton* m_closeButton = nullptr;
    QPointer<Stage> m_keyStage;

    QString _comment;
    bool _commentChanged = false;
    CommentTextField* _commentTextField = nullptr;
    int _numLines = 0;
};

} // namespace lumeth
