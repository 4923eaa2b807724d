/*
 * Logs this device in at the game backend and runs what depends on it: the match connection, the
 * welcome data, the friends list and the display name. Login sends a secret kept in the
 * preferences, retries on failure, and on success stores PlayFabId before it starts the
 * connection, which uses that id. claimName queues its request in afterLogin_ while there is no id
 * yet, and Login answers the queue once it succeeds or gives up. A login with a social token
 * starts the same connection and friends requests.
 */
#include "accounts/backend_connection.h"

#include "online/connection.h"
#include "online/coordinator.h"
#include "online/friends.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "shell/scene_loader.h"
#include "shell/social_util.h"
#include "shell/wallet.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

namespace ib {
namespace {

using nlohmann::json;

/// It is all that proves this player to the backend: it is never logged.
constexpr const char* kDeviceSecretKey = storeManager::RandID;
constexpr std::string_view chr = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view Num = "1234567890";
constexpr int kMostLoginRetries = 3;
constexpr float kRetrySeconds = 0.5f;
constexpr std::size_t kShortestIdList = 5;
/// The backend refuses shorter names.
constexpr std::size_t kShortestDisplayName = 3;

/// `draw(n)` gives a number below n.
template <class Draw>
std::string lettersAndDigits(Draw draw) {
    // Five pairs make ten characters. Num starts at 1, so draws of 0 and 0 give "a1", and 25 and 9
    // give "z0".
    std::string text;
    for (int pair = 0; pair < 5; ++pair) {
        text += chr[draw(chr.size())];
        text += Num[draw(Num.size())];
    }
    return text;
}

std::string deviceSecret() {
    // Made once and then read back, so the device stays the same player between runs. sodium_init
    // is negative only on failure; it gives 1 when it has already run.
    if (prefs().getText(kDeviceSecretKey).empty()) {
        if (sodium_init() < 0) throw std::runtime_error("No secure random numbers are available");
        prefs().setText(kDeviceSecretKey, lettersAndDigits(randombytes_uniform));
    }
    return prefs().getText(kDeviceSecretKey);
}

// The handler keeps only a view of the prefix, which must therefore outlive it; the callers pass
// literals.
OnServerError logError(std::string_view prefix) {
    return [prefix](const ServerError& error) { log::warn("{}{}", prefix, error.message); };
}

} // namespace

std::string playfab_obj::PlayFabTitleId() {
    return settings().text("titleId");
}

std::string playfab_obj::Generaterandomstr() {
    return lettersAndDigits([](std::size_t count) { return rng().integer(0, int(count)); });
}

std::string playfab_obj::removeSplChars(std::string text) {
    return kestro::Util::removeSplChars(std::move(text));
}

void playfab_obj::created() {
    object().keepAcrossScenes();
    mee = this;
    current = this;
    backend().titleId = PlayFabTitleId();
    application().keepScreenAwake = true;
}

void playfab_obj::Login() {
    const auto loggedIn = [this](const BackendLogin& login) {
        loginErrors_ = 0;
        PlayFabId = login.playerId;
        getConnectPhotonAndGetWelcomeData();
        MemoryGui::logedinSuccessJustSetName = true;
        // The queue is emptied before its entries run, so one that calls claimName again does not
        // alter the list being walked.
        for (const auto& then : std::exchange(afterLogin_, {})) then(nullptr);
    };
    // A retry still waiting is dropped, so that a login started meanwhile is not followed by a
    // second one.
    cancelTimer("Login");
    // The device is the player, whatever its name: a rename keeps the friends. Players that logged in by name and
    // device before are moved over by what they logged in with then.
    const std::string device = deviceSecret();
    // Empty when no name is stored; otherwise the name with the device secret directly behind it,
    // with no separator.
    const std::string former =
        prefs().has(storeManager::UserName) ? prefs().getText(storeManager::UserName) + device : "";
    backend().loginWithCustomId(device, former, whileAlive(loggedIn), whileAlive(&playfab_obj::retryLogin));
}

void playfab_obj::retryLogin(const ServerError& error) {
    // Failures 1, 2 and 3 each start another attempt after half a second. The fourth gives up,
    // resets the count and hands the error to everything that waits, as a pointer to be used only
    // during that call.
    if (++loginErrors_ <= kMostLoginRetries) return restartTimer("Login", kRetrySeconds, &playfab_obj::Login);
    log::warn("The backend login failed: {}", error.message);
    loginErrors_ = 0;
    for (const auto& then : std::exchange(afterLogin_, {})) then(&error);
}

std::string playfab_obj::displayNameOf(const std::string& name) {
    std::string cleaned = removeSplChars(name);
    // Characters are counted, not bytes: "Zoë" takes four bytes in UTF-8 but has its three
    // characters, while "Li" becomes "Li--".
    if (decodeUtf8(cleaned).size() < kShortestDisplayName) cleaned += "--";
    return cleaned;
}

void playfab_obj::claimName(const std::string& name, NameAnswer answered) {
    const auto ask = [name, answered] {
        backend().setDisplayName(
            displayNameOf(name), [answered] { answered(nullptr); },
            [answered](const ServerError& error) { answered(&error); });
    };
    if (!PlayFabId.empty()) return ask();
    // A queue that is not empty means that an earlier claim has already started a login, so only
    // the first claim calls Login. The others wait for the same outcome.
    const bool loggingIn = !afterLogin_.empty();
    afterLogin_.push_back(
        [answered = std::move(answered), ask](const ServerError* error) { error ? answered(error) : ask(); });
    if (!loggingIn) Login();
}

void playfab_obj::LoginWithFaceBook(const std::string& accessToken) {
    const auto loggedIn = [this, accessToken](const BackendLogin& login) {
        PlayFabId = login.playerId;
        getConnectPhotonAndGetWelcomeData();
        if (login.newlyCreated) LinkWithFaceBook(accessToken);
        log::debug("{}", login.newlyCreated ? "(new account from facebook)" : "Already Account so linked.?");
    };
    backend().loginWithSocialToken(accessToken, whileAlive(loggedIn), [](const ServerError& error) {
        log::warn("Error LoginWithFaceBook:{}", error.message);
        scenes().load(Scenenames::NameEntry);
    });
}

void playfab_obj::LinkWithFaceBook(const std::string& accessToken) {
    const auto linked = [this] {
        log::debug("linked...");
        getConnectPhotonAndGetWelcomeData();
    };
    const auto failed = [this, accessToken](const ServerError& error) {
        log::warn("Error LinkFacebookAccount try LoginwithFB:{}", error.message);
        // A failed link falls back to a login with the same token, which links again only if it
        // creates an account.
        LoginWithFaceBook(accessToken);
    };
    backend().linkSocialAccount(accessToken, whileAlive(linked), whileAlive(failed));
}

void playfab_obj::callConnectPhoton() {
    MemoryGui::mee->ConnectPhoton(PlayFabId);
}

void playfab_obj::getConnectPhotonAndGetWelcomeData() {
    GameScreen* match = GameScreen::Instance;
    if (!match) return;
    // A wait of an earlier login ends here, also when the connection has been judged weak meanwhile.
    match->cancelTimer("checkWeakInternetConnection");
    if (match->isForceLoadGameInWeakCondition) return;
    match->awaitConnection();
    callConnectPhoton();
    MemoryGui::mee->setName("");
    backend().runFunction("getWelcomeData", json::object());
    getMyFriendsFromPlayFab();
}

void playfab_obj::getMyFriendsFromPlayFab() {
    const auto listed = [this](const std::vector<BackendFriend>& friends) {
        MyPlayfabFriends = friends;
        std::vector<std::string>& ids = FriendListGUI::Friends;
        // Refilled from the whole answer, so friends that are no longer listed go too. ids is a
        // reference: this changes the list that FriendListGUI holds.
        ids.clear();
        for (const BackendFriend& entry : friends) {
            if (entry.social) {
                log::debug("Got Friends All Mine FB={}", entry.social->fullName);
            } else {
                log::debug("Got Friends All Mine Normal={}", entry.playerId);
            }
            ids.push_back(entry.playerId);
        }
        getPushTokensOfFrnds(fmt::to_string(fmt::join(ids, "|")));
    };
    backend().getFriends(whileAlive(listed), logError("getMyFriendsFromPlayFab Error."));
}

void playfab_obj::addToMyFriends(const std::string& friendId) {
    // Only the backend's list has the new friend's name.
    backend().addFriend(friendId, [] {
        // Replaces the whole list instead of appending to it. The handlers capture nothing, so
        // they do not depend on this object being alive.
        backend().getFriends([](const std::vector<BackendFriend>& friends) { MyPlayfabFriends = friends; }, {});
    });
}

void playfab_obj::removeFromMyFriends(const std::string& friendId) {
    // Removed locally at once, without waiting for the backend; a refusal is only logged.
    std::erase_if(MyPlayfabFriends, [&](const BackendFriend& known) { return known.playerId == friendId; });
    backend().removeFriend(friendId, {}, logError("removeFromMyFriends Error."));
}

void playfab_obj::getPushTokensOfFrnds(const std::string& joinedIds) {
    // Measures the joined text, not the number of friends: an empty list gives "" and stops here,
    // while "AB12|CD34" has nine characters and goes on.
    if (joinedIds.size() < kShortestIdList) return log::error("notpushid's from friends={}", joinedIds);
    const auto answered = [](const json& result) {
        log::debug("FriendsPushIDs= {}", json{{"result", result}}.dump());
        log::debug("Fun=={}", result.dump());
        log::debug("FriendListGUI.Friends.Count={}", FriendListGUI::Friends.size());
    };
    backend().runFunction("getMyFrndPushIDs", {{"playfabIDs", joinedIds}}, answered,
                          logError("getPushTokensOfFrnds Error.."));
}

void playfab_obj::getIDsOfFriends() {
    backend().findPlayersBySocialIds(kestro::Util::PlayingFriendsIds);
}

void playfab_obj::_UpdateUserData(const std::string& key, const std::string& data) {
    backend().runFunction("saveUserMyData", {{"key", key}, {"data", data}}, [](const json& result) {
        log::debug("Cloud saved key={} data={}", textMember(result, "key"), textMember(result, "data"));
    });
}

} // namespace ib
