#pragma once

#include "platform/ui/UIComponent.h"

#include <limits>

namespace lumeth {

class BitmapImage;

// The result chart's bar: three segments side by side without gaps, green for the right answers,
// red for the wrong ones and white for the unanswered ones, each as wide as its share (a
// percentage) of the bar's width. A share that is unset (not a number) or negative takes no width.
class PercentageBar : public UIComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PercentageBar)

public:
    explicit PercentageBar(QWidget* parent = nullptr);
    ~PercentageBar() override;

    [[nodiscard]] double greenPercentage() const { return m_greenPercentage; }
    void setGreenPercentage(double percentage);
    [[nodiscard]] double redPercentage() const { return m_redPercentage; }
    void setRedPercentage(double percentage);
    [[nodiscard]] double whitePercentage() const { return m_whitePercentage; }
    void setWhitePercentage(double percentage);

    [[nodiscard]] BitmapImage* greenBar() const { return m_greenBar; }
    [[nodiscard]] BitmapImage* redBar() const { return m_redBar; }
    [[nodiscard]] BitmapImage* whiteBar() const { return m_whiteBar; }

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void greenPercentageChanged();
    void redPercentageChanged();
    void whitePercentageChanged();

protected:
    void createChildren() override;
    void updateDisplayList(int width, int height) override;

private:
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

    double m_greenPercentage = kUnset;
    double m_redPercentage = kUnset;
    double m_whitePercentage = kUnset;
    BitmapImage* m_greenBar = nullptr;
    BitmapImage* m_redBar = nullptr;
    BitmapImage* m_whiteBar = nullptr;
};

} // namespace lumeth
