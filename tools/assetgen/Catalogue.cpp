/*
 * Turns the text of the image catalogue into Line records, and those records into C++ source text
 * for generated headers. read() goes first: it parses and checks each entry, and the other
 * functions rely on what it has established, such as unique names and a margins class that has a
 * bitmap. constants() and marginRows() then each walk the records, pick those whose master lies
 * under a folder, and get their paths from resourcePath(), so both outputs name a bitmap alike.
 * Failures come back as false with a message.
 */
#include "Catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>

namespace catalogue {

namespace {

// The headers are formatted as the sources are (.clang-format): a constant that does not fit in
// the column limit has its value on the next line.
constexpr int kColumnLimit = 110;

// One declaration to be written, kept apart from its text so that constants() can sort by class
// first.
struct Constant {
    QString name;
    QString path;
    int order = 0; // the density class; 0 for none
    bool old = false;
    QStringList notes;
};

// Parses for example "8 4 8 4 at 160". The line's bitmaps must be filled in already, because the
// class is looked up among them.
bool parseMargins(const QString& text, Line* line, QString* error) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+) +(\\d+) +(\\d+) +(\\d+) +at +(\\d+|-)$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) {
        *error =
            QStringLiteral("bad margins '%1', expected '<left> <top> <right> <bottom> at <class>'").arg(text);
        return false;
    }
    const QMargins margins(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                           m.captured(4).toInt());
    const QString densityClass = m.captured(5);
    const auto bitmap = std::find_if(line->bitmaps.cbegin(), line->bitmaps.cend(),
                                     [&](const Bitmap& b) { return b.densityClass == densityClass; });
    if (bitmap == line->bitmaps.cend()) {
        *error =
            QStringLiteral("margins at class %1, for which %2 has no bitmap").arg(densityClass, line->name);
        return false;
    }
    // Opposite margins may meet but not overlap: left 10 and right 10 fit a bitmap 20 wide, 10 and
    // 11 do not.
    if (margins.left() + margins.right() > bitmap->size.width() ||
        margins.top() + margins.bottom() > bitmap->size.height()) {
        *error = QStringLiteral("margins '%1' do not fit the %2x%3 bitmap")
                     .arg(text)
                     .arg(bitmap->size.width())
                     .arg(bitmap->size.height());
        return false;
    }
    line->margins = margins;
    line->marginsClass = densityClass;
    return true;
}

// Splits an entry into name, master, sizes and the optional margins and mode. The line may be
// partly filled when this returns false.
bool parseLine(const QString& text, Line* line, QString* error) {
    // Empty fields are kept, so a mode can follow without margins: "A, a.svg, -=8x8, , cover" has
    // five fields, the fourth empty.
    QStringList fields = text.split(u',');
    for (QString& field : fields)
        field = field.trimmed();
    if (fields.size() < 3 || fields.size() > 5) {
        *error = QStringLiteral("malformed line '%1'").arg(text);
        return false;
    }
    // With capitals only, the lower-casing in resourcePath() cannot make two different names share
    // a file.
    static const QRegularExpression namePattern(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    line->name = fields[0];
    line->master = fields[1];
    if (!namePattern.match(line->name).hasMatch()) {
        *error = QStringLiteral("bad name '%1'").arg(line->name);
        return false;
    }
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d+|-)=(\\d+)x(\\d+)$"));
    for (const QString& entry : fields[2].split(u' ', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = sizePattern.match(entry);
        if (!m.hasMatch()) {
            *error = QStringLiteral("bad size '%1' for %2").arg(entry, line->name);
            return false;
        }
        // A class may occur once per line, since it is part of both the constant's name and the
        // resource path.
        for (const Bitmap& bitmap : std::as_const(line->bitmaps)) {
            if (bitmap.densityClass == m.captured(1)) {
                *error = QStringLiteral("class %1 twice for %2").arg(m.captured(1), line->name);
                return false;
            }
        }
        line->bitmaps.append({m.captured(1), QSize(m.captured(2).toInt(), m.captured(3).toInt())});
    }
    if (line->bitmaps.isEmpty()) {
        *error = QStringLiteral("no size for %1").arg(line->name);
        return false;
    }
    // Has to come after the sizes, which parseMargins() searches.
    if (fields.size() > 3 && !fields[3].isEmpty() && !parseMargins(fields[3], line, error))
        return false;
    if (fields.size() > 4) {
        if (fields[4] != u"cover") {
            *error = QStringLiteral("unknown mode '%1' for %2").arg(fields[4], line->name);
            return false;
        }
        line->cover = true;
    }
    return true;
}

QString constantText(const Constant& constant) {
    QString text;
    for (const QString& note : constant.notes)
        text += QStringLiteral("    // %1\n").arg(note);
    const QString declaration = QStringLiteral("    static inline const QString %1 =").arg(constant.name);
    const QString value = QStringLiteral("QStringLiteral(\"%1\");").arg(constant.path);
    // The 1 is the space between the two parts. The fixed text and that space take 54 columns, so
    // a name and path of up to 56 characters together stay on one line.
    if (declaration.size() + 1 + value.size() <= kColumnLimit)
        return text + declaration + u' ' + value + u'\n';
    return text + declaration + QStringLiteral("\n        ") + value + u'\n';
}

// The added slash keeps "skin/img" from matching "skin/img2/a.svg".
bool isUnder(const Line& line, const QString& folder) {
    return line.master.startsWith(folder + u'/');
}

} // namespace

// Appends to the lines without clearing them; entries before a faulty one stay in the list when
// this returns false.
bool read(const QString& path, QList<Line>* lines, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QString fileName = QFileInfo(path).fileName();
    QSet<QString> names;
    // Notes wait here until the next image line takes them. Blank lines and plain comments in
    // between do not drop them.
    QStringList notes;
    int number = 0;
    while (!file.atEnd()) {
        // Counts skipped lines too, so that messages give the position in the file.
        ++number;
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        // Must be tested before the plain '#', which would swallow these lines as well.
        if (text.startsWith(QLatin1String("#:"))) {
            notes.append(text.mid(2).trimmed());
            continue;
        }
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        Line line;
        line.number = number;
        QString message;
        if (!parseLine(text, &line, &message)) {
            *error = QStringLiteral("%1:%2: %3").arg(fileName).arg(number).arg(message);
            return false;
        }
        if (names.contains(line.name)) {
            *error = QStringLiteral("%1:%2: %3 is listed twice").arg(fileName).arg(number).arg(line.name);
            return false;
        }
        names.insert(line.name);
        line.notes = std::exchange(notes, {});
        lines->append(line);
    }
    return true;
}

// Class "160" of ICON under "/app" gives ":/app/160/icon.png"; class "-" gives ":/app/icon.png".
QString resourcePath(const QString& prefix, const Line& line, const Bitmap& bitmap) {
    const QString folder = bitmap.densityClass == u"-" ? QString() : bitmap.densityClass + u'/';
    return QStringLiteral(":%1/%2%3.png").arg(prefix, folder, line.name.toLower());
}

QString constants(const QList<Line>& lines, const QString& folder, const QString& prefix, bool byClass) {
    // Collected in a pass of its own, so an "_OLD" line is recognised even when it stands before
    // its base image.
    QSet<QString> names;
    for (const Line& line : lines) {
        if (isUnder(line, folder))
            names.insert(line.name);
    }
    // An image's constants and those of its old phones' image form one family.
    QList<QList<Constant>> families;
    // Maps a base name to an index in families, not a pointer, because appending a family may move
    // the others. Families keep the order in which they first appear.
    QHash<QString, qsizetype> familyOf;
    for (const Line& line : lines) {
        if (!isUnder(line, folder))
            continue;
        // Without its base image in the same folder, a name ending in "_OLD" counts as an ordinary
        // image and keeps its full name.
        const bool old = line.name.endsWith(QLatin1String("_OLD")) && names.contains(line.name.chopped(4));
        const QString base = old ? line.name.chopped(4) : line.name;
        if (!familyOf.contains(base)) {
            familyOf.insert(base, families.size());
            families.append(QList<Constant>());
        }
        QList<Constant>& family = families[familyOf.value(base)];
        QStringList notes = line.notes;
        for (const Bitmap& bitmap : line.bitmaps) {
            const bool unclassed = bitmap.densityClass == u"-";
            // The class goes before the suffix: SPLASH_OLD at 240 becomes SPLASH_240_OLD, while
            // its path still ends in "240/splash_old.png".
            QString name = unclassed ? base : base + u'_' + bitmap.densityClass;
            if (old)
                name += QLatin1String("_OLD");
            // The exchange leaves the notes with the line's first bitmap only, so they are not
            // repeated for each class.
            family.append(Constant{name, resourcePath(prefix, line, bitmap),
                                   unclassed ? 0 : bitmap.densityClass.toInt(), old,
                                   std::exchange(notes, {})});
        }
    }
    // False sorts before true, so within a class the current image precedes the old one: 160, 160
    // old, 240, 240 old.
    const auto classOrder = [](const Constant& a, const Constant& b) {
        return std::pair(a.order, a.old) < std::pair(b.order, b.old);
    };
    QString text;
    if (byClass) {
        QList<Constant> all;
        for (const QList<Constant>& family : std::as_const(families))
            all.append(family);
        // Stable, so constants of equal class keep the catalogue's order.
        std::stable_sort(all.begin(), all.end(), classOrder);
        for (const Constant& constant : std::as_const(all))
            text += constantText(constant);
        return text;
    }
    // Families apart by a blank line; single constants (the banners) stand together.
    qsizetype previousSize = 0;
    for (QList<Constant>& family : families) {
        std::stable_sort(family.begin(), family.end(), classOrder);
        // Family sizes 1, 1, 3, 1 get a blank line before the third and the fourth; the zero at
        // the start prevents a leading one.
        if (previousSize > 0 && (previousSize > 1 || family.size() > 1))
            text += u'\n';
        for (const Constant& constant : std::as_const(family))
            text += constantText(constant);
        previousSize = family.size();
    }
    return text;
}

bool marginRows(const QList<Line>& lines, const QList<Folder>& folders, QString* rows, QString* error) {
    for (const Line& line : lines) {
        if (!line.margins)
            continue;
        // The first matching folder wins, so with nested folders their order decides the prefix.
        const auto folder = std::find_if(folders.cbegin(), folders.cend(),
                                         [&](const Folder& f) { return isUnder(line, f.folder); });
        if (folder == folders.cend()) {
            *error = QStringLiteral("line %1: %2 has margins but its master %3 is in no image folder")
                         .arg(line.number)
                         .arg(line.name, line.master);
            return false;
        }
        // The result is dereferenced unchecked: parseMargins() sets the class only after finding
        // its bitmap in this line.
        const QSize design = std::find_if(line.bitmaps.cbegin(), line.bitmaps.cend(), [&](const Bitmap& b) {
                                 return b.densityClass == line.marginsClass;
                             })->size;
        const QMargins& m = *line.margins;
        // Each row repeats the size and margins of the margins class, unscaled. With 160=100x40
        // and 240=150x60 and margins at 160, both rows carry {100, 40}.
        for (const Bitmap& bitmap : line.bitmaps) {
            *rows += QStringLiteral("    {u\"%1\", {%2, %3}, {%4, %5, %6, %7}},\n")
                         .arg(resourcePath(folder->prefix, line, bitmap))
                         .arg(design.width())
                         .arg(design.height())
                         .arg(m.left())
                         .arg(m.top())
                         .arg(m.right())
                         .arg(m.bottom());
        }
    }
    return true;
}

} // namespace catalogue
