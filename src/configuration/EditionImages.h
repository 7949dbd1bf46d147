#pragma once

#include <QString>

namespace lumeth {

// The edition's own bitmaps (Qt resource paths, rendered at build time from the masters in
// configuration/assets/). The edition constants hand them out under the same names.
class EditionImages final {
public:
    EditionImages() = delete;

    static inline const QString BANNER_480X80 = QStringLiteral(":/lumeth/edition/banner_480x80.png");
    static inline const QString BANNER_600X60 = QStringLiteral(":/lumeth/edition/banner_600x60.png");
    static inline const QString BANNER_640X120 = QStringLiteral(":/lumeth/edition/banner_640x120.png");
    static inline const QString BANNER_800X60 = QStringLiteral(":/lumeth/edition/banner_800x60.png");

    // The 240 logo also serves 160 phones that are not small old ones.
    static inline const QString LOGO_LOGIN_160_OLD =
        QStringLiteral(":/lumeth/edition/160/logo_login_old.png");
    static inline const QString LOGO_LOGIN_240 = QStringLiteral(":/lumeth/edition/240/logo_login.png");
    static inline const QString LOGO_LOGIN_320 = QStringLiteral(":/lumeth/edition/320/logo_login.png");
    static inline const QString LOGO_LOGIN_480 = QStringLiteral(":/lumeth/edition/480/logo_login.png");

    static inline const QString HOME_BTN_UPSKIN_160 =
        QStringLiteral(":/lumeth/edition/160/home_btn_upskin.png");
    static inline const QString HOME_BTN_UPSKIN_240 =
        QStringLiteral(":/lumeth/edition/240/home_btn_upskin.png");
    static inline const QString HOME_BTN_UPSKIN_320 =
        QStringLiteral(":/lumeth/edition/320/home_btn_upskin.png");
    static inline const QString HOME_BTN_UPSKIN_480 =
        QStringLiteral(":/lumeth/edition/480/home_btn_upskin.png");

    static inline const QString HOME_BTN_DOWNSKIN_160 =
        QStringLiteral(":/lumeth/edition/160/home_btn_downskin.png");
    static inline const QString HOME_BTN_DOWNSKIN_240 =
        QStringLiteral(":/lumeth/edition/240/home_btn_downskin.png");
    static inline const QString HOME_BTN_DOWNSKIN_320 =
        QStringLiteral(":/lumeth/edition/320/home_btn_downskin.png");
    static inline const QString HOME_BTN_DOWNSKIN_480 =
        QStringLiteral(":/lumeth/edition/480/home_btn_downskin.png");

    static inline const QString ICON_DRUVEL_HEADER_160 =
        QStringLiteral(":/lumeth/edition/160/icon_druvel_header.png");
    static inline const QString ICON_DRUVEL_HEADER_240 =
        QStringLiteral(":/lumeth/edition/240/icon_druvel_header.png");
    static inline const QString ICON_DRUVEL_HEADER_320 =
        QStringLiteral(":/lumeth/edition/320/icon_druvel_header.png");
    static inline const QString ICON_DRUVEL_HEADER_480 =
        QStringLiteral(":/lumeth/edition/480/icon_druvel_header.png");
};

} // namespace lumeth
