#pragma once

#include "platform/ui/skins/SkinnableComponent.h"

class QScrollArea;

namespace lumeth {

// A list whose frame comes from its skin: a scroller around the "dataGroup" part, which holds the
// rows. Skin states: "normal" and "disabled". Rows, data and selection belong to the list views
// built on it.
class SkinnableList : public SkinnableComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkinnableList)

public:
    explicit SkinnableList(const QString& styleName = {}, QWidget* parent = nullptr,
                           const QString& typeSelector = QStringLiteral("List"));
    ~SkinnableList() override;

    [[nodiscard]] QScrollArea* scroller() const;
    [[nodiscard]] QWidget* dataGroup() const;

protected:
    [[nodiscard]] Skin* createDefaultSkin() const override;
};

} // namespace lumeth
