// DeviceScreen: what a phone would draw over the game: ads, notices and prompts. A kept scene object provides it, in
// the game's own look.
#pragma once

#include "platform/core/object.h"
#include "platform/ui/control.h"

namespace ib {

class DeviceScreen : public Component {
public:
    /// Null while there is none; the device then has no ads, and its notices go to the log alone.
    static inline Ref<DeviceScreen> current;

    /// A card that fills the screen; the caller destroys it. The world stands still meanwhile, so a card cannot tween.
    struct Card {
        Ref<Object> object;
        /// For a rewarded card: called each frame with the seconds still to watch, of the whole.
        std::function<void(float left, float whole)> showWait;
    };
    virtual Card addCard(bool rewarded, Handler close) = 0;
    /// `edge` is -1 to 1 on each axis.
    virtual Object& addBanner(Vec2 size, Vec2 edge) = 0;
    /// Its object is at the screen's centre; the caller places it.
    virtual Object& addRecommendButton(Vec2 size, Handler press) = 0;
    virtual void showNotice(const std::string& message) = 0;
    virtual void askForRating(const std::string& question, std::function<void(bool agreed)> answer) = 0;

    /// Where something of that size sits when it touches an edge of the screen.
    static Vec2 placeAtEdge(Vec2 size, Vec2 edge) { return (uiSize() - size) / 2.f * edge; }

private:
    void created() final {
        current = this;
        object().keepAcrossScenes();
    }
};

} // namespace ib
