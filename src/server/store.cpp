/*
 * Keeps tokens in SQLite by hash, with a purpose, an owner and an expiry; the plain token exists
 * only in what issue returns. Every access holds one recursive mutex, so a call made inside a
 * transaction joins it instead of deadlocking.
 */
#include "server/store.h"

#include "server/secrets.h"

#include <utility>

namespace ib::server {
namespace {

constexpr std::size_t kTokenBytes = 32;

} // namespace

Store::Store(const std::filesystem::path& file, const Clock& clock) : clock_(clock), database_(file) {
    database_.run("PRAGMA journal_mode = WAL");
    // With a write-ahead log, FULL syncs the log at each commit, so a finished transaction
    // survives a power cut.
    database_.run("PRAGMA synchronous = FULL");
    database_.run("CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, purpose TEXT NOT NULL,"
                  " owner TEXT NOT NULL, expires INTEGER NOT NULL)");
    database_.run("CREATE INDEX IF NOT EXISTS tokens_by_owner ON tokens (owner)");
    database_.run("CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires)");
}

void Store::transact(const std::function<void()>& work) {
    const std::lock_guard lock(mutex_);
    // Only the thread that holds the mutex can see this flag set, so this is a nested call: its
    // work commits with the outermost one.
    if (inTransaction_) return work();
    inTransaction_ = true;
    // Clears the flag even when work throws, and before the mutex is released.
    const std::unique_ptr<bool, void (*)(bool*)> leave(&inTransaction_, [](bool* flag) { *flag = false; });
    database_.transaction(work);
}

std::string Store::issue(const TokenKind& kind, const std::string& owner) {
    std::string token = randomHex(kTokenBytes);
    transact([&] {
        // Each issue also sweeps out expired rows. With now() at 1000 and a life of 60, a token
        // works at 1059 and no longer at 1060.
        database_.run("DELETE FROM tokens WHERE expires <= ?", now());
        database_.run("INSERT INTO tokens VALUES (?, ?, ?, ?)", quickHash(token), kind.purpose, owner,
                      now() + kind.life.count());
    });
    return token;
}

std::optional<std::string> Store::ownerOf(const TokenKind& kind, std::string_view token) {
    return lookUp("SELECT owner FROM tokens WHERE hash = ? AND purpose = ? AND expires > ?", quickHash(token),
                  kind.purpose, now());
}

std::optional<std::string> Store::redeem(const TokenKind& kind, std::string_view token) {
    // Look-up and deletion share one transaction, so of two threads redeeming the same token only
    // one gets the owner.
    return with([&](sqlite::Database& database) {
        auto owner = ownerOf(kind, token);
        if (owner) database.run("DELETE FROM tokens WHERE hash = ?", quickHash(token));
        return owner;
    });
}

void Store::revokeAll(const TokenKind& kind, const std::string& owner, std::string_view sparedToken) {
    run("DELETE FROM tokens WHERE purpose = ? AND owner = ? AND hash != ?", kind.purpose, owner,
        quickHash(sparedToken));
}

} // namespace ib::server
