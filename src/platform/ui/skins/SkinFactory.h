#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace lumeth {

class Callout;
class CalloutSkinBase;
class Skin;

// Skin classes by the names the style sheet's "skinClass" gives them ("ActionBtnSkin",
// "CustomCalloutSkin"). The skin library registers its classes once at start; a host asks for the
// class its styles name: a control for a Skin, a callout for a callout skin made on it.
class SkinFactory final {
public:
    SkinFactory() = delete;

    using Maker = std::function<Skin*()>;
    using CalloutMaker = std::function<CalloutSkinBase*(Callout* host)>;

    // A later registration under the same name replaces the earlier one, of either kind.
    static void registerSkinClass(const QString& name, Maker maker);
    template <class T> static void registerSkinClass(const QString& name) {
        registerSkinClass(name, [] { return static_cast<Skin*>(new T); });
    }
    static void registerCalloutSkinClass(const QString& name, CalloutMaker maker);
    template <class T> static void registerCalloutSkinClass(const QString& name) {
        registerCalloutSkinClass(name,
                                 [](Callout* host) { return static_cast<CalloutSkinBase*>(new T(host)); });
    }
    [[nodiscard]] static bool isRegistered(const QString& name);
    [[nodiscard]] static QStringList skinClasses();
    // A new skin of that class, or nullptr for an unknown name or one of the other kind.
    [[nodiscard]] static Skin* create(const QString& name);
    [[nodiscard]] static CalloutSkinBase* createCalloutSkin(const QString& name, Callout* host);
};

} // namespace lumeth
