// GSConfig: where a device's games service would attach. None is attached, so its pages do not open.
#pragma once

#include "platform/core/component.h"
#include "platform/core/per_run.h"

namespace ib {

class GSConfig : public Component {
public:
    static inline Ref<GSConfig> obj;
    static inline bool& isSignG = perRun(false);

    static void ShowLeaderBoard() {}
    static void ShowAchievements() {}
    static void CheckAchievments() {}

    // The service's answers, which arrive as messages of the same names.
    void authenticationSucceededEvent(const std::string& player);
    void HandleAuthenticationFailedEvent(const std::string& reason);

private:
    void created() override;
};

} // namespace ib
