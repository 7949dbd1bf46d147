// The header fields of an answer as the commands read them (the "Mensaje" text, the refusal
// header): one "Name: value" per line. A name is found in any letter case, its value is the first
// field's, and a value is always text: UTF-8 where the bytes are valid UTF-8, else Latin-1.

#include "FuzzSupport.h"

#include <QStringDecoder>

using namespace lumeth;
using namespace lumeth::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Answer::parse reads headers from the second line on.
    QByteArray text("200\n");
    text.append(reinterpret_cast<const char*>(data), qsizetype(size));
    const Answer answer =
        Answer::parse(reinterpret_cast<const uint8_t*>(text.constData()), size_t(text.size()));
    const HttpHeaders& headers = answer.headers;

    for (const auto& [name, bytes] : headers.entries()) {
        LUMETH_FUZZ_CHECK(headers.contains(name));
        LUMETH_FUZZ_CHECK(headers.contains(name.toUpper()) && headers.contains(name.toLower()));
        const QString value = headers.value(name);
        LUMETH_FUZZ_CHECK(!value.isNull());
        LUMETH_FUZZ_CHECK(headers.value(name.toUpper()) == value && headers.value(name.toLower()) == value);
    }
    for (const char* name : {"Mensaje", "Www-Authenticate"}) {
        const QString value = headers.value(name);
        LUMETH_FUZZ_CHECK(value.isNull() != headers.contains(name));
        for (const auto& [fieldName, bytes] : headers.entries()) {
            if (QByteArrayView(name).compare(fieldName, Qt::CaseInsensitive) != 0)
                continue;
            // The first such field's bytes, read back.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString asUtf8 = utf8(bytes);
            LUMETH_FUZZ_CHECK(value == (utf8.hasError() ? QString::fromLatin1(bytes) : asUtf8));
            break;
        }
    }
    return 0;
}
