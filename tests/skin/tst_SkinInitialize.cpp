#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleDeclaration.h"
#include "platform/style/StyleManager.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/skins/SkinFactory.h"
#include "skin/EmbeddedFonts.h"
#include "skin/Initialize.h"
#include "skin/StyleTable.h"

#include <QFontDatabase>
#include <QTest>

using namespace lumeth;

namespace {

// Every declared value of the application's sheet, "selector/property" to value.
QVariantMap sheetValues() {
    QVariantMap values;
    StyleManager& sheet = StyleManager::instance();
    for (const QString& selector : sheet.selectors()) {
        const StyleDeclaration* declaration = sheet.getStyleDeclaration(selector);
        for (const QString& property : declaration->properties())
            values.insert(selector + u'/' + property, declaration->getStyle(property));
    }
    return values;
}

} // namespace

class tst_SkinInitialize : public QObject {
    Q_OBJECT

private slots:
    void canBeCalledTwice();
};

void tst_SkinInitialize::canBeCalledTwice() {
    // 320 scales the sheet's font sizes, so a second scaling would show.
    const ScopedDeviceOverride device(320, QSize(720, 1280));
    skin::initialize();
    const QStringList families = QFontDatabase::families();
    const QStringList classes = SkinFactory::skinClasses();
    const QVariantMap values = sheetValues();

    skin::initialize();
    QCOMPARE(QFontDatabase::families(), families);
    QCOMPARE(SkinFactory::skinClasses(), classes);
    QCOMPARE(sheetValues(), values);

    for (const QString& family : {EmbeddedFonts::LATO, EmbeddedFonts::OPEN_SANS, EmbeddedFonts::DEJAVU_SANS})
        QVERIFY2(families.contains(family), qPrintable(family));
    for (const char* name : {"ActionBtnSkin", "CheckBoxSlimSkin", "TextInputCommonSkin", "CustomCalloutSkin"})
        QVERIFY2(classes.contains(QString::fromLatin1(name)), name);
    QVERIFY(!values.isEmpty());
    // The font sizes are those of one installation at 320, not scaled again.
    StyleManager::instance().clear();
    StyleTable::install(StyleManager::instance(), 320);
    QCOMPARE(sheetValues(), values);

    // Bitmaps follow the device's class as it changes.
    const BitmapImage image;
    QCOMPARE(image.densityClass(), 320);
    const ScopedDeviceOverride lower(160);
    QCOMPARE(image.densityClass(), 160);
}

QTEST_MAIN(tst_SkinInitialize)
#include "tst_SkinInitialize.moc"
