/*
 * Turns three percentages into running right edges in pixels and lays the three images between
 * them. The setters go through one shared helper that stores the value, asks for a new layout and
 * emits the matching signal; updateDisplayList then works out the geometry. The images are made in
 * createChildren, so the size hint and the layout both allow for their absence.
 */
#include "view/components/PercentageBar.h"

#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/images/DensityBitmapSource.h"
#include "skin/ImageAssets.h"

#include <algorithm>
#include <cmath>

namespace lumeth {

namespace {

// The shares are added up later, and a single NaN would spread through every sum it enters, so an
// unset share has to become 0 first.
double share(double percentage) {
    return std::isnan(percentage) ? 0 : std::max(percentage, 0.0);
}

// NaN is never identical to itself, so setting it always notifies.
template <class Signal> void assign(PercentageBar* bar, double& field, double value, Signal changed) {
    if (field == value)
        return;
    // The field is written before the signal goes out, so a slot that reads the getter sees the
    // new value.
    field = value;
    bar->invalidateDisplayList();
    emit(bar->*changed)();
}

} // namespace

PercentageBar::PercentageBar(QWidget* parent)
    : UIComponent(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

PercentageBar::~PercentageBar() = default;

void PercentageBar::createChildren() {
    m_greenBar = new BitmapImage(this);
    m_greenBar->setSource(DensityBitmapSource(
        ImageAssets::RESULT_CHART_GREEN_BAR_160, ImageAssets::RESULT_CHART_GREEN_BAR_240,
        ImageAssets::RESULT_CHART_GREEN_BAR_320, ImageAssets::RESULT_CHART_GREEN_BAR_480));
    m_redBar = new BitmapImage(this);
    m_redBar->setSource(
        DensityBitmapSource(ImageAssets::RESULT_CHART_RED_BAR_160, ImageAssets::RESULT_CHART_RED_BAR_240,
                            ImageAssets::RESULT_CHART_RED_BAR_320, ImageAssets::RESULT_CHART_RED_BAR_480));
    m_whiteBar = new BitmapImage(this);
    m_whiteBar->setSource(DensityBitmapSource(
        ImageAssets::RESULT_CHART_WHITE_BAR_160, ImageAssets::RESULT_CHART_WHITE_BAR_240,
        ImageAssets::RESULT_CHART_WHITE_BAR_320, ImageAssets::RESULT_CHART_WHITE_BAR_480));
}

void PercentageBar::setGreenPercentage(double percentage) {
    assign(this, m_greenPercentage, percentage, &PercentageBar::greenPercentageChanged);
}

void PercentageBar::setRedPercentage(double percentage) {
    assign(this, m_redPercentage, percentage, &PercentageBar::redPercentageChanged);
}

void PercentageBar::setWhitePercentage(double percentage) {
    assign(this, m_whitePercentage, percentage, &PercentageBar::whitePercentageChanged);
}

QSize PercentageBar::sizeHint() const {
    // The green image alone sets the bar's height; the width hint of 0 leaves the width to the
    // surrounding layout.
    const int height = m_greenBar ? m_greenBar->sizeHint().height() : 0;
    return {0, height};
}

void PercentageBar::updateDisplayList(int width, int height) {
    UIComponent::updateDisplayList(width, height);
    if (!m_greenBar)
        return;
    // The edges are rounded, not the widths, so the segments always meet and the shares keep
    // their sum.
    const double green = share(m_greenPercentage);
    const double red = share(m_redPercentage);
    const double white = share(m_whitePercentage);
    const auto edge = [width](double percentage) {
        return std::clamp(int(std::lround(width * percentage / 100)), 0, width);
    };
    // At width 100, shares of 33.3, 33.3 and 33.4 give edges 33, 67 and 100, so widths 33, 34 and
    // 33; widths rounded one by one would add up to 99. Shares beyond 100 in total are cut at the
    // right end: 80, 40 and 10 give widths 80, 20 and 0.
    const int greenEnd = edge(green);
    const int redEnd = std::max(edge(green + red), greenEnd);
    const int whiteEnd = std::max(edge(green + red + white), redEnd);
    m_greenBar->setGeometry(0, 0, greenEnd, height);
    m_redBar->setGeometry(greenEnd, 0, redEnd - greenEnd, height);
    m_whiteBar->setGeometry(redEnd, 0, whiteEnd - redEnd, height);
    // A share too small for a pixel hides its image: 0.2 percent of 200 pixels is 0.4, which
    // rounds to 0.
    m_greenBar->setVisible(greenEnd > 0);
    m_redBar->setVisible(redEnd > greenEnd);
    m_whiteBar->setVisible(whiteEnd > redEnd);
}

} // namespace lumeth
