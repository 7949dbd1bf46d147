// The bytes of a picture answer as the picture loader decodes them: whatever they are, the result is
// a picture with a size or no picture at all.

#include "FuzzSupport.h"

#include "platform/net/ImageLoader.h"

#include <QGuiApplication>

using namespace lumeth;
using namespace lumeth::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    application<QGuiApplication>();
    const QImage image =
        ImageLoader::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!image.isNull()) {
        LUMETH_FUZZ_CHECK(image.width() > 0 && image.height() > 0);
        LUMETH_FUZZ_CHECK(image.sizeInBytes() > 0);
    }
    return 0;
}
