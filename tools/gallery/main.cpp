// Draws the contact sheet of the app's look: one PNG per density class, and one for a small old
// phone, with every bitmap of the catalogue and of the edition, the callouts and the skins.
//   lumeth_gallery [--out <folder>]     (default: ./gallery)

#include "Gallery.h"

#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleManager.h"
#include "skin/Initialize.h"
#include "skin/StyleTable.h"
#include "utils/FixDeviceStyles.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QImageReader>

#include <cstdio>

using namespace lumeth;
using namespace lumeth::gallery;

namespace {

void installSheet(const SheetDevice& device) {
    StyleManager& sheet = StyleManager::instance();
    sheet.clear();
    StyleTable::install(sheet, device.densityClass);
    if (FixDeviceStyles::isOldSmartphone())
        FixDeviceStyles::setOldSmartphoneStyles();
    // Variants shown beside the app's own callout look.
    sheet.declare(QStringLiteral(".galleryTranslucentCallout"), {{"backgroundAlpha", 0.6}});
    sheet.declare(QStringLiteral(".galleryFlatCallout"),
                  {{"contentBackgroundAppearance", QStringLiteral("none")}});
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // One widget unit is one device pixel, as in the app.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder for the sheets."),
                                       QStringLiteral("folder"), QStringLiteral("gallery"));
    parser.addOption(outOption);
    parser.process(app);
    const QString out = parser.value(outOption);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(out));
        return 1;
    }

    skin::initialize();

    const QList<SheetDevice> devices{
        {QStringLiteral("160"), 160, QSize(480, 800)},     {QStringLiteral("240"), 240, QSize(480, 800)},
        {QStringLiteral("320"), 320, QSize(720, 1280)},    {QStringLiteral("480"), 480, QSize(1080, 1920)},
        {QStringLiteral("160-old"), 160, QSize(320, 480)},
    };
    for (const SheetDevice& device : devices) {
        const ScopedDeviceOverride override(device.densityClass, device.applicationSize);
        installSheet(device);
        Specimens specimens;
        catalogueSpecimens(specimens, device);
        editionSpecimens(specimens, device);
        calloutSpecimens(specimens, device);
        skinSpecimens(specimens, device);
        const QString path = QDir(out).filePath(QStringLiteral("sheet-%1.png").arg(device.name));
        if (!composeSheet(device, specimens).save(path) || QImageReader(path).size().isEmpty()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s: %lld specimens\n", qPrintable(path), qlonglong(specimens.size()));
    }
    return 0;
}
