#pragma once

#include <QList>
#include <QString>

namespace lumeth {

// One splash image and the screens it is meant for; an unset restriction matches every screen.
struct SplashImageSource {
    QString image;
    QString aspectRatio;   // "portrait" or "landscape"; empty: either
    int dpi = 0;           // density class; 0: any
    int minResolution = 0; // least larger dimension of the application, in pixels
};

// Chooses the image the runtime shows while the app starts. The default choice is the declared
// source that matches the screen and is the most specific (most restrictions set, then the
// highest minimum resolution, then the first declared); the fallback image when none matches.
class SplashImageChooser {
public:
    explicit SplashImageChooser(QString fallbackImage = {});
    virtual ~SplashImageChooser() = default;

    [[nodiscard]] const QList<SplashImageSource>& sources() const { return m_sources; }
    [[nodiscard]] QString fallbackImage() const { return m_fallbackImage; }

    // aspectRatio: the platform's orientation word; dpi: the density class; resolution: the
    // application's larger dimension in pixels.
    [[nodiscard]] virtual QString getImageClass(const QString& aspectRatio, int dpi, int resolution) const;

protected:
    void addSource(SplashImageSource source);

private:
    QList<SplashImageSource> m_sources;
    QString m_fallbackImage;
};

} // namespace lumeth
