// The player's own online record, and how it follows the save record.
#pragma once

#include <optional>
#include <string>

namespace ib {

/// The key of the player's record; none unless an e-mail account is signed in.
std::optional<std::string> signedInUid();

/// Posts the save record's name, e-mail, coins and avatar. Does nothing unless an e-mail account is signed in.
void postOwnRecord();

} // namespace ib
