// GUI_MainLoadingBar: shows a percentage by narrowing the image beside it.
#pragma once

#include "platform/core/object.h"

#include <optional>

namespace ib {

class GUI_MainLoadingBar : public Component {
public:
    /// 0 to 100. It is applied from the frame after the bar's first.
    float mf_Percentage = 0;

    void SetPercentage(float percentage);
    /// Takes the image's present size for the full one, unless that is known.
    void SetBasicRect();

private:
    void firstFrame() override { startTimer("SetBasicRect", 0, &GUI_MainLoadingBar::SetBasicRect); }
    void update() override;

    std::optional<Vec2> fullSize_;
    /// Not 0, so that a percentage that stays 0 is applied too.
    float f_PercentageVisible = 1;
};

} // namespace ib
