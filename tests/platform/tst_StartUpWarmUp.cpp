#include "platform/device/StartUpWarmUp.h"
#include "platform/store/KeychainLocalStore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTest>

#include <optional>

using lumeth::KeychainLocalStore;
using lumeth::StartUpWarmUp;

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
// image format plugins and the secret store. Neither may be disturbed by it.
class tst_StartUpWarmUp : public QObject {
    Q_OBJECT

private slots:
    void bitmapsReadWhileItLoads_data();
    void bitmapsReadWhileItLoads();
    void secretStoreWhileItLoads();
};

void tst_StartUpWarmUp::bitmapsReadWhileItLoads_data() {
    QTest::addColumn<QByteArray>("format");
    // PNG is built in; the others come from plugins that the warm-up is loading meanwhile.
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
