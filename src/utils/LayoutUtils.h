#pragma once

#include "platform/device/DensityChoice.h"
#include "platform/ui/images/DensityBitmapSource.h"

#include <QString>
#include <QtGlobal>

namespace lumeth {

class ISpecificConstants;

// Sizes, insets, positions, text lengths and per-density images for the screens, dialogs, bars and
// rows. Every answer is chosen on the device's density class as it is at the call (160, 320, 480, and
// 240 for any other class unless an operation says otherwise), many with a value of their own for
// small old phones. Lengths are device pixels.
class LayoutUtils final {
public:
    LayoutUtils() = delete;

    [[nodiscard]] static double getActionBarHeight();
    [[nodiscard]] static double getAlertHeaderHeight();
    [[nodiscard]] static double getIncompleteAlertWidth();
    [[nodiscard]] static double getSpinnerBoxSize();
    [[nodiscard]] static double getHomeBtnWidth();
    [[nodiscard]] static double getHomeBtnHeight();
    [[nodiscard]] static double getHeaderPaddingLeft();
    [[nodiscard]] static double getOptionsBtnSize();
    [[nodiscard]] static double getLoginHPaddings();
    [[nodiscard]] static double getLoginVPaddings();
    [[nodiscard]] static double getCalloutListItemHeight();
    [[nodiscard]] static double getQuestionExamSessionLbX();
    [[nodiscard]] static double getQuestionHeaderTxtY();
    [[nodiscard]] static double getQuestionQuestionTxtY(double n = 0);
    [[nodiscard]] static double getQuestionSubjectLbX(double n = 0);
    [[nodiscard]] static double getQuestionPaddingBottom();
    [[nodiscard]] static double getQuestionExtraPaddingBottom();
    [[nodiscard]] static double getResponseItemHeight();
    [[nodiscard]] static double getResultSummaryWidth();
    [[nodiscard]] static double getChartPadding();
    [[nodiscard]] static double getDetailRendererHeight();

    // Resource paths of the header's options button images for the device's class.
    [[nodiscard]] static QString getOptionsBtnUpSkin();
    [[nodiscard]] static QString getOptionsBtnDownSkin();

    // The image choice rule of the per-class images (the edition's home button and header icon): the
    // 160, 320 and 480 images in their classes, the 240 image in any other.
    template <typename T>
    [[nodiscard]] static T ofDensityClass(const T& at160, const T& at240, const T& at320, const T& at480);

    // The edition's home button images and header icon for the device's class.
    [[nodiscard]] static QString getHomeBtnUpSkin(const ISpecificConstants& constants);
    [[nodiscard]] static QString getHomeBtnDownSkin(const ISpecificConstants& constants);
    [[nodiscard]] static QString getDruvelHeaderIcon(const ISpecificConstants& constants);

    // Scales a length designed for the 240 class.
    [[nodiscard]] static double adjustToCurrentDPI(double v);
    [[nodiscard]] static double getStartBtnWidth(double w);
    [[nodiscard]] static double getCustomizeBtnPercentWidth(double w);
    [[nodiscard]] static double getCalloutListHeight(unsigned n);
    [[nodiscard]] static double getSubjectListRendererHeight(double h);
    [[nodiscard]] static unsigned getDetailStatementLenght(double w);
    // Font size of the header's clock for a clock text of `length` characters.
    [[nodiscard]] static double getTimeTextSize(qsizetype length);
    [[nodiscard]] static double getSubjectWidth(double w);

    // The advertising banner for a stage of width w: which of the edition's four banners, and the
    // density slot (the device's class, 240 for any other) that a per-density source shows it in.
    enum class Banner { Banner480x80, Banner600x60, Banner640x120, Banner800x60 };
    struct BannerChoice {
        int slot;
        Banner banner;
        friend bool operator==(const BannerChoice&, const BannerChoice&) = default;
    };
    [[nodiscard]] static BannerChoice chooseBanner(double w);
    // The edition's banner image that chooseBanner(w) names.
    [[nodiscard]] static QString getBannerImage(double w, const ISpecificConstants& constants);
    // A new per-density source with only the chosen slot filled with the chosen banner.
    [[nodiscard]] static DensityBitmapSource getBannerClass(double w, const ISpecificConstants& constants);

private:
    [[nodiscard]] static int densityClass();
};

template <typename T>
T LayoutUtils::ofDensityClass(const T& at160, const T& at240, const T& at320, const T& at480) {
    return byDensityClass(at160, at240, at320, at480);
}

} // namespace lumeth
