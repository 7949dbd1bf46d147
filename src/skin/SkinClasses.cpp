/*
 * Hands the UI toolkit a function for border image margins, then registers each skin class with
 * the skin factory under a string name. The style sheet built by StyleTable picks a skin by that
 * string in its "skinClass" values, so a name changed here must be changed there too, letter for
 * letter.
 */
#include "skin/SkinClasses.h"

#include "platform/ui/images/BorderImage.h"
#include "platform/ui/skins/SkinFactory.h"
#include "skin/BorderImageMargins.h"
#include "skin/skinclasses/controls/ActionBtnSkin.h"
#include "skin/skinclasses/controls/ActionEmphasizedBtnSkin.h"
#include "skin/skinclasses/controls/ActionIconBtnSkin.h"
#include "skin/skinclasses/controls/CheckBoxSlimSkin.h"
#include "skin/skinclasses/controls/CustomCalloutSkin.h"
#include "skin/skinclasses/controls/MenuButtonSkin.h"
#include "skin/skinclasses/controls/MiddleBtnSkin.h"
#include "skin/skinclasses/controls/MiddleEmphasizedBtnSkin.h"
#include "skin/skinclasses/controls/NextBtnSkin.h"
#include "skin/skinclasses/controls/NextEmphasizedBtnSkin.h"
#include "skin/skinclasses/controls/NoAlphaListSkin.h"
#include "skin/skinclasses/controls/NumberButtonSkin.h"
#include "skin/skinclasses/controls/OptionRevisionRendererBkgSkin.h"
#include "skin/skinclasses/controls/PrevBtnSkin.h"
#include "skin/skinclasses/controls/TextInputCommonSkin.h"

namespace lumeth {

namespace {

// Adapter whose address goes to BorderImage. It passes the image name and pixel size on unchanged,
// so the margins themselves are decided in BorderImageMargins.
QMargins catalogueMargins(const QString& image, const QSize& pixelSize) {
    return BorderImageMargins::forImage(image, pixelSize);
}

} // namespace

void SkinClasses::registerAll() {
    BorderImage::setMarginsFunction(&catalogueMargins);
    SkinFactory::registerSkinClass<CheckBoxSlimSkin>(QStringLiteral("CheckBoxSlimSkin"));
    SkinFactory::registerSkinClass<TextInputCommonSkin>(QStringLiteral("TextInputCommonSkin"));
    SkinFactory::registerSkinClass<MenuButtonSkin>(QStringLiteral("MenuButtonSkin"));
    SkinFactory::registerSkinClass<NoAlphaListSkin>(QStringLiteral("NoAlphaListSkin"));
    SkinFactory::registerSkinClass<OptionRevisionRendererBkgSkin>(
        QStringLiteral("OptionRevisionRendererBkgSkin"));
    // One class can serve several selectors: the sheet gives this one to .actionBtn,
    // .customizeButton and .guestBtn, so a change to the skin shows on all three.
    SkinFactory::registerSkinClass<ActionBtnSkin>(QStringLiteral("ActionBtnSkin"));
    SkinFactory::registerSkinClass<NumberButtonSkin>(QStringLiteral("NumberButtonSkin"));
    SkinFactory::registerSkinClass<ActionIconBtnSkin>(QStringLiteral("ActionIconBtnSkin"));
    SkinFactory::registerSkinClass<ActionEmphasizedBtnSkin>(QStringLiteral("ActionEmphasizedBtnSkin"));
    SkinFactory::registerSkinClass<PrevBtnSkin>(QStringLiteral("PrevBtnSkin"));
    SkinFactory::registerSkinClass<NextBtnSkin>(QStringLiteral("NextBtnSkin"));
    SkinFactory::registerSkinClass<NextEmphasizedBtnSkin>(QStringLiteral("NextEmphasizedBtnSkin"));
    SkinFactory::registerSkinClass<MiddleBtnSkin>(QStringLiteral("MiddleBtnSkin"));
    SkinFactory::registerSkinClass<MiddleEmphasizedBtnSkin>(QStringLiteral("MiddleEmphasizedBtnSkin"));
    // Callout skins have their own registration call. The name comes from the class's constant,
    // while the sheet's Callout entry spells it as a literal, so the two must agree.
    SkinFactory::registerCalloutSkinClass<CustomCalloutSkin>(
        QString::fromLatin1(CustomCalloutSkin::SKIN_CLASS));
}

} // namespace lumeth
