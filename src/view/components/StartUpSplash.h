#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace lumeth {

// What the window shows while the app starts: the splash image that SplashScreen chooses for the
// device, at its own size in the middle, its edges drawn on out to the window's edges so that a
// screen larger than the image shows no seam. The image is chosen and read at the first paint,
// once the application has its size.
class StartUpSplash : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartUpSplash)

public:
    explicit StartUpSplash(QWidget* parent = nullptr);
    ~StartUpSplash() override;

    // Empty before the first paint.
    [[nodiscard]] QString imagePath() const { return m_imagePath; }
    [[nodiscard]] QSize imageSize() const { return m_image.size(); }
    // Where the image is drawn, in the splash's coordinates.
    [[nodiscard]] QRect imageRect() const;
    [[nodiscard]] bool isPainted() const { return m_painted; }

signals:
    // After the first paint has been drawn.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void chooseImage();

    QString m_imagePath;
    QImage m_image;
    bool m_painted = false;
};

} // namespace lumeth
