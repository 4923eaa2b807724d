/*
 * Reads and writes user and winner records as JSON over HTTP. Requests pass through send, which
 * adds the base address and the sign-in token and calls back only on success; a failed request is
 * logged and its caller hears nothing. Single records go through put and GetUser, under a path
 * made from a cleaned key. Whole collections go through getCollection, which parses them in the
 * request's digest step, so that the final callback only hands over finished records.
 */
#include "accounts/database.h"

#include "platform/core/log.h"
#include "platform/device/links.h"
#include "platform/net/auth_client.h"
#include "platform/net/web.h"
#include "platform/net/wire/api.h"

#include <nlohmann/json.hpp>

namespace ib {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

/// Every avatar comes with the list of users.
constexpr std::size_t kLargestCollection = 128 << 20;
constexpr auto kCollectionTimeout = std::chrono::seconds(60);

int intMember(const json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || !member->is_number()) return 0;
    // Clamped as a double first, because converting an out-of-range double to int is undefined:
    // 3e9 gives 2147483647, and 2.7 gives 2.
    return int(std::clamp<double>(*member, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

User readUser(const json& record) {
    return {textMember(record, "Name"), textMember(record, "EmailID"), intMember(record, "CandiScore"),
            textMember(record, "dpUrl")};
}

winner readWinner(const json& record) {
    return {textMember(record, "Name"),  textMember(record, "EmailID"), intMember(record, "position"),
            textMember(record, "dates"), textMember(record, "candies"), textMember(record, "winnerdp")};
}

/// The key stays one path segment, whatever a player called themselves.
std::string recordPath(std::string_view collection, std::string key) {
    // The parameter is unsigned so that UTF-8 bytes from 0x80 up are not taken for control
    // characters. "a.b/c" becomes "abc", so keys that differ only in dropped characters share one
    // record.
    std::erase_if(key, [](unsigned char c) {
        return c < 0x20 || c == 0x7f || std::string_view(".$#[]/").find(char(c)) != std::string_view::npos;
    });
    return fmt::format("{}/{}.json", collection, percentEncode(key));
}

void send(const std::string& path, WebRequest request, WebCallback succeeded) {
    const std::string base = DatabaseHandler::databaseURL();
    request.url = base.empty() ? base : base + path;
    request.token = authClient().token();
    web().send(std::move(request), [path, succeeded = std::move(succeeded)](const WebResponse& response) {
        if (response.ok()) {
            succeeded(response);
        } else {
            log::debug("Database {}: {}", path, response.error);
        }
    });
}

void put(const std::string& path, const ordered_json& record, DatabaseHandler::PostUserCallback callback) {
    // The replace handler puts U+FFFD for bytes that are not valid UTF-8, where dump would
    // otherwise throw.
    send(path, {.method = "PUT", .json = record.dump(-1, ' ', false, json::error_handler_t::replace)},
         [callback = std::move(callback)](const WebResponse& response) {
             // A body that does not parse gives a discarded value, not an object, so the callback
             // is skipped; it may also be null.
             if (callback && json::parse(response.body, nullptr, false).is_object()) callback();
         });
}

/// Takes each record as it goes by, which keeps their order and builds no tree of the whole answer.
template <class Record>
std::optional<DatabaseHandler::Collection<Record>> readCollection(const std::string& text,
                                                                  Record (*read)(const json&)) {
    DatabaseHandler::Collection<Record> records;
    std::string key;
    const auto take = [&](int depth, json::parse_event_t event, json& value) {
        // In {"u1":{"Name":"Ann"}} the key u1 and the end of its object both have depth 1, while
        // Name has depth 2 and cannot overwrite key. Returning false at that end drops the object
        // just read, so the tree stays small.
        if (depth != 1) return true;
        if (event == json::parse_event_t::key) key = value;
        if (event != json::parse_event_t::object_end) return true;
        records.emplace_back(key, read(value));
        return false;
    };
    const json rest = json::parse(text, take, false);
    if (rest.is_discarded()) return std::nullopt;
    // An array or null at the top is valid JSON but no collection: it gives an empty list, not a
    // failure. nullopt is kept for text that does not parse.
    if (!rest.is_object()) records.clear();
    return records;
}

template <class Record>
void getCollection(const std::string& path, Record (*read)(const json&),
                   std::function<void(DatabaseHandler::Collection<Record>)> callback) {
    // Shared by the two handlers, which outlive this call. It stays empty after a failed or
    // malformed answer, and then callback is not called.
    auto records = std::make_shared<std::optional<DatabaseHandler::Collection<Record>>>();
    auto digest = [records, read](const WebResponse& response) {
        if (response.ok()) *records = readCollection(response.body, read);
    };
    send(path, {.largestAnswer = kLargestCollection, .timeout = kCollectionTimeout, .digest = digest},
         [records, callback = std::move(callback)](const WebResponse&) {
             if (*records) callback(std::move(**records));
         });
}

} // namespace

std::string DatabaseHandler::databaseURL() {
    return serverUrl(wire::kDatabase);
}

void DatabaseHandler::PostUser(const User& user, const std::string& userId, PostUserCallback callback) {
    put(recordPath("users", userId),
        {{"Name", user.Name}, {"EmailID", user.EmailID}, {"CandiScore", user.CandiScore}, {"dpUrl", user.dpUrl}},
        std::move(callback));
}

void DatabaseHandler::GetUser(const std::string& userId, GetUserCallback callback, std::function<void()> missing) {
    send(recordPath("users", userId), {},
         [callback = std::move(callback), missing = std::move(missing)](const WebResponse& response) {
             const json record = json::parse(response.body, nullptr, false);
             if (record.is_object()) callback(readUser(record));
             // A null answer stands for a record that does not exist; a malformed body is neither
             // null nor an object and reaches neither handler.
             if (record.is_null() && missing) missing();
         });
}

void DatabaseHandler::GetUsers(GetUsersCallback callback) {
    getCollection("users.json", readUser, std::move(callback));
}

void DatabaseHandler::PostWinner(const winner& record, const std::string& key, PostUserCallback callback) {
    put(recordPath("winners", key),
        {{"Name", record.Name},
         {"EmailID", record.EmailID},
         {"position", record.position},
         {"dates", record.dates},
         {"candies", record.candies},
         {"winnerdp", record.winnerdp}},
        std::move(callback));
}

void DatabaseHandler::GetWinners(GetWinnersCallback callback) {
    getCollection("winners.json", readWinner, std::move(callback));
}

} // namespace ib
