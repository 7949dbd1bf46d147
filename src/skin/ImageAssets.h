#pragma once

#include <QString>

namespace lumeth {

// The interface bitmaps, one constant per image and density class; each holds the Qt resource path of
// its PNG. Only the constants the device adaptation and the layout metrics use are declared here.
class ImageAssets final {
public:
    ImageAssets() = delete;

    static inline const QString OPTIONS_BTN_UPSKIN_160 =
        QStringLiteral(":/lumeth/images/160/options_btn_upskin.png");
    static inline const QString OPTIONS_BTN_UPSKIN_240 =
        QStringLiteral(":/lumeth/images/240/options_btn_upskin.png");
    static inline const QString OPTIONS_BTN_UPSKIN_320 =
        QStringLiteral(":/lumeth/images/320/options_btn_upskin.png");
    static inline const QString OPTIONS_BTN_UPSKIN_480 =
        QStringLiteral(":/lumeth/images/480/options_btn_upskin.png");
    static inline const QString OPTIONS_BTN_DOWNSKIN_160 =
        QStringLiteral(":/lumeth/images/160/options_btn_downskin.png");
    static inline const QString OPTIONS_BTN_DOWNSKIN_240 =
        QStringLiteral(":/lumeth/images/240/options_btn_downskin.png");
    static inline const QString OPTIONS_BTN_DOWNSKIN_320 =
        QStringLiteral(":/lumeth/images/320/options_btn_downskin.png");
    static inline const QString OPTIONS_BTN_DOWNSKIN_480 =
        QStringLiteral(":/lumeth/images/480/options_btn_downskin.png");

    static inline const QString RESPONSE_BKG_NORMAL_160 =
        QStringLiteral(":/lumeth/images/160/response_bkg_normal.png");
    static inline const QString RESPONSE_BKG_NORMAL_240 =
        QStringLiteral(":/lumeth/images/240/response_bkg_normal.png");
    static inline const QString RESPONSE_BKG_SELECTED_160 =
        QStringLiteral(":/lumeth/images/160/response_bkg_selected.png");
    static inline const QString RESPONSE_BKG_SELECTED_240 =
        QStringLiteral(":/lumeth/images/240/response_bkg_selected.png");

    static inline const QString ICON_LOW_DIFFICULTY_240 =
        QStringLiteral(":/lumeth/images/240/icon_low_difficulty.png");
    static inline const QString ICON_MEDIUM_DIFFICULTY_240 =
        QStringLiteral(":/lumeth/images/240/icon_medium_difficulty.png");
    static inline const QString ICON_HIGH_DIFFICULTY_240 =
        QStringLiteral(":/lumeth/images/240/icon_high_difficulty.png");
    static inline const QString ICON_COMMENT_240 = QStringLiteral(":/lumeth/images/240/icon_comment.png");
};

} // namespace lumeth
