// playfab_obj: the anonymous login at the game backend, kept across scenes.
#pragma once

#include "online/account_link.h"
#include "platform/core/per_run.h"
#include "platform/net/backend_client.h"

namespace ib {

class playfab_obj : public AccountLink {
public:
    static inline Ref<playfab_obj> mee;

    /// The setting "titleId".
    static std::string PlayFabTitleId();
    /// Ten characters, letters and digits in turn, from the game's random stream.
    static std::string Generaterandomstr();
    /// Drops spaces and the written-out escapes \t, \n and \r.
    static std::string removeSplChars(std::string text);

    void Login() override;
    /// The display name that the backend is asked for: cleaned, and long enough.
    static std::string displayNameOf(const std::string& name);
    /// Null when the backend has taken the name; otherwise why not.
    using NameAnswer = std::function<void(const ServerError*)>;
    /// Asks the backend for this display name, logging in first when this run has not yet.
    void claimName(const std::string& name, NameAnswer answered);
    void LoginWithFaceBook(const std::string& accessToken);
    void LinkWithFaceBook(const std::string& accessToken);
    void callConnectPhoton() override;
    /// What follows every login.
    void getConnectPhotonAndGetWelcomeData();

    void getMyFriendsFromPlayFab();
    void addToMyFriends(const std::string& friendId) override;
    void removeFromMyFriends(const std::string& friendId) override;
    void getPushTokensOfFrnds(const std::string& joinedIds);
    void getIDsOfFriends();
    void _UpdateUserData(const std::string& key, const std::string& data);

private:
    void created() override;
    void retryLogin(const ServerError& error);

    int loginErrors_ = 0; ///< In a row.
    /// What waits for the login under way: null on success, else its last error.
    std::vector<std::function<void(const ServerError*)>> afterLogin_;
};

} // namespace ib
