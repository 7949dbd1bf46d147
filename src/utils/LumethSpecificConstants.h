/*
 * Supplies one edition's answers to the ISpecificConstants interface, so that screens and layout
 * code can work through the interface without naming an edition. The object holds two values, the
 * service base address and the list of question counts, both set in the constructor and changed by
 * no method here. Bitmap paths are forwarded from EditionImages, and the service addresses are put
 * together from the base on each call.
 */
#pragma once

#include "configuration/EditionImages.h"
#include "utils/ISpecificConstants.h"

namespace lumeth {

// This edition's constants. The account and question services share one base address: the one
// compiled in, or another one given to the constructor (tests point it at their own server).
class LumethSpecificConstants : public ISpecificConstants {
public:
    LumethSpecificConstants();
    // Explicit, so that a plain QString is never turned into a set of constants by accident.
    explicit LumethSpecificConstants(const QString& serviceBaseUrl);

    // Returns a reference to the member, valid for as long as this object lives. A caller that
    // needs a list it may change or keep longer must copy the items, as
    // ConfigView::applyConstants() does.
    [[nodiscard]] const ObservableList<double>& NUM_QUESTIONS() const override { return m_numQuestions; }
    [[nodiscard]] double DEFAULT_NUM_QUESTIONS() const override;
    [[nodiscard]] QString BANNER_URL() const override;
    [[nodiscard]] QString SITE_URL() const override;
    // Follows the base address given at construction, like the two question addresses; the banner
    // and site addresses do not depend on it.
    [[nodiscard]] QString LOGIN_SERVICE_URL() const override;
    [[nodiscard]] QString QUESTIONS_SERVICE_URL() const override;
    [[nodiscard]] QString QUESTIONS_ALUMNS_SERVICE_URL() const override;
    [[nodiscard]] QString PROPERTIES() const override;
    [[nodiscard]] bool IS_LOGIN_ENABLED() const override;

    // The edition's bitmaps, as EditionImages holds them.
    [[nodiscard]] QString BANNER_480X80() const override { return EditionImages::BANNER_480X80; }
    [[nodiscard]] QString BANNER_600X60() const override { return EditionImages::BANNER_600X60; }
    [[nodiscard]] QString BANNER_640X120() const override { return EditionImages::BANNER_640X120; }
    [[nodiscard]] QString BANNER_800X60() const override { return EditionImages::BANNER_800X60; }
    // For old phones alone. The interface has no logo for other 160 devices, which use the 240
    // one.
    [[nodiscard]] QString LOGO_LOGIN_160_OLD() const override { return EditionImages::LOGO_LOGIN_160_OLD; }
    [[nodiscard]] QString LOGO_LOGIN_240() const override { return EditionImages::LOGO_LOGIN_240; }
    [[nodiscard]] QString LOGO_LOGIN_320() const override { return EditionImages::LOGO_LOGIN_320; }
    [[nodiscard]] QString LOGO_LOGIN_480() const override { return EditionImages::LOGO_LOGIN_480; }
    [[nodiscard]] QString HOME_BTN_UPSKIN_160() const override { return EditionImages::HOME_BTN_UPSKIN_160; }
    [[nodiscard]] QString HOME_BTN_UPSKIN_240() const override { return EditionImages::HOME_BTN_UPSKIN_240; }
    [[nodiscard]] QString HOME_BTN_UPSKIN_320() const override { return EditionImages::HOME_BTN_UPSKIN_320; }
    [[nodiscard]] QString HOME_BTN_UPSKIN_480() const override { return EditionImages::HOME_BTN_UPSKIN_480; }
    // The pressed image of the same button: when the released image of a class changes, check this
    // one too, since LayoutUtils picks both by the same class rule.
    [[nodiscard]] QString HOME_BTN_DOWNSKIN_160() const override {
        return EditionImages::HOME_BTN_DOWNSKIN_160;
    }
    [[nodiscard]] QString HOME_BTN_DOWNSKIN_240() const override {
        return EditionImages::HOME_BTN_DOWNSKIN_240;
    }
    [[nodiscard]] QString HOME_BTN_DOWNSKIN_320() const override {
        return EditionImages::HOME_BTN_DOWNSKIN_320;
    }
    [[nodiscard]] QString HOME_BTN_DOWNSKIN_480() const override {
        return EditionImages::HOME_BTN_DOWNSKIN_480;
    }
    [[nodiscard]] QString ICON_DRUVEL_HEADER_160() const override {
        return EditionImages::ICON_DRUVEL_HEADER_160;
    }
    [[nodiscard]] QString ICON_DRUVEL_HEADER_240() const override {
        return EditionImages::ICON_DRUVEL_HEADER_240;
    }
    [[nodiscard]] QString ICON_DRUVEL_HEADER_320() const override {
        return EditionImages::ICON_DRUVEL_HEADER_320;
    }
    [[nodiscard]] QString ICON_DRUVEL_HEADER_480() const override {
        return EditionImages::ICON_DRUVEL_HEADER_480;
    }

private:
    // Without a slash at its end, because the paths added to it start with one.
    QString m_serviceBaseUrl;
    // In the order in which the counts are offered.
    ObservableList<double> m_numQuestions;
};

} // namespace lumeth
