// PlusButtonsAPIExample: the recommend button for the game's store page.
#pragma once

#include "platform/core/per_run.h"
#include "platform/device/recommend_button.h"

#include <optional>

namespace ib {

/// Until the button is created, the other operations do nothing.
class PlusButtonsAPIExample : public Component {
public:
    static inline Ref<PlusButtonsAPIExample> mee;
    static inline bool& isHidden = perRun(true);

    void CreatePlusButtons();
    void HideButtons();
    void ShoweButtons() { showAt(GoogleGravity::TOP | GoogleGravity::LEFT); }
    void ShoweButtons_Levelfail() { showAt(GoogleGravity::TOP | GoogleGravity::RIGHT); }
    void ChangePosPostButton(int x, int y);
    void CallAN_button();

private:
    void firstFrame() override { mee = this; }
    void applicationPaused(bool paused) override;
    void showAt(int gravity);

    std::optional<RecommendButton> PlusButton;
};

inline void hidePlusButtons() {
    if (PlusButtonsAPIExample::mee) PlusButtonsAPIExample::mee->HideButtons();
}

} // namespace ib
