#include "platform/device/StartUpWarmUp.h"
#include "platform/store/KeychainLocalStore.h"

#include "MappedLibraries.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTest>

#include <optional>

using lumeth::KeychainLocalStore;
using lumeth::StartUpWarmUp;
using lumeth::testing::mappedImagePlugins;

namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

// The warm-up loads on its own thread what the main thread may be using at the same moment: the
// secret store. Neither it nor the bitmaps read meanwhile may be disturbed by it, and it loads no
// image format plugin.
class tst_StartUpWarmUp : public QObject {
    Q_OBJECT

private slots:
    // First: the tests after it write pictures, which loads every plugin.
    void loadsNoImagePlugin();
    void bitmapsReadWhileItLoads_data();
    void bitmapsReadWhileItLoads();
    void secretStoreWhileItLoads();
};

void tst_StartUpWarmUp::loadsNoImagePlugin() {
#ifndef Q_OS_LINUX
    QSKIP("the mapped libraries are read from /proc");
#endif
    QCOMPARE(mappedImagePlugins(), QStringList());
    { const StartUpWarmUp warmUp; }
    // The packaged bitmaps need none, and a picture's own is loaded with the first of its format.
    QCOMPARE(mappedImagePlugins(), QStringList());
}

void tst_StartUpWarmUp::bitmapsReadWhileItLoads_data() {
    QTest::addColumn<QByteArray>("format");
    // PNG is built in; the others come from plugins, loaded here while the warm-up runs.
    QTest::newRow("png") << QByteArray("png");
    QTest::newRow("jpeg") << QByteArray("jpeg");
    QTest::newRow("ico") << QByteArray("ico");
}

void tst_StartUpWarmUp::bitmapsReadWhileItLoads() {
    QFETCH(QByteArray, format);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    std::optional<StartUpWarmUp> warmUp;
    warmUp.emplace();
    // Read at once, while the warm-up is likely still loading the plugins.
    QByteArray bytes = encoded(image, format.constData());
    if (bytes.isEmpty()) {
        warmUp.reset();
        // A plugin may be absent; once the warm-up is done the toolkit knows what it has.
        QVERIFY2(!QImageWriter::supportedImageFormats().contains(format), format.constData());
        QSKIP("no writer for this format here");
    }
    const QImage read = QImage::fromData(bytes);
    warmUp.reset();
    QCOMPARE(read.size(), QSize(64, 48));
    QVERIFY(QImageReader::supportedImageFormats().contains(format));
    QCOMPARE(QImage::fromData(bytes).size(), QSize(64, 48));
}

void tst_StartUpWarmUp::secretStoreWhileItLoads() {
    const QString service = QStringLiteral("LumethWarmUpTest-%1").arg(QCoreApplication::applicationPid());
    const QByteArray secret = QByteArrayLiteral("warm-\xc3\xb1");
    StartUpWarmUp warmUp;
    KeychainLocalStore store(service);
    store.setItem(QStringLiteral("user"), secret);
    const std::optional<QByteArray> read = store.item(QStringLiteral("user"));
    store.removeItem(QStringLiteral("user"));
    store.waitForWrites();
    // Without a secret store nothing is kept, with one the item comes back as written.
    if (read)
        QCOMPARE(*read, secret);
    QVERIFY(!store.item(QStringLiteral("user")).has_value());
}

QTEST_MAIN(tst_StartUpWarmUp)
#include "tst_StartUpWarmUp.moc"
