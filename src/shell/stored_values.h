// Reading and changing stored progress that may have been damaged or edited by hand.
#pragma once

#include "platform/storage/preferences.h"

namespace ib {

/// Writes a first value: a key that is present keeps its own.
void storeIfAbsent(std::string_view key, Preferences::Value value);
/// Raises a counter, stopping at the largest int. A negative amount changes nothing.
void addToStored(std::string_view key, int amount = 1);
/// A count that has been damaged below nothing is stored again as nothing, with a log line.
void repairNegativeCount(std::string_view key);
/// The stored integer when it is in `low` to `high`, both included; otherwise `firstValue`.
int storedInRange(std::string_view key, int low, int high, int firstValue);
/// A string of one digit an item, as long as `firstValue`. A place that is missing, or holds anything but '0' to
/// `highest`, takes the digit of `firstValue`; a stored string that needed this is stored again.
std::string storedDigits(std::string_view key, std::string_view firstValue, char highest);

/// The player's flag, of `flagCount`.
int storedFlagIndex(int flagCount);

} // namespace ib
