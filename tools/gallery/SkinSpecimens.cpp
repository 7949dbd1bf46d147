#include "Gallery.h"

namespace lumeth::gallery {

// The control and button skins join here, one widgetStates() call per skin and its states.
void skinSpecimens(Specimens&, const SheetDevice&) {}

} // namespace lumeth::gallery
