#pragma once

#include "view/renderers/PopOverItemRenderer.h"

namespace lumeth {

// A row of the count pop-over: a text entry shows its text in the app's bundle, any other entry
// (a count) its text form ("10", "150"), in "popOverListItemTxt". The text ends
// adjustToCurrentDPI(40) inside the row's right edge, against the row's width as the list lays it
// out, so in a list of rows stretched to the widest one every text ends at the same place; the
// row asks for the text's width + adjustToCurrentDPI(80).
class SimpleListItemRenderer final : public PopOverItemRenderer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimpleListItemRenderer)

public:
    static constexpr char TYPE_SELECTOR[] = "SimpleListItemRenderer";

    explicit SimpleListItemRenderer(QWidget* parent = nullptr);
    ~SimpleListItemRenderer() override;

    void setData(const QVariant& data) override;

    // The text a row shows for an entry.
    [[nodiscard]] static QString textOf(const QVariant& entry);

protected:
    void createStyleableText() override;
    void updateDisplayList(int width, int height) override;

private:
    void anchorText(int width);
};

} // namespace lumeth
