#pragma once

#include <QString>

#include <array>

namespace lumeth {

// One bitmap per density class, in four slots (160, 240, 320, 480). An element showing it takes
// the slot of the device's class; when that slot is empty, the nearest filled slot, the denser
// one of two equally near (a bitmap drawn for a denser screen scales down better). A class other
// than the four is served as 240.
class DensityBitmapSource {
public:
    static constexpr std::array<int, 4> kClasses{160, 240, 320, 480};

    DensityBitmapSource() = default;
    DensityBitmapSource(QString source160, QString source240, QString source320, QString source480);

    // Every slot holding the same bitmap.
    [[nodiscard]] static DensityBitmapSource filledWith(const QString& image);

    // The bitmap in the slot of slotClass (160, 240, 320 or 480); empty for an empty slot or
    // another class.
    [[nodiscard]] QString source(int slotClass) const;
    // Fills or (with an empty handle) empties one slot; other classes are ignored.
    void setSource(int slotClass, const QString& image);

    [[nodiscard]] bool isEmpty() const;

    // The slot shown at densityClass, or 0 when every slot is empty.
    [[nodiscard]] int slotFor(int densityClass) const;
    // The bitmap shown at densityClass; empty when every slot is empty.
    [[nodiscard]] QString sourceFor(int densityClass) const;

    friend bool operator==(const DensityBitmapSource&, const DensityBitmapSource&) = default;

private:
    std::array<QString, 4> m_slots;
};

} // namespace lumeth
