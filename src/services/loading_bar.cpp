/*
 * Narrows an image to a percentage of the full size that SetBasicRect records once; until then
 * percentages have no effect.
 */
#include "services/loading_bar.h"

#include "platform/ui/image.h"

namespace ib {

void GUI_MainLoadingBar::SetBasicRect() {
    if (!fullSize_) fullSize_ = Ref(object().get<Image>())->size;
}

void GUI_MainLoadingBar::update() {
    if (!fullSize_ || mf_Percentage == f_PercentageVisible) return;
    f_PercentageVisible = mf_Percentage;
    SetPercentage(mf_Percentage);
}

void GUI_MainLoadingBar::SetPercentage(float percentage) {
    if (!fullSize_) return;
    Image& bar = *object().get<Image>();
    bar.pivot = {-1, -1};
    // At 40 the bar has 0.4 of its full width and its whole height.
    bar.size = {std::clamp(percentage / 100, 0.f, 1.f) * fullSize_->x, fullSize_->y};
}

} // namespace ib
