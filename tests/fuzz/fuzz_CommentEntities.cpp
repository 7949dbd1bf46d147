// A question's comment on its way into the comment pop-up's HTML field: the named references
// decoded, then the field laid out at the pop-up's width. Whatever the text, decoding it again
// changes nothing (no reference is made out of the characters put in), it never grows, no known
// reference is left, and the field lays it out in a whole number of lines. A "<" that neither a
// letter nor "/" follows starts no tag: the field shows it.

#include "FuzzSupport.h"

#include "platform/style/StyleManager.h"
#include "skin/Initialize.h"
#include "skin/StyleTable.h"
#include "utils/HTMLEntityNames.h"
#include "view/components/CommentTextField.h"

#include <QApplication>

using namespace lumeth;
using namespace lumeth::fuzzing;

namespace {

// Every "<" of the text is followed by something other than a letter or "/", so none starts a tag.
bool holdsOnlyStrayLessThan(const QString& text) {
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        const QChar next = at + 1 < text.size() ? text[at + 1] : QChar();
        if (next == u'/' || (next >= u'a' && next <= u'z') || (next >= u'A' && next <= u'Z'))
            return false;
    }
    return true;
}

// The names the decoder knows, as the comments write them.
bool holdsKnownReference(const QString& text) {
    static const QStringList known = [] {
        QStringList names;
        for (const char* name : {"quot", "apos", "lt", "gt", "nbsp", "eacute", "aacute", "ntilde", "ldquo",
                                 "rdquo", "deg", "iquest", "Ntilde", "uuml"})
            names << u'&' + QLatin1String(name) + u';';
        return names;
    }();
    for (const QString& reference : known) {
        if (text.contains(reference))
            return true;
    }
    return false;
}

CommentTextField& field() {
    static CommentTextField* made = [] {
        application<QApplication>();
        skin::initialize();
        StyleTable::install(StyleManager::instance(), 240);
        auto* textField = new CommentTextField(QStringLiteral("commentTxt"), 5, 0);
        textField->setMultiline(true);
        textField->setWordWrap(true);
        textField->resize(400, 30);
        return textField;
    }();
    return *made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CommentTextField& textField = field();
    const QString comment = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString decoded = HTMLEntityNames::decode(comment);
    LUMETH_FUZZ_CHECK(decoded.size() <= comment.size());
    LUMETH_FUZZ_CHECK(HTMLEntityNames::decode(decoded) == decoded);
    LUMETH_FUZZ_CHECK(!holdsKnownReference(decoded));
    if (!comment.contains(u'&'))
        LUMETH_FUZZ_CHECK(decoded == comment);

    textField.setHtmlText(decoded);
    const int lines = textField.numLines();
    LUMETH_FUZZ_CHECK(lines >= 0);
    LUMETH_FUZZ_CHECK(textField.contentHeight() >= 0);
    if (!decoded.contains(u'&') && holdsOnlyStrayLessThan(decoded))
        LUMETH_FUZZ_CHECK(textField.plainText().count(u'<') == decoded.count(u'<'));
    return 0;
}
