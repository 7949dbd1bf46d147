/*
 * Turns two independent flags into one skin state name, invalidating the skin state whenever a
 * flag is set.
 */
#include "view/renderers/OptionRevisionRendererBkg.h"

namespace lumeth {

OptionRevisionRendererBkg::OptionRevisionRendererBkg(QWidget* parent)
    : SkinnableComponent(QString(), parent, QStringLiteral("OptionRevisionRendererBkg")) {}

OptionRevisionRendererBkg::~OptionRevisionRendererBkg() = default;

void OptionRevisionRendererBkg::setCorrect(bool correct) {
    _correct = correct;
    invalidateSkinState();
}

void OptionRevisionRendererBkg::setSelected(bool selected) {
    _selected = selected;
    invalidateSkinState();
}

QString OptionRevisionRendererBkg::getCurrentSkinState() const {
    // Tested first, so a chosen option that is also correct gives "correct"; "wrong" needs the
    // choice without the correct mark.
    if (_correct)
        return QStringLiteral("correct");
    if (_selected)
        return QStringLiteral("wrong");
    return QStringLiteral("normal");
}

} // namespace lumeth
