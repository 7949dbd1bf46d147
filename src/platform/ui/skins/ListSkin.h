#pragma once

#include "platform/ui/skins/Skin.h"

class QScrollArea;

namespace lumeth {

// The base skin of lists: a scroller filling the list around the rows' group; a disabled list is
// dimmed to half opacity. Parts: "scroller", "dataGroup".
class ListSkin : public Skin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListSkin)

public:
    ListSkin();
    ~ListSkin() override;

    [[nodiscard]] QScrollArea* scroller() const { return m_scroller; }
    [[nodiscard]] QWidget* dataGroup() const { return m_dataGroup; }

    [[nodiscard]] QSize measuredSize() const override;

protected:
    void createChildren() override;
    void applyState(const QString& state) override;
    void layoutContents(int width, int height) override;

private:
    QScrollArea* m_scroller = nullptr;
    QWidget* m_dataGroup = nullptr;
};

} // namespace lumeth
