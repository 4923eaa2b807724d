#include "platform/net/backend_client.h"

#include "platform/net/wire/api.h"

#include <nlohmann/json.hpp>

namespace ib {
namespace {

using nlohmann::json;

std::vector<BackendFriend> readFriends(const json& answer) {
    std::vector<BackendFriend> friends;
    for (const json& entry : answer.value("friends", json::array())) {
        friends.push_back({textMember(entry, "playerId"), textMember(entry, "displayName")});
    }
    return friends;
}

} // namespace

void BackendClient::login(std::string_view path, json request, Then<BackendLogin> then, OnServerError failed) {
    request["titleId"] = titleId;
    request["createAccount"] = true;
    auto answered = [this, then = std::move(then)](const json& answer) {
        session_ = textMember(answer, "token");
        if (then) then({textMember(answer, "playerId"), answer.value("newlyCreated", json()) == true});
    };
    callServer(path, request, {}, std::move(answered), std::move(failed));
}

void BackendClient::command(std::string_view path, const json& request, Then<> then, OnServerError failed) {
    auto answered = [then = std::move(then)](const json&) {
        if (then) then();
    };
    callServer(path, request, session_, std::move(answered), std::move(failed));
}

void BackendClient::loginWithCustomId(const std::string& customId, const std::string& formerCustomId,
                                      Then<BackendLogin> then, OnServerError failed) {
    json request{{"customId", customId}};
    if (!formerCustomId.empty()) request["formerCustomId"] = formerCustomId;
    login(wire::kLogin, std::move(request), std::move(then), std::move(failed));
}

void BackendClient::loginWithSocialToken(const std::string& accessToken, Then<BackendLogin> then,
                                         OnServerError failed) {
    login(wire::kSocialLogin, {{"accessToken", accessToken}}, std::move(then), std::move(failed));
}

void BackendClient::linkSocialAccount(const std::string& accessToken, Then<> then, OnServerError failed) {
    command(wire::kSocialLink, {{"accessToken", accessToken}}, std::move(then), std::move(failed));
}

void BackendClient::findPlayersBySocialIds(const std::vector<std::string>& socialIds) {
    command(wire::kSocialIds, {{"socialIds", socialIds}}, {}, {});
}

void BackendClient::setDisplayName(const std::string& name, Then<> then, OnServerError failed) {
    command(wire::kDisplayName, {{"displayName", name}}, std::move(then), std::move(failed));
}

void BackendClient::getFriends(Then<std::vector<BackendFriend>> then, OnServerError failed) {
    auto answered = [then = std::move(then)](const json& answer) {
        if (then) then(readFriends(answer));
    };
    callServer(wire::kFriends, json::object(), session_, std::move(answered), std::move(failed));
}

void BackendClient::addFriend(const std::string& playerId, Then<> then, OnServerError failed) {
    command(wire::kAddFriend, {{"playerId", playerId}}, std::move(then), std::move(failed));
}

void BackendClient::removeFriend(const std::string& playerId, Then<> then, OnServerError failed) {
    command(wire::kRemoveFriend, {{"playerId", playerId}}, std::move(then), std::move(failed));
}

void BackendClient::runFunction(const std::string& name, const json& parameters, Then<json> then,
                                OnServerError failed) {
    auto answered = [then = std::move(then)](const json& answer) {
        if (then) then(answer.value("result", json()));
    };
    callServer(wire::kFunction, {{"name", name}, {"parameters", parameters}}, session_, std::move(answered),
               std::move(failed));
}

void BackendClient::getRoomToken(const std::string& appId, Then<std::string> then, OnServerError failed) {
    auto answered = [then = std::move(then)](const json& answer) {
        if (then) then(textMember(answer, "token"));
    };
    callServer(wire::kRoomToken, {{"appId", appId}}, session_, std::move(answered), std::move(failed));
}

} // namespace ib
