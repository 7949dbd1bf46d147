#pragma once

#include "platform/collections/ObservableList.h"

#include <QString>
#include <QtGlobal>

namespace lumeth {

// The constants of one edition of the app: what it offers, where its services live and whether
// it signs students in, and its own bitmaps. They never change once made.
class ISpecificConstants {
public:
    virtual ~ISpecificConstants() = default;

    // The question counts that the set-up screen offers.
    [[nodiscard]] virtual const ObservableList<double>& NUM_QUESTIONS() const = 0;
    // The count of a new settings record.
    [[nodiscard]] virtual double DEFAULT_NUM_QUESTIONS() const = 0;
    // The page opened by a tap on the advertising bar.
    [[nodiscard]] virtual QString BANNER_URL() const = 0;
    // The maker's web site, opened by the login screen's link.
    [[nodiscard]] virtual QString SITE_URL() const = 0;
    // The account service.
    [[nodiscard]] virtual QString LOGIN_SERVICE_URL() const = 0;
    // The guest question path.
    [[nodiscard]] virtual QString QUESTIONS_SERVICE_URL() const = 0;
    // The signed-in question path, and the base of every picture request.
    [[nodiscard]] virtual QString QUESTIONS_ALUMNS_SERVICE_URL() const = 0;
    // The edition's key word.
    [[nodiscard]] virtual QString PROPERTIES() const = 0;
    // Whether the app starts on the login screen and signs in with stored credentials.
    [[nodiscard]] virtual bool IS_LOGIN_ENABLED() const = 0;

    // The edition's bitmaps (resource paths). The banners, at the sizes in their names, are chosen by
    // density class and stage width; the login logo for small old phones at 160 and for 240 (also
    // other 160 phones), 320 and 480; the header's home button, released and pressed, and its icon,
    // per density class.
    [[nodiscard]] virtual QString BANNER_480X80() const = 0;
    [[nodiscard]] virtual QString BANNER_600X60() const = 0;
    [[nodiscard]] virtual QString BANNER_640X120() const = 0;
    [[nodiscard]] virtual QString BANNER_800X60() const = 0;
    [[nodiscard]] virtual QString LOGO_LOGIN_160_OLD() const = 0;
    [[nodiscard]] virtual QString LOGO_LOGIN_240() const = 0;
    [[nodiscard]] virtual QString LOGO_LOGIN_320() const = 0;
    [[nodiscard]] virtual QString LOGO_LOGIN_480() const = 0;
    [[nodiscard]] virtual QString HOME_BTN_UPSKIN_160() const = 0;
    [[nodiscard]] virtual QString HOME_BTN_UPSKIN_240() const = 0;
    [[nodiscard]] virtual QString HOME_BTN_UPSKIN_320() const = 0;
    [[nodiscard]] virtual QString HOME_BTN_UPSKIN_480() const = 0;
    [[nodiscard]] virtual QString HOME_BTN_DOWNSKIN_160() const = 0;
    [[nodiscard]] virtual QString HOME_BTN_DOWNSKIN_240() const = 0;
    [[nodiscard]] virtual QString HOME_BTN_DOWNSKIN_320() const = 0;
    [[nodiscard]] virtual QString HOME_BTN_DOWNSKIN_480() const = 0;
    [[nodiscard]] virtual QString ICON_DRUVEL_HEADER_160() const = 0;
    [[nodiscard]] virtual QString ICON_DRUVEL_HEADER_240() const = 0;
    [[nodiscard]] virtual QString ICON_DRUVEL_HEADER_320() const = 0;
    [[nodiscard]] virtual QString ICON_DRUVEL_HEADER_480() const = 0;

protected:
    ISpecificConstants() = default;

private:
    Q_DISABLE_COPY_MOVE(ISpecificConstants)
};

} // namespace lumeth
