// MemoryGui: the connection object of online play, kept across scenes.
#pragma once

#include "platform/core/component.h"
#include "platform/core/per_run.h"

namespace ib {

class MemoryGui : public Component {
public:
    static inline Ref<MemoryGui> mee;
    /// The player's name online. It is part of the backend login, so it starts from the stored name.
    static inline std::string& nickNameText = perRun<std::string>("PlayerDummy");
    /// A backend login has succeeded in this run, so a new name needs only `setName`.
    static inline bool& logedinSuccessJustSetName = perRun(false);

    /// Sends the nick name and `extra`, cleaned, to the backend as the display name.
    void setName(const std::string& extra);

private:
    void created() override;
};

} // namespace ib
