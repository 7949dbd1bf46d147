#pragma once

#include <QWidget>

namespace lumeth {

// The vector graphic behind the loading indicator: drawn in a 60 x 60 view box, 60 x 60 by
// default, scaled to whatever size its layout gives it.
class SpinnerBg : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpinnerBg)

public:
    explicit SpinnerBg(QWidget* parent = nullptr);

    [[nodiscard]] QRectF viewBox() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumeth
