/*
 * Installs the style table for a density class and reads the result back, either as a raw
 * declaration or through a StyleClient that looks up style names or a type selector. The tests
 * cover the presence of named selectors, the skin given to classes and types, the joining of two
 * style names, and how icons and lengths depend on density. Each row builds its own local
 * StyleManager instead of using the shared instance, so nothing has to be cleared between rows.
 */
#include "platform/style/StyleClient.h"
#include "platform/style/StyleDeclaration.h"
#include "platform/style/StyleManager.h"
#include "skin/ImageAssets.h"
#include "skin/StyleTable.h"

#include <QTest>

using namespace lumeth;

// Qt Test finds tests through the meta-object, so they must stay private slots, and a slot ending
// in _data feeds the one named without that ending. Because the class sits in a .cpp, the moc
// include after the main macro is needed.
class tst_StyleTable : public QObject {
    Q_OBJECT

private slots:
    void declaresEveryNamedSelector_data();
    void declaresEveryNamedSelector();
    void skinnedClasses_data();
    void skinnedClasses();
    void difficultyStyleNames_data();
    void difficultyStyleNames();
    void lengthsFollowTheDensityClass_data();
    void lengthsFollowTheDensityClass();
};

void tst_StyleTable::declaresEveryNamedSelector_data() {
    QTest::addColumn<QString>("selector");
    // These names carry the leading dot because they are looked up as selectors; the styleName
    // columns further down hold bare class names.
    for (const char* selector : {".loginLink",
                                 ".headerTitle",
                                 ".headerTitleShadow",
                                 ".headerSubTitle",
                                 ".headerSubTitleShadow",
                                 ".lightGraySmallTxt",
                                 ".lightGrayTxt",
                                 ".lightGrayShadowTxt",
                                 ".grayTxt",
                                 ".popOverListItemTxt",
                                 ".popOverIconListItemTxt",
                                 ".questionHeaderTxt",
                                 ".questionTxt",
                                 ".responseNumberTxt",
                                 ".responseTxt",
                                 ".detailResponseText",
                                 ".resultGoodNumberTxt",
                                 ".resultNumberShadowTxt",
                                 ".resultSkippedNumberTxt",
                                 ".resultBadNumberTxt",
                                 ".resultTimeTxt",
                                 ".resultTimeCounterTxt",
                                 ".commentTxt",
                                 ".textInput",
                                 ".checkBox",
                                 ".actionBtn",
                                 ".actionIconBtn",
                                 ".actionEmphasizedBtn",
                                 ".customizeButton",
                                 ".prevBtn",
                                 ".middleBtn",
                                 ".middleEmphasizedBtn",
                                 ".nextBtn",
                                 ".nextEmphasizedBtn",
                                 ".commentBtn",
                                 ".difficultyLowBtn",
                                 ".difficultyMediumBtn",
                                 ".difficultyHighBtn",
                                 ".vmodalTitleTxt",
                                 ".vmodalContentTxt",
                                 ".vmodalContentDarkTxt",
                                 ".vmodalHeaderGroup"}) {
        QTest::newRow(selector) << QString::fromLatin1(selector);
    }
}

void tst_StyleTable::declaresEveryNamedSelector() {
    QFETCH(QString, selector);
    StyleManager sheet;
    StyleTable::install(sheet, 240);
    const StyleDeclaration* declaration = sheet.getStyleDeclaration(selector);
    // QVERIFY leaves the function on failure, so the next line runs only with a non-null
    // declaration. A selector that exists but sets no property fails there too.
    QVERIFY(declaration);
    QVERIFY(!declaration->properties().isEmpty());
}

// Each row fills either styleName or typeSelector and leaves the other empty, and skinnedClasses
// branches on that. Plain literals can fill the QString columns because Qt Test converts them.
void tst_StyleTable::skinnedClasses_data() {
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QString>("typeSelector");
    QTest::addColumn<QString>("skin");

    QTest::newRow("actionBtn") << "actionBtn"
                               << ""
                               << "ActionBtnSkin";
    QTest::newRow("actionIconBtn") << "actionIconBtn"
                                   << ""
                                   << "ActionIconBtnSkin";
    QTest::newRow("actionEmphasizedBtn") << "actionEmphasizedBtn"
                                         << ""
                                         << "ActionEmphasizedBtnSkin";
    QTest::newRow("prevBtn") << "prevBtn"
                             << ""
                             << "PrevBtnSkin";
    QTest::newRow("nextBtn") << "nextBtn"
                             << ""
                             << "NextBtnSkin";
    QTest::newRow("nextEmphasizedBtn") << "nextEmphasizedBtn"
                                       << ""
                                       << "NextEmphasizedBtnSkin";
    QTest::newRow("middleBtn") << "middleBtn"
                               << ""
                               << "MiddleBtnSkin";
    QTest::newRow("middleEmphasizedBtn") << "middleEmphasizedBtn"
                                         << ""
                                         << "MiddleEmphasizedBtnSkin";
    QTest::newRow("textInput") << "textInput"
                               << ""
                               << "TextInputCommonSkin";
    QTest::newRow("checkBox") << "checkBox"
                              << ""
                              << "CheckBoxSlimSkin";
    QTest::newRow("callouts") << ""
                              << "Callout"
                              << "CustomCalloutSkin";
    // This class is not in the list of declaresEveryNamedSelector, so only this row covers it.
    QTest::newRow("numberBtn") << "numberBtn"
                               << ""
                               << "NumberButtonSkin";
    QTest::newRow("revision option background") << ""
                                                << "OptionRevisionRendererBkg"
                                                << "OptionRevisionRendererBkgSkin";
}

void tst_StyleTable::skinnedClasses() {
    QFETCH(QString, styleName);
    QFETCH(QString, typeSelector);
    QFETCH(QString, skin);

    StyleManager sheet;
    StyleTable::install(sheet, 240);
    const StyleClient style(styleName, nullptr, typeSelector, &sheet);
    QCOMPARE(style.text("skinClass"), skin);
    // The type rows, Callout and OptionRevisionRendererBkg, have an empty styleName and would look
    // up a bare dot as selector, so they end after the skin check.
    if (typeSelector.isEmpty()) {
        // Skins read their label colours once; a colour left unset would show black.
        QVERIFY(sheet.getStyleDeclaration(u'.' + styleName)->isDefined("color"));
        // The suffix takes in the eight button rows from ActionBtnSkin to MiddleEmphasizedBtnSkin.
        // CheckBoxSlimSkin has to be named separately, and TextInputCommonSkin and
        // NumberButtonSkin are left out. A skin renamed without that ending drops out of this
        // comparison.
        if (skin.endsWith(u"BtnSkin") || skin == u"CheckBoxSlimSkin")
            QVERIFY(style.rgb("downColor") != style.rgb("color"));
    }
}

void tst_StyleTable::difficultyStyleNames_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QString>("icon");

    // The three rows at 240 differ only in the second style name, so that name must supply the
    // icon, while the skin class comes with actionIconBtn, as its row in skinnedClasses shows.
    QTest::newRow("low") << 240 << "actionIconBtn difficultyLowBtn" << ImageAssets::ICON_LOW_DIFFICULTY_240;
    QTest::newRow("medium") << 240 << "actionIconBtn difficultyMediumBtn"
                            << ImageAssets::ICON_MEDIUM_DIFFICULTY_240;
    QTest::newRow("high") << 240 << "actionIconBtn difficultyHighBtn"
                          << ImageAssets::ICON_HIGH_DIFFICULTY_240;
    QTest::newRow("low at 160") << 160 << "actionIconBtn difficultyLowBtn"
                                << ImageAssets::ICON_LOW_DIFFICULTY_160;
    // Icons stop at the 240 set: class 480 expects the 240 constant, although its lengths are
    // doubled.
    QTest::newRow("high at 480") << 480 << "actionIconBtn difficultyHighBtn"
                                 << ImageAssets::ICON_HIGH_DIFFICULTY_240;
}

void tst_StyleTable::difficultyStyleNames() {
    QFETCH(int, densityClass);
    QFETCH(QString, styleName);
    QFETCH(QString, icon);

    StyleManager sheet;
    StyleTable::install(sheet, densityClass);
    const StyleClient style(styleName, nullptr, {}, &sheet);
    QCOMPARE(style.text("skinClass"), QStringLiteral("ActionIconBtnSkin"));
    QCOMPARE(style.text("icon"), icon);
    QCOMPARE(style.text("iconDown"), icon);
}

// For 320 and 480 the expected lengths are the 240 values times density / 240: 24 * 320 / 240 = 32
// and 30 * 480 / 240 = 60. Class 160 keeps 24 and 30 instead of shrinking to 16 and 20, and 640
// falls back to 240 instead of growing to 64. The literals need their decimal point, as Qt Test
// rejects an int in a double column.
void tst_StyleTable::lengthsFollowTheDensityClass_data() {
    QTest::addColumn<int>("density");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<double>("lineHeight");

    QTest::newRow("160 as designed") << 160 << 24.0 << 30.0;
    QTest::newRow("240 as designed") << 240 << 24.0 << 30.0;
    QTest::newRow("320") << 320 << 32.0 << 40.0;
    QTest::newRow("480") << 480 << 48.0 << 60.0;
    QTest::newRow("other class as 240") << 640 << 24.0 << 30.0;
}

void tst_StyleTable::lengthsFollowTheDensityClass() {
    QFETCH(int, density);
    QFETCH(double, fontSize);
    QFETCH(double, lineHeight);

    StyleManager sheet;
    StyleTable::install(sheet, density);
    const StyleClient style("questionTxt", nullptr, {}, &sheet);
    QCOMPARE(style.number("fontSize"), fontSize);
    QCOMPARE(style.number("lineHeight"), lineHeight);
    // Installing again gives the same sheet, not a sheet scaled twice.
    StyleTable::install(sheet, density);
    // The client built before the second install is read again. At 320, scaling twice would give
    // 32 * 320 / 240, about 42.7; the rows 160, 240 and 640 could not show it, as their factor is
    // 1.
    QCOMPARE(style.number("fontSize"), fontSize);
}

QTEST_MAIN(tst_StyleTable)
#include "tst_StyleTable.moc"
