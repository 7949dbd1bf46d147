#include "configuration/EditionImages.h"
#include "platform/ui/images/BitmapReading.h"
#include "skin/ImageAssets.h"
#include "skin/SplashAssets.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <QTest>

using lumeth::BitmapReading;
using lumeth::EditionImages;
using lumeth::ImageAssets;
using lumeth::SplashAssets;

// Whether the catalogue declares a constant, and its value (empty when it does not): a requires
// expression in a template, so that a missing constant is an answer rather than a compile error.
#define HAS_ASSET(ID)                                                                                        \
    ([]<typename T = ImageAssets>() {                                                                        \
        return requires {                                                                                    \
            T::ID;                                                                                           \
        };                                                                                                   \
    }())
#define ASSET(ID)                                                                                            \
    ([]<typename T = ImageAssets>()->QString {                                                               \
        if constexpr (requires { T::ID; })                                                                   \
            return T::ID;                                                                                    \
        else                                                                                                 \
            return {};                                                                                       \
    }())

static_assert(!HAS_ASSET(ACTION_BTN_UPSKIN_320), "action buttons have no 320 image");
static_assert(!HAS_ASSET(ICON_INFO_480), "icons have no 480 image");
static_assert(!HAS_ASSET(QUESTION_BKG_240_OLD), "only the 160 question background has an old-phone image");
static_assert(!HAS_ASSET(HEADER_BKG_120), "there is no 120 class");
static_assert(HAS_ASSET(QUESTION_BKG_160_OLD));

namespace {

const QList<int> kAll{160, 240, 320, 480};
const QList<int> kUpTo320{160, 240, 320};
const QList<int> kLow{160, 240};

struct Entry {
    QString name;
    QList<int> expected;  // the classes the image is drawn for
    QStringList declared; // the constant of each of 160, 240, 320, 480; empty where none
};

#define ENTRY(NAME, CLASSES)                                                                                 \
    Entry {                                                                                                  \
        QStringLiteral(#NAME), CLASSES, {                                                                    \
            ASSET(NAME##_160), ASSET(NAME##_240), ASSET(NAME##_320), ASSET(NAME##_480)                       \
        }                                                                                                    \
    }

const QList<Entry>& catalogue() {
    static const QList<Entry> entries{
        ENTRY(HEADER_BKG, kAll),
        ENTRY(HEADER_TIMER_BKG, kAll),
        ENTRY(OPTIONS_BTN_UPSKIN, kAll),
        ENTRY(OPTIONS_BTN_DOWNSKIN, kAll),
        ENTRY(ACTIONBAR_BKG, kAll),
        ENTRY(PREV_BTN_UPSKIN, kAll),
        ENTRY(PREV_BTN_DOWNSKIN, kAll),
        ENTRY(NEXT_BTN_UPSKIN, kAll),
        ENTRY(NEXT_BTN_DOWNSKIN, kAll),
        ENTRY(NEXT_BTN_EMPHASIZED_UPSKIN, kAll),
        ENTRY(MIDDLE_BTN_UPSKIN, kAll),
        ENTRY(MIDDLE_BTN_DOWNSKIN, kAll),
        ENTRY(MIDDLE_BTN_EMPHASIZED_UPSKIN, kAll),
        ENTRY(ACTION_BTN_UPSKIN, kLow),
        ENTRY(ACTION_BTN_DOWNSKIN, kLow),
        ENTRY(ACTION_BTN_EMPHASIZED_UPSKIN, kLow),
        ENTRY(TEXTINPUT_UPSKIN, kLow),
        ENTRY(CHECKBOX_UPSKIN, kLow),
        ENTRY(CHECKBOX_DOWNSKIN, kLow),
        ENTRY(CHECKBOXSYMBOL_UPSKIN, kLow),
        ENTRY(CHECKBOXSYMBOL_DOWNSKIN, kLow),
        ENTRY(REVISION_RESPONSE_BKG_NORMAL, kUpTo320),
        ENTRY(REVISION_RESPONSE_BKG_GOOD, kUpTo320),
        ENTRY(REVISION_RESPONSE_BKG_BAD, kUpTo320),
        ENTRY(RESPONSE_BKG_NORMAL, kLow),
        ENTRY(RESPONSE_BKG_SELECTED, kLow),
        ENTRY(QUESTION_BKG, kAll),
        ENTRY(ICON_LOW_DIFFICULTY, kLow),
        ENTRY(ICON_MEDIUM_DIFFICULTY, kLow),
        ENTRY(ICON_HIGH_DIFFICULTY, kLow),
        ENTRY(WELCOME_BKG, kAll),
        ENTRY(LOGIN_FOOTER, kAll),
        ENTRY(ICON_INFO, kUpTo320),
        ENTRY(ICON_COMMENT, kUpTo320),
        ENTRY(ICON_IMAGE, kUpTo320),
        ENTRY(ICON_BULLET, kUpTo320),
        ENTRY(ICON_SETTINGS, kUpTo320),
        ENTRY(RESULTS_CHART_BKG, kAll),
        ENTRY(RESULT_CHART_GREEN_BAR, kAll),
        ENTRY(RESULT_CHART_RED_BAR, kAll),
        ENTRY(RESULT_CHART_WHITE_BAR, kAll),
        ENTRY(RESULT_NUMBER_BKG, kLow),
        ENTRY(ICON_RESPONSE_GOOD, kAll),
        ENTRY(ICON_RESPONSE_BAD, kAll),
        ENTRY(ICON_RESPONSE_SKIPPED, kAll),
    };
    return entries;
}

// Resource path -> pixel size, as the manifest orders them to be rendered.
const QHash<QString, QSize>& manifestSizes() {
    static const QHash<QString, QSize> sizes = [] {
        QHash<QString, QSize> result;
        QFile file(QStringLiteral(LUMETH_IMAGE_MANIFEST));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read the image manifest");
        const QList<std::pair<QString, QString>> prefixes{
            {QStringLiteral("skin/assets/images/"), QStringLiteral(":/lumeth/images/")},
            {QStringLiteral("skin/assets/splash/"), QStringLiteral(":/lumeth/splash/")},
            {QStringLiteral("configuration/assets/"), QStringLiteral(":/lumeth/edition/")},
        };
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList fields = line.split(u',');
            const QString name = fields.value(0).trimmed().toLower();
            const QString master = fields.value(1).trimmed();
            QString prefix;
            for (const auto& [folder, resource] : prefixes) {
                if (master.startsWith(folder))
                    prefix = resource;
            }
            for (const QString& entry : fields.value(2).split(u' ', Qt::SkipEmptyParts)) {
                const QString cls = entry.section(u'=', 0, 0);
                const QString size = entry.section(u'=', 1);
                const QString path =
                    prefix + (cls == u"-" ? QString() : cls + u'/') + name + QStringLiteral(".png");
                result.insert(path, QSize(size.section(u'x', 0, 0).toInt(), size.section(u'x', 1).toInt()));
            }
        }
        return result;
    }();
    return sizes;
}

} // namespace

class tst_ImageAssets : public QObject {
    Q_OBJECT

private slots:
    void classesPerName_data();
    void classesPerName();
    void counts();
    void oldPhoneQuestionBackground();
    void onlyCatalogueImagesAreEmbedded();
    void otherConstantsLoad_data();
    void otherConstantsLoad();
    void drawnAsTheirPngs_data();
    void drawnAsTheirPngs();
    void packedInTheProgram_data();
    void packedInTheProgram();
    void sizesServeTheirMetrics_data();
    void sizesServeTheirMetrics();
};

void tst_ImageAssets::classesPerName_data() {
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<QStringList>("declared");
    for (const Entry& e : catalogue())
        QTest::newRow(qPrintable(e.name)) << e.expected << e.declared;
}

void tst_ImageAssets::classesPerName() {
    QFETCH(QList<int>, expected);
    QFETCH(QStringList, declared);
    const QString name = QString::fromLatin1(QTest::currentDataTag());

    QList<int> actual;
    for (int i = 0; i < kAll.size(); ++i) {
        if (declared[i].isEmpty())
            continue;
        actual.append(kAll[i]);
        const QString path = QStringLiteral(":/lumeth/images/%1/%2.png").arg(kAll[i]).arg(name.toLower());
        QCOMPARE(declared[i], path);
        const QPixmap pixmap = BitmapReading::pixmap(path);
        QVERIFY2(!pixmap.isNull(), qPrintable(path));
        QVERIFY2(manifestSizes().contains(path), qPrintable(path));
        QCOMPARE(pixmap.size(), manifestSizes().value(path));
    }
    QCOMPARE(actual, expected);
    // A class the image is not drawn for has no bitmap behind it either.
    for (int cls : kAll) {
        if (!expected.contains(cls))
            QVERIFY(!QFile::exists(QStringLiteral(":/lumeth/images/%1/%2.png").arg(cls).arg(name.toLower())));
    }
}

void tst_ImageAssets::counts() {
    int all = 0, upTo320 = 0, low = 0, constants = 0;
    for (const Entry& e : catalogue()) {
        all += e.expected == kAll;
        upTo320 += e.expected == kUpTo320;
        low += e.expected == kLow;
        constants += int(std::count_if(e.declared.begin(), e.declared.end(),
                                       [](const QString& s) { return !s.isEmpty(); }));
    }
    QCOMPARE(catalogue().size(), 45);
    QCOMPARE(all, 23);
    QCOMPARE(upTo320, 8);
    QCOMPARE(low, 14);
    QCOMPARE(constants + 1, 145); // with QUESTION_BKG_160_OLD
}

void tst_ImageAssets::oldPhoneQuestionBackground() {
    const QPixmap pixmap = BitmapReading::pixmap(ImageAssets::QUESTION_BKG_160_OLD);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), manifestSizes().value(ImageAssets::QUESTION_BKG_160_OLD));
    QVERIFY(pixmap.toImage() != BitmapReading::pixmap(ImageAssets::QUESTION_BKG_160).toImage());
}

void tst_ImageAssets::onlyCatalogueImagesAreEmbedded() {
    QSet<QString> declared{ImageAssets::QUESTION_BKG_160_OLD};
    for (const Entry& e : catalogue()) {
        for (const QString& s : e.declared) {
            if (!s.isEmpty())
                declared.insert(s);
        }
    }
    QSet<QString> embedded;
    QDirIterator it(QStringLiteral(":/lumeth/images"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        embedded.insert(it.next());
    QCOMPARE(declared.size(), 145);
    QStringList extra = QSet(embedded).subtract(declared).values();
    QStringList missing = QSet(declared).subtract(embedded).values();
    extra.sort();
    missing.sort();
    QCOMPARE(extra, QStringList());
    QCOMPARE(missing, QStringList());
}

void tst_ImageAssets::otherConstantsLoad_data() {
    QTest::addColumn<QString>("image");
    QTest::newRow("SPLASH_160") << SplashAssets::SPLASH_160;
    QTest::newRow("SPLASH_IPAD_160") << SplashAssets::SPLASH_IPAD_160;
    QTest::newRow("SPLASH_240") << SplashAssets::SPLASH_240;
    QTest::newRow("SPLASH_IPAD_240") << SplashAssets::SPLASH_IPAD_240;
    QTest::newRow("SPLASH_320") << SplashAssets::SPLASH_320;
    QTest::newRow("SPLASH_IPHONE5_320") << SplashAssets::SPLASH_IPHONE5_320;
    QTest::newRow("BANNER_480X80") << EditionImages::BANNER_480X80;
    QTest::newRow("BANNER_600X60") << EditionImages::BANNER_600X60;
    QTest::newRow("BANNER_640X120") << EditionImages::BANNER_640X120;
    QTest::newRow("BANNER_800X60") << EditionImages::BANNER_800X60;
    QTest::newRow("LOGO_LOGIN_160_OLD") << EditionImages::LOGO_LOGIN_160_OLD;
    QTest::newRow("LOGO_LOGIN_240") << EditionImages::LOGO_LOGIN_240;
    QTest::newRow("LOGO_LOGIN_320") << EditionImages::LOGO_LOGIN_320;
    QTest::newRow("LOGO_LOGIN_480") << EditionImages::LOGO_LOGIN_480;
    QTest::newRow("HOME_BTN_UPSKIN_160") << EditionImages::HOME_BTN_UPSKIN_160;
    QTest::newRow("HOME_BTN_UPSKIN_240") << EditionImages::HOME_BTN_UPSKIN_240;
    QTest::newRow("HOME_BTN_UPSKIN_320") << EditionImages::HOME_BTN_UPSKIN_320;
    QTest::newRow("HOME_BTN_UPSKIN_480") << EditionImages::HOME_BTN_UPSKIN_480;
    QTest::newRow("HOME_BTN_DOWNSKIN_160") << EditionImages::HOME_BTN_DOWNSKIN_160;
    QTest::newRow("HOME_BTN_DOWNSKIN_240") << EditionImages::HOME_BTN_DOWNSKIN_240;
    QTest::newRow("HOME_BTN_DOWNSKIN_320") << EditionImages::HOME_BTN_DOWNSKIN_320;
    QTest::newRow("HOME_BTN_DOWNSKIN_480") << EditionImages::HOME_BTN_DOWNSKIN_480;
    QTest::newRow("ICON_DRUVEL_HEADER_160") << EditionImages::ICON_DRUVEL_HEADER_160;
    QTest::newRow("ICON_DRUVEL_HEADER_240") << EditionImages::ICON_DRUVEL_HEADER_240;
    QTest::newRow("ICON_DRUVEL_HEADER_320") << EditionImages::ICON_DRUVEL_HEADER_320;
    QTest::newRow("ICON_DRUVEL_HEADER_480") << EditionImages::ICON_DRUVEL_HEADER_480;
}

void tst_ImageAssets::otherConstantsLoad() {
    QFETCH(QString, image);
    QVERIFY2(manifestSizes().contains(image), qPrintable(image));
    const QPixmap pixmap = BitmapReading::pixmap(image);
    QVERIFY2(!pixmap.isNull(), qPrintable(image));
    QCOMPARE(pixmap.size(), manifestSizes().value(image));
}

// Every packaged bitmap reaches the drawing with the very pixels, and in the very format, that its
// PNG rendering decoded into a pixmap has.
void tst_ImageAssets::drawnAsTheirPngs_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("png");
    const QStringList folders = QStringLiteral(LUMETH_IMAGE_PNG_FOLDERS).split(u'|');
    QCOMPARE(folders.size(), 3);
    for (const QString& folder : folders) {
        const QString prefix = u':' + folder.section(u'=', 0, 0);
        const QString pngs = folder.section(u'=', 1);
        QDirIterator it(prefix, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(path)) << path << pngs + path.mid(prefix.size());
        }
    }
}

void tst_ImageAssets::drawnAsTheirPngs() {
    QFETCH(QString, path);
    QFETCH(QString, png);
    QImageReader reader(png, "png");
    const QImage decoded = QPixmap::fromImage(reader.read()).toImage();
    QVERIFY2(!decoded.isNull(), qPrintable(png + u' ' + reader.errorString()));
    const QImage read = BitmapReading::pixmap(path).toImage();
    QCOMPARE(read.format(), decoded.format());
    QCOMPARE(read.size(), decoded.size());
    QVERIFY(read == decoded);
    QCOMPARE(BitmapReading::image(path), read);
    QCOMPARE(BitmapReading::size(path), decoded.size());
}

// The bitmaps are written as raw pixels and compressed by the resource system, which leaves a
// few tiny ones as they are: together they must take a small part of their pixels' bytes, or the
// program carries them nearly raw.
void tst_ImageAssets::packedInTheProgram_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("skin images") << QStringLiteral(":/lumeth/images");
    QTest::newRow("splash") << QStringLiteral(":/lumeth/splash");
    QTest::newRow("edition images") << QStringLiteral(":/lumeth/edition");
}

void tst_ImageAssets::packedInTheProgram() {
    QFETCH(QString, folder);
    qint64 stored = 0;
    qint64 pixels = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QSize size = BitmapReading::size(path);
        QVERIFY2(!size.isEmpty(), qPrintable(path));
        stored += QResource(path).size();
        pixels += qint64(size.width()) * size.height() * 4;
    }
    QVERIFY(pixels > 0);
    QVERIFY2(stored * 8 < pixels, qPrintable(QStringLiteral("%1 of %2 bytes").arg(stored).arg(pixels)));
}

// Images whose size a metric or a skin fixes: action bar height, default sizes of the buttons and
// controls, the header's button sizes, the outcome icon's 26 at 320, the banners' names.
void tst_ImageAssets::sizesServeTheirMetrics_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("size");
    QTest::newRow("action bar 160") << ImageAssets::ACTIONBAR_BKG_160 << QSize(32, 84);
    QTest::newRow("action bar 240") << ImageAssets::ACTIONBAR_BKG_240 << QSize(48, 112);
    QTest::newRow("action bar 320") << ImageAssets::ACTIONBAR_BKG_320 << QSize(64, 148);
    QTest::newRow("action bar 480") << ImageAssets::ACTIONBAR_BKG_480 << QSize(96, 222);
    QTest::newRow("prev 160") << ImageAssets::PREV_BTN_UPSKIN_160 << QSize(56, 56);
    QTest::newRow("middle 240") << ImageAssets::MIDDLE_BTN_DOWNSKIN_240 << QSize(75, 75);
    QTest::newRow("next emphasized 320") << ImageAssets::NEXT_BTN_EMPHASIZED_UPSKIN_320 << QSize(113, 113);
    QTest::newRow("next 480") << ImageAssets::NEXT_BTN_UPSKIN_480 << QSize(150, 150);
    QTest::newRow("action 160") << ImageAssets::ACTION_BTN_UPSKIN_160 << QSize(65, 65);
    QTest::newRow("action emphasized 240") << ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_240 << QSize(87, 87);
    QTest::newRow("text input 160") << ImageAssets::TEXTINPUT_UPSKIN_160 << QSize(64, 64);
    QTest::newRow("text input 240") << ImageAssets::TEXTINPUT_UPSKIN_240 << QSize(85, 85);
    QTest::newRow("check box 160") << ImageAssets::CHECKBOX_UPSKIN_160 << QSize(33, 33);
    QTest::newRow("tick 240") << ImageAssets::CHECKBOXSYMBOL_DOWNSKIN_240 << QSize(44, 44);
    QTest::newRow("options 160") << ImageAssets::OPTIONS_BTN_UPSKIN_160 << QSize(40, 40);
    QTest::newRow("options 240") << ImageAssets::OPTIONS_BTN_DOWNSKIN_240 << QSize(53, 53);
    QTest::newRow("options 480") << ImageAssets::OPTIONS_BTN_UPSKIN_480 << QSize(120, 120);
    QTest::newRow("answer row 160") << ImageAssets::RESPONSE_BKG_NORMAL_160 << QSize(48, 51);
    QTest::newRow("revision row 320") << ImageAssets::REVISION_RESPONSE_BKG_GOOD_320 << QSize(96, 102);
    QTest::newRow("outcome icon 160") << ImageAssets::ICON_RESPONSE_GOOD_160 << QSize(13, 13);
    QTest::newRow("outcome icon 320") << ImageAssets::ICON_RESPONSE_BAD_320 << QSize(26, 26);
    QTest::newRow("outcome icon 480") << ImageAssets::ICON_RESPONSE_SKIPPED_480 << QSize(39, 39);
    QTest::newRow("home 160") << EditionImages::HOME_BTN_UPSKIN_160 << QSize(62, 53);
    QTest::newRow("home 240") << EditionImages::HOME_BTN_DOWNSKIN_240 << QSize(83, 70);
    QTest::newRow("home 320") << EditionImages::HOME_BTN_UPSKIN_320 << QSize(125, 105);
    QTest::newRow("home 480") << EditionImages::HOME_BTN_DOWNSKIN_480 << QSize(187, 157);
    QTest::newRow("banner 480x80") << EditionImages::BANNER_480X80 << QSize(960, 160);
    QTest::newRow("banner 600x60") << EditionImages::BANNER_600X60 << QSize(1200, 120);
    QTest::newRow("banner 640x120") << EditionImages::BANNER_640X120 << QSize(1920, 360);
    QTest::newRow("banner 800x60") << EditionImages::BANNER_800X60 << QSize(2400, 180);
}

void tst_ImageAssets::sizesServeTheirMetrics() {
    QFETCH(QString, image);
    QFETCH(QSize, size);
    QCOMPARE(BitmapReading::pixmap(image).size(), size);
}

QTEST_MAIN(tst_ImageAssets)
#include "tst_ImageAssets.moc"
