#include "accounts/games_service.h"

#include "platform/core/log.h"

namespace ib {

void GSConfig::created() {
    obj = this;
    onMessage("authenticationSucceededEvent", [this](const std::string& text) { authenticationSucceededEvent(text); });
    onMessage("HandleAuthenticationFailedEvent",
              [this](const std::string& text) { HandleAuthenticationFailedEvent(text); });
}

void GSConfig::authenticationSucceededEvent(const std::string&) {
    isSignG = true;
}

void GSConfig::HandleAuthenticationFailedEvent(const std::string&) {
    log::info("Sign in failed GPG");
    isSignG = false;
}

} // namespace ib
