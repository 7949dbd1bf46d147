#pragma once

#include <QString>
#include <QStringList>

namespace lumeth {

// The three font families built into the app: Lato (with its Light weight for large, quiet
// texts), Open Sans for body text, and DejaVu Sans for the widest character coverage.
class EmbeddedFonts final {
public:
    EmbeddedFonts() = delete;

    static inline const QString LATO = QStringLiteral("Lato");
    static inline const QString OPEN_SANS = QStringLiteral("Open Sans");
    static inline const QString DEJAVU_SANS = QStringLiteral("DejaVu Sans");

    // Registers every embedded font file with QFontDatabase (once; later calls only report) and
    // returns the families that are available. Needs a QGuiApplication.
    static QStringList registerAll();

    // Registers the fonts on a thread of its own while the program goes on; registerAll() then
    // waits for that registration. Made after the application object, gone before it: it waits
    // for the registration to end.
    class BackgroundRegistration final {
    public:
        BackgroundRegistration();
        ~BackgroundRegistration();
        BackgroundRegistration(const BackgroundRegistration&) = delete;
        BackgroundRegistration& operator=(const BackgroundRegistration&) = delete;
    };

    // The embedded font files, as resource paths.
    [[nodiscard]] static QStringList files();
};

} // namespace lumeth
