#pragma once

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

namespace lumeth {

class SpinnerBg;

// The loading indicator: laid over the whole application while a request is under way, it takes
// every tap so that nothing below starts a second request, and shows the spinner box in its
// middle with the ring turning. It is not part of any layout: showing it moves nothing.
class LoadingOverlay : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoadingOverlay)

public:
    explicit LoadingOverlay(QWidget* parent = nullptr);
    ~LoadingOverlay() override;

    void setShown(bool shown);
    [[nodiscard]] SpinnerBg* spinner() const { return m_spinner; }
    // The spinner's box, in the overlay's coordinates.
    [[nodiscard]] QRect spinnerBox() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SpinnerBg* m_spinner;
    QVariantAnimation* m_turn;
    QPixmap m_drawing;
    double m_angle = 0;
};

} // namespace lumeth
