// Renders one SVG master to bitmap files of given pixel sizes, or writes a header from the image
// catalogue.
//
//   lumeth_assetgen [--cover] <master.svg> <W>x<H>=<out>[=<out.png>] [<W>x<H>=<out>[=<out.png>] ...]
//   lumeth_assetgen --constants <catalogue> <template> <out.h> <folder> <prefix> [--by-class]
//   lumeth_assetgen --margins <catalogue> <template> <out.h> <folder>=<prefix> ...
//
// By default the master's view box is stretched to each size, which suits backgrounds and
// border images whose aspect ratio differs slightly between density classes. With --cover the
// drawing keeps its proportions, is scaled until it covers the whole size and is centred, so a
// splash drawn once serves screens of different shapes.
//
// <out> is the app's own bitmap file (see BitmapReading): its pixels are those that reading the PNG
// gives the drawing, so the app shows the same whichever it packs. The PNG beside it, when named,
// serves the tests that hold the two to that.
//
// --constants fills the template's line "@IMAGES@" with a constant for each bitmap of the images
// whose master lies under <folder> (relative to src/), holding its resource path under <prefix>.
// --margins fills the line "@MARGINS@" with a row for each bitmap that has 9-slice margins.

#include "Catalogue.h"
#include "platform/ui/images/BitmapReading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

struct Output {
    QSize size;
    QString path;
    QString png;
};

int fail(const QString& message) {
    std::fprintf(stderr, "lumeth_assetgen: %s\n", qPrintable(message));
    return 1;
}

QRectF coverRect(const QRectF& viewBox, const QSize& size) {
    const qreal scale = std::max(size.width() / viewBox.width(), size.height() / viewBox.height());
    const QSizeF scaled = viewBox.size() * scale;
    return {(size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled.width(),
            scaled.height()};
}

// The offscreen platform complains about a missing runtime folder, which the renderer never uses;
// everything else (the SVG parser's warnings above all) goes through.
void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The CRC of a PNG chunk (ISO 3309), bit by bit: the files are small and made once a build.
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The PNG of a rendering, its rows neither filtered nor deflated. Straight (not premultiplied)
// alpha, as any PNG.
bool writeStoredPng(const QImage& image, const QString& path) {
    const QImage rgba = image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGBA8888);
    QByteArray rows;
    rows.reserve(rgba.height() * (1 + rgba.width() * 4));
    for (int y = 0; y < rgba.height(); ++y) {
        rows.append('\0'); // filter type None
        rows.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    }
    // qCompress puts the length in front of the zlib stream; level 0 writes stored blocks.
    const QByteArray deflated = qCompress(rows, 0).mid(4);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    const auto chunk = [&png](const char* type, const QByteArray& data) {
        uchar length[4];
        qToBigEndian(quint32(data.size()), length);
        png.append(reinterpret_cast<const char*>(length), 4);
        const QByteArray typed = QByteArray(type, 4) + data;
        png.append(typed);
        uchar crc[4];
        qToBigEndian(crc32(typed), crc);
        png.append(reinterpret_cast<const char*>(crc), 4);
    };
    QByteArray header(13, '\0');
    qToBigEndian(quint32(rgba.width()), header.data());
    qToBigEndian(quint32(rgba.height()), header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 6; // colour type: RGB with alpha
    chunk("IHDR", header);
    chunk("IDAT", deflated);
    chunk("IEND", {});

    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit();
}

// The pixels that the PNG of the rendering comes to on screen: straight alpha, as the file stores
// it, then premultiplied for drawing, or opaque where no pixel lets anything through.
QImage asDrawn(const QImage& rendered) {
    const QImage straight = rendered.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }
    return straight.convertToFormat(QImage::Format_RGB32);
}

bool writeRaw(const QImage& image, const QString& path) {
    const QByteArray bytes = lumeth::BitmapReading::toRaw(asDrawn(image));
    QSaveFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.commit();
}

// The template with its placeholder line replaced, under a line that says where it comes from.
int writeFromTemplate(const QString& catalogue, const QString& templatePath, const QString& placeholder,
                      const QString& body, const QString& out) {
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(templatePath));
    QString text = QString::fromUtf8(file.readAll());
    const QString line = placeholder + u'\n';
    if (text.count(line) != 1)
        return fail(QStringLiteral("%1 must have the line %2 once").arg(templatePath, placeholder));
    text.replace(line, body);
    text.prepend(QStringLiteral("// Generated from %1 and %2: edit those, not this file.\n")
                     .arg(QFileInfo(catalogue).fileName(), QFileInfo(templatePath).fileName()));
    QDir().mkpath(QFileInfo(out).absolutePath());
    QSaveFile output(out);
    const QByteArray bytes = text.toUtf8();
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.commit())
        return fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}

int writeHeader(QStringList args) {
    const QString mode = args.takeFirst();
    const bool byClass = args.removeAll(QStringLiteral("--by-class")) > 0;
    const bool constants = mode == u"--constants";
    if (args.size() < (constants ? 5 : 3) || (constants && args.size() > 5))
        return fail(
            QStringLiteral("usage: lumeth_assetgen --constants <catalogue> <template> <out.h> <folder> "
                           "<prefix> [--by-class] | --margins <catalogue> <template> <out.h> "
                           "<folder>=<prefix>..."));
    const QString manifest = args.takeFirst();
    const QString templatePath = args.takeFirst();
    const QString out = args.takeFirst();
    QList<catalogue::Line> lines;
    QString error;
    if (!catalogue::read(manifest, &lines, &error))
        return fail(error);
    if (constants) {
        const QString body = catalogue::constants(lines, args[0], args[1], byClass);
        if (body.isEmpty())
            return fail(QStringLiteral("%1: no image has its master under %2").arg(manifest, args[0]));
        return writeFromTemplate(manifest, templatePath, QStringLiteral("@IMAGES@"), body, out);
    }
    QList<catalogue::Folder> folders;
    for (const QString& arg : std::as_const(args)) {
        if (!arg.contains(u'='))
            return fail(QStringLiteral("bad folder '%1', expected <folder>=<prefix>").arg(arg));
        folders.append({arg.section(u'=', 0, 0), arg.section(u'=', 1)});
    }
    QString rows;
    if (!catalogue::marginRows(lines, folders, &rows, &error))
        return fail(QStringLiteral("%1: %2").arg(manifest, error));
    return writeFromTemplate(manifest, templatePath, QStringLiteral("@MARGINS@"), rows, out);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && (qstrcmp(argv[1], "--constants") == 0 || qstrcmp(argv[1], "--margins") == 0)) {
        QCoreApplication app(argc, argv);
        return writeHeader(app.arguments().mid(1));
    }
    // Runs inside the build, where no display may exist.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(filterMessages);
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    const bool cover = args.removeAll(QStringLiteral("--cover")) > 0;
    if (args.size() < 2)
        return fail(
            QStringLiteral("usage: lumeth_assetgen [--cover] <master.svg> <W>x<H>=<out>[=<out.png>]..."));

    const QString master = args.takeFirst();
    QSvgRenderer renderer(master);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is not a valid SVG file").arg(master));
    const QRectF viewBox = renderer.viewBoxF();
    if (viewBox.isEmpty())
        return fail(QStringLiteral("%1 has no view box").arg(master));

    static const QRegularExpression spec(QStringLiteral("^(\\d+)x(\\d+)=([^=]+)(?:=(.+))?$"));
    QList<Output> outputs;
    for (const QString& arg : args) {
        const QRegularExpressionMatch m = spec.match(arg);
        if (!m.hasMatch())
            return fail(QStringLiteral("bad output '%1', expected <W>x<H>=<out>[=<out.png>]").arg(arg));
        const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
        if (size.isEmpty())
            return fail(QStringLiteral("empty size in '%1'").arg(arg));
        outputs.append({size, m.captured(3), m.captured(4)});
    }

    for (const Output& out : outputs) {
        QImage image(out.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&painter, cover ? coverRect(viewBox, out.size) : QRectF(QPointF(0, 0), out.size));
        }
        QDir().mkpath(QFileInfo(out.path).absolutePath());
        if (!writeRaw(image, out.path))
            return fail(QStringLiteral("cannot write %1").arg(out.path));
        if (out.png.isEmpty())
            continue;
        QDir().mkpath(QFileInfo(out.png).absolutePath());
        if (!writeStoredPng(image, out.png))
            return fail(QStringLiteral("cannot write %1").arg(out.png));
    }
    return 0;
}
