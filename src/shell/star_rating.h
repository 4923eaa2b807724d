// RatePopup: asks for stars, and then either thanks the player or asks for a rating in the store.
#pragma once

#include "platform/core/object.h"

namespace ib {

class Text;

class RatePopup : public Component {
public:
    /// "true" once the player has rated the game.
    static constexpr const char* kRatedKey = "rated";

    Ref<Text> Description, Feedback;
    Ref<Object> thankyouBtn, plsRateBtn;
    ObjectRefs fillStars;

    /// Null when the scene has none.
    static RatePopup* Instance();

    /// The headline stays the scene's own.
    void Open(std::string_view headline, std::string_view description);
    void Close();
    void starClick(int count);
    void RateNow();
    void ThankyouClick();
    void ShowMyRate() { object().show(); }
    void HideMyRate() { object().hide(); }
    void openFeedBack() { object().hide(); }
    bool GetStatus() const { return _pageshown; }

private:
    static inline Ref<RatePopup> _instance;

    void created() override { object().hide(); }

    bool _pageshown = false;
};

} // namespace ib
