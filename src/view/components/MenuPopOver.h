#pragma once

#include "view/components/PopOver.h"

namespace lumeth {

// The header's options menu: a pop-over with one entry, log out, made with the header. It closes by
// the pop-over rule, with the entry selected in the list as its result; each opening starts with
// nothing selected, so a tap outside or the back key closes it with no entry.
class MenuPopOver : public PopOver {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuPopOver)

public:
    explicit MenuPopOver(QWidget* parent = nullptr);
    ~MenuPopOver() override;

protected:
    void opened() override;

private:
    [[nodiscard]] QString optionLabelFunction(const QVariant& item) const;
};

} // namespace lumeth
