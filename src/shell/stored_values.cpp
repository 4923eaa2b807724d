/*
 * Guards stored progress against bad values. Some helpers repair what is stored
 * (repairNegativeCount, storedDigits), while storedInRange only replaces the value it returns and
 * leaves the stored one alone.
 */
#include "shell/stored_values.h"

#include "platform/core/log.h"
#include "shell/wallet.h"

#include <limits>

namespace ib {

void storeIfAbsent(std::string_view key, Preferences::Value value) {
    if (!prefs().has(key)) prefs().set(key, std::move(value));
}

void addToStored(std::string_view key, int amount) {
    if (amount < 0) return;
    // Summed in 64 bits, because at 2147483647 one more would overflow an int before the cap could
    // apply.
    const std::int64_t sum = std::int64_t(prefs().getInt(key)) + amount;
    prefs().setInt(key, int(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

void repairNegativeCount(std::string_view key) {
    const int count = prefs().getInt(key);
    if (count >= 0) return;
    log::warn("The stored \"{}\" was {}, and is now 0", key, count);
    prefs().setInt(key, 0);
}

int storedInRange(std::string_view key, int low, int high, int firstValue) {
    const int value = prefs().getInt(key, firstValue);
    return value >= low && value <= high ? value : firstValue;
}

std::string storedDigits(std::string_view key, std::string_view firstValue, char highest) {
    const std::string stored = prefs().getText(key);
    std::string digits(firstValue);
    // With firstValue "1000" and highest '1', a stored "1x01" becomes "1001": only the bad place
    // falls back. Surplus characters are dropped.
    for (std::size_t i = 0; i < std::min(stored.size(), digits.size()); ++i) {
        if (stored[i] >= '0' && stored[i] <= highest) digits[i] = stored[i];
    }
    // An absent key is no damage, so it is neither logged nor written.
    if (digits != stored && prefs().has(key)) {
        log::warn("The stored \"{}\" was damaged and has been repaired", key);
        prefs().setText(key, digits);
    }
    return digits;
}

int storedFlagIndex(int flagCount) {
    // With a flagCount of 0 the range is empty and the index is still 0.
    return storedInRange(storeManager::countryIndex, 0, flagCount - 1, 0);
}

} // namespace ib
