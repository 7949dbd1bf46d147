/*
 * Filters the declared sources against the screen and keeps the best match in one pass, in the
 * order they were added.
 */
#include "platform/ui/images/SplashImageChooser.h"

#include <utility>

namespace lumeth {

SplashImageChooser::SplashImageChooser(QString fallbackImage)
    : m_fallbackImage(std::move(fallbackImage)) {}

void SplashImageChooser::addSource(SplashImageSource source) {
    m_sources.append(std::move(source));
}

QString SplashImageChooser::getImageClass(const QString& aspectRatio, int dpi, int resolution) const {
    const SplashImageSource* best = nullptr;
    auto specificity = [](const SplashImageSource& s) {
        return int(!s.aspectRatio.isEmpty()) + int(s.dpi != 0) + int(s.minResolution != 0);
    };
    for (const SplashImageSource& source : m_sources) {
        if (!source.aspectRatio.isEmpty() && source.aspectRatio != aspectRatio)
            continue;
        if (source.dpi != 0 && source.dpi != dpi)
            continue;
        if (resolution < source.minResolution)
            continue;
        // Strict comparisons leave the earlier source in place on a full tie. At 240 dpi and 1000
        // pixels, a source with only dpi 240 and one with only a minimum of 800 both score 1, and
        // the second wins by 800 over 0.
        if (!best || specificity(source) > specificity(*best) ||
            (specificity(source) == specificity(*best) && source.minResolution > best->minResolution))
            best = &source;
    }
    return best ? best->image : m_fallbackImage;
}

} // namespace lumeth
