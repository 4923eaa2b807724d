// RecommendButton: the device's "+1" for a web address. Pressing it opens that address.
#pragma once

#include "platform/core/object.h"

namespace ib {

/// One of each axis, or-ed together, names a corner.
struct GoogleGravity {
    static constexpr int TOP = 48, BOTTOM = 80, LEFT = 3, RIGHT = 5, CENTER = 17;
};

/// It starts hidden, and stays so while its address leads nowhere.
class RecommendButton {
public:
    explicit RecommendButton(std::string address) : address_(std::move(address)) {}

    void setGravity(int gravity);
    /// UI units from the corner of its gravity, inwards.
    void setPosition(Vec2 inset);
    void setShown(bool shown);
    void refresh();
    void click() const;

private:
    std::string address_;
    int gravity_ = GoogleGravity::CENTER;
    Vec2 inset_{};
    bool shown_ = false;
    Ref<Object> view_;
};

} // namespace ib
