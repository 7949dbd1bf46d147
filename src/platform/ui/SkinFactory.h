#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace lumeth {

class Skin;

// Skin classes by the names the style sheet's "skinClass" gives them ("ActionBtnSkin"). The skin
// library registers its classes once at start; a host asks for the class its styles name.
class SkinFactory final {
public:
    SkinFactory() = delete;

    using Maker = std::function<Skin*()>;

    static void registerSkinClass(const QString& name, Maker maker);
    template <class T> static void registerSkinClass(const QString& name) {
        registerSkinClass(name, [] { return static_cast<Skin*>(new T); });
    }
    [[nodiscard]] static bool isRegistered(const QString& name);
    [[nodiscard]] static QStringList skinClasses();
    // A new skin of that class, or nullptr for an unknown name.
    [[nodiscard]] static Skin* create(const QString& name);
};

} // namespace lumeth
