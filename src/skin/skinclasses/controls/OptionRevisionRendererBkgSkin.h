#pragma once

#include "platform/ui/images/DensityBitmapSource.h"
#include "platform/ui/skins/Skin.h"

namespace lumeth {

class BorderImage;

// The background of an answer option under revision: "normal", "correct" or "wrong", each a
// per-density bitmap (160, 240 and 320 slots; 480 is served from those) fitted to the row by
// 9-slice. Part: "image".
class OptionRevisionRendererBkgSkin final : public Skin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionRevisionRendererBkgSkin)

public:
    OptionRevisionRendererBkgSkin();
    ~OptionRevisionRendererBkgSkin() override;

    [[nodiscard]] BorderImage* image() const { return m_image; }
    [[nodiscard]] const DensityBitmapSource& normalSource() const { return m_normal; }
    [[nodiscard]] const DensityBitmapSource& correctSource() const { return m_correct; }
    [[nodiscard]] const DensityBitmapSource& wrongSource() const { return m_wrong; }

    [[nodiscard]] QSize measuredSize() const override;

protected:
    void createChildren() override;
    void applyState(const QString& state) override;
    void layoutContents(int width, int height) override;

private:
    BorderImage* m_image = nullptr;
    DensityBitmapSource m_normal;
    DensityBitmapSource m_correct;
    DensityBitmapSource m_wrong;
};

} // namespace lumeth
