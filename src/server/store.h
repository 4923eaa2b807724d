// Store: the server's one SQLite file, and the tokens that it has handed out.
#pragma once

#include "platform/storage/sqlite.h"
#include "server/clock.h"

#include <functional>
#include <mutex>
#include <optional>

namespace ib::server {

/// What a token is for, and how long it lasts.
struct TokenKind {
    const char* purpose;
    std::chrono::seconds life;
};

/// Any thread may use it.
class Store {
public:
    Store(const std::filesystem::path& file, const Clock& clock);

    const Clock& clock() const { return clock_; }

    /// Runs `work(database)` alone and as one transaction, which is on the disk when this returns. Calls may nest.
    template <class Work>
    auto with(Work work) {
        using Result = decltype(work(database_));
        if constexpr (std::is_void_v<Result>) {
            transact([&] { work(database_); });
        } else {
            std::optional<Result> result;
            transact([&] { result.emplace(work(database_)); });
            return std::move(*result);
        }
    }

    /// The first column of the first row, if there is one.
    template <class... Values>
    std::optional<std::string> lookUp(std::string_view sql, const Values&... values) {
        const std::lock_guard lock(mutex_);
        auto row = database_.query(sql, values...);
        return row.next() ? std::optional(row.text(0)) : std::nullopt;
    }
    template <class... Values>
    void run(std::string_view sql, const Values&... values) {
        const std::lock_guard lock(mutex_);
        database_.run(sql, values...);
    }

    // Only a token's hash is kept.

    std::string issue(const TokenKind& kind, const std::string& owner);
    std::optional<std::string> ownerOf(const TokenKind& kind, std::string_view token);
    /// The owner; the token works no more.
    std::optional<std::string> redeem(const TokenKind& kind, std::string_view token);
    void revokeAll(const TokenKind& kind, const std::string& owner, std::string_view sparedToken = {});

private:
    void transact(const std::function<void()>& work);
    std::int64_t now() const { return clock_.now().time_since_epoch().count(); }

    const Clock& clock_;
    std::recursive_mutex mutex_;
    sqlite::Database database_;
    bool inTransaction_ = false;
};

} // namespace ib::server
