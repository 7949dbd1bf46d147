/*
 * Turns the image manifest and the edition's constants into specimens showing plain bitmaps. The
 * manifest is read anew for each sheet and filtered down to the sheet's density class; resource
 * paths and labels are then put together from an entry's name, master folder and class. Both
 * public functions go through bitmap(), which delays loading until the sheet is composed and ends
 * the program if a bitmap is missing. Edition images are skipped in the manifest pass because
 * editionSpecimens() lists its own selection by way of the edition object.
 */
#include "Gallery.h"

#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/images/BitmapReading.h"
#include "utils/LayoutUtils.h"
#include "utils/LumethSpecificConstants.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace lumeth::gallery {

namespace {

// Used for the scaling and for the section title, so the title states the height that is applied.
constexpr int kSplashThumbHeight = 240;

// One manifest line. The master serves only to choose the resource prefix; classes pairs a density
// slot with the pixel size given for it.
struct ManifestImage {
    QString name;
    QString master;
    QList<QPair<QString, QSize>> classes; // "160" .. "480", or "-"
};

// Reads lines of the form name, master, classes, where classes is a list separated by spaces. The
// third field 160=20x20 240=30x30 gives two pairs, 160 with 20 x 20 and 240 with 30 x 30. Fields
// after the third are ignored, and a field cannot contain a comma itself.
QList<ManifestImage> readManifest() {
    QList<ManifestImage> images;
    // The path is a string literal fixed at build time, so the tool expects the manifest at that
    // place on the machine it runs on.
    QFile file(QStringLiteral(LUMETH_IMAGE_MANIFEST));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read the image manifest %s", LUMETH_IMAGE_MANIFEST);
    QTextStream in(&file);
    // Static, so the pattern is compiled once rather than for each sheet. It is anchored at both
    // ends, and an entry with anything extra around it does not match.
    static const QRegularExpression size(QStringLiteral("^([0-9]+|-)=([0-9]+)x([0-9]+)$"));
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u',');
        // Short lines are passed over without a message, unlike a manifest that cannot be opened.
        if (fields.size() < 3)
            continue;
        ManifestImage image{fields[0].trimmed(), fields[1].trimmed(), {}};
        for (const QString& entry : fields[2].split(u' ', Qt::SkipEmptyParts)) {
            // An entry that does not match is dropped, but its image stays in the list with the
            // remaining classes, possibly none.
            const QRegularExpressionMatch match = size.match(entry);
            if (match.hasMatch())
                image.classes.append(
                    {match.captured(1), QSize(match.captured(2).toInt(), match.captured(3).toInt())});
        }
        images.append(image);
    }
    return images;
}

// Maps the folder of the master to the resource root of the packed bitmaps. Callers recognise the
// kind by the last word of the result, splash or edition, so these endings must stay in step with
// the tests in catalogueSpecimens().
QString prefixOf(const QString& master) {
    if (master.startsWith(u"skin/assets/splash/"))
        return QStringLiteral(":/lumeth/splash");
    if (master.startsWith(u"configuration/assets/"))
        return QStringLiteral(":/lumeth/edition");
    return QStringLiteral(":/lumeth/images");
}

// QUESTION_BKG_OLD at 160 is the constant QUESTION_BKG_160_OLD.
QString constantName(const QString& name, const QString& densityClass) {
    if (name.endsWith(u"_OLD"))
        return name.chopped(4) + u'_' + densityClass + QStringLiteral("_OLD");
    return name + u'_' + densityClass;
}

// Wraps a bitmap as a specimen. A maxHeight of 0 keeps the original size; otherwise taller images
// are shrunk in proportion, and smaller ones are never enlarged. At 240, an image of 720 x 1280
// becomes 135 x 240, and that is also the size the sheet prints in the label.
Specimen bitmap(const QString& section, const QString& label, const QString& path, int maxHeight = 0) {
    return {section, label, [path, maxHeight] {
                QImage image = BitmapReading::image(path);
                if (image.isNull())
                    qFatal("missing bitmap %s", qPrintable(path));
                // Thumbnails are scaled from straight alpha whatever the bitmap's format, so that a
                // sheet does not change with the format the bitmap is packed in.
                if (maxHeight > 0 && image.height() > maxHeight)
                    image = image.convertToFormat(QImage::Format_ARGB32)
                                .scaledToHeight(maxHeight, Qt::SmoothTransformation);
                return image;
            }};
}

} // namespace

// Slots are compared as text, so an entry in the "-" slot equals no density class and yields no
// specimen.
void catalogueSpecimens(Specimens& out, const SheetDevice& device) {
    const QString densityClass = QString::number(device.densityClass);
    for (const ManifestImage& image : readManifest()) {
        const QString prefix = prefixOf(image.master);
        if (prefix.endsWith(u"edition"))
            continue;
        const bool splash = prefix.endsWith(u"splash");
        for (const auto& [slot, size] : image.classes) {
            if (slot != densityClass)
                continue;
            // The file name is the whole manifest name in lower case, without the class, which
            // appears as a folder instead. QUESTION_BKG_OLD at 160 is thus read from
            // 160/question_bkg_old.png below its prefix, although its label is
            // QUESTION_BKG_160_OLD.
            const QString path = prefix + u'/' + slot + u'/' + image.name.toLower() + QStringLiteral(".png");
            out.append(bitmap(splash ? QStringLiteral("Splash (scaled to %1 px high)").arg(kSplashThumbHeight)
                                     : QStringLiteral("Catalogue"),
                              constantName(image.name, slot), path, splash ? kSplashThumbHeight : 0));
        }
    }
}

// The paths given to bitmap() are worked out here, while the list is being built; only the loading
// waits until the sheet is drawn. The device must therefore be set before this call as well.
void editionSpecimens(Specimens& out, const SheetDevice& device) {
    // Built once and shared by all sheets. Being static, it also outlives this call, which the
    // banner closure below depends on.
    static const LumethSpecificConstants edition;
    const QString section = QStringLiteral("Edition");
    out.append(bitmap(section, QStringLiteral("getHomeBtnUpSkin"), LayoutUtils::getHomeBtnUpSkin(edition)));
    out.append(
        bitmap(section, QStringLiteral("getHomeBtnDownSkin"), LayoutUtils::getHomeBtnDownSkin(edition)));
    out.append(
        bitmap(section, QStringLiteral("getDruvelHeaderIcon"), LayoutUtils::getDruvelHeaderIcon(edition)));
    QString logo;
    // Class 160 covers two devices: at 320 pixels wide it takes the old 160 logo, at 480 pixels
    // wide the 240 logo. Class 240 has no case of its own and reaches the same 240 logo through
    // the default.
    switch (device.densityClass) {
    case 160:
        logo =
            device.applicationSize.width() <= 320 ? edition.LOGO_LOGIN_160_OLD() : edition.LOGO_LOGIN_240();
        break;
    case 320:
        logo = edition.LOGO_LOGIN_320();
        break;
    case 480:
        logo = edition.LOGO_LOGIN_480();
        break;
    default:
        logo = edition.LOGO_LOGIN_240();
    }
    out.append(bitmap(section, QStringLiteral("login logo"), logo));
    const int width = device.applicationSize.width();
    // Goes through BitmapImage instead of bitmap(), and the banner is chosen from the width when
    // the picture is drawn. The static edition object needs no capture; toImage() returns an image
    // that does not depend on the local banner.
    out.append({section, QStringLiteral("getBannerClass(%1)").arg(width), [width] {
                    BitmapImage banner;
                    banner.setSource(LayoutUtils::getBannerClass(width, edition));
                    return banner.currentPixmap().toImage();
                }});
    // These four are named outright, so they appear on every sheet whatever its width, next to the
    // one getBannerClass() picks.
    out.append(bitmap(section, QStringLiteral("BANNER_480X80"), edition.BANNER_480X80()));
    out.append(bitmap(section, QStringLiteral("BANNER_600X60"), edition.BANNER_600X60()));
    out.append(bitmap(section, QStringLiteral("BANNER_640X120"), edition.BANNER_640X120()));
    out.append(bitmap(section, QStringLiteral("BANNER_800X60"), edition.BANNER_800X60()));
}

} // namespace lumeth::gallery
