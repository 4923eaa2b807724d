// Preferences: the key-value store of the player's progress. Reads come from memory; a frame's writes are committed
// together, so a purchase is never half stored.
#pragma once

#include "platform/core/service.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace ib {

class Preferences : public Service<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;

    /// A file that cannot be read is set aside under another name. Where nothing can be written, values last for
    /// the run.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();

    bool has(std::string_view key) const { return find(key) != nullptr; }
    /// Sorted.
    std::vector<std::string> keys() const;
    const Value* find(std::string_view key) const;
    // A key that is absent, or holds another type, reads as the fallback; another type is logged, once a key.
    int getInt(std::string_view key, int fallback = 0) const { return get(key, fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return get(key, fallback); }
    std::string getText(std::string_view key, std::string fallback = {}) const { return get(key, std::move(fallback)); }
    /// A flag is the text "true" or "false"; anything but "true" reads as false.
    bool getFlag(std::string_view key) const { return getText(key) == "true"; }

    void set(std::string_view key, Value value);
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setText(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void setFlag(std::string_view key, bool value) { setText(key, value ? "true" : "false"); }
    void remove(std::string_view key);
    /// But for the keys `kept`.
    void removeAll(std::initializer_list<std::string_view> kept = {});

    /// Called by the engine once a frame. What could not be written stays pending and is tried again.
    void commit();
    /// True while progress is not reaching the disk.
    bool isFailing() const { return failing_; }
    /// Where a damaged file was set aside, since the last call, for the player to be told.
    std::vector<std::filesystem::path> takeSetAside();

private:
    class Store;

    template <class T>
    T get(std::string_view key, T fallback) const {
        const Value* stored = find(key);
        const T* value = stored ? std::get_if<T>(stored) : nullptr;
        if (stored && !value) reportMisread(key);
        if (value) return *value;
        return fallback;
    }
    void reportMisread(std::string_view key) const;
    void reportFailure(std::string_view reason);

    std::filesystem::path file_;
    std::unique_ptr<Store> store_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string> changed_;
    mutable std::set<std::string, std::less<>> misread_;
    std::vector<std::filesystem::path> setAside_;
    bool failing_ = false;
    int framesUntilRetry_ = 0;
};

inline Preferences& prefs() {
    return Preferences::current();
}

} // namespace ib
