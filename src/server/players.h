// Players: the game backend. Anonymous players with unique display names, their friends and their room tokens.
#pragma once

#include "server/http.h"
#include "server/store.h"
#include "server/throttle.h"

namespace ib::server {

class Players {
public:
    Players(Store& store, Router& router);

    /// Whether the token was issued to that player within the last minute; it works once. Any thread may ask.
    bool redeemRoomToken(const std::string& playerId, std::string_view token);
    /// Empty for a player without one. Any thread may ask.
    std::string displayNameOf(const std::string& playerId);
    /// Whether `player` has added `other` as a friend. Any thread may ask.
    bool hasFriend(const std::string& player, const std::string& other);

private:
    json login(const Request& request, const json& body);
    json setDisplayName(const Request& request, const json& body);
    json listFriends(const Request& request, const json& body);
    json addFriend(const Request& request, const json& body);
    json removeFriend(const Request& request, const json& body);
    json issueRoomToken(const Request& request, const json& body);
    json runFunction(const Request& request, const json& body);
    json refuseSocial(const Request& request, const json& body);

    json friendsPushIds(const std::string& player, const json& parameters);
    json saveData(const std::string& player, const json& parameters);
    /// The player whose session the request carries.
    std::string caller(const Request& request);

    Store& store_;
    std::string salt_;
    Throttle loginsByPeer_;
};

} // namespace ib::server
