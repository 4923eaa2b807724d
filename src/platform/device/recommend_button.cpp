/*
 * Keeps a button on the device screen that opens a web address. Each setter stores its value and
 * calls refresh, which replaces the view with one built from the current fields.
 */
#include "platform/device/recommend_button.h"

#include "platform/device/device_screen.h"
#include "platform/device/links.h"

namespace ib {

void RecommendButton::setGravity(int gravity) {
    gravity_ = gravity;
    refresh();
}

void RecommendButton::setPosition(Vec2 inset) {
    inset_ = inset;
    refresh();
}

void RecommendButton::setShown(bool shown) {
    shown_ = shown;
    refresh();
}

void RecommendButton::click() const {
    openLink(address_);
}

void RecommendButton::refresh() {
    if (view_) std::exchange(view_, nullptr)->destroy();
    if (!shown_ || !DeviceScreen::current || !canOpenLink(address_)) return;

    constexpr Vec2 kSize{96, 56};
    // The values share bits, so a side counts only if all its bits are set: CENTER & RIGHT is 1,
    // not 5.
    const auto has = [&](int side) { return float((gravity_ & side) == side); };
    const Vec2 edge{has(GoogleGravity::RIGHT) - has(GoogleGravity::LEFT),
                    has(GoogleGravity::TOP) - has(GoogleGravity::BOTTOM)};
    view_ = DeviceScreen::current->addRecommendButton(kSize, {"recommend", [link = address_] { openLink(link); }});
    // Multiplying by the edge turns the inset inwards, and cancels it on a centred axis.
    view_->localPosition = {DeviceScreen::placeAtEdge(kSize, edge) - inset_ * edge, 0};
}

} // namespace ib
