#pragma once

#include <QList>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The image catalogue (src/skin/assets/images.csv) as the app's headers see it.
namespace catalogue {

// One bitmap of a line: a density class ("-" for none) and its pixel size.
struct Bitmap {
    QString densityClass;
    QSize size;
};

struct Line {
    int number = 0; // in the file, for messages
    QString name;
    QString master; // relative to src/
    QList<Bitmap> bitmaps;
    // The 9-slice margins at one of the line's classes.
    std::optional<QMargins> margins;
    QString marginsClass;
    bool cover = false;
    QStringList notes; // the "#:" lines above it
};

// Reads the catalogue; false with a message naming the file and line when it is malformed.
bool read(const QString& path, QList<Line>* lines, QString* error);

// The resource path of a line's bitmap under a resource prefix ("/lumeth/images").
QString resourcePath(const QString& prefix, const Line& line, const Bitmap& bitmap);

// The class body of a header of constants: one per bitmap of the lines whose master lies under
// `folder`, in the catalogue's order of images (byClass: in the order of their density classes).
QString constants(const QList<Line>& lines, const QString& folder, const QString& prefix, bool byClass);

struct Folder {
    QString folder;
    QString prefix;
};

// The rows of the margins table: every bitmap of a line with margins, by its resource path. False
// when a line with margins lies in none of the folders.
bool marginRows(const QList<Line>& lines, const QList<Folder>& folders, QString* rows, QString* error);

} // namespace catalogue
