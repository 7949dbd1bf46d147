/*
 * Builds the application's style sheet in two steps: declareSheet writes every selector with its
 * design sizes, then install multiplies the font sizes and line heights by the factor scaleFor
 * gives for the density class. Colours and font families come from the constants at the top, so a
 * shared shade is changed in one place. Skins are referred to by name only, which is why the
 * strings must match those registered by SkinClasses. Icons are not scaled but chosen per density
 * class while the sheet is declared.
 */
#include "skin/StyleTable.h"

#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleDeclaration.h"
#include "platform/style/StyleManager.h"
#include "platform/style/StyleValue.h"
#include "skin/ImageAssets.h"

#include <QColor>

#include <cmath>

namespace lumeth {

namespace {

// The palette.
const QColor kAppBackground{0xF4F4F4};    // content behind every screen
// QColor built from a single RGB number is fully opaque, whatever its top byte holds. A
// translucent colour needs the four-channel form used for kModalBackdrop.
const QColor kSurface{0xFFFFFF};          // dialog content, light list rows
const QColor kHeaderBlue{0x1F3F73};       // header band and dialog headers
const QColor kHeaderShadow{0x10264A};     // text shadows on the header band: kHeaderBlue, darker
const QColor kHeaderSubtitle{0xC5D3EA};   // subtitle on the header band: kHeaderBlue, washed out
const QColor kGraphite{0x33363B};         // action bar, chrome tint
const QColor kAccent{0xF2A531};           // focus indication
const QColor kInk{0x262A31};              // body text on light content
const QColor kInkSoft{0x5C636E};          // secondary text on light content
const QColor kInkFaint{0x8D949E};         // hints and small print
const QColor kOnDark{0xFFFFFF};           // labels on graphite and blue
const QColor kOnDarkPressed{0xC4CAD3};    // pressed labels on graphite: kOnDark, dimmed
const QColor kRight{0x3E9E57};            // right answers
const QColor kWrong{0xCF4B46};            // wrong answers
const QColor kUnanswered{0x9A9FA6};       // unanswered questions
const QColor kCalloutBody{0x3A3E45};      // dark pop-over body
const QColor kCalloutRow{0x25282D};       // pop-over rows: kCalloutBody, darker
const QColor kCalloutRowRule{0x16181B};   // lines between pop-over rows
// Repeats the value of kHeaderBlue instead of referring to it, so a new header blue has to be
// entered here as well. The other shades described as derived from a base colour are literals too
// and do not follow it.
const QColor kCalloutRowChosen{0x1F3F73}; // chosen pop-over row: kHeaderBlue
const QColor kCalloutRowDown{0x2F5A9C};   // pressed pop-over row: kHeaderBlue, lighter
const QColor kAnswerChosen{0x2F7AD6};     // the chosen answer's strip and position
const QColor kOnRight{0xFFFFFF};          // texts on the correct option's background (kRight, darker)
const QColor kOnRightSoft{0xD9F2E0};      // its position: kRight, very pale
const QColor kRowChosen{0xDCE5F3};        // chosen light row: kHeaderBlue, very pale
const QColor kRowDown{0xC3D3EC};          // pressed light row: kHeaderBlue, pale
const QColor kRowRule{0xE0E3E8};          // lines between light rows
const QColor kRowRuleChosen{0xA7BCDD};    // lines of chosen light rows: kRowDown, deeper

// The last channel is alpha: 0x99 is 153 of 255, so the backdrop covers 60 percent and the screen
// below stays visible.
const QColor kModalBackdrop{0x10, 0x12, 0x16, 0x99}; // what lies below a modal dialog, dimmed: translucent

// These must be the family names that the embedded fonts register, not file names. For a family it
// cannot find, Qt silently substitutes another font, so a misspelling shows up only as different
// glyphs and text widths.
const QString kTitleFont = QStringLiteral("Lato");
const QString kTextFont = QStringLiteral("Open Sans");
const QString kReadingFont = QStringLiteral("DejaVu Sans");

// Factor from the 240 design sizes to a density class. 320 / 240 is 1.333 to three places and 480
// / 240 is 2. Class 160 falls into the default and keeps the 240 sizes instead of shrinking to two
// thirds. The classes are matched exactly, with no interpolation for values in between.
double scaleFor(int densityClass) {
    switch (densityClass) {
    case 320:
        return 1.333;
    case 480:
        return 2;
    default:
        return 1;
    }
}

// Writes the sheet at design size; the class is used here only to choose icons. Sizes must stay
// unscaled in this function, because install multiplies whatever it finds: a size already enlarged
// for 320 would be enlarged twice.
void declareSheet(StyleManager& sheet, int densityClass) {
    // Base values for the whole sheet. Entries further down that want the text family, such as
    // .loginLink or .grayTxt, name no fontFamily of their own, while titles and reading texts do.
    sheet.declare(StyleManager::kGlobalSelector.toString(), {{"fontFamily", kTextFont},
                                                             {"fontSize", 20},
                                                             {"color", kInk},
                                                             {"backgroundColor", kAppBackground},
                                                             {"chromeColor", kGraphite},
                                                             {"focusColor", kAccent}});

    // Pop-overs and their rows.
    sheet.declare(QStringLiteral("Callout"), {{"skinClass", QStringLiteral("CustomCalloutSkin")},
                                              {"backgroundColor", kCalloutBody},
                                              {"backgroundAlpha", 0.96},
                                              {"contentBackgroundAppearance", QStringLiteral("inset")},
                                              {"contentBackgroundColor", kCalloutRow},
                                              {"contentBackgroundAlpha", 1.0}});
    // Both row types sit in the dark pop-over and share one set of colours, so they are declared
    // together to keep them alike. The selector is a run-time char pointer here, hence fromLatin1
    // where the other entries use QStringLiteral, which accepts only literals.
    for (const char* row : {"SimpleListItemRenderer", "IconListItemRenderer"}) {
        sheet.declare(QString::fromLatin1(row), {{"itemBkgColor", kCalloutRow},
                                                 {"selectedItemBkgColor", kCalloutRowChosen},
                                                 {"downItemBkgColor", kCalloutRowDown},
                                                 {"hRuleColor", kCalloutRowRule}});
    }
    // Light counterpart of the pop-over rows. It also sets text colours and a separate rule colour
    // for selected or pressed rows, since kRowRule is paler than the chosen and pressed
    // backgrounds and would look wrong between them.
    sheet.declare(QStringLiteral("SubjectsListItemRenderer"), {{"itemBkgColor", kSurface},
                                                               {"selectedItemBkgColor", kRowChosen},
                                                               {"downItemBkgColor", kRowDown},
                                                               {"hRuleColor", kRowRule},
                                                               {"hRuleSelectedDownColor", kRowRuleChosen},
                                                               {"color", kInk},
                                                               {"selectedColor", kHeaderBlue}});
    sheet.declare(QStringLiteral(".popOverListItemTxt"), {{"fontSize", 24}, {"color", kOnDark}});
    sheet.declare(QStringLiteral(".popOverIconListItemTxt"), {{"fontSize", 24}, {"color", kOnDark}});

    // Header band.
    sheet.declare(QStringLiteral(".headerTitle"), {{"fontFamily", kTitleFont},
                                                   {"fontWeight", QStringLiteral("bold")},
                                                   {"fontSize", 26},
                                                   {"color", kOnDark}});
    // Differs from .headerTitle in colour only. Family, weight and size have to change in both
    // entries together, or the shadow's letters no longer line up with the title's. The same holds
    // for .headerSubTitle and its shadow.
    sheet.declare(QStringLiteral(".headerTitleShadow"), {{"fontFamily", kTitleFont},
                                                         {"fontWeight", QStringLiteral("bold")},
                                                         {"fontSize", 26},
                                                         {"color", kHeaderShadow}});
    sheet.declare(QStringLiteral(".headerSubTitle"), {{"fontFamily", kTitleFont},
                                                      {"fontWeight", QStringLiteral("light")},
                                                      {"fontSize", 20},
                                                      {"color", kHeaderSubtitle}});
    sheet.declare(QStringLiteral(".headerSubTitleShadow"), {{"fontFamily", kTitleFont},
                                                            {"fontWeight", QStringLiteral("light")},
                                                            {"fontSize", 20},
                                                            {"color", kHeaderShadow}});
    // The exam clock on its dark plate; its size follows the clock text's length at run time.
    sheet.declare(QStringLiteral(".headerTimeTxt"), {{"fontFamily", kTitleFont},
                                                     {"fontWeight", QStringLiteral("bold")},
                                                     {"fontSize", 20},
                                                     {"color", kOnDark}});

    // Plain texts.
    sheet.declare(
        QStringLiteral(".loginLink"),
        {{"fontSize", 18}, {"color", kHeaderBlue}, {"textDecoration", QStringLiteral("underline")}});
    sheet.declare(QStringLiteral(".lightGraySmallTxt"), {{"fontSize", 18}, {"color", kInkFaint}});
    sheet.declare(QStringLiteral(".lightGrayTxt"), {{"fontSize", 20}, {"color", kInkFaint}});
    // White twin of .lightGrayTxt, with the same size of 20 so that both texts have the same
    // extent.
    sheet.declare(QStringLiteral(".lightGrayShadowTxt"), {{"fontSize", 20}, {"color", kSurface}});
    sheet.declare(QStringLiteral(".grayTxt"), {{"fontSize", 21}, {"color", kInkSoft}});

    // Question and answers.
    sheet.declare(QStringLiteral(".questionHeaderTxt"),
                  {{"fontSize", 18}, {"fontWeight", QStringLiteral("bold")}, {"color", kInkSoft}});
    // fontSize and lineHeight are scaled by the same factor but rounded separately. At 320, 24
    // becomes 32 and 30 becomes 40, which keeps the ratio of 1.25; a text given a new lineHeight
    // needs no extra code for this.
    sheet.declare(QStringLiteral(".questionTxt"),
                  {{"fontFamily", kReadingFont}, {"fontSize", 24}, {"lineHeight", 30}, {"color", kInk}});
    // The number and the option text carry the same three states: plain, selected and correct.
    // Their correct colours are white or nearly so and readable only on the green background of a
    // right option, so that background and these two colours belong together.
    sheet.declare(QStringLiteral(".responseNumberTxt"), {{"fontFamily", kTitleFont},
                                                         {"fontWeight", QStringLiteral("bold")},
                                                         {"fontSize", 24},
                                                         {"color", kHeaderBlue},
                                                         {"selectedColor", kAnswerChosen},
                                                         {"correctColor", kOnRightSoft}});
    sheet.declare(QStringLiteral(".responseTxt"), {{"fontFamily", kReadingFont},
                                                   {"fontSize", 23},
                                                   {"lineHeight", 28},
                                                   {"color", kInk},
                                                   {"selectedColor", kHeaderBlue},
                                                   {"correctColor", kOnRight}});
    // The result rows' statements: the narrow title family, so that a cut statement stays clear of
    // the outcome icon.
    sheet.declare(QStringLiteral(".detailResponseText"), {{"fontFamily", kTitleFont}, {"fontSize", 21}, {"color", kInk}});
    sheet.declare(QStringLiteral(".commentTxt"),
                  {{"fontFamily", kReadingFont}, {"fontSize", 22}, {"lineHeight", 28}, {"color", kInk}});

    // Result summary.
    for (const auto& [selector, colour] :
         {std::pair{".resultGoodNumberTxt", kRight}, std::pair{".resultBadNumberTxt", kWrong},
          std::pair{".resultSkippedNumberTxt", kUnanswered}, std::pair{".resultNumberShadowTxt", kSurface}}) {
        // All four selectors share font and size, and only the colour comes from the pair. That
        // keeps .resultNumberShadowTxt the same size as the three numbers. std::pair deduces const
        // char* for every selector, so names of different lengths still fit in one list.
        sheet.declare(QString::fromLatin1(selector), {{"fontFamily", kTitleFont},
                                                      {"fontWeight", QStringLiteral("bold")},
                                                      {"fontSize", 48},
                                                      {"color", colour}});
    }
    sheet.declare(QStringLiteral(".resultTimeTxt"), {{"fontFamily", kTitleFont},
                                                     {"fontWeight", QStringLiteral("light")},
                                                     {"fontSize", 20},
                                                     {"color", kInkSoft}});
    sheet.declare(QStringLiteral(".resultTimeCounterTxt"), {{"fontFamily", kTitleFont},
                                                            {"fontWeight", QStringLiteral("bold")},
                                                            {"fontSize", 24},
                                                            {"color", kInk}});

    // Dialogs.
    sheet.declare(QStringLiteral(".modalBackdrop"), {{"backgroundColor", kModalBackdrop}});
    sheet.declare(QStringLiteral(".vmodalHeaderGroup"), {{"backgroundColor", kHeaderBlue}});
    sheet.declare(QStringLiteral(".vmodalTitleTxt"), {{"fontFamily", kTitleFont},
                                                      {"fontWeight", QStringLiteral("bold")},
                                                      {"fontSize", 24},
                                                      {"color", kOnDark}});
    // Same size as .vmodalContentDarkTxt below; the two differ only in using the softer or the
    // full ink colour.
    sheet.declare(QStringLiteral(".vmodalContentTxt"), {{"fontSize", 20}, {"color", kInkSoft}});
    sheet.declare(QStringLiteral(".vmodalContentDarkTxt"), {{"fontSize", 20}, {"color", kInk}});

    // Inputs.
    sheet.declare(QStringLiteral(".textInput"), {{"skinClass", QStringLiteral("TextInputCommonSkin")},
                                                 {"fontSize", 22},
                                                 {"color", kInk},
                                                 {"promptColor", kInkFaint}});
    sheet.declare(QStringLiteral(".checkBox"), {{"skinClass", QStringLiteral("CheckBoxSlimSkin")},
                                                {"fontSize", 20},
                                                {"color", kInk},
                                                {"downColor", kInkSoft},
                                                {"selectedColor", kHeaderBlue}});

    // Lists and rows drawn by skins.
    sheet.declare(QStringLiteral(".noAlphaList"), {{"skinClass", QStringLiteral("NoAlphaListSkin")}});
    // Only the skin is set, as with .noAlphaList above, so the look of this background is decided
    // in the skin class and not in the sheet.
    sheet.declare(QStringLiteral("OptionRevisionRendererBkg"),
                  {{"skinClass", QStringLiteral("OptionRevisionRendererBkgSkin")}});

    // Buttons on the graphite action bar.
    struct Button {
        const char* selector;
        // Must equal a name registered in SkinClasses::registerAll. The compiler cannot check
        // this, since both sides are plain strings.
        const char* skin;
        // Size for the 240 class, like every other size in the sheet: 18 here ends up as 24 at
        // class 320 and 36 at 480.
        int fontSize;
    };
    for (const Button& button :
         {Button{".actionBtn", "ActionBtnSkin", 20}, Button{".actionIconBtn", "ActionIconBtnSkin", 20},
          Button{".actionEmphasizedBtn", "ActionEmphasizedBtnSkin", 24},
          Button{".customizeButton", "ActionBtnSkin", 18}, Button{".prevBtn", "PrevBtnSkin", 18},
          Button{".middleBtn", "MiddleBtnSkin", 18},
          Button{".middleEmphasizedBtn", "MiddleEmphasizedBtnSkin", 20},
          Button{".nextBtn", "NextBtnSkin", 18}, Button{".nextEmphasizedBtn", "NextEmphasizedBtnSkin", 20},
          Button{".commentBtn", "ActionIconBtnSkin", 20},
          // The login screen's sign-in and guest buttons.
          Button{".loginBtn", "ActionEmphasizedBtnSkin", 22}, Button{".guestBtn", "ActionBtnSkin", 20}}) {
        // Font family, weight and both label colours are common to every button in the list, so a
        // new button needs only a selector, a skin and a size. The pressed label is dimmed through
        // downColor.
        sheet.declare(QString::fromLatin1(button.selector), {{"skinClass", QString::fromLatin1(button.skin)},
                                                             {"fontFamily", kTitleFont},
                                                             {"fontWeight", QStringLiteral("bold")},
                                                             {"fontSize", button.fontSize},
                                                             {"color", kOnDark},
                                                             {"downColor", kOnDarkPressed}});
    }
    // Takes the same font and label colours as the buttons in the loop, but is declared on its
    // own, so a change to the shared values there has to be repeated here.
    sheet.declare(QStringLiteral(".numberBtn"), {{"skinClass", QStringLiteral("NumberButtonSkin")},
                                                 {"fontFamily", kTitleFont},
                                                 {"fontWeight", QStringLiteral("bold")},
                                                 {"fontSize", 24},
                                                 {"color", kOnDark},
                                                 {"downColor", kOnDarkPressed}});
    sheet.declare(QStringLiteral(".optionsBtn"), {{"skinClass", QStringLiteral("MenuButtonSkin")}});
    // Icons of the device's class: the 160 image at 160, the 240 one elsewhere, and the comment
    // icon's 320 image from 320 on.
    const bool at160 = densityClass == 160;
    // 320 and 480 are compared exactly. Any other class except 160 gets the 240 image, in line
    // with scaleFor, which leaves the 240 text sizes in place for those classes.
    const QString comment = at160                                        ? ImageAssets::ICON_COMMENT_160
                            : densityClass == 320 || densityClass == 480 ? ImageAssets::ICON_COMMENT_320
                                                                         : ImageAssets::ICON_COMMENT_240;
    // The difficulty icons come in two sizes here, so classes 320 and 480 also take the 240 image.
    // Low, medium and high follow the same rule and should keep doing so, or the three icons would
    // differ in size.
    const QString low = at160 ? ImageAssets::ICON_LOW_DIFFICULTY_160 : ImageAssets::ICON_LOW_DIFFICULTY_240;
    const QString medium =
        at160 ? ImageAssets::ICON_MEDIUM_DIFFICULTY_160 : ImageAssets::ICON_MEDIUM_DIFFICULTY_240;
    const QString high =
        at160 ? ImageAssets::ICON_HIGH_DIFFICULTY_160 : ImageAssets::ICON_HIGH_DIFFICULTY_240;
    // Second entry for .commentBtn: the button loop has already given it skin, font and colours,
    // and this one adds the icons. The same image serves both states, so pressing the button does
    // not swap the picture.
    sheet.declare(QStringLiteral(".commentBtn"), {{"icon", comment}, {"iconDown", comment}});
    // The question's picture button; its 320 image serves 480 too.
    const QString picture = at160                                        ? ImageAssets::ICON_IMAGE_160
                            : densityClass == 320 || densityClass == 480 ? ImageAssets::ICON_IMAGE_320
                                                                         : ImageAssets::ICON_IMAGE_240;
    sheet.declare(QStringLiteral(".imageBtn"), {{"icon", picture}, {"iconDown", picture}});
    sheet.declare(QStringLiteral(".difficultyLowBtn"), {{"icon", low}, {"iconDown", low}});
    sheet.declare(QStringLiteral(".difficultyMediumBtn"), {{"icon", medium}, {"iconDown", medium}});
    sheet.declare(QStringLiteral(".difficultyHighBtn"), {{"icon", high}, {"iconDown", high}});
}

} // namespace

// The order matters: every call first declares the design sizes again and only then scales them.
// Scaling starts from 20 each time and gives 27 at class 320; starting from the earlier result
// would give 36 on a second call. This relies on declare replacing the values set before.
void StyleTable::install(StyleManager& sheet, int densityClass) {
    declareSheet(sheet, densityClass);
    const double scale = scaleFor(densityClass);
    // Comparing a double for equality is exact here, because scaleFor returns the literal 1 and
    // nothing is computed. Classes 160 and 240 therefore keep the sizes just as declared.
    if (scale == 1)
        return;
    // Goes through the selectors the sheet reports instead of a list kept here, so an entry added
    // to declareSheet is scaled without further work. It also means that sizes put on the same
    // sheet by other code before this call are scaled along with them.
    for (const QString& selector : sheet.selectors()) {
        StyleDeclaration* declaration = sheet.getStyleDeclaration(selector);
        // Only these two properties are lengths to scale. A new property that holds a length must
        // be added here, or it stays at its 240 value on denser screens.
        for (const char* property : {"fontSize", "lineHeight"}) {
            const QString name = QString::fromLatin1(property);
            // A selector that has no number for the property, such as .noAlphaList with only a
            // skin, is left alone and gains no size. Others are rounded to whole units: at 320, 22
            // gives 29.326 and becomes 29, while 23 gives 30.659 and becomes 31.
            if (const std::optional<double> length = StyleValue::toNumber(declaration->getStyle(name)))
                declaration->setStyle(name, std::round(*length * scale));
        }
    }
}

// The density class is read once, at the time of the call. If the class changes later, the sheet
// keeps its sizes and icons until install runs again. The two-argument form lets a caller supply
// its own sheet and class.
void StyleTable::install() {
    install(StyleManager::instance(), DeviceInfo::densityClass());
}

} // namespace lumeth
