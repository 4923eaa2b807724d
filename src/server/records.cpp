/*
 * Answers reads and writes of two SQLite tables, the users and the weekly winners, as JSON over
 * HTTP. Each handler takes the key from the path where there is one, finds out who asks, and runs
 * its SQL through the store; the row writers then turn the result into text. The asker's uid goes
 * into each select, which blanks the e-mail address in all rows but the asker's own. putUser
 * limits how fast a score may rise, and putWinner relies on those scores, since it copies a winner
 * from the users table and not from the request.
 */
#include "server/records.h"

#include "platform/net/wire/api.h"
#include "server/avatar_check.h"

#include <fmt/format.h>

namespace ib::server {
namespace {

constexpr std::size_t kLongestName = 64;
constexpr std::size_t kLongestText = 254;
constexpr int kWinnerCount = 3;
constexpr std::string_view kSuffix = ".json";

// A won level pays 30 coins, and a level takes more than 20 s from one result to the next: no honest player earns
// more than this in an hour. The burst covers a post that follows the last one sooner than the fights could.
constexpr std::int64_t kMostCoinsPerHour = std::int64_t{30} * 180;
constexpr std::int64_t kCoinsBurst = 300;

/// The highest score that may follow `stored`, kept `seconds` ago. A new record may hold an hour's play.
std::int64_t mostPlausible(std::optional<std::int64_t> stored, std::int64_t seconds) {
    // With no stored score, the time since the last one means nothing and is not used.
    if (!stored) return kMostCoinsPerHour;
    // A stored 1000 from 60 s ago allows 1000 + 300 + 5400 * 60 / 3600 = 1390. The product comes
    // before the division, or integer arithmetic would lose each part of an hour. A clock that was
    // set back counts as 0 s, which leaves just the burst.
    return *stored + kCoinsBurst + kMostCoinsPerHour * std::max<std::int64_t>(seconds, 0) / 3600;
}

// The first column of both is the key. The one parameter is the asker's uid.
const std::string kSelectUsers = "SELECT uid, name, iif(uid = ?, email, ''), score, avatar FROM users ";
const std::string kSelectWinners =
    "SELECT key, name, iif(uid = ?, email, ''), position, date, score, avatar FROM winners ";

std::string quoted(const sqlite::Statement& row, int column) {
    return toText(row.text(column));
}

// The column numbers follow kSelectUsers, where 0 is the key, so a change there must be made here
// as well.
std::string userText(const sqlite::Statement& row) {
    return fmt::format(R"({{"Name":{},"EmailID":{},"CandiScore":{},"dpUrl":{}}})", quoted(row, 1), quoted(row, 2),
                       row.integer(3), quoted(row, 4));
}

// Reads the columns of kSelectWinners by number. The score is written as a string here, though
// userText writes it as a number; putWinner likewise expects "candies" as text.
std::string winnerText(const sqlite::Statement& row) {
    return fmt::format(R"({{"Name":{},"EmailID":{},"position":{},"dates":{},"candies":{},"winnerdp":{}}})",
                       quoted(row, 1), quoted(row, 2), row.integer(3), quoted(row, 4), quoted(row, 5), quoted(row, 6));
}

using RecordWriter = std::string (*)(const sqlite::Statement&);

// A missing record is answered with a plain null, not with an error status.
Response recordOf(sqlite::Statement row, RecordWriter write) {
    return {row.next() ? write(row) : "null"};
}

/// Written row by row: the order counts, and a tree of every record would double the memory.
Response collectionOf(sqlite::Statement rows, RecordWriter write) {
    // An empty text marks the first row, which gets the opening brace; later rows get a comma.
    std::string text;
    while (rows.next()) text.append(text.empty() ? "{" : ",").append(quoted(rows, 0)).append(":").append(write(rows));
    return {text.empty() ? "null" : std::move(text) + '}'};
}

/// Of ".../KEY.json".
std::string keyOf(const Request& request) {
    // From ".../winners/7.json" this takes "7.json", and the key becomes "7".
    std::string key = request.path.substr(request.path.rfind('/') + 1);
    if (!key.ends_with(kSuffix)) throw Refusal(Status::NotFound, "No such path");
    key.resize(key.size() - kSuffix.size());
    // The byte is taken as unsigned, for a signed char would put the bytes of non-ASCII UTF-8
    // letters below 0x20 and refuse them.
    const auto forbidden = [](unsigned char c) {
        return c < 0x20 || std::string_view(".$#[]").find(char(c)) != std::string::npos;
    };
    if (key.empty() || characterCount(key) > kLongestText || std::ranges::any_of(key, forbidden)) {
        throw Refusal(Status::BadRequest, "The key is not valid");
    }
    return key;
}

} // namespace

Records::Records(Store& store, Accounts& accounts, Router& router) : store_(store), accounts_(accounts) {
    // Rows are answered, and equal scores ranked, in the order of their first writing.
    store.run("CREATE TABLE IF NOT EXISTS users (place INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE,"
              " name TEXT NOT NULL, email TEXT NOT NULL, score INTEGER NOT NULL, avatar TEXT NOT NULL)");
    // Has the same order as the ranking in putWinner, so a position can be found without sorting
    // all users.
    store.run("CREATE INDEX IF NOT EXISTS users_by_rank ON users (score DESC, place)");
    // When the score was last accepted, in seconds of the epoch. Records of an older database count from now.
    if (!store.lookUp("SELECT 1 FROM pragma_table_info('users') WHERE name = 'scored'")) {
        store.with([&](sqlite::Database& database) {
            database.run("ALTER TABLE users ADD COLUMN scored INTEGER NOT NULL DEFAULT 0");
            database.run("UPDATE users SET scored = ?", secondsNow());
        });
    }
    // The day and position pair is unique, so the table itself refuses a second winner for the
    // same place.
    store.run("CREATE TABLE IF NOT EXISTS winners (key TEXT PRIMARY KEY, day INTEGER, position INTEGER, date TEXT,"
              " uid TEXT, name TEXT, email TEXT, score INTEGER, avatar TEXT, UNIQUE (day, position))");

    // The routes hold a pointer to this object, which therefore must not move or go away while the
    // router can still call them.
    const std::string base(wire::kDatabase);
    router.add("GET", base + "users.json", std::bind_front(&Records::getUsers, this));
    router.add("GET", base + "users/", std::bind_front(&Records::getUser, this));
    router.add("PUT", base + "users/", std::bind_front(&Records::putUser, this));
    router.add("GET", base + "winners.json", std::bind_front(&Records::getWinners, this));
    router.add("PUT", base + "winners/", std::bind_front(&Records::putWinner, this));
}

Response Records::getUsers(const Request& request) {
    // Without a session the asker is the empty string, and the records are still answered.
    const std::string asker = accounts_.signedIn(request).value_or("");
    return store_.with([&](sqlite::Database& database) {
        return collectionOf(database.query(kSelectUsers + "ORDER BY place", asker), userText);
    });
}

Response Records::getUser(const Request& request) {
    const std::string asker = accounts_.signedIn(request).value_or("");
    return store_.with([&](sqlite::Database& database) {
        // The asker is bound first because its placeholder stands in the column list, ahead of the
        // one in WHERE.
        return recordOf(database.query(kSelectUsers + "WHERE uid = ?", asker, keyOf(request)), userText);
    });
}

Response Records::putUser(const Request& request) {
    const std::string uid = accounts_.caller(request);
    if (uid != keyOf(request)) throw Refusal(Status::Forbidden, "The record is another account's");
    const json record = request.object();
    const std::string avatar = textOf(record, "dpUrl", wire::kLargestRequest);
    // An empty avatar skips the check and is stored as it is.
    if (!avatar.empty() && !isSoundAvatar(avatar))
        throw Refusal(Status::BadRequest, "The avatar is no small, plain PNG");
    const std::int64_t score = integerOf(record, "CandiScore");
    if (score < 0) throw Refusal(Status::BadRequest, "The score is negative");
    store_.with([&](sqlite::Database& database) {
        std::optional<std::int64_t> stored;
        std::int64_t since = 0;
        if (auto row = database.query("SELECT score, scored FROM users WHERE uid = ?", uid); row.next()) {
            stored = row.integer(0);
            since = row.integer(1);
        }
        const std::int64_t now = secondsNow();
        // A lower score always passes. A rise from 200 ten minutes after the last one may reach
        // 200 + 300 + 900 = 1400. For a first record, since is still 0, but mostPlausible ignores
        // it.
        if (score > mostPlausible(stored, now - since)) {
            throw Refusal(Status::Conflict, "The score rose faster than play can raise it");
        }
        // A score that stays keeps its time, so that waiting still allows the next rise.
        database.run("INSERT INTO users (uid, name, email, score, avatar, scored) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                     " ON CONFLICT (uid) DO UPDATE SET name = ?2, email = ?3, avatar = ?5,"
                     " scored = iif(score = ?4, scored, ?6), score = ?4",
                     uid, textOf(record, "Name", kLongestName), textOf(record, "EmailID", kLongestText), score, avatar,
                     now);
    });
    // Answers with what the table now holds, read back under the same session.
    return getUser(request);
}

std::int64_t Records::secondsNow() const {
    return store_.clock().now().time_since_epoch().count();
}

Response Records::getWinners(const Request& request) {
    const std::string asker = accounts_.signedIn(request).value_or("");
    return store_.with([&](sqlite::Database& database) {
        return collectionOf(database.query(kSelectWinners + "ORDER BY day DESC, position", asker), winnerText);
    });
}

Response Records::putWinner(const Request& request) {
    using namespace std::chrono;
    const std::string key = keyOf(request);
    const json record = request.object();
    const int position = integerOf(record, "position");
    if (position < 1 || position > kWinnerCount) throw Refusal(Status::BadRequest, "The position is not 1, 2 or 3");

    // Rounding down to whole days gives the UTC date, whatever the server's time zone.
    const sys_days today = floor<days>(store_.clock().now());
    const year_month_day calendar(today);
    // Day and month have no leading zeros, and the request must match to the letter: 7 January
    // 2024 is "7/1/2024".
    const std::string date =
        fmt::format("{}/{}/{}", unsigned(calendar.day()), unsigned(calendar.month()), int(calendar.year()));
    if (weekday(today) != Sunday || textOf(record, "dates", kLongestText) != date) {
        throw Refusal(Status::Conflict, "Winners are crowned on Sunday, under that day's date");
    }

    // Days since 1970, which sort by time as the date text would not: 7 January 2024 is 19729.
    const std::int64_t day = today.time_since_epoch().count();
    const std::string asker = accounts_.signedIn(request).value_or("");
    return store_.with([&](sqlite::Database& database) {
        // A key is taken for good, in whatever week it was used; a position is taken for this day.
        if (store_.lookUp("SELECT 1 FROM winners WHERE key = ? OR (day = ? AND position = ?)", key, day, position)) {
            throw Refusal(Status::Conflict, "This winner is already crowned");
        }
        // What is kept is the server's own record of that user, whatever else the request holds.
        database.run("INSERT INTO winners SELECT ?, ?, ?, ?, uid, name, email, score, avatar"
                     " FROM (SELECT * FROM users ORDER BY score DESC, place LIMIT 1 OFFSET ?)"
                     " WHERE name = ? AND CAST(score AS TEXT) = ? AND (SELECT count(*) FROM users) >= ?",
                     key, day, position, date, position - 1, textOf(record, "Name", kLongestName),
                     textOf(record, "candies", kLongestText), kWinnerCount);
        // The insert adds no row, and raises no error, when name or score differ from the user at
        // that rank or fewer than three users exist. Position 2 looks at OFFSET 1. Reading the key
        // back is what shows whether a winner was kept.
        auto kept = database.query(kSelectWinners + "WHERE key = ?", asker, key);
        if (!kept.next()) throw Refusal(Status::Conflict, "The ranking has another user in this position");
        return Response{winnerText(kept)};
    });
}

} // namespace ib::server
