/*
 * Resolves a density class to one of four bitmap handles. indexOf turns a class into a slot
 * position, or -1, and slotFor measures nearness in those positions, not in density values.
 * sourceFor goes through slotFor and so falls back to a neighbour, while source reads exactly the
 * slot asked for.
 */
#include "platform/ui/images/DensityBitmapSource.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace lumeth {

namespace {

int indexOf(int slotClass) {
    const auto it =
        std::find(DensityBitmapSource::kClasses.begin(), DensityBitmapSource::kClasses.end(), slotClass);
    return it == DensityBitmapSource::kClasses.end() ? -1 : int(it - DensityBitmapSource::kClasses.begin());
}

} // namespace

DensityBitmapSource::DensityBitmapSource(QString source160, QString source240, QString source320,
                                         QString source480)
    : m_slots{std::move(source160), std::move(source240), std::move(source320), std::move(source480)} {}

DensityBitmapSource DensityBitmapSource::filledWith(const QString& image) {
    return {image, image, image, image};
}

QString DensityBitmapSource::source(int slotClass) const {
    const int i = indexOf(slotClass);
    return i < 0 ? QString() : m_slots[i];
}

void DensityBitmapSource::setSource(int slotClass, const QString& image) {
    const int i = indexOf(slotClass);
    if (i >= 0)
        m_slots[i] = image;
}

bool DensityBitmapSource::isEmpty() const {
    return std::all_of(m_slots.begin(), m_slots.end(), [](const QString& s) { return s.isEmpty(); });
}

int DensityBitmapSource::slotFor(int densityClass) const {
    int wanted = indexOf(densityClass);
    if (wanted < 0)
        wanted = indexOf(240);
    int best = -1;
    for (int i = 0; i < int(m_slots.size()); ++i) {
        if (m_slots[i].isEmpty())
            continue;
        // Scanning upwards, a later slot at the same distance is the denser one and wins.
        if (best < 0 || std::abs(i - wanted) <= std::abs(best - wanted))
            best = i;
    }
    // 0 is none of the classes, so it can stand for "nothing filled".
    return best < 0 ? 0 : kClasses[best];
}

QString DensityBitmapSource::sourceFor(int densityClass) const {
    const int slot = slotFor(densityClass);
    return slot == 0 ? QString() : source(slot);
}

} // namespace lumeth
