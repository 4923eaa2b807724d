// LocalPlugin: both plugin classes for a device without them. Ads are house cards, and sharing copies the text.
#pragma once

#include "platform/device/plugin.h"

namespace ib {

class LocalPlugin final : public Plugin {
    std::optional<std::string> call(std::string_view type, std::string_view method, const Arguments&) override;
    std::optional<std::string> callMain(std::string_view method, const Arguments& arguments);

    bool interstitialLoaded_ = false;
};

} // namespace ib
