/*
 * Holds the resource paths of the interface bitmaps as shared string constants, with no lookup or
 * fallback of its own. A handle's name is the file name in capitals followed by the density class,
 * and the class is also the folder in the path. Code picks a handle for its density and passes the
 * path on, for instance to a skin's border or to BorderImageMargins, which finds margins by that
 * same string. The sets of classes differ between groups, so check a group's handles before
 * writing a switch over densities.
 */
#pragma once

#include <QString>

namespace lumeth {

// The interface bitmaps, one handle per image and density class it is drawn for (a Qt resource
// path, rendered at build time from src/skin/assets/images.csv). Not every image exists in every
// class: a name and class missing here has no bitmap, and its user decides what to show there.
class ImageAssets final {
public:
    // The class serves only as a scope for the names. Its members are static, so they are used as
    // ImageAssets::HEADER_BKG_160 without an object.
    ImageAssets() = delete;

    // This group covers all four classes: 160, 240, 320 and 480. The number in the name and the
    // folder in the path have to agree. The compiler checks neither the folder nor the file, so a
    // wrong one still builds and shows up only when the image is read.
    static inline const QString HEADER_BKG_160 = QStringLiteral(":/lumeth/images/160/header_bkg.png");
    static inline const QString HEADER_BKG_240 = QStringLiteral(":/lumeth/images/240/header_bkg.png");
    static inline const QString HEADER_BKG_320 = QStringLiteral(":/lumeth/images/320/header_bkg.png");
    static inline const QString HEADER_BKG_480 = QStringLiteral(":/lumeth/images/480/header_bkg.png");

    // QStringLiteral puts the characters into the program's data at compile time, and copies of a
    // QString share them, so handing these constants around by value allocates nothing for the
    // text.
    static inline const QString HEADER_TIMER_BKG_160 =
        QStringLiteral(":/lumeth/images/160/header_timer_bkg.png");
    static inline const QString HEADER_TIMER_BKG_240 =
        QStringLiteral(":/lumeth/images/240/header_timer_bkg.png");
    static inline const QString HEADER_TIMER_BKG_320 =
        QStringLiteral(":/lumeth/images/320/header_timer_bkg.png");
    static inline const QString HEADER_TIMER_BKG_480 =
        QStringLiteral(":/lumeth/images/480/header_timer_bkg.png");

    // The up and down images of this button exist for the same four classes, so code that has
    // picked an up image for a density can rely on a down image for it. Keep the two lists in step
    // when adding or removing a class.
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

    // BorderImageMargins compares the whole path, including case and folder, so each class of an
    // image needs its own row in the margin table. Renaming a path here without changing its row
    // gives the image no margins, and it then stretches as a whole.
    static inline const QString ACTIONBAR_BKG_160 = QStringLiteral(":/lumeth/images/160/actionbar_bkg.png");
    static inline const QString ACTIONBAR_BKG_240 = QStringLiteral(":/lumeth/images/240/actionbar_bkg.png");
    static inline const QString ACTIONBAR_BKG_320 = QStringLiteral(":/lumeth/images/320/actionbar_bkg.png");
    static inline const QString ACTIONBAR_BKG_480 = QStringLiteral(":/lumeth/images/480/actionbar_bkg.png");

    // This button has an up and a down image but no emphasized one, unlike the NEXT_BTN and
    // MIDDLE_BTN groups below. Code that treats the three alike has to allow for that.
    static inline const QString PREV_BTN_UPSKIN_160 =
        QStringLiteral(":/lumeth/images/160/prev_btn_upskin.png");
    static inline const QString PREV_BTN_UPSKIN_240 =
        QStringLiteral(":/lumeth/images/240/prev_btn_upskin.png");
    static inline const QString PREV_BTN_UPSKIN_320 =
        QStringLiteral(":/lumeth/images/320/prev_btn_upskin.png");
    static inline const QString PREV_BTN_UPSKIN_480 =
        QStringLiteral(":/lumeth/images/480/prev_btn_upskin.png");

    // The same four classes as the up image, so switching between the two at one density finds a
    // bitmap each time.
    static inline const QString PREV_BTN_DOWNSKIN_160 =
        QStringLiteral(":/lumeth/images/160/prev_btn_downskin.png");
    static inline const QString PREV_BTN_DOWNSKIN_240 =
        QStringLiteral(":/lumeth/images/240/prev_btn_downskin.png");
    static inline const QString PREV_BTN_DOWNSKIN_320 =
        QStringLiteral(":/lumeth/images/320/prev_btn_downskin.png");
    static inline const QString PREV_BTN_DOWNSKIN_480 =
        QStringLiteral(":/lumeth/images/480/prev_btn_downskin.png");

    // The plain up image; NEXT_BTN_EMPHASIZED_UPSKIN is its alternative, with the same four
    // classes, so the choice between them does not depend on the density.
    static inline const QString NEXT_BTN_UPSKIN_160 =
        QStringLiteral(":/lumeth/images/160/next_btn_upskin.png");
    static inline const QString NEXT_BTN_UPSKIN_240 =
        QStringLiteral(":/lumeth/images/240/next_btn_upskin.png");
    static inline const QString NEXT_BTN_UPSKIN_320 =
        QStringLiteral(":/lumeth/images/320/next_btn_upskin.png");
    static inline const QString NEXT_BTN_UPSKIN_480 =
        QStringLiteral(":/lumeth/images/480/next_btn_upskin.png");

    // The only down image of this button. No emphasized down image exists, so an emphasized button
    // has to use this one or something else while pressed.
    static inline const QString NEXT_BTN_DOWNSKIN_160 =
        QStringLiteral(":/lumeth/images/160/next_btn_downskin.png");
    static inline const QString NEXT_BTN_DOWNSKIN_240 =
        QStringLiteral(":/lumeth/images/240/next_btn_downskin.png");
    static inline const QString NEXT_BTN_DOWNSKIN_320 =
        QStringLiteral(":/lumeth/images/320/next_btn_downskin.png");
    static inline const QString NEXT_BTN_DOWNSKIN_480 =
        QStringLiteral(":/lumeth/images/480/next_btn_downskin.png");

    static inline const QString NEXT_BTN_EMPHASIZED_UPSKIN_160 =
        QStringLiteral(":/lumeth/images/160/next_btn_emphasized_upskin.png");
    static inline const QString NEXT_BTN_EMPHASIZED_UPSKIN_240 =
        QStringLiteral(":/lumeth/images/240/next_btn_emphasized_upskin.png");
    static inline const QString NEXT_BTN_EMPHASIZED_UPSKIN_320 =
        QStringLiteral(":/lumeth/images/320/next_btn_emphasized_upskin.png");
    static inline const QString NEXT_BTN_EMPHASIZED_UPSKIN_480 =
        QStringLiteral(":/lumeth/images/480/next_btn_emphasized_upskin.png");

    // The MIDDLE_BTN groups mirror the NEXT_BTN ones: up, down and emphasized up, each in four
    // classes. A skin written for one set can serve the other by swapping the handles.
    static inline const QString MIDDLE_BTN_UPSKIN_160 =
        QStringLiteral(":/lumeth/images/160/middle_btn_upskin.png");
    static inline const QString MIDDLE_BTN_UPSKIN_240 =
        QStringLiteral(":/lumeth/images/240/middle_btn_upskin.png");
    static inline const QString MIDDLE_BTN_UPSKIN_320 =
        QStringLiteral(":/lumeth/images/320/middle_btn_upskin.png");
    static inline const QString MIDDLE_BTN_UPSKIN_480 =
        QStringLiteral(":/lumeth/images/480/middle_btn_upskin.png");

    static inline const QString MIDDLE_BTN_DOWNSKIN_160 =
        QStringLiteral(":/lumeth/images/160/middle_btn_downskin.png");
    static inline const QString MIDDLE_BTN_DOWNSKIN_240 =
        QStringLiteral(":/lumeth/images/240/middle_btn_downskin.png");
    static inline const QString MIDDLE_BTN_DOWNSKIN_320 =
        QStringLiteral(":/lumeth/images/320/middle_btn_downskin.png");
    static inline const QString MIDDLE_BTN_DOWNSKIN_480 =
        QStringLiteral(":/lumeth/images/480/middle_btn_downskin.png");

    // As with NEXT_BTN, emphasis changes only the up image; there is no emphasized counterpart of
    // MIDDLE_BTN_DOWNSKIN.
    static inline const QString MIDDLE_BTN_EMPHASIZED_UPSKIN_160 =
        QStringLiteral(":/lumeth/images/160/middle_btn_emphasized_upskin.png");
    static inline const QString MIDDLE_BTN_EMPHASIZED_UPSKIN_240 =
        QStringLiteral(":/lumeth/images/240/middle_btn_emphasized_upskin.png");
    static inline const QString MIDDLE_BTN_EMPHASIZED_UPSKIN_320 =
        QStringLiteral(":/lumeth/images/320/middle_btn_emphasized_upskin.png");
    static inline const QString MIDDLE_BTN_EMPHASIZED_UPSKIN_480 =
        QStringLiteral(":/lumeth/images/480/middle_btn_emphasized_upskin.png");

    // The ACTION_BTN groups stop at class 240. Naming a 320 or 480 handle fails to compile,
    // whereas a path put together from a density number at run time would fail only when the image
    // is read.
    static inline const QString ACTION_BTN_UPSKIN_160 =
        QStringLiteral(":/lumeth/images/160/action_btn_upskin.png");
    static inline const QString ACTION_BTN_UPSKIN_240 =
        QStringLiteral(":/lumeth/images/240/action_btn_upskin.png");

    static inline const QString ACTION_BTN_DOWNSKIN_160 =
        QStringLiteral(":/lumeth/images/160/action_btn_downskin.png");
    static inline const QString ACTION_BTN_DOWNSKIN_240 =
        QStringLiteral(":/lumeth/images/240/action_btn_downskin.png");

    // Emphasized up covers 160 and 240, like the plain up and down images of this button, so both
    // classes have the full set of three.
    static inline const QString ACTION_BTN_EMPHASIZED_UPSKIN_160 =
        QStringLiteral(":/lumeth/images/160/action_btn_emphasized_upskin.png");
    static inline const QString ACTION_BTN_EMPHASIZED_UPSKIN_240 =
        QStringLiteral(":/lumeth/images/240/action_btn_emphasized_upskin.png");

    // One image per class, with no variants for states, which fits TextInputSkin showing the same
    // border in each state. That skin also has paddings for 320 and 480, but there is no bitmap
    // for them here, so a skin at those densities needs another source for its border.
    static inline const QString TEXTINPUT_UPSKIN_160 =
        QStringLiteral(":/lumeth/images/160/textinput_upskin.png");
    static inline const QString TEXTINPUT_UPSKIN_240 =
        QStringLiteral(":/lumeth/images/240/textinput_upskin.png");

    // The box and its symbol are separate images, each with an up and a down version for 160 and
    // 240. Any pairing of box and symbol is therefore available at both classes: four pairs from
    // four images per class.
    static inline const QString CHECKBOX_UPSKIN_160 =
        QStringLiteral(":/lumeth/images/160/checkbox_upskin.png");
    static inline const QString CHECKBOX_UPSKIN_240 =
        QStringLiteral(":/lumeth/images/240/checkbox_upskin.png");

    static inline const QString CHECKBOX_DOWNSKIN_160 =
        QStringLiteral(":/lumeth/images/160/checkbox_downskin.png");
    static inline const QString CHECKBOX_DOWNSKIN_240 =
        QStringLiteral(":/lumeth/images/240/checkbox_downskin.png");

    // CHECKBOXSYMBOL is written as one word in both the handle and the file name; a path spelled
    // "checkbox_symbol" would match nothing here.
    static inline const QString CHECKBOXSYMBOL_UPSKIN_160 =
        QStringLiteral(":/lumeth/images/160/checkboxsymbol_upskin.png");
    static inline const QString CHECKBOXSYMBOL_UPSKIN_240 =
        QStringLiteral(":/lumeth/images/240/checkboxsymbol_upskin.png");

    static inline const QString CHECKBOXSYMBOL_DOWNSKIN_160 =
        QStringLiteral(":/lumeth/images/160/checkboxsymbol_downskin.png");
    static inline const QString CHECKBOXSYMBOL_DOWNSKIN_240 =
        QStringLiteral(":/lumeth/images/240/checkboxsymbol_downskin.png");

    // The normal, good and bad versions cover the same three classes, 160, 240 and 320, so
    // changing from one to another at a given density does not run out of images. Class 480 is
    // absent from all three.
    static inline const QString REVISION_RESPONSE_BKG_NORMAL_160 =
        QStringLiteral(":/lumeth/images/160/revision_response_bkg_normal.png");
    static inline const QString REVISION_RESPONSE_BKG_NORMAL_240 =
        QStringLiteral(":/lumeth/images/240/revision_response_bkg_normal.png");
    static inline const QString REVISION_RESPONSE_BKG_NORMAL_320 =
        QStringLiteral(":/lumeth/images/320/revision_response_bkg_normal.png");

    static inline const QString REVISION_RESPONSE_BKG_GOOD_160 =
        QStringLiteral(":/lumeth/images/160/revision_response_bkg_good.png");
    static inline const QString REVISION_RESPONSE_BKG_GOOD_240 =
        QStringLiteral(":/lumeth/images/240/revision_response_bkg_good.png");
    static inline const QString REVISION_RESPONSE_BKG_GOOD_320 =
        QStringLiteral(":/lumeth/images/320/revision_response_bkg_good.png");

    static inline const QString REVISION_RESPONSE_BKG_BAD_160 =
        QStringLiteral(":/lumeth/images/160/revision_response_bkg_bad.png");
    static inline const QString REVISION_RESPONSE_BKG_BAD_240 =
        QStringLiteral(":/lumeth/images/240/revision_response_bkg_bad.png");
    static inline const QString REVISION_RESPONSE_BKG_BAD_320 =
        QStringLiteral(":/lumeth/images/320/revision_response_bkg_bad.png");

    // Not to be confused with REVISION_RESPONSE_BKG_NORMAL, whose file name ends in the same
    // words. A text search for "response_bkg_normal" finds both, so replace by the full path. This
    // pair is normal and selected, and it lacks the 320 class that the revision images have.
    static inline const QString RESPONSE_BKG_NORMAL_160 =
        QStringLiteral(":/lumeth/images/160/response_bkg_normal.png");
    static inline const QString RESPONSE_BKG_NORMAL_240 =
        QStringLiteral(":/lumeth/images/240/response_bkg_normal.png");

    static inline const QString RESPONSE_BKG_SELECTED_160 =
        QStringLiteral(":/lumeth/images/160/response_bkg_selected.png");
    static inline const QString RESPONSE_BKG_SELECTED_240 =
        QStringLiteral(":/lumeth/images/240/response_bkg_selected.png");

    // Class 160 has two images for this background. The class number alone does not settle which
    // to use, so the caller needs a further test to choose the old one.
    static inline const QString QUESTION_BKG_160 = QStringLiteral(":/lumeth/images/160/question_bkg.png");
    // For small old phones.
    static inline const QString QUESTION_BKG_160_OLD =
        QStringLiteral(":/lumeth/images/160/question_bkg_old.png");
    // From here up to 480 each class has a single image; the old variant exists for 160 only.
    static inline const QString QUESTION_BKG_240 = QStringLiteral(":/lumeth/images/240/question_bkg.png");
    static inline const QString QUESTION_BKG_320 = QStringLiteral(":/lumeth/images/320/question_bkg.png");
    static inline const QString QUESTION_BKG_480 = QStringLiteral(":/lumeth/images/480/question_bkg.png");

    // The three difficulty icons share the classes 160 and 240, so a level can be mapped to its
    // icon in the same way at either density, and a missing class is missing for all three levels.
    static inline const QString ICON_LOW_DIFFICULTY_160 =
        QStringLiteral(":/lumeth/images/160/icon_low_difficulty.png");
    static inline const QString ICON_LOW_DIFFICULTY_240 =
        QStringLiteral(":/lumeth/images/240/icon_low_difficulty.png");

    static inline const QString ICON_MEDIUM_DIFFICULTY_160 =
        QStringLiteral(":/lumeth/images/160/icon_medium_difficulty.png");
    static inline const QString ICON_MEDIUM_DIFFICULTY_240 =
        QStringLiteral(":/lumeth/images/240/icon_medium_difficulty.png");

    static inline const QString ICON_HIGH_DIFFICULTY_160 =
        QStringLiteral(":/lumeth/images/160/icon_high_difficulty.png");
    static inline const QString ICON_HIGH_DIFFICULTY_240 =
        QStringLiteral(":/lumeth/images/240/icon_high_difficulty.png");

    // Covers all four classes, as does LOGIN_FOOTER below, so code that uses the two together can
    // pick both with one switch over the density.
    static inline const QString WELCOME_BKG_160 = QStringLiteral(":/lumeth/images/160/welcome_bkg.png");
    static inline const QString WELCOME_BKG_240 = QStringLiteral(":/lumeth/images/240/welcome_bkg.png");
    static inline const QString WELCOME_BKG_320 = QStringLiteral(":/lumeth/images/320/welcome_bkg.png");
    static inline const QString WELCOME_BKG_480 = QStringLiteral(":/lumeth/images/480/welcome_bkg.png");

    static inline const QString LOGIN_FOOTER_160 = QStringLiteral(":/lumeth/images/160/login_footer.png");
    static inline const QString LOGIN_FOOTER_240 = QStringLiteral(":/lumeth/images/240/login_footer.png");
    static inline const QString LOGIN_FOOTER_320 = QStringLiteral(":/lumeth/images/320/login_footer.png");
    static inline const QString LOGIN_FOOTER_480 = QStringLiteral(":/lumeth/images/480/login_footer.png");

    // The info, comment, image, bullet and settings icons each come in 160, 240 and 320, with none
    // for 480. One rule for what to show at 480 can serve all five.
    static inline const QString ICON_INFO_160 = QStringLiteral(":/lumeth/images/160/icon_info.png");
    static inline const QString ICON_INFO_240 = QStringLiteral(":/lumeth/images/240/icon_info.png");
    static inline const QString ICON_INFO_320 = QStringLiteral(":/lumeth/images/320/icon_info.png");

    static inline const QString ICON_COMMENT_160 = QStringLiteral(":/lumeth/images/160/icon_comment.png");
    static inline const QString ICON_COMMENT_240 = QStringLiteral(":/lumeth/images/240/icon_comment.png");
    static inline const QString ICON_COMMENT_320 = QStringLiteral(":/lumeth/images/320/icon_comment.png");

    static inline const QString ICON_IMAGE_160 = QStringLiteral(":/lumeth/images/160/icon_image.png");
    static inline const QString ICON_IMAGE_240 = QStringLiteral(":/lumeth/images/240/icon_image.png");
    static inline const QString ICON_IMAGE_320 = QStringLiteral(":/lumeth/images/320/icon_image.png");

    static inline const QString ICON_BULLET_160 = QStringLiteral(":/lumeth/images/160/icon_bullet.png");
    static inline const QString ICON_BULLET_240 = QStringLiteral(":/lumeth/images/240/icon_bullet.png");
    static inline const QString ICON_BULLET_320 = QStringLiteral(":/lumeth/images/320/icon_bullet.png");

    static inline const QString ICON_SETTINGS_160 = QStringLiteral(":/lumeth/images/160/icon_settings.png");
    static inline const QString ICON_SETTINGS_240 = QStringLiteral(":/lumeth/images/240/icon_settings.png");
    static inline const QString ICON_SETTINGS_320 = QStringLiteral(":/lumeth/images/320/icon_settings.png");

    // The background is named RESULTS_CHART while the bars below are RESULT_CHART, in the handles
    // and in the file names alike. Searching for one spelling misses the other.
    static inline const QString RESULTS_CHART_BKG_160 =
        QStringLiteral(":/lumeth/images/160/results_chart_bkg.png");
    static inline const QString RESULTS_CHART_BKG_240 =
        QStringLiteral(":/lumeth/images/240/results_chart_bkg.png");
    static inline const QString RESULTS_CHART_BKG_320 =
        QStringLiteral(":/lumeth/images/320/results_chart_bkg.png");
    static inline const QString RESULTS_CHART_BKG_480 =
        QStringLiteral(":/lumeth/images/480/results_chart_bkg.png");

    // The green, red and white bars and the chart background all exist for the same four classes,
    // so a chart can take its images from one class throughout. Mixing classes would combine
    // bitmaps drawn for different densities.
    static inline const QString RESULT_CHART_GREEN_BAR_160 =
        QStringLiteral(":/lumeth/images/160/result_chart_green_bar.png");
    static inline const QString RESULT_CHART_GREEN_BAR_240 =
        QStringLiteral(":/lumeth/images/240/result_chart_green_bar.png");
    static inline const QString RESULT_CHART_GREEN_BAR_320 =
        QStringLiteral(":/lumeth/images/320/result_chart_green_bar.png");
    static inline const QString RESULT_CHART_GREEN_BAR_480 =
        QStringLiteral(":/lumeth/images/480/result_chart_green_bar.png");

    static inline const QString RESULT_CHART_RED_BAR_160 =
        QStringLiteral(":/lumeth/images/160/result_chart_red_bar.png");
    static inline const QString RESULT_CHART_RED_BAR_240 =
        QStringLiteral(":/lumeth/images/240/result_chart_red_bar.png");
    static inline const QString RESULT_CHART_RED_BAR_320 =
        QStringLiteral(":/lumeth/images/320/result_chart_red_bar.png");
    static inline const QString RESULT_CHART_RED_BAR_480 =
        QStringLiteral(":/lumeth/images/480/result_chart_red_bar.png");

    static inline const QString RESULT_CHART_WHITE_BAR_160 =
        QStringLiteral(":/lumeth/images/160/result_chart_white_bar.png");
    static inline const QString RESULT_CHART_WHITE_BAR_240 =
        QStringLiteral(":/lumeth/images/240/result_chart_white_bar.png");
    static inline const QString RESULT_CHART_WHITE_BAR_320 =
        QStringLiteral(":/lumeth/images/320/result_chart_white_bar.png");
    static inline const QString RESULT_CHART_WHITE_BAR_480 =
        QStringLiteral(":/lumeth/images/480/result_chart_white_bar.png");

    // Only 160 and 240 here, although the chart images above reach 480. Code that draws both at
    // 320 or 480 has a chart bitmap but none for this background.
    static inline const QString RESULT_NUMBER_BKG_160 =
        QStringLiteral(":/lumeth/images/160/result_number_bkg.png");
    static inline const QString RESULT_NUMBER_BKG_240 =
        QStringLiteral(":/lumeth/images/240/result_number_bkg.png");

    // The good, bad and skipped icons go up to 480, unlike the other ICON_ groups: the difficulty
    // icons end at 240 and the info to settings icons at 320. A density switch copied from those
    // groups would leave out classes that exist here.
    static inline const QString ICON_RESPONSE_GOOD_160 =
        QStringLiteral(":/lumeth/images/160/icon_response_good.png");
    static inline const QString ICON_RESPONSE_GOOD_240 =
        QStringLiteral(":/lumeth/images/240/icon_response_good.png");
    static inline const QString ICON_RESPONSE_GOOD_320 =
        QStringLiteral(":/lumeth/images/320/icon_response_good.png");
    static inline const QString ICON_RESPONSE_GOOD_480 =
        QStringLiteral(":/lumeth/images/480/icon_response_good.png");

    static inline const QString ICON_RESPONSE_BAD_160 =
        QStringLiteral(":/lumeth/images/160/icon_response_bad.png");
    static inline const QString ICON_RESPONSE_BAD_240 =
        QStringLiteral(":/lumeth/images/240/icon_response_bad.png");
    static inline const QString ICON_RESPONSE_BAD_320 =
        QStringLiteral(":/lumeth/images/320/icon_response_bad.png");
    static inline const QString ICON_RESPONSE_BAD_480 =
        QStringLiteral(":/lumeth/images/480/icon_response_bad.png");

    // Keeps the same four classes as good and bad, so the three outcomes can share one choice of
    // density.
    static inline const QString ICON_RESPONSE_SKIPPED_160 =
        QStringLiteral(":/lumeth/images/160/icon_response_skipped.png");
    static inline const QString ICON_RESPONSE_SKIPPED_240 =
        QStringLiteral(":/lumeth/images/240/icon_response_skipped.png");
    static inline const QString ICON_RESPONSE_SKIPPED_320 =
        QStringLiteral(":/lumeth/images/320/icon_response_skipped.png");
    static inline const QString ICON_RESPONSE_SKIPPED_480 =
        QStringLiteral(":/lumeth/images/480/icon_response_skipped.png");
};

} // namespace lumeth
