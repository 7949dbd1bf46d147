#pragma once

#include "platform/ui/images/DensityBitmapSource.h"
#include "view/renderers/PopOverItemRenderer.h"

namespace lumeth {

class BitmapImage;

// A row of the difficulty pop-over: the level's icon at x 25, centred vertically (48 x 14 at 160,
// 64 x 18 at every other class), behind the level's text in the app's bundle
// ("popOverIconListItemTxt"), which starts at the icon's width + 40. The row is as wide as its list.
class IconListItemRenderer final : public PopOverItemRenderer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IconListItemRenderer)

public:
    static constexpr char TYPE_SELECTOR[] = "IconListItemRenderer";
    static constexpr int ICON_X = 25;
    static constexpr int TEXT_GAP = 40;

    explicit IconListItemRenderer(QWidget* parent = nullptr);
    ~IconListItemRenderer() override;

    void setData(const QVariant& data) override;

    [[nodiscard]] BitmapImage* icon() const { return m_icon; }

    // The icon pictures of an entry: the 160 and 240 pictures of its level, the 240 one also in
    // the 320 slot, the 480 slot empty; any entry but low and medium is high.
    [[nodiscard]] static DensityBitmapSource iconSourceOf(const QString& entry);

protected:
    void createStyleableText() override;

private:
    BitmapImage* m_icon = nullptr;
};

} // namespace lumeth
