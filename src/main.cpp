#include "configuration/EditionConfiguration.h"
#include "Lumeth.h"
#include "platform/device/DeviceArguments.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/FirstFrameProbe.h"
#include "platform/device/StartUpWarmUp.h"
#include "platform/ui/Stage.h"
#include "skin/EmbeddedFonts.h"

#include <QApplication>
#include <QPointer>
#include <QTextStream>

int main(int argc, char* argv[]) {
    lumeth::FirstFrameProbe::arm();
    // One widget unit is one device pixel: the app lays out by density class itself.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumeth"));

    const lumeth::DeviceArguments device = lumeth::DeviceArguments::parse(application.arguments().mid(1));
    if (!device.isValid()) {
        QTextStream err(stderr);
        for (const QString& error : device.errors)
            err << "lumeth: " << error << '\n';
        err << "usage: lumeth [--density 160|240|320|480] [--size WxH] [--os TEXT]\n";
        return 2;
    }
    // The threads of the start are made first, one right after the other: a thread made while
    // another one is loading a library waits for the whole load.
    // Registering the embedded fonts takes longer than the whole first frame, which draws no text:
    // they are registered beside it, and the look that follows it waits for them.
    const lumeth::EmbeddedFonts::BackgroundRegistration fonts;
    // The stored sign-in takes longer to arrive than the window takes to be made and shown: it is
    // asked for now, on the secret store's own thread, and the window is made meanwhile.
    auto configuration = std::make_unique<lumeth::EditionConfiguration>();
    configuration->readStoredItemsAhead();
    const lumeth::StartUpWarmUp warmUp;
    device.apply();

    const QPointer<lumeth::Lumeth> lumeth = new lumeth::Lumeth(std::move(configuration));
    lumeth->setAttribute(Qt::WA_DeleteOnClose);
    lumeth->setWindowTitle(QStringLiteral("Lumeth"));
    lumeth->resize(device.size.value_or(QSize(480, 800)));
    lumeth::DeviceInfo::setApplicationWidget(lumeth);
    // On show first, so that its first frame is the splash whatever the start does.
    lumeth->show();
    // Putting the application on the stage starts it: the container is built with the store that is
    // reading the stored items. The first screen follows once the items have arrived and the splash
    // has been painted.
    new lumeth::Stage(lumeth);
    const int exitCode = QApplication::exec();
    // Its store finishes the changes under way on its thread before the application goes.
    delete lumeth.data();
    return exitCode;
}
