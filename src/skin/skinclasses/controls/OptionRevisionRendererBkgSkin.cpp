/*
 * Shows one border image over the whole skin and changes its source with the state. The
 * constructor prepares the three sources and createChildren makes the image part. applyState and
 * layoutContents use that part without a check, so they must run after createChildren.
 */
#include "skin/skinclasses/controls/OptionRevisionRendererBkgSkin.h"

#include "platform/ui/images/BorderImage.h"
#include "skin/ImageAssets.h"

namespace lumeth {

OptionRevisionRendererBkgSkin::OptionRevisionRendererBkgSkin()
    : m_normal(ImageAssets::REVISION_RESPONSE_BKG_NORMAL_160, ImageAssets::REVISION_RESPONSE_BKG_NORMAL_240,
               ImageAssets::REVISION_RESPONSE_BKG_NORMAL_320, QString())
    , m_correct(ImageAssets::REVISION_RESPONSE_BKG_GOOD_160, ImageAssets::REVISION_RESPONSE_BKG_GOOD_240,
                ImageAssets::REVISION_RESPONSE_BKG_GOOD_320, QString())
    , m_wrong(ImageAssets::REVISION_RESPONSE_BKG_BAD_160, ImageAssets::REVISION_RESPONSE_BKG_BAD_240,
              ImageAssets::REVISION_RESPONSE_BKG_BAD_320, QString()) {}

OptionRevisionRendererBkgSkin::~OptionRevisionRendererBkgSkin() = default;

QSize OptionRevisionRendererBkgSkin::measuredSize() const {
    // Before createChildren there is no image, and the result is an invalid size of -1 x -1.
    return m_image ? m_image->sizeHint() : QSize();
}

void OptionRevisionRendererBkgSkin::createChildren() {
    m_image = addPart<BorderImage>(QStringLiteral("image"));
}

void OptionRevisionRendererBkgSkin::applyState(const QString& state) {
    // A state other than these two, even an unknown one, falls back to the normal image.
    if (state == u"correct")
        m_image->setSource(m_correct);
    else if (state == u"wrong")
        m_image->setSource(m_wrong);
    else
        m_image->setSource(m_normal);
}

void OptionRevisionRendererBkgSkin::layoutContents(int width, int height) {
    m_image->setGeometry(0, 0, width, height);
}

} // namespace lumeth
