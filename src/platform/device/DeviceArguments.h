#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumeth {

// The desktop build's device emulation flags: "--density N", "--size WxH" and "--os TEXT" (each also
// as "--flag=value"). Arguments that are not these flags are kept, in order, in `remaining`.
struct DeviceArguments {
    std::optional<int> density;
    std::optional<QSize> size;
    std::optional<QString> os;
    QStringList remaining;
    QStringList errors;

    [[nodiscard]] bool isValid() const { return errors.isEmpty(); }

    [[nodiscard]] static DeviceArguments parse(const QStringList& arguments);
    // Installs the given flags as DeviceInfo overrides; flags not given leave the platform's values.
    void apply() const;
};

} // namespace lumeth
