// AccountLink: the backend account as the online play sees it: who the player is there, and their friends. The
// backend connection (playfab_obj) is the one.
#pragma once

#include "platform/core/component.h"
#include "platform/core/per_run.h"
#include "platform/net/backend_client.h"

namespace ib {

class AccountLink : public Component {
public:
    /// The backend connection, while there is one.
    static inline Ref<AccountLink> current;
    /// The player's backend id; empty until a login succeeds.
    static inline std::string& PlayFabId = perRun<std::string>();
    static inline std::vector<BackendFriend>& MyPlayfabFriends = perRun<std::vector<BackendFriend>>();

    /// Logs in as this device, and tries again a few times.
    virtual void Login() = 0;
    virtual void callConnectPhoton() = 0;
    virtual void addToMyFriends(const std::string& friendId) = 0;
    virtual void removeFromMyFriends(const std::string& friendId) = 0;
};

} // namespace ib
