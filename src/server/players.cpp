/*
 * Keeps the players with their names, friends and small saved data in the store, and answers the
 * games' calls about them. `login` turns a title and custom id into a player and a session token;
 * most other calls start with `caller`, which turns that token back into the player's id. Steps
 * that check and then write share one `store_.with` block, so that the check still holds at the
 * write. Room tokens are issued to a logged-in player here and redeemed through `redeemRoomToken`.
 */
#include "server/players.h"

#include "platform/net/wire/api.h"
#include "server/secrets.h"

#include <fmt/format.h>

#include <sstream>

namespace ib::server {
namespace {

using namespace std::chrono_literals;

constexpr TokenKind kSession{"player", std::chrono::days(7)};
constexpr TokenKind kRoomToken{"room", 60s};
// In hex an id takes twice as many characters, 16, which `friendsPushIds` counts on for its input
// limit.
constexpr std::size_t kIdBytes = 8;
constexpr std::size_t kShortestName = 3, kLongestName = 32;
constexpr std::size_t kLongestId = 128;
constexpr int kMostFriends = 200;
constexpr int kMostDataKeys = 64;
constexpr std::size_t kLongestData = 4096;

} // namespace

Players::Players(Store& store, Router& router) : store_(store), loginsByPeer_(store.clock(), 240, 1min) {
    store.run("CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, login TEXT NOT NULL UNIQUE,"
              " name TEXT UNIQUE COLLATE NOCASE)");
    // A row has a direction: it puts `friend` on the list of `player` and says nothing of the
    // reverse.
    store.run("CREATE TABLE IF NOT EXISTS friends (player TEXT, friend TEXT, UNIQUE (player, friend))");
    store.run("CREATE TABLE IF NOT EXISTS player_data (player TEXT, key TEXT, data TEXT, UNIQUE (player, key))");
    store.run("CREATE TABLE IF NOT EXISTS login_salt (one INTEGER PRIMARY KEY, salt TEXT NOT NULL)");
    // The fixed key 1 makes this take effect only on the first start; later ones keep the stored
    // salt. It must never change, because stored logins are hashes made with it and no player
    // would be found again.
    store.run("INSERT OR IGNORE INTO login_salt VALUES (1, ?)", randomHex(16));
    salt_ = store.lookUp("SELECT salt FROM login_salt").value();

    router.addCall(wire::kLogin, this, &Players::login);
    router.addCall(wire::kDisplayName, this, &Players::setDisplayName);
    router.addCall(wire::kFriends, this, &Players::listFriends);
    router.addCall(wire::kAddFriend, this, &Players::addFriend);
    router.addCall(wire::kRemoveFriend, this, &Players::removeFriend);
    router.addCall(wire::kRoomToken, this, &Players::issueRoomToken);
    router.addCall(wire::kFunction, this, &Players::runFunction);
    for (const auto path : {wire::kSocialLogin, wire::kSocialLink, wire::kSocialIds}) {
        router.addCall(path, this, &Players::refuseSocial);
    }
}

std::string Players::caller(const Request& request) {
    if (auto player = store_.ownerOf(kSession, request.token)) return *player;
    throw Refusal(Status::Unauthorized, "Not logged in");
}

json Players::login(const Request& request, const json& body) {
    const std::string title = textOf(body, "titleId", kLongestId);
    const std::string customId = textOf(body, "customId", kLongestId);
    if (title.empty() || customId.empty()) throw Refusal(Status::BadRequest, "A login needs a title and a custom id");
    // Comes before the hashing, which is slow on purpose, so that a refused caller does not cost
    // that work.
    loginsByPeer_.admit(request.peer);
    // All logins share one salt because the hash itself is the search key. `textOf` refuses
    // control characters, so the newline separates unambiguously: "ab" with "c" and "a" with "bc"
    // hash differently.
    const auto hashOf = [&](const std::string& id) { return slowHash(title + '\n' + id, salt_); };
    const std::string hash = hashOf(customId);
    // A player may once move to a new custom id by proving the one it logged in with before.
    const std::string formerId = textOf(body, "formerCustomId", kLongestId);
    const bool known = store_.lookUp("SELECT 1 FROM players WHERE login = ?", hash).has_value();
    // The second slow hash is made only when it can matter: the new id is unknown, and a different
    // former one was sent.
    const std::string formerHash = known || formerId.empty() || formerId == customId ? "" : hashOf(formerId);

    return store_.with([&](sqlite::Database& database) {
        // Looks again, since another request may have registered this login during the hashing;
        // the update would then break the UNIQUE rule. A former id that matches no player changes
        // nothing, and the login goes on as for a new one.
        if (!formerHash.empty() && !store_.lookUp("SELECT 1 FROM players WHERE login = ?", hash)) {
            database.run("UPDATE players SET login = ? WHERE login = ?", hash, formerHash);
        }
        const auto found = store_.lookUp("SELECT id FROM players WHERE login = ?", hash);
        const std::string id = found.value_or(randomHex(kIdBytes));
        if (!found) {
            // Only a literal true creates a player; an absent member, 1 or "true" is answered with
            // 404.
            if (body.value("createAccount", json()) != true) throw Refusal(Status::NotFound, "No such player");
            database.run("INSERT INTO players (id, login) VALUES (?, ?)", id, hash);
        }
        return json{{"playerId", id}, {"token", store_.issue(kSession, id)}, {"newlyCreated", !found}};
    });
}

json Players::setDisplayName(const Request& request, const json& body) {
    const std::string player = caller(request);
    const std::string name = textOf(body, "displayName", kLongestName);
    if (characterCount(name) < kShortestName) throw Refusal(Status::BadRequest, "The name is too short");
    store_.with([&](sqlite::Database& database) {
        // The column ignores ASCII case, so "Ann" blocks "ann" for others, while a player may
        // change the case of its own name. Without this test the UNIQUE rule would still hold, but
        // the client would get a 500 instead of a 409.
        if (store_.lookUp("SELECT id FROM players WHERE name = ? AND id != ?", name, player)) {
            throw Refusal(Status::Conflict, "The name is taken");
        }
        database.run("UPDATE players SET name = ? WHERE id = ?", name, player);
    });
    return {{"displayName", name}};
}

json Players::listFriends(const Request& request, const json&) {
    const std::string player = caller(request);
    json friends = json::array();
    store_.with([&](sqlite::Database& database) {
        // Rows are numbered as they are inserted, so the friends come in the order in which they
        // were added.
        auto row = database.query(
            "SELECT id, name FROM friends JOIN players ON id = friend WHERE player = ? ORDER BY friends.rowid", player);
        while (row.next()) friends.push_back({{"playerId", row.text(0)}, {"displayName", row.text(1)}});
    });
    return {{"friends", friends}};
}

json Players::addFriend(const Request& request, const json& body) {
    const std::string player = caller(request);
    const std::string other = textOf(body, "playerId", kLongestId);
    store_.with([&](sqlite::Database& database) {
        if (other == player || !store_.lookUp("SELECT id FROM players WHERE id = ?", other)) {
            throw Refusal(Status::NotFound, "No such player");
        }
        // Skipping 199 rows finds one only if 200 exist: with 199 friends one more gets in, with
        // 200 the call is refused.
        if (store_.lookUp("SELECT 1 FROM friends WHERE player = ? LIMIT 1 OFFSET ?", player, kMostFriends - 1)) {
            throw Refusal(Status::Conflict, "The friends list is full");
        }
        // Adding a friend twice leaves the first row, and so its place in the list, as it was.
        database.run("INSERT OR IGNORE INTO friends VALUES (?, ?)", player, other);
    });
    return json::object();
}

json Players::removeFriend(const Request& request, const json& body) {
    const std::string player = caller(request);
    const std::string other = textOf(body, "playerId", kLongestId);
    store_.with([&](sqlite::Database& database) {
        // Removing someone who is not on the list deletes nothing and gets the same answer.
        database.run("DELETE FROM friends WHERE player = ? AND friend = ?", player, other);
    });
    return json::object();
}

json Players::issueRoomToken(const Request& request, const json&) {
    return {{"token", store_.issue(kRoomToken, caller(request))}};
}

bool Players::redeemRoomToken(const std::string& playerId, std::string_view token) {
    // A token that yields no owner gives an empty optional, which equals no id, not even an empty
    // one.
    return store_.redeem(kRoomToken, token) == playerId;
}

std::string Players::displayNameOf(const std::string& playerId) {
    // Filtering out NULL makes a player without a name look like an unknown one; both give an
    // empty text.
    return store_.lookUp("SELECT name FROM players WHERE id = ? AND name NOT NULL", playerId).value_or("");
}

bool Players::hasFriend(const std::string& player, const std::string& other) {
    // Looks at the list of `player` only; whether `other` has added `player` in turn plays no
    // part.
    return store_.lookUp("SELECT 1 FROM friends WHERE player = ? AND friend = ?", player, other).has_value();
}

json Players::runFunction(const Request& request, const json& body) {
    const std::string player = caller(request);
    const std::string name = textOf(body, "name", kLongestId);
    // Parameters that are no object act like an empty one, since a member search in them finds
    // nothing and the readers then return their defaults.
    const json parameters = body.value("parameters", json::object());
    const auto result = [&]() -> json {
        if (name == "getMyFrndPushIDs") return friendsPushIds(player, parameters);
        if (name == "saveUserMyData") return saveData(player, parameters);
        if (name == "getWelcomeData") {
            return {{"displayName", store_.lookUp("SELECT name FROM players WHERE id = ?", player).value_or("")}};
        }
        if (name == "getRoomFilter") {
            return {{"roomTyp", integerOf(parameters, "playType")},
                    {"privateroomid", textOf(parameters, "privateroomid", kLongestId)}};
        }
        throw Refusal(Status::NotFound, "No such function");
    };
    return {{"result", result()}};
}

/// A push id is what a player has saved as "pushId". Only friends' are told.
json Players::friendsPushIds(const std::string& player, const json& parameters) {
    // Room for 200 ids of 16 characters with a '|' after each: 200 * 17 = 3400. A longer text is
    // refused as a whole.
    std::istringstream ids(textOf(parameters, "playfabIDs", kMostFriends * (2 * kIdBytes + 1)));
    std::vector<std::string> keys;
    for (std::string id; std::getline(ids, id, '|');) {
        const auto key = store_.lookUp("SELECT data FROM friends JOIN player_data ON player_data.player = friend"
                                       " WHERE friends.player = ? AND friend = ? AND key = 'pushId'",
                                       player, id);
        // Ids that are no friends or have saved no push id are skipped silently, so the answer can
        // be shorter than the question and does not line up with it.
        if (key) keys.push_back(*key);
    }
    return {{"keys", fmt::to_string(fmt::join(keys, "|"))}};
}

json Players::saveData(const std::string& player, const json& parameters) {
    const std::string key = textOf(parameters, "key", kLongestId);
    const std::string data = textOf(parameters, "data", kLongestData);
    store_.with([&](sqlite::Database& database) {
        database.run("INSERT OR REPLACE INTO player_data VALUES (?, ?, ?)", player, key, data);
        // Counted after the write, so that replacing a key still works when 64 are stored;
        // skipping 64 rows finds one only at 65. This order needs `with` to undo the write when
        // the refusal is thrown.
        if (store_.lookUp("SELECT 1 FROM player_data WHERE player = ? LIMIT 1 OFFSET ?", player, kMostDataKeys)) {
            throw Refusal(Status::Conflict, "Too many keys are stored");
        }
    });
    return {{"key", key}, {"data", data}};
}

json Players::refuseSocial(const Request&, const json&) {
    // The social paths are registered all the same, so a game gets this reason and not "No such
    // path".
    throw Refusal(Status::BadRequest, "No social network is attached to this server");
}

} // namespace ib::server
