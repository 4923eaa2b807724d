/*
 * Keeps all values in memory and mirrors them to an SQLite table. Setters change values_ and note
 * the key in changed_; commit writes the noted keys in one transaction and forgets them only when
 * it succeeds. If the database cannot be opened for writing, store_ stays null, and reads and
 * writes go on in memory alone.
 */
#include "platform/storage/preferences.h"

#include "platform/core/log.h"
#include "platform/storage/sqlite.h"

#include <unistd.h>

#include <utility>

namespace ib {

namespace fs = std::filesystem;

class Preferences::Store : public sqlite::Database {
public:
    using Database::Database;
};

namespace {

using Values = std::map<std::string, Preferences::Value, std::less<>>;

// Counted in calls of commit that have changes pending: after a failure 119 of them return at
// once, and the next one tries again.
constexpr int kFramesBetweenRetries = 120;

Values readAll(sqlite::Database& store) {
    Values values;
    // A new database has no such table yet, and selecting from it would throw.
    if (!store.query("SELECT 1 FROM sqlite_master WHERE name = 'preferences'").next()) return values;
    for (auto row = store.query("SELECT key, value FROM preferences"); row.next();) {
        using enum sqlite::Statement::Type;
        switch (row.type(1)) {
        case Integer: values[row.text(0)] = int(row.integer(1)); break;
        case Decimal: values[row.text(0)] = float(row.decimal(1)); break;
        default: values[row.text(0)] = row.text(1); break;
        }
    }
    return values;
}

/// SQLite reads a WAL database only by writing beside it, unless it is told that the file cannot change.
Values readFromReadOnlyFolder(const fs::path& file) {
    std::string uri = "file:";
    // Every byte is escaped, "/a" as "%2f%61", so that a "?", "#" or "%" in the path is not taken
    // for URI syntax.
    for (const unsigned char byte : fs::absolute(file).string()) uri += fmt::format("%{:02x}", byte);
    try {
        sqlite::Database store(uri + "?immutable=1");
        return readAll(store);
    } catch (const sqlite::Error&) {
        return {};
    }
}

// Gives none when the file cannot be moved, and the constructor then passes on the error that it
// had.
std::optional<fs::path> setAside(const fs::path& file) {
    std::error_code error;
    std::string aside = file.string() + ".bad";
    // Earlier files are kept: after "x.bad" come "x.bad2" and "x.bad3".
    for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.bad{}", file.string(), n);
    fs::rename(file, aside, error);
    if (error) return std::nullopt;
    // The WAL may hold commits that the main file lacks, and must not stay beside the new database
    // under the old name. Either companion may be absent, so errors are ignored.
    for (const char* companion : {"-wal", "-shm"}) fs::rename(file.string() + companion, aside + companion, error);
    log::error("The preferences cannot be read; they are kept as {} and start afresh", aside);
    return aside;
}

} // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    const auto open = [this] {
        auto store = std::make_unique<Store>(file_);
        // Read before the statements that write, so that a database open only for reading still
        // yields its values when those throw.
        values_ = readAll(*store);
        store->run("PRAGMA journal_mode = WAL");
        // A commit is on the disk before the frame goes on: a purchase or a result survives a power cut too.
        store->run("PRAGMA synchronous = FULL");
        // The value column has no declared type, so SQLite keeps each value as it was bound: 1.0
        // comes back as a float and not as the int 1. readAll relies on this.
        store->run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        // Last, so that store_ is set only when every step has worked.
        store_ = std::move(store);
    };
    try {
        try {
            open();
        } catch (const sqlite::Error& error) {
            // A file that is merely locked or read-only is left where it is. For one that does not
            // exist access fails too, but then the rename also fails and the error is thrown on.
            const bool unreadable = error.isDamage() || access(file_.c_str(), R_OK) != 0;
            const auto aside = unreadable ? setAside(file_) : std::nullopt;
            if (!aside) throw;
            setAside_.push_back(*aside);
            open();
        }
    } catch (const sqlite::Error& error) {
        if (values_.empty()) values_ = readFromReadOnlyFolder(file_);
        reportFailure(error.what());
    }
}

// Defined here because deleting the Store needs its complete type, which the header only declares.
Preferences::~Preferences() = default;

std::vector<std::string> Preferences::keys() const {
    std::vector<std::string> all;
    for (const auto& [key, value] : values_) all.push_back(key);
    return all;
}

std::vector<fs::path> Preferences::takeSetAside() {
    return std::exchange(setAside_, {});
}

void Preferences::reportMisread(std::string_view key) const {
    // The set is mutable, since the getters that lead here are const.
    if (!misread_.emplace(key).second) return;
    log::warn("The preference \"{}\" holds a value of another type, and the default stands in", key);
}

const Preferences::Value* Preferences::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void Preferences::set(std::string_view key, Value value) {
    // An equal value causes no write. The type counts: the float 1 over the int 1 is a change.
    if (const Value* stored = find(key); stored && *stored == value) return;
    values_[std::string(key)] = std::move(value);
    changed_.emplace(key);
}

void Preferences::remove(std::string_view key) {
    // A changed key with no value left tells commit to delete its row.
    if (values_.erase(std::string(key))) changed_.emplace(key);
}

void Preferences::removeAll(std::initializer_list<std::string_view> kept) {
    std::erase_if(values_, [&](const auto& entry) {
        if (std::ranges::find(kept, entry.first) != kept.end()) return false;
        changed_.insert(entry.first);
        return true;
    });
}

void Preferences::commit() {
    if (!store_ || changed_.empty() || (failing_ && --framesUntilRetry_ > 0)) return;
    try {
        store_->transaction([this] {
            for (const std::string& key : changed_) {
                if (const Value* value = find(key)) {
                    std::visit([&](const auto& v) { store_->run("REPLACE INTO preferences VALUES (?, ?)", key, v); },
                               *value);
                } else {
                    store_->run("DELETE FROM preferences WHERE key = ?", key);
                }
            }
        });
        // Reached only after COMMIT. When the transaction throws, the keys stay pending, and the
        // next try writes their values as they are by then.
        changed_.clear();
        failing_ = false;
    } catch (const sqlite::Error& error) {
        reportFailure(error.what());
    }
}

void Preferences::reportFailure(std::string_view reason) {
    // One line for a run of failures; a successful commit clears failing_, and the next failure is
    // logged again.
    if (!failing_) log::error("Progress cannot be saved to {}: {}", file_.string(), reason);
    failing_ = true;
    framesUntilRetry_ = kFramesBetweenRetries;
}

} // namespace ib
