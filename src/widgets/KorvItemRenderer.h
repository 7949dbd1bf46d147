#pragma once

#include "platform/ui/lists/ItemRenderer.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRectF>

#include <optional>

namespace lumeth {

class BitmapImageElement;
class StyleClient;

// One filled rectangle of a row's drawing: with a brush, or with a bitmap stretched over it.
struct RowFill {
    QRectF rect;
    QBrush brush;
    QPixmap pixmap;
};

// A light list row that draws its own background, its selection shading and its separator lines
// as fills of its own drawing (no child widgets). The fill colour comes from the styles
// "downColor", "selectionColor", "rollOverColor" and "alternatingItemColors" of its style name
// (type selector "KorvItemRenderer"). A state setter that gets the held value does nothing, and
// dragging never redraws. The row shows no label of its own.
class KorvItemRenderer : public ItemRenderer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KorvItemRenderer)

public:
    explicit KorvItemRenderer(QWidget* parent = nullptr);
    ~KorvItemRenderer() override;

    void setData(const QVariant& data) override;
    void setItemIndex(int index) override;
    void setSelected(bool selected) override;
    void setShowsCaret(bool showsCaret) override;
    void setDragging(bool dragging) override;
    // The label stays empty whatever the list hands over.
    void setLabel(const QString& label) override;

    [[nodiscard]] int applicationDPI() const;
    // The row shows the last item of its list.
    [[nodiscard]] bool isLastRow() const { return m_lastRow; }

    [[nodiscard]] StyleClient& styles() const { return *m_styles; }
    void setStyleName(const QString& styleName);

    // The drawing made at the last display update, back to front.
    [[nodiscard]] const QList<RowFill>& drawing() const { return m_drawing; }
    // The colour the row is known to be opaque in, none when it is not.
    [[nodiscard]] const std::optional<QColor>& opaqueBackground() const { return m_opaqueBackground; }

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void setDown(bool down) override;
    void setHovered(bool hovered) override;

    virtual void drawBackground(double width, double height);
    virtual void drawBorder(double width, double height);

    void updateDisplayList(int width, int height) override;
    void paintEvent(QPaintEvent* event) override;

    void clearDrawing();
    void fillRect(const QRectF& rect, const QBrush& brush);
    void drawPixmap(const QRectF& target, const QPixmap& pixmap);
    void setOpaqueBackground(const std::optional<QColor>& colour);

    // Placing children: a graphic element by its layout bounds, a component (which measures
    // itself) and any other widget by its geometry. Preferred widths are rounded to the nearest
    // whole number, heights up.
    void setElementPosition(QWidget* element, double x, double y);
    void setElementPosition(BitmapImageElement* element, double x, double y);
    void setElementSize(QWidget* element, double width, double height);
    void setElementSize(BitmapImageElement* element, double width, double height);
    [[nodiscard]] int getElementPreferredWidth(const QWidget* element) const;
    [[nodiscard]] int getElementPreferredWidth(const BitmapImageElement* element) const;
    [[nodiscard]] int getElementPreferredHeight(const QWidget* element) const;
    [[nodiscard]] int getElementPreferredHeight(const BitmapImageElement* element) const;

private:
    [[nodiscard]] std::optional<QColor> fillColour() const;

    StyleClient* m_styles;
    QList<RowFill> m_drawing;
    std::optional<QColor> m_opaqueBackground;
    bool m_lastRow = false;
};

} // namespace lumeth
