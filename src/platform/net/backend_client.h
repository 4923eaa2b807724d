// BackendClient: the anonymous player identity at the server, with its display name, friends and room tokens.
#pragma once

#include "platform/core/service.h"
#include "platform/net/server_link.h"

#include <optional>
#include <vector>

namespace ib {

struct BackendLogin {
    std::string playerId;
    bool newlyCreated = false;
};

struct BackendFriend {
    struct SocialProfile {
        std::string id;
        std::string fullName;
    };

    std::string playerId;
    std::string displayName;
    std::optional<SocialProfile> social;
};

/// Each call ends in one of its two callbacks, on the main thread; either may be empty. A login's session serves the
/// later calls of the run.
class BackendClient : public Service<BackendClient> {
public:
    template <class... Result>
    using Then = std::function<void(const Result&...)>;

    std::string titleId;

    /// Both logins create the player when it is new. A player known by `formerCustomId` moves to `customId`.
    void loginWithCustomId(const std::string& customId, const std::string& formerCustomId, Then<BackendLogin> then,
                           OnServerError failed);
    void loginWithSocialToken(const std::string& accessToken, Then<BackendLogin> then, OnServerError failed);
    void linkSocialAccount(const std::string& accessToken, Then<> then, OnServerError failed);
    void findPlayersBySocialIds(const std::vector<std::string>& socialIds);

    /// Refused when another player has the name.
    void setDisplayName(const std::string& name, Then<> then, OnServerError failed);
    void getFriends(Then<std::vector<BackendFriend>> then, OnServerError failed);
    void addFriend(const std::string& playerId, Then<> then = {}, OnServerError failed = {});
    void removeFriend(const std::string& playerId, Then<> then = {}, OnServerError failed = {});
    void runFunction(const std::string& name, const nlohmann::json& parameters, Then<nlohmann::json> then = {},
                     OnServerError failed = {});
    /// A token that admits this player to the room service once, within a minute.
    void getRoomToken(const std::string& appId, Then<std::string> then, OnServerError failed);

private:
    void login(std::string_view path, nlohmann::json request, Then<BackendLogin> then, OnServerError failed);
    void command(std::string_view path, const nlohmann::json& request, Then<> then, OnServerError failed);

    std::string session_;
};

inline BackendClient& backend() {
    return BackendClient::current();
}

} // namespace ib
