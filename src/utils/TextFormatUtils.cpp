/*
 * Builds the row-number text format from the current device, either afresh or once for a shared
 * copy.
 */
#include "utils/TextFormatUtils.h"

#include "platform/device/DeviceInfo.h"

#include <QFont>
#include <QFontInfo>

namespace lumeth {

namespace {

// In the 160 class the size also depends on the width: 20 up to 320 pixels, 30 above.
int resultNumberSize() {
    switch (DeviceInfo::densityClass()) {
    case 160:
        return DeviceInfo::applicationWidth() <= 320 ? 20 : 30;
    case 320:
        return 30;
    case 480:
        return 48;
    default:
        return 24;
    }
}

// The device's own sans-serif family, as the platform resolves the generic name.
QString deviceSansFamily() {
    QFont font(QStringLiteral("sans-serif"));
    // The hint steers Qt to a sans-serif substitute if the generic name matches no family.
    font.setStyleHint(QFont::SansSerif);
    return QFontInfo(font).family();
}

} // namespace

TextFormat TextFormatUtils::makeResultNumberTxt() {
    TextFormat format;
    format.font = deviceSansFamily();
    format.size = resultNumberSize();
    format.color = QColor(0x959595);
    format.weight = QFont::Bold;
    format.italic = false;
    format.align = Qt::AlignRight;
    return format;
}

const TextFormat& TextFormatUtils::RESULT_NUMBER_TXT() {
    // Initialised on the first call alone, and thread-safe in C++; later device changes do not
    // reach it.
    static const TextFormat format = makeResultNumberTxt();
    return format;
}

} // namespace lumeth
