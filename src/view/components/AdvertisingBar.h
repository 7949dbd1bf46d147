#pragma once

#include "platform/ui/UIComponent.h"

#include <QPointer>
#include <QSize>
#include <QString>

#include <optional>

namespace lumeth {

class BitmapImage;
class ISpecificConstants;

// The full-width banner strip of the shell. At each arrival on the stage it chooses one of the
// edition's banners by density class and stage width; a tap anywhere on it opens bannerSite in the
// system browser. The bar is as high as the chosen banner at the bar's width (its height follows
// its width, see heightForWidth); the banner keeps its proportions and stands centred. In an
// application exactly 320 wide the banner is shown at 320 x 60.
class AdvertisingBar : public UIComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdvertisingBar)

public:
    explicit AdvertisingBar(QWidget* parent = nullptr);
    ~AdvertisingBar() override;

    [[nodiscard]] BitmapImage* bannerImg() const { return m_bannerImg; }

    // Must be set before the bar arrives on the stage; the bar does not own them.
    [[nodiscard]] const ISpecificConstants* constants() const { return m_constants; }
    // Constants that come while the bar is already on the stage choose its banner at once (the bar
    // may arrive before the application is wired, while the device store is read).
    void setConstants(const ISpecificConstants* constants);

    [[nodiscard]] const QString& bannerSite() const { return m_bannerSite; }
    void setBannerSite(const QString& bannerSite);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

signals:
    void bannerSiteChanged(const QString& bannerSite);

protected:
    void createChildren() override;
    void updateDisplayList(int width, int height) override;
    void addedToStageHandler(Event& event);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void chooseBanner();
    // The banner's size in the bar at the given width.
    [[nodiscard]] QSize bannerSize(int width) const;
    [[nodiscard]] bool isInParentLayout() const;
    void followParentWidth();

    BitmapImage* m_bannerImg = nullptr;
    const ISpecificConstants* m_constants = nullptr;
    QString m_bannerSite;
    // The chosen banner's own size, and whether it is shown at 320 x 60.
    std::optional<QSize> m_bannerNaturalSize;
    bool m_fixedSize = false;
    bool m_pressed = false;
    QPointer<QWidget> m_watchedParent;
};

} // namespace lumeth
