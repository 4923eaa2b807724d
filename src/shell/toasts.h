// The short messages that slide into view in any scene. The kept toast (Toast) shows them; without it they are lost.
#pragma once

#include "platform/core/object.h"

#include <string_view>

namespace ib {

class Toasts : public Component {
public:
    /// Null when there is none.
    static Toasts* Instance();

    /// The message is localised, and `detail` follows it as it stands. The panel takes `seconds` to arrive, stays
    /// for one, and takes `seconds` to go.
    virtual void showToastMessage(std::string_view message, float seconds, std::string_view detail = {}) = 0;

private:
    static inline Ref<Toasts> instance_;
};

inline void showToast(std::string_view message, float seconds = 1, std::string_view detail = {}) {
    if (Toasts* toast = Toasts::Instance()) toast->showToastMessage(message, seconds, detail);
}

inline void showNoNetworkToast() {
    showToast("please check your internet");
}

} // namespace ib
