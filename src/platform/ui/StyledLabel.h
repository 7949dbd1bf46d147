#pragma once

#include <QLabel>

namespace lumeth {

class StyleClient;

// A label whose font and colour come from its style name in the style sheet ("fontFamily",
// "fontSize", "fontWeight", "fontStyle", "color"), followed at every change of those styles.
// Plain text unless told otherwise; no word wrap unless set.
class StyledLabel : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StyledLabel)

public:
    explicit StyledLabel(const QString& styleName, QWidget* parent = nullptr, const QString& text = {});
    ~StyledLabel() override;

    [[nodiscard]] StyleClient& style() const { return *m_style; }
    void setStyleName(const QString& styleName);

    // The height heightForWidth(width) gives once the label shows text, the label left as it is.
    [[nodiscard]] int heightForText(const QString& text, int width) const;

private:
    void applyStyles();

    StyleClient* m_style;
};

} // namespace lumeth
