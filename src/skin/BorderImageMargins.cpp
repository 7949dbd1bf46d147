#include "skin/BorderImageMargins.h"

#include "platform/ui/BitmapReading.h"

#include <QFileInfo>

#include <array>
#include <cmath>

namespace lumeth {

namespace {

struct Family {
    const char* prefix; // of the resource file's base name
    QSize designSize;
    QMargins margins; // left, top, right, bottom at designSize
};

// Longer prefixes first where one family's name begins another's.
const std::array<Family, 11> kFamilies{{
    {"prev_btn_", {113, 113}, {32, 24, 3, 24}},
    {"next_btn_", {113, 113}, {3, 24, 32, 24}},
    {"middle_btn_", {113, 113}, {3, 24, 3, 24}},
    {"action_btn_", {87, 87}, {16, 16, 16, 16}},
    {"textinput_upskin", {85, 85}, {12, 12, 12, 12}},
    {"revision_response_bkg_", {64, 68}, {12, 12, 10, 12}},
    {"response_bkg_", {64, 68}, {12, 12, 10, 12}},
    {"question_bkg_old", {40, 40}, {6, 6, 6, 6}},
    {"question_bkg", {120, 120}, {20, 20, 20, 20}},
    {"results_chart_bkg", {160, 80}, {16, 16, 16, 16}},
    {"result_number_bkg", {90, 72}, {14, 14, 14, 14}},
}};

const Family kTimer{"header_timer_bkg", {120, 48}, {24, 0, 24, 0}};

int scaled(int length, int actual, int design) {
    return static_cast<int>(std::lround(static_cast<double>(length) * actual / design));
}

} // namespace

QMargins BorderImageMargins::forImage(const QString& image, const QSize& pixelSize) {
    const QString name = QFileInfo(image).completeBaseName();
    auto margins = [&](const Family& family) {
        const int w = pixelSize.width();
        const int h = pixelSize.height();
        const QSize& d = family.designSize;
        return QMargins(
            scaled(family.margins.left(), w, d.width()), scaled(family.margins.top(), h, d.height()),
            scaled(family.margins.right(), w, d.width()), scaled(family.margins.bottom(), h, d.height()));
    };
    if (pixelSize.isEmpty())
        return {};
    if (name.startsWith(QLatin1String(kTimer.prefix)))
        return margins(kTimer);
    for (const Family& family : kFamilies) {
        if (name.startsWith(QLatin1String(family.prefix)))
            return margins(family);
    }
    return {};
}

QMargins BorderImageMargins::forImage(const QString& image) {
    return forImage(image, BitmapReading::size(image));
}

} // namespace lumeth
